// Format names and the order EnumFormats walks them in.
#include "ole/ole_formats.h"

#include <array>
#include <utility>

namespace vexo {
namespace {

// Translates between the object's data formats and their names, and gives the order in which a
// client walks the formats. Both lookups read one table, so they cannot disagree. The walk is a
// separate switch, so a new format needs a table entry and, to be listed, a case there.
constexpr std::array<std::pair<OleFormat, std::string_view>, 5> kNames = {{
    {OleFormat::Native, "Native"},
    {OleFormat::OwnerLink, "OwnerLink"},
    {OleFormat::MetafilePicture, "CF_METAFILEPICT"},
    {OleFormat::ObjectLink, "ObjectLink"},
    {OleFormat::Png, "image/png"},
}};

}  // namespace

std::string_view FormatName(OleFormat format) {
    for (const auto& [known, name] : kNames)
        if (known == format) return name;
    return {};
}

OleFormat FormatByName(std::string_view name) {
    for (const auto& [format, known] : kNames)
        if (known == name) return format;
    return OleFormat::None;
}

OleFormat NextFormat(OleFormat format) {
    switch (format) {
        case OleFormat::None:
            return OleFormat::Native;
        case OleFormat::Native:
            return OleFormat::OwnerLink;
        case OleFormat::OwnerLink:
            return OleFormat::MetafilePicture;
        case OleFormat::MetafilePicture:
            return OleFormat::ObjectLink;
        // Takes ObjectLink, where the walk ends, and Png, so a walk from None yields four formats.
        default:
            return OleFormat::None;
    }
}

}  // namespace vexo
