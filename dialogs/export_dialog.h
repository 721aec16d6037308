// The export dialog "EXPORT" as a model: the file to write (PNG, SVG or PDF),
// the PNG resolution and whether the current graph or all graphs go into it;
// the choices are remembered in the settings file's section "Export".
#pragma once

#include <string>
#include <string_view>

#include "dialogs/settings.h"
#include "platform/dialog_model.h"

namespace vexo {

// The export formats in the order of the dialog's filters.
enum class ExportFileType : int { Png = 0, Svg = 1, Pdf = 2 };

// The PNG resolutions the export path draws at, in pixels per inch.
inline constexpr int kMinExportDpi = 10;
inline constexpr int kMaxExportDpi = 2400;
inline constexpr int kDefaultExportDpi = 150;

inline constexpr std::string_view kExportSection = "Export";

class ExportDialog final : public DialogModel {
  public:
    const char* TemplateName() const override { return "EXPORT"; }

    // --- Fields ----------------------------------------------------------------
    std::string caption = "エクスポート";  // UTF-8, as the form shows it
    std::string folder;                    // native path the file dialog opens in
    std::string path;                      // native path chosen (empty until OK)
    ExportFileType type = ExportFileType::Png;
    int dpi = kDefaultExportDpi;  // kMinExportDpi … kMaxExportDpi
    bool allGraphs = false;       // false: the current graph alone
    bool severalGraphs = false;   // whether "all graphs" differs from the current one
};

// The choices last used, from section "Export" of `fileName`: "Folder",
// "Type" (0 PNG, 1 SVG, 2 PDF), "Dpi" and "AllGraphs"; missing or unusable
// values give the defaults (no folder, PNG, 150 dpi, the current graph).
ExportDialog LoadExportChoices(std::string_view fileName = kSettingsFileName);
// Writes the choices of `dialog` (the folder of its path) back into section
// "Export"; false when the file cannot be written.
bool SaveExportChoices(const ExportDialog& dialog, std::string_view fileName = kSettingsFileName);

// The file type `path` names by its extension, or `fallback` when it names none.
ExportFileType ExportFileTypeOf(std::string_view path, ExportFileType fallback);
// `path` with the extension of `type` appended unless it already ends in one
// of the three export extensions (any case).
std::string WithExportExtension(std::string path, ExportFileType type);

}  // namespace vexo
