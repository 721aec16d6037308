// The data-file commands on the current graph: opening several files,
// closing and reordering entries with their text references and masks,
// updating, editing with the user's editor, opening by name and dropping.
#include "dialogs/data_file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "analysis/entry_choice.h"
#include "dialogs/settings.h"
#include "files/graph_file.h"
#include "graphset/graph_set.h"
#include "platform/file_io.h"
#include "platform/scripted_services.h"
#include "render/field_codes.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/counting_view.h"

namespace vexo {
namespace {

using testing::TempDirectory;
using testing::WriteBytes;

// A list-dialog answer choosing the items at `positions` with `ending`.
std::function<DialogEnding(DialogModel&)> Choose(std::vector<std::size_t> positions,
                                                 DialogEnding ending = DialogEnding::Ok) {
    // The positions and the ending are captured by value because the function object is queued and
    // runs after Choose has returned.
    return [positions, ending](DialogModel& model) {
        // A cast to a reference throws std::bad_cast when some other dialog model arrives, so a
        // script played to the wrong dialog fails the test.
        auto& list = dynamic_cast<EntryListDialog&>(model);
        // Choosing sets flags, so the order of `positions` is lost. The at() call throws if a
        // position lies beyond the listed entries.
        for (std::size_t p : positions) list.selected.at(p) = true;
        return ending;
    };
}

// Starts with one graph holding entries a.dat, b.dat and c.dat, at indexes 0 to 2, with a legend
// and masks that refer to them by number. User input comes from scripts queued in `services`
// before a command runs, and the results are read back from the graph, the recorded requests and
// the view's counters.
class DataFileCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // This has to come first, because graph() dereferences the set's current graph.
        set.AddGraph();
        settings.editor = "/usr/bin/gedit";
        // Every program counts as runnable, so the tests do not depend on which editors the
        // machine has installed.
        commands.editorEnvironment.runnable = [](const std::string&) { return true; };
        for (const char* name : {"a.dat", "b.dat", "c.dat"}) {
            const std::string path = dir / name;
            WriteBytes(path, "1 2\r\n2 4\r\n3 9\r\n");
            // A result of 0 or more means the entry was added. ASSERT stops the setup here, since
            // later code indexes all three entries.
            ASSERT_GE(NewDataEntry(graph(), services, path, 0, -1, 0, 0), 0);
        }
        // The legend: one line per entry, and a mask on each entry.
        Title& legend = graph().titles[2];
        legend.inUse = 1;
        // The doubled backslash stores a backslash followed by the letter n, not a line break. The
        // numbers count entries from one, so %02N refers to the entry at index 1.
        legend.text.assign("%01N\\n%02N\\n%03N");
        // The first value of a mask is its target, also counted from one. The last mask has target
        // 0, which matches no entry and has to stay 0 through closing and moving.
        graph().masks = {{1, 0, 1, 0, 1}, {2, 0, 2, 0, 2}, {3, 0, 3, 0, 3}, {0, 0, 9, 0, 9}};
        commands.documentModified = [this] { ++documentChanges; };
        // Building the graph may have touched the view, so the counters restart here and the tests
        // see just what their command does.
        view.invalidations = view.repaints = 0;
    }
    // Looks up the current graph on each call, so after a selection or deletion it yields another
    // graph. A reference kept from before a deletion must not be used.
    Graph& graph() { return *set.Current(); }
    // Base names in entry order. The directory is stripped because the temporary path is of no
    // interest to the comparisons.
    std::vector<std::string> EntryFiles() {
        std::vector<std::string> files;
        for (int i = 0; i < graph().entryCount(); ++i)
            files.push_back(std::filesystem::path(graph().entry(i).fileName.str()).filename());
        return files;
    }
    // Targets in the order the masks are stored, so both a removed mask and a renumbered one show
    // up in the comparison.
    std::vector<int> MaskTargets() {
        std::vector<int> targets;
        for (const Mask& mask : graph().masks) targets.push_back(mask.target);
        return targets;
    }

    // Members are built in this order and destroyed in reverse. `commands` is last because it is
    // constructed from the set, the services, the view and the settings.
    TempDirectory dir;
    ScriptedServices services;
    test::CountingView view;
    GraphSet set{services, view, (dir / "vexowin")};
    Settings settings = DefaultSettings();
    DataFileCommands commands{set, services, view, settings};
    int documentChanges = 0;
};

TEST_F(DataFileCommandsTest, ClosingEntryTwoRenumbersReferencesAndDropsItsLegendLine) {
    services.dialogScripts.push_back(Choose({1}));
    services.QueueMessage(MessageResult::Yes);
    // Set to 1 so that the 0 expected below can only come from the command.
    graph().unchanged = 1;
    commands.CloseDataFiles();

    ASSERT_EQ(services.dialogsShown, std::vector<std::string>{"LISTDIALOG"});
    ASSERT_EQ(services.messages.size(), 1u);
    const MessageRequest& question = services.messages[0];
    EXPECT_EQ(question.caption, "VexoWin");
    EXPECT_EQ(question.text, "1個のファイルをCloseします");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);

    EXPECT_EQ(EntryFiles(), (std::vector<std::string>{"a.dat", "c.dat"}));
    // The %02N line goes with b.dat, and %03N becomes %02N because c.dat is now the second entry.
    EXPECT_EQ(graph().titles[2].text.view(), "%01N\\n%02N");
    // From {1, 2, 3, 0}, the mask on entry 2 is removed, 3 moves down to 2 and 0 is left alone.
    EXPECT_EQ(MaskTargets(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(graph().unchanged, 0);
    EXPECT_EQ(documentChanges, 1);
    EXPECT_GE(view.invalidations, 1);
    EXPECT_GE(view.repaints, 1);
}

TEST_F(DataFileCommandsTest, ClosingAsksWithTheNumberChosenAndNoKeepsEverything) {
    // Two entries are chosen, so the question has to carry a 2. Answering No must leave entries,
    // legend and view as they were.
    services.dialogScripts.push_back(Choose({0, 2}));
    services.QueueMessage(MessageResult::No);
    commands.CloseDataFiles();
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"2個のファイルをCloseします"});
    EXPECT_EQ(graph().entryCount(), 3);
    EXPECT_EQ(graph().titles[2].text.view(), "%01N\\n%02N\\n%03N");
    EXPECT_EQ(graph().unchanged, 1);
    EXPECT_EQ(view.invalidations, 0);
}

TEST_F(DataFileCommandsTest, ClosingWithNothingChosenAsksNothing) {
    services.dialogScripts.push_back(Choose({}, DialogEnding::Cancel));
    commands.CloseDataFiles();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(graph().entryCount(), 3);
}

TEST_F(DataFileCommandsTest, ListsCarryTheirTitlesAndEveryEntry) {
    graph().entry(1).kind = Kind::Function;  // every kind is listed
    std::vector<std::string> captions;
    // One script for each of the four commands called below. A script that cancels also keeps a
    // command from going on to its real work.
    for (int i = 0; i < 4; ++i)
        services.dialogScripts.push_back([&captions](DialogModel& model) {
            auto& list = dynamic_cast<EntryListDialog&>(model);
            captions.push_back(list.caption);
            EXPECT_EQ(list.items.size(), 3u);
            EXPECT_FALSE(list.newEnabled);
            return DialogEnding::Cancel;
        });
    commands.CloseDataFiles();
    commands.UpdateDataFiles();
    commands.MoveDataFilesToFront();
    commands.EditDataFiles();
    EXPECT_EQ(captions, (std::vector<std::string>{"Close するファイル", "Update するファイル",
                                                  "先頭にするファイル", "編集するファイル"}));
}

TEST_F(DataFileCommandsTest, MovingToTheFrontRenumbersTextsAndMasks) {
    services.dialogScripts.push_back(Choose({2}));
    commands.MoveDataFilesToFront();
    EXPECT_EQ(EntryFiles(), (std::vector<std::string>{"c.dat", "a.dat", "b.dat"}));
    // The legend lines stay where they are and just their numbers change: a.dat goes from 1 to 2,
    // b.dat from 2 to 3 and c.dat from 3 to 1.
    EXPECT_EQ(graph().titles[2].text.view(), "%02N\\n%03N\\n%01N");
    // Masks follow the same mapping, so {1, 2, 3, 0} becomes {2, 3, 1, 0}.
    EXPECT_EQ(MaskTargets(), (std::vector<int>{2, 3, 1, 0}));
    EXPECT_EQ(graph().unchanged, 0);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DataFileCommandsTest, UpdateShowsTheEntryDialogOnEachChosenEntryInIndexOrder) {
    std::vector<int> shown;
    commands.entryDialog = [&](const DataEntry& source, DataEntry& target, int index) {
        // Updating edits an entry in place, so source and target are the same object. Opening
        // files differs, with the default entry as its source.
        EXPECT_EQ(&source, &target);
        shown.push_back(index);
        target.recomputePending = 0;  // the command marks it again after OK
        // The dialog is cancelled for entry 0 and accepted for entry 2. A cancel here must not
        // stop the command from reaching the later entries.
        return index == 2 ? 1 : 0;
    };
    // The positions are given as 2 then 0, yet the dialogs must come in index order, 0 then 2.
    services.dialogScripts.push_back(Choose({2, 0}));
    commands.UpdateDataFiles();
    EXPECT_EQ(shown, (std::vector<int>{0, 2}));
    EXPECT_EQ(graph().entry(2).recomputePending, 1);
    EXPECT_EQ(graph().unchanged, 0);
    EXPECT_EQ(view.invalidations, 1);
}

TEST_F(DataFileCommandsTest, UpdateWithoutAnyOkLeavesThePicturesValid) {
    // A return of 0 stands for a cancelled dialog. With both chosen entries cancelled, the view
    // must not be invalidated.
    commands.entryDialog = [](const DataEntry&, DataEntry&, int) { return 0; };
    services.dialogScripts.push_back(Choose({0, 1}));
    commands.UpdateDataFiles();
    EXPECT_EQ(view.invalidations, 0);
    EXPECT_EQ(graph().unchanged, 1);
}

TEST_F(DataFileCommandsTest, UpdateOfALoneEntryShowsNoList) {
    std::vector<bool> only = {true, true, false};
    // The marked entries are removed, which leaves c.dat alone and moves it from index 2 to index
    // 0.
    RenumberEntryReferences(graph(), only, true);
    int dialogs = 0;
    commands.entryDialog = [&](const DataEntry&, DataEntry&, int index) {
        EXPECT_EQ(index, 0);
        ++dialogs;
        return 1;
    };
    // No list answer is queued, because a single entry leaves nothing to choose.
    commands.UpdateDataFiles();
    EXPECT_TRUE(services.dialogsShown.empty());
    EXPECT_EQ(dialogs, 1);
}

TEST_F(DataFileCommandsTest, EditingRunsTheEditorOnEachFileAndRereadsThem) {
    // Cleared first, so a flag of 1 afterwards shows that the command marked the entry. Entry 1 is
    // not chosen and has to keep its 0.
    for (int i = 0; i < 3; ++i) graph().entry(i).recomputePending = 0;
    services.dialogScripts.push_back(Choose({0, 2}));
    commands.EditDataFiles();
    ASSERT_EQ(services.editorRequests.size(), 2u);
    EXPECT_EQ(services.editorRequests[0].program, "/usr/bin/gedit");
    EXPECT_EQ(services.editorRequests[0].file, dir / "a.dat");
    EXPECT_EQ(services.editorRequests[1].file, dir / "c.dat");
    EXPECT_EQ(graph().entry(0).recomputePending, 1);
    EXPECT_EQ(graph().entry(1).recomputePending, 0);
    EXPECT_EQ(graph().entry(2).recomputePending, 1);
    EXPECT_EQ(graph().unchanged, 0);
    // Two files were edited, but the view is invalidated once for the whole command.
    EXPECT_EQ(view.invalidations, 1);
}

TEST_F(DataFileCommandsTest, AnEditorThatCannotStartEndsTheCommandWithItsMessage) {
    // `answer` is what the service reports when asked to start the editor. It is empty for the
    // cases that must fail before any such request is made.
    struct Case {
        const char* editor;
        bool onPath;
        std::optional<EditorResult> answer;
        const char* reason;
    };
    for (const Case& c : {Case{"/usr/bin/gedit", true, EditorResult{false, 2, 0},
                               "エディタ「/usr/bin/gedit」を起動できません。"},
                          Case{"no-such-editor", false, std::nullopt,
                               "エディタ「no-such-editor」を起動できません。"},
                          Case{"vi", true, std::nullopt,
                               "エディタ「vi」は端末の中で動くエディタですが、端末エミュレータ "
                               "(x-terminal-emulator) が見つからないため起動できません。"}}) {
        // The services are shared by all the cases, so what the previous case recorded is cleared
        // before the counts are checked again.
        services.messages.clear();
        services.editorRequests.clear();
        graph().unchanged = 1;
        settings.editor = c.editor;
        commands.editorEnvironment.runnable = [&](const std::string& program) {
            // For vi the editor itself is found but the terminal emulator is not, which gives the
            // third message. For no-such-editor nothing is found.
            return c.onPath && program != "x-terminal-emulator";
        };
        commands.editorEnvironment.insideTerminal = false;
        // Queued just for the case that reaches the service, since an unused answer would be left
        // over for a later request.
        if (c.answer) services.editorAnswers.push_back(*c.answer);
        // Three files are chosen, yet at most one request and exactly one message are expected:
        // the first failure ends the command instead of being repeated for each file.
        services.dialogScripts.push_back(Choose({0, 1, 2}));
        commands.EditDataFiles();
        EXPECT_EQ(services.editorRequests.size(), c.answer ? 1u : 0u) << c.editor;
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].caption, "Error");
        EXPECT_EQ(
            services.messages[0].text,
            std::string("cannot open editor(2)\n") + c.reason +
                "\n「その他(&O)」メニューの「エディタの登録(&E)」で、ウィンドウを開くエディタ "
                "(gedit、kate、mousepad など) を選んでください。")
            << c.editor;
        EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(graph().unchanged, 1);
    }
}

// While the editor runs the user may close the entry or delete the graph
// (through another window): the command holds only the file's name, and
// every entry that reads the file when it is written, or at the end, is re-read.
TEST_F(DataFileCommandsTest, EditingHoldsNoEntryAndRereadsWhatReadsTheFile) {
    for (int i = 0; i < 3; ++i) graph().entry(i).recomputePending = 0;
    set.AddGraph();
    // A second graph reads the same a.dat. Its flag is cleared below so that a later 1 can be
    // traced to the file change.
    ASSERT_GE(NewDataEntry(*set.Current(), services, dir / "a.dat", 0, -1, 0, 0), 0);
    set.Current()->entry(0).recomputePending = 0;
    // Adding a graph made the new one current, so the first is selected again for the command to
    // start on.
    set.SelectGraph(0);
    services.dialogScripts.push_back(Choose({0, 1}));
    int changes = 0;
    // Runs while the command is still waiting for the editor, which is where the user's actions in
    // another window are imitated.
    services.whileEditing = [&](const EditorRequest& request) {
        if (request.file == dir / "a.dat") {
            // After this the second graph moves to index 0, so set.At(0) below is the surviving
            // graph and not the one the command began with.
            set.DeleteGraph();  // the graph the command started on
            // Reports a write while the editor is still open. The entry must be marked at this
            // moment, before the command has finished.
            request.fileChanged();
            ++changes;
            EXPECT_EQ(set.At(0).entry(0).recomputePending, 1);  // re-read as it was written
        }
    };
    graph().unchanged = 1;
    commands.EditDataFiles();
    // b.dat still reaches the editor although its entry was deleted with the first graph, because
    // the command works from file names.
    ASSERT_EQ(services.editorRequests.size(), 2u);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.At(0).unchanged, 0);
}

TEST_F(DataFileCommandsTest, FileNamesWithShellCharactersReachTheEditorAsOneArgument) {
    // Spaces, the semicolon and $(id) would be split or expanded by a shell. The request has to
    // hold the whole path unchanged.
    const std::string odd = dir / "x; rm -rf ~ $(id).dat";
    WriteBytes(odd, "1 2\n");
    std::vector<bool> all = {true, true, true};
    // Removes the three prepared entries, so the odd file becomes entry 0 and the lone one, and no
    // list answer needs to be queued.
    RenumberEntryReferences(graph(), all, true);
    ASSERT_EQ(NewDataEntry(graph(), services, odd, 0, -1, 0, 0), 0);
    commands.EditDataFiles();
    ASSERT_EQ(services.editorRequests.size(), 1u);
    EXPECT_EQ(services.editorRequests[0].file, odd);
}

// The same setup with the entries taken out again: the graph is empty, while the three data files
// stay on disk ready to be opened.
class OpenDataFilesTest : public DataFileCommandsTest {
  protected:
    void SetUp() override {
        // The base setup goes first, as it creates the graph and writes the files used here.
        DataFileCommandsTest::SetUp();
        std::vector<bool> all = {true, true, true};
        RenumberEntryReferences(graph(), all, true);
        settings.userExt = "*.dat";
        // The tests look for these two values in opened entries to see that the defaults were
        // copied into them.
        settings.defaultEntry.yColumn = 3;
        settings.defaultEntry.plotType = 7;
        view.invalidations = view.repaints = 0;
    }
};

TEST_F(OpenDataFilesTest, OffersTheUserWildcardFirstAndAddsEveryFile) {
    // One answer of the chooser carrying three paths, so a single request must yield three
    // entries.
    services.QueueOpenPaths({dir / "a.dat", dir / "b.dat", dir / "c.dat"});
    graph().scaleSet = 1;
    commands.OpenDataFiles();
    ASSERT_EQ(services.openRequests.size(), 1u);
    const OpenFileRequest& request = services.openRequests[0];
    EXPECT_TRUE(request.multiple);
    EXPECT_TRUE(request.fileMustExist);
    EXPECT_TRUE(request.hideReadOnly);
    // The pattern of the first filter comes from settings.userExt, and the two fixed filters
    // follow it.
    EXPECT_EQ(request.filters, (std::vector<FileFilter>{{"ﾕｰｻﾞｰ指定", "*.dat"},
                                                        {"すべてのﾌｧｲﾙ (*.*)", "*.*"},
                                                        {"vexoﾌｧｲﾙ (*.1)", "*.1"}}));
    EXPECT_EQ(EntryFiles(), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
    // Without the data-entry dialog every file takes the default reading settings.
    EXPECT_EQ(graph().entry(1).yColumn, 3);
    EXPECT_EQ(graph().entry(1).plotType, 7);
    EXPECT_EQ(graph().scaleSet, 1);  // scaled to the data again, which sets the flag
    EXPECT_EQ(graph().unchanged, 0);
    EXPECT_EQ(documentChanges, 1);
    // The first of the chosen files is remembered, not the last one added.
    EXPECT_EQ(commands.LastDataFile(), dir / "a.dat");

    // The next chooser starts from the last data file's directory.
    services.QueueOpenPaths({dir / "a.dat"});
    commands.OpenDataFiles();
    EXPECT_EQ(services.openRequests[1].initialDirectory, dir.path());
}

TEST_F(OpenDataFilesTest, CancellingTheSecondEntryDialogAddsOnlyTheFirst) {
    std::vector<int> shown;
    commands.entryDialog = [&](const DataEntry& source, DataEntry& target, int index) {
        // A new entry is filled from the defaults, so the source is the settings' own entry and
        // the target is a different object.
        EXPECT_EQ(&source, &settings.defaultEntry);
        shown.push_back(index);
        target.yColumn = 5;
        // Accepts index 0 and cancels index 1. The cancelled b.dat must not stay in the graph, and
        // c.dat must not get a dialog at all.
        return index == 1 ? 0 : 1;
    };
    services.QueueOpenPaths({dir / "a.dat", dir / "b.dat", dir / "c.dat"});
    commands.OpenDataFiles();
    EXPECT_EQ(shown, (std::vector<int>{0, 1}));
    EXPECT_EQ(EntryFiles(), std::vector<std::string>{"a.dat"});
    EXPECT_EQ(graph().entry(0).yColumn, 5);
}

TEST_F(OpenDataFilesTest, CancelForgetsTheLastFileAndChangesNothing) {
    services.QueueOpenPaths({dir / "a.dat"});
    commands.OpenDataFiles();
    graph().unchanged = 1;
    // No paths are queued for this second call, which the scripted chooser treats as a cancel.
    commands.OpenDataFiles();  // the chooser is cancelled
    EXPECT_EQ(commands.LastDataFile(), "");
    EXPECT_EQ(graph().entryCount(), 1);
    EXPECT_EQ(graph().unchanged, 1);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OpenDataFilesTest, TheFiftyFirstFileIsRefusedWithItsMessage) {
    // Leaves one place free, so a.dat still fits and b.dat is the file refused. The exact count
    // checked below also shows that these filler entries were added.
    for (int i = 0; i < kMaxEntries - 1; ++i) NewDataEntry(graph(), services, "x.dat", 0, -1, 0, 0);
    services.QueueOpenPaths({dir / "a.dat", dir / "b.dat"});
    commands.OpenDataFiles();
    EXPECT_EQ(graph().entryCount(), kMaxEntries);
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"50個以上のファイルは開けません"});
}

TEST_F(OpenDataFilesTest, OpenFileByNameTellsGraphFilesFromDataFiles) {
    // A graph file goes to the graph set: the empty current graph takes it.
    File file;
    // OpenFile and Close report success with 0, while WriteGraphFile and OpenFileByName report it
    // with 1.
    ASSERT_EQ(OpenFile(dir / "g.vxp", FileMode::Create, file), 0);
    ASSERT_EQ(WriteGraphFile(*CreateGraph("g.vxp"), file, false), 1);
    // Closed before the command opens the same path, so the written graph is complete on disk.
    ASSERT_EQ(file.Close(), 0);
    EXPECT_EQ(commands.OpenFileByName(dir / "g.vxp"), 1);
    // The count stays at 1 because the empty current graph is used for the file and no second
    // graph is added.
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(graph().fileName.view(), dir / "g.vxp");
    EXPECT_EQ(graph().entryCount(), 0);

    // Anything else is a data file of the current graph.
    EXPECT_EQ(commands.OpenFileByName(dir / "a.dat"), 1);
    EXPECT_EQ(EntryFiles(), std::vector<std::string>{"a.dat"});
    EXPECT_EQ(graph().unchanged, 0);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OpenDataFilesTest, OpenFileByNameReportsAFileThatCannotBeOpened) {
    // A return of 0 goes with exactly one message, and no half-made entry may remain in the graph.
    EXPECT_EQ(commands.OpenFileByName(dir / "missing.dat"), 0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "エラー");
    EXPECT_EQ(graph().entryCount(), 0);
}

TEST_F(OpenDataFilesTest, DroppedFilesOpenInOrderThenThePicturesAreStale) {
    // Given as b then a, so an order sorted by name would be noticed.
    commands.DropFiles({dir / "b.dat", dir / "a.dat"});
    EXPECT_EQ(EntryFiles(), (std::vector<std::string>{"b.dat", "a.dat"}));
    // One invalidation and one repaint cover both files, so the drawing work does not grow with
    // the number dropped.
    EXPECT_EQ(view.invalidations, 1);
    EXPECT_EQ(view.repaints, 1);
}

}  // namespace
}  // namespace vexo
