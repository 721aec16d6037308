// The export dialog's choices and their section of the settings file.
#include "dialogs/export_dialog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>

#include "platform/file_paths.h"
#include "platform/profile.h"

namespace vexo {
namespace {

// Recognises the export type in a path's ending, completes a path that lacks one, and keeps the
// dialog's choices in the settings file between uses. NamedType is the single test for a known
// ending, so ExportFileTypeOf and WithExportExtension agree on it. Loading and saving share four
// keys and must change together. The array follows the order of ExportFileType, because its index
// is cast to the enum and the enum indexes it.
constexpr std::array<std::string_view, 3> kExtensions = {".png", ".svg", ".pdf"};

// Folds only `text`, so `suffix` must be lower case. A text no longer than the suffix fails:
// ".png" alone counts as a name without extension.
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() <= suffix.size()) return false;
    text.remove_prefix(text.size() - suffix.size());
    return std::equal(text.begin(), text.end(), suffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

std::optional<ExportFileType> NamedType(std::string_view path) {
    for (std::size_t i = 0; i < kExtensions.size(); ++i)
        if (EndsWithNoCase(path, kExtensions[i])) return static_cast<ExportFileType>(i);
    return std::nullopt;
}

}  // namespace

ExportFileType ExportFileTypeOf(std::string_view path, ExportFileType fallback) {
    return NamedType(path).value_or(fallback);
}

// An ending that names another type stays: "a.svg" with Pdf is unchanged, while "plot.v2" with Png
// becomes "plot.v2.png".
std::string WithExportExtension(std::string path, ExportFileType type) {
    if (!NamedType(path)) path += kExtensions[static_cast<std::size_t>(type)];
    return path;
}

ExportDialog LoadExportChoices(std::string_view fileName) {
    ExportDialog dialog;
    // The folder is held as a record path, like every path of the file.
    const std::string folder = GetProfileString(kExportSection, "Folder", "", fileName);
    if (!folder.empty()) dialog.folder = NativePath(folder);
    const int type = GetProfileInt(kExportSection, "Type", 0, fileName);
    // Checked before the cast, since the value later indexes kExtensions.
    if (type >= 0 && type <= 2) dialog.type = static_cast<ExportFileType>(type);
    const int dpi = GetProfileInt(kExportSection, "Dpi", kDefaultExportDpi, fileName);
    if (dpi >= kMinExportDpi && dpi <= kMaxExportDpi) dialog.dpi = dpi;
    dialog.allGraphs = GetProfileInt(kExportSection, "AllGraphs", 0, fileName) != 0;
    return dialog;
}

bool SaveExportChoices(const ExportDialog& dialog, std::string_view fileName) {
    const std::string folder = std::filesystem::path(dialog.path).parent_path().string();
    const std::optional<std::string> record = RecordPath(folder);
    bool ok = true;
    if (record) ok = WriteProfileString(kExportSection, "Folder", *record, fileName);
    const std::pair<std::string_view, int> numbers[] = {{"Type", static_cast<int>(dialog.type)},
                                                        {"Dpi", dialog.dpi},
                                                        {"AllGraphs", dialog.allGraphs ? 1 : 0}};
    // The call stands before `&& ok`, so a failed write doesn't keep the remaining keys from being
    // written.
    for (auto [key, value] : numbers)
        ok = WriteProfileString(kExportSection, key, std::to_string(value), fileName) && ok;
    return ok;
}

}  // namespace vexo
