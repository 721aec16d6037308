// The export command between the dialog model and ExportGraphs.
#include "app/export_command.h"

#include <filesystem>

#include "app/export.h"
#include "dialogs/export_dialog.h"
#include "graphset/graph_set.h"
#include "platform/file_paths.h"
#include "platform/services.h"

namespace vexo {
namespace {

// The current graph's file title without its extension, as the name offered.
std::string OfferedName(GraphSet& set, const ExportDialog& dialog) {
    // With no current graph the name falls back to "graph". Otherwise stem() drops the last
    // extension, so that WithExportExtension adds the one of the dialog's type.
    const Graph* graph = set.Current();
    std::string title = graph ? NativePath(FileTitleOf(graph->fileName.view())) : "graph";
    title = std::filesystem::path(title).stem().string();
    const std::string name = WithExportExtension(title, dialog.type);
    return dialog.folder.empty() ? name : (std::filesystem::path(dialog.folder) / name).string();
}

}  // namespace

bool RunExportCommand(GraphSet& set, Services& services, CurveProvider* curves) {
    ExportDialog dialog = LoadExportChoices();
    dialog.severalGraphs = set.Count() > 1;
    dialog.path = OfferedName(set, dialog);
    if (services.RunDialog(dialog) != DialogEnding::Ok || dialog.path.empty()) return false;
    // The extension is completed before the type is read back from the path, so the type follows
    // the final file name, and it is this type that SaveExportChoices stores.
    dialog.path = WithExportExtension(dialog.path, dialog.type);
    dialog.type = ExportFileTypeOf(dialog.path, dialog.type);
    ExportOptions options;
    options.dpi = dialog.dpi;
    // ExportOptions counts graphs from 1 and takes 0 as all of them: current index 2 gives 3. With
    // a single graph the all-graphs choice is ignored and the result is that graph's own number.
    options.graph = dialog.allGraphs && set.Count() > 1 ? 0 : set.CurrentIndex() + 1;
    if (!ExportGraphs(set, services, curves, dialog.path, options)) return false;
    // Reached only after a successful export; a cancelled dialog or a failed export leaves the
    // stored choices as they were.
    SaveExportChoices(dialog);
    return true;
}

}  // namespace vexo
