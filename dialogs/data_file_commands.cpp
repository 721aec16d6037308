// The data-file commands: choosing entries, adding, removing, reordering,
// editing and re-reading them, and telling graph files from data files.
#include "dialogs/data_file_commands.h"

#include <cerrno>
#include <cstdio>

#include "analysis/entry_choice.h"
#include "dialogs/settings.h"
#include "files/data_titles.h"
#include "files/file_probe.h"
#include "files/graph_file.h"
#include "files/graph_lines.h"
#include "graphset/graph_set.h"
#include "platform/common_dialogs.h"
#include "platform/encoding.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"
#include "platform/translation.h"
#include "render/axis_scaling.h"
#include "render/field_codes.h"

namespace vexo {
namespace {

// Every analysis kind, 1 … 1024.
constexpr int kAllKinds = 0x7FF;
// The identification line is read from at most this many bytes.
constexpr std::size_t kFirstLineLimit = 500;

// The axes are scaled to the data again at once.
void RescaleAxes(Graph& graph, Services& services) {
    // The flag is cleared before the call. No picture is dropped and nothing is repainted here:
    // OpenDataFiles does that itself, and OpenFileByName leaves it to its caller.
    graph.scaleSet = 0;
    AutoScaleGraph(graph, &services);
}

}  // namespace

DataFileCommands::DataFileCommands(GraphSet& set, Services& services, GraphSetView& view,
                                   Settings& settings)
    : set_(set), services_(services), view_(view), settings_(settings) {}

void DataFileCommands::MarkModified(Graph& graph) {
    // The flag counts the other way round: 0 means modified. The callback is tested first because
    // calling an empty std::function throws.
    graph.unchanged = 0;
    if (documentModified) documentModified();
}

void DataFileCommands::Redraw() {
    // Pictures have to be stale before the repaint, or the window could be drawn from the old
    // ones.
    view_.InvalidatePictures();
    view_.Repaint();
}

// The result is as long as EntrySelection, not as the graph's entry list, so callers that walk it
// bound the index by both lengths. An empty vector simply makes such a loop run zero times.
std::vector<bool> DataFileCommands::ChooseEntries(Graph& graph, const char* title) {
    EntryChoice choice;
    choice.title = title;
    choice.kindMask = kAllKinds;
    EntrySelection selection{};
    if (ChooseDataEntries(graph, services_, choice, selection) <= 0) return {};
    return std::vector<bool>(selection.begin(), selection.end());
}

int DataFileCommands::AddDataEntry(Graph& graph, std::string_view fileName) {
    // The entry is created before any dialog runs, because the dialog stores straight into it and
    // is given its index.
    const int index = NewDataEntry(graph, services_, fileName, 0, -1, 0, 0);
    if (index < 0) return -1;
    DataEntry& entry = graph.entry(index);
    if (!entryDialog) {
        CopyReadingSettings(settings_.defaultEntry, entry);
        return index;
    }
    // The defaults are only shown here; the answers go into the new entry. UpdateDataFiles, by
    // contrast, passes one entry as both source and target. Any result other than 1 takes the
    // entry out again, and `entry` must not be used after that.
    if (entryDialog(settings_.defaultEntry, entry, index) == 1) return index;
    // The new entry is the last one: nothing refers to it yet.
    RemoveDataEntry(graph, index);
    return -1;
}

void DataFileCommands::OpenDataFiles() {
    Graph* graph = set_.Current();
    if (!graph) return;
    // The user's wildcard is stored in code page 932 and has to become UTF-8 like the literals
    // beside it.
    const std::vector<FileFilter> filters = {
        {"ﾕｰｻﾞｰ指定", Cp932ToUtf8(settings_.userExt)},
        {"すべてのﾌｧｲﾙ (*.*)", "*.*"},
        {"vexoﾌｧｲﾙ (*.1)", "*.1"},
    };
    std::vector<std::string> paths;
    std::string path = lastDataFile_;
    // `path` goes in as the starting point and comes back as the choice, while `paths` receives
    // all the files. It is a copy, so lastDataFile_ changes only once the outcome is known.
    if (!ChooseOpenFile(services_, path, filters, false, &paths)) {
        lastDataFile_.clear();
        return;
    }
    lastDataFile_ = path;
    int added = 0;
    for (const std::string& file : paths) {
        // Entries added before a refusal stay. With three files and the second refused, `added` is
        // 1: the first is kept, the third is not tried, and the steps below still run.
        if (AddDataEntry(*graph, file) < 0) break;
        ++added;
    }
    if (added == 0) return;
    RescaleAxes(*graph, services_);
    // The picture must go before the repaint. Only this graph's picture is dropped, since no other
    // graph has changed.
    graph->picture.reset();
    view_.Repaint();
    MarkModified(*graph);
}

void DataFileCommands::CloseDataFiles() {
    Graph* graph = set_.Current();
    if (!graph) return;
    std::vector<bool> chosen = ChooseEntries(*graph, "Close するファイル");
    // An empty vector and one with no flag set both count 0, so a cancelled choice ends here
    // before the question is asked.
    int count = 0;
    for (bool flag : chosen) count += flag ? 1 : 0;
    if (count == 0) return;
    const std::string text =
        Arg(Tr("dialogs", "%1個のファイルをCloseします"), {std::to_string(count)});
    const MessageResult answer = services_.ShowMessage(
        {"VexoWin", text, MessageIcon::Question, MessageButtons::YesNo, MessageResult::Yes});
    if (answer != MessageResult::Yes) return;
    // The last argument tells the two uses apart: true removes the flagged entries, false in
    // MoveDataFilesToFront keeps them and moves them forward.
    RenumberEntryReferences(*graph, chosen, true);
    MarkModified(*graph);
    Redraw();
}

void DataFileCommands::UpdateDataFiles() {
    Graph* graph = set_.Current();
    if (!graph) return;
    const std::vector<bool> chosen = ChooseEntries(*graph, "Update するファイル");
    // The two flags differ in what follows. Re-reading with unchanged settings only needs new
    // pictures, while an OK in the dialog may have altered the entry and so also marks the graph
    // modified.
    bool changed = false, reread = false;
    for (int i = 0; i < graph->entryCount() && i < static_cast<int>(chosen.size()); ++i) {
        if (!chosen[static_cast<std::size_t>(i)]) continue;
        DataEntry& entry = graph->entry(i);
        if (!entryDialog) {
            entry.recomputePending = 1;
            reread = true;
        } else if (entryDialog(entry, entry, i) == 1) {
            entry.recomputePending = 1;
            changed = true;
        }
    }
    if (changed) MarkModified(*graph);
    if (changed || reread) Redraw();
}

void DataFileCommands::MoveDataFilesToFront() {
    Graph* graph = set_.Current();
    if (!graph) return;
    const std::vector<bool> chosen = ChooseEntries(*graph, "先頭にするファイル");
    if (chosen.empty()) return;
    RenumberEntryReferences(*graph, chosen, false);
    MarkModified(*graph);
    Redraw();
}

void DataFileCommands::EditDataFiles() {
    Graph* graph = set_.Current();
    if (!graph) return;
    const std::vector<bool> chosen = ChooseEntries(*graph, "編集するファイル");
    // The names, never the entries: the editor runs in a loop of its own, and
    // nothing may hold on to an entry or a graph meanwhile.
    std::vector<std::string> files;
    for (int i = 0; i < graph->entryCount() && i < static_cast<int>(chosen.size()); ++i) {
        if (chosen[static_cast<std::size_t>(i)]) files.push_back(graph->entry(i).fileName.str());
    }
    bool edited = false;
    for (const std::string& file : files) {
        // An editor that does not start ends the loop, but `edited` remembers earlier successes:
        // if the third of three files fails, the first two edits are still redrawn.
        if (!EditDataFile(file)) break;
        edited = true;
    }
    if (edited) Redraw();
}

bool DataFileCommands::EditDataFile(const std::string& file) {
    const std::string editor = NativePath(settings_.editor);
    const EditorPlan plan = PlanEditorCommand(editor, editorEnvironment);
    // Without a command nothing has been run, so there is no system error to show; ENOENT stands
    // in for it and plan.problem carries the actual reason.
    if (!plan.command) {
        ShowError(services_, "Error", EditorFailureText(ENOENT, editor, plan.problem));
        return false;
    }
    // The callback holds `file` by reference. That works because the string belongs to the list in
    // EditDataFiles, which outlives the RunEditor call. It redraws by itself, since EditDataFiles
    // redraws only after its whole loop.
    EditorRequest request{plan.command->program, NativePath(file), plan.command->arguments,
                          plan.command->launcher, [this, &file] {
                              RereadDataFile(file);
                              Redraw();
                          }};
    const EditorResult result = services_.RunEditor(request);
    if (!result.started) {
        ShowError(services_, "Error",
                  EditorFailureText(result.error, editor, EditorProblem::NotFound));
        return false;
    }
    // The entries are marked once more when the edit has ended, whether or not the callback ran.
    // The redraw is left to EditDataFiles.
    RereadDataFile(file);
    return true;
}

void DataFileCommands::RereadDataFile(const std::string& file) {
    // All graphs of the set are searched, not just the current one, as several may read the same
    // file.
    for (const auto& graph : set_.Graphs()) {
        bool reads = false;
        for (const auto& entry : graph->entries) {
            // Names are compared exactly as record paths, so another spelling of the same path
            // does not match.
            if (!HasDataFile(*entry) || entry->fileName.view() != file) continue;
            entry->recomputePending = 1;
            reads = true;
        }
        // A graph is marked once, however many of its entries read the file.
        if (reads) MarkModified(*graph);
    }
}

int DataFileCommands::OpenFileByName(std::string_view path) {
    int code = 0;
    std::unique_ptr<LineReader> reader = OpenLineReader(path, code);
    if (!reader) {
        ReportFileOpenError(services_, code, path);
        return 0;
    }
    std::string firstLine;
    reader->readLine(firstLine, kFirstLineLimit);
    // The reader is closed before LoadGraphFile or AddDataEntry is given the same path.
    reader->close();
    // The line end is cut off first, so that it does not take part in the comparison. A recognised
    // file needs no current graph at this point; a data file does, and gives 0 without one.
    if (IdentifyGraphFile(WithoutLineEnd(firstLine)) != kUnknownFile)
        return set_.LoadGraphFile(path, false);
    Graph* graph = set_.Current();
    if (!graph || AddDataEntry(*graph, path) < 0) return 0;
    RescaleAxes(*graph, services_);
    MarkModified(*graph);
    return 1;
}

void DataFileCommands::DropFiles(const std::vector<std::string>& nativePaths) {
    for (const std::string& native : nativePaths) {
        std::optional<std::string> record = RecordPath(native);
        // A name that cannot be converted or is too long is skipped without a message, and the
        // remaining files are still handled.
        if (!record || record->size() > kMaxRecordPath) continue;
        // The result is ignored on purpose of the loop: unlike in OpenDataFiles, a file that fails
        // does not stop those after it.
        OpenFileByName(*record);
    }
    // One redraw serves all the files, because OpenFileByName does not repaint.
    Redraw();
}

}  // namespace vexo
