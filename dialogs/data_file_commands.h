// The data-file commands of the "ﾃﾞｰﾀ(&D)" menu on the current graph: opening
// (101), closing (102), updating (103), moving to the front (104) and editing
// (670) data files, and opening a file by name or by dropping it, which tells
// a graph file from a data file by its first line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/editor_command.h"
#include "document/graph_model.h"

namespace vexo {

class GraphSet;
class GraphSetView;
class Services;
struct Settings;

// The data-entry dialog: shows `source`, stores into `target` (entry
// `entryIndex` of its graph) and gives 1 for OK. OpenDataEntryDialog fits.
using DataEntryDialogRunner =
    std::function<int(const DataEntry& source, DataEntry& target, int entryIndex)>;

// The commands keep the name of the last data file chosen between calls. The
// set, services, view and settings must outlive them.
class DataFileCommands {
  public:
    DataFileCommands(GraphSet& set, Services& services, GraphSetView& view, Settings& settings);

    // The data-entry dialog that adding and updating show. While it is not
    // set, a new entry takes the default data entry's settings without a
    // dialog, and updating re-reads the chosen entries with their settings.
    DataEntryDialogRunner entryDialog;
    // Called whenever a command marks a graph modified, for the embedding
    // document; may be empty.
    std::function<void()> documentModified;

    // Adds a data entry for the record path `fileName` to `graph`, starting
    // from the default data entry's settings, through the data-entry dialog
    // when there is one (Cancel removes the entry again). The entry index, or
    // −1 (the 51st entry is reported, "%d個以上のファイルは開けません").
    int AddDataEntry(Graph& graph, std::string_view fileName);

    // 101: the file chooser for several files (filters "ﾕｰｻﾞｰ指定" with the
    // user's wildcard, "すべてのﾌｧｲﾙ (*.*)", "vexoﾌｧｲﾙ (*.1)"), starting from the
    // last data file; each file is added in turn, stopping at the first that
    // is not. When any was added the axes are scaled to the data again, the
    // graph's picture is dropped, the window repainted and the graph marked
    // modified. Cancel forgets the last data file.
    void OpenDataFiles();
    // 102: the entries chosen ("Close するファイル") are removed after the
    // question "%d個のファイルをCloseします" (caption "VexoWin", Yes/No); the text
    // references and masks follow (RenumberEntryReferences).
    void CloseDataFiles();
    // 103: the data-entry dialog on each entry chosen ("Update するファイル")
    // in index order; after any OK the pictures are stale and the graph modified.
    void UpdateDataFiles();
    // 104: the entries chosen ("先頭にするファイル") move to the front in their
    // order, the text references and masks following.
    void MoveDataFilesToFront();
    // 670: the user's editor (settings `Editor`) on the file of each entry
    // chosen ("編集するファイル") in turn, waiting for each edit to end (a
    // terminal editor in a terminal emulator, a launcher until the user ends
    // the edit). Every entry of every graph that reads an edited file is
    // re-read whenever the file is written and after the edit, and its graph
    // marked modified. An editor that cannot be started shows "cannot open
    // editor(%d)" (caption "Error") with the error number, what went wrong and
    // how to choose an editor, and ends the command.
    void EditDataFiles();
    // Where the editor is looked for; the system's unless a test says otherwise.
    EditorEnvironment editorEnvironment = SystemEditorEnvironment();

    // Opens the file at the record path `path`: a graph, combined or Plotek
    // file (by its first line) with GraphSet::LoadGraphFile, otherwise as a
    // data file of the current graph (AddDataEntry; then the axes are scaled
    // to the data and the graph is marked modified). A file that cannot be
    // opened is reported with the file message. 1 when it was read or added.
    // The caller repaints.
    int OpenFileByName(std::string_view path);
    // Files dropped on the main window (native paths), in drop order; names
    // the records cannot hold are passed over. Afterwards the pictures are
    // marked stale and the window repainted.
    void DropFiles(const std::vector<std::string>& nativePaths);

    // The last data file chosen with OpenDataFiles (record path).
    const std::string& LastDataFile() const { return lastDataFile_; }

  private:
    // The current graph's entries chosen under `title`, several allowed, every
    // kind listed, a lone entry taken without the dialog; empty for none.
    std::vector<bool> ChooseEntries(Graph& graph, const char* title);
    void MarkModified(Graph& graph);
    void Redraw();
    // Runs the editor on the data file `file` (record path); false when it
    // could not be started (reported).
    bool EditDataFile(const std::string& file);
    void RereadDataFile(const std::string& file);

    GraphSet& set_;
    Services& services_;
    GraphSetView& view_;
    Settings& settings_;
    std::string lastDataFile_;
};

}  // namespace vexo
