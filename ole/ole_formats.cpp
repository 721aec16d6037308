// Format names and the order EnumFormats walks them in.
#include "ole/ole_formats.h"

#include <array>
#include <utility>

namespace vexo {
namespace {

// In the order EnumFormats walks them.
constexpr std::array<std::pair<OleFormat, std::string_view>, 7> kNames = {{
    {OleFormat::Native, "Native"},
    {OleFormat::OwnerLink, "OwnerLink"},
    {OleFormat::MetafilePicture, "CF_METAFILEPICT"},
    {OleFormat::ObjectLink, "ObjectLink"},
    {OleFormat::Svg, "image/svg+xml"},
    {OleFormat::Png, "image/png"},
    {OleFormat::Pdf, "application/pdf"},
}};

}  // namespace

std::string_view FormatName(OleFormat format) {
    for (const auto& [known, name] : kNames)
        if (known == format) return name;
    return {};
}

// The match is exact, including case: "native" gives None, as an unknown name does.
OleFormat FormatByName(std::string_view name) {
    for (const auto& [format, known] : kNames)
        if (known == name) return format;
    return OleFormat::None;
}

// None is both ends of the walk: it leads to Native, and Pdf leads back to it. A caller must
// therefore tell an unknown name from the start before calling.
OleFormat NextFormat(OleFormat format) {
    if (format == OleFormat::None) return kNames.front().first;
    // With 7 entries i stops at 5, so i + 1 stays inside the table.
    for (std::size_t i = 0; i + 1 < kNames.size(); ++i)
        if (kNames[i].first == format) return kNames[i + 1].first;
    return OleFormat::None;
}

}  // namespace vexo
