// The embedding server's vocabulary: the status codes its operations answer
// (the numbers an OLE client knows), the data formats of the object with the
// order EnumFormats walks them in, and the fixed names of the class, the item
// and the documents.
#pragma once

#include <string_view>

namespace vexo {

enum class OleStatus : int {
    Ok = 0,
    WaitForRelease = 1,
    ErrorMemory = 4,
    ErrorFormat = 12,
    ErrorHandle = 18,
    ErrorGeneric = 19,
    ErrorClass = 20,
};

constexpr int StatusCode(OleStatus status) {
    return static_cast<int>(status);
}

// The formats of the object: the four of an OLE client, then the pictures
// under their MIME names for clients that know those: the same SVG as the
// metafile picture, a PNG, and a PDF of all graphs.
enum class OleFormat { None, Native, OwnerLink, MetafilePicture, ObjectLink, Svg, Png, Pdf };

// "Native", "OwnerLink", "CF_METAFILEPICT", "ObjectLink", "image/svg+xml",
// "image/png", "application/pdf"; "" for None.
std::string_view FormatName(OleFormat format);
// The format of a name as FormatName gives it; None for any other name.
OleFormat FormatByName(std::string_view name);
// EnumFormats: Native after None, then OwnerLink, CF_METAFILEPICT,
// ObjectLink, image/svg+xml, image/png, application/pdf; None after the last.
OleFormat NextFormat(OleFormat format);

inline constexpr std::string_view kServerClass = "VexoWin";
inline constexpr std::string_view kObjectItem = "VexoObject";
// The document name of an ordinary start, spelled as the system has always
// spelled it.
inline constexpr std::string_view kUntitledDocument = "(Untitiled)";
// The link's document when neither the only graph nor the set has a name.
inline constexpr std::string_view kUnnamedLinkDocument = "VexoObj.VXP";

// Embedding modes of the command line: 0 an ordinary start; 1 and 3 started
// for a new embedded object; 2 and 4 for an object kept in the named file.
constexpr bool StartedForClient(int mode) {
    return mode >= 1 && mode <= 4;
}
constexpr bool WaitsForClientDocument(int mode) {
    return mode == 1 || mode == 3;
}

}  // namespace vexo
