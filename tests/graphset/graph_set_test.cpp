// The graph set: names of new graphs, deleting and renumbering, opening files
// into new or reused graphs, combined files, saving, the default file, the
// magnification input, and bad input that must change nothing.
#include "graphset/graph_set.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <utility>

#include "files/combined_file.h"
#include "files/graph_file.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"
#include "platform/scripted_services.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/counting_view.h"

namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// Keeps what the set shows, as the shell would: the counts and the comment,
// and also the graph list and the title; several graphs are on screen.
class RecordingView final : public test::CountingView {
  public:
    // With severalShown set, the title carries the document name once the set holds more than one
    // graph ("VexoWin - (Untitled)" while there is none), and the graph's own file title while it
    // holds one.
    RecordingView() { severalShown = true; }

    std::vector<std::string> items;
    // -2 is neither a list index nor the customary -1 for no choice, so an expected 2 can come
    // only from a call of SetGraphList.
    int checked = -2;
    std::string title;

    void SetGraphList(const std::vector<std::string>& list, int index) override {
        items = list;
        checked = index;
    }
    void SetWindowTitle(const std::string& text) override { title = text; }
};

// Writes `graph` as a version 1.5 file.
void WriteGraph(const std::string& path, const Graph& graph) {
    // A failed ASSERT returns from this helper alone: the failure is recorded, but the calling
    // test runs on. Success is 0 from OpenFile and Close but 1 from WriteGraphFile.
    File file;
    ASSERT_EQ(OpenFile(path, FileMode::Create, file), 0);
    ASSERT_EQ(WriteGraphFile(graph, file, false), 1);
    ASSERT_EQ(file.Close(), 0);
}

// The name shows up again only through a combined file, where "/x/a.vxp" comes back as a.vxp. A
// graph opened from its own file takes the path of that file, so those tests pass a mere "x".
std::unique_ptr<Graph> GraphWithComment(const char* name, const char* comment) {
    std::unique_ptr<Graph> graph = CreateGraph(name);
    graph->comment.assign(comment);
    return graph;
}

// A combined file of graphs made by GraphWithComment, {name, comment} each.
void WriteCombined(const std::string& path,
                   std::initializer_list<std::pair<const char*, const char*>> graphs) {
    std::vector<std::unique_ptr<Graph>> owned;
    std::vector<const Graph*> list;
    for (const auto& [name, comment] : graphs) {
        owned.push_back(GraphWithComment(name, comment));
        list.push_back(owned.back().get());
    }
    File file;
    ASSERT_EQ(OpenFile(path, FileMode::Create, file), 0);
    ASSERT_EQ(WriteCombinedFile(file, list, {0, 0, 0, 0}, false), 1);
    ASSERT_EQ(file.Close(), 0);
}

class GraphSetTest : public ::testing::Test {
  protected:
    // The set gets its own base path inside `dir`, so its default file is vexowin.VXP there and a
    // test can count the folder's files to find strays. tempDirectory is given with its closing
    // slash.
    GraphSetTest() : set(services, view, dir / "vexowin") {
        set.tempDirectory = dir.path() + "/";
        set.AddGraph();  // the first graph, as at start-up
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& g : set.Graphs()) names.push_back(g->fileName.str());
        return names;
    }
    // A graph that is not empty: it has a data entry.
    void FillCurrent() { set.Current()->entries.push_back(std::make_unique<DataEntry>()); }

    // The order of these members matters: `set` is built from the three above it, so it must be
    // declared after them. It is then also destroyed first, while they still exist.
    TempDirectory dir;
    ScriptedServices services;
    RecordingView view;
    GraphSet set;
};

// The names use 0, 1 and 2. Deleting takes away the current graph, vexow02, and the next one is
// still called vexow03, so a name once given is not used for a second graph.
TEST_F(GraphSetTest, NewGraphsAreNumberedAndTheCounterNeverGoesBack) {
    set.AddGraph();
    set.AddGraph();
    EXPECT_EQ(Names(), (std::vector<std::string>{"vexow00.vxp", "vexow01.vxp", "vexow02.vxp"}));
    set.DeleteGraph();
    set.AddGraph();
    EXPECT_EQ(Names(), (std::vector<std::string>{"vexow00.vxp", "vexow01.vxp", "vexow03.vxp"}));
    EXPECT_EQ(view.title, "VexoWin - (Untitled)");  // several graphs: the document name
}

TEST_F(GraphSetTest, RecoveredGraphsKeepTheirNamesStayModifiedAndFillOnlyFreeRoom) {
    const auto recovered = [](int count) {
        std::vector<std::unique_ptr<Graph>> graphs;
        for (int i = 0; i < count; ++i)
            graphs.push_back(CreateGraph("/lab/run" + std::to_string(i) + ".vxp"));
        return graphs;
    };
    // The untouched first graph of a start gives way to the first.
    EXPECT_EQ(set.AddRecoveredGraphs(recovered(2)).size(), 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"/lab/run0.vxp", "/lab/run1.vxp"}));
    EXPECT_EQ(set.CurrentIndex(), 1);
    for (const auto& graph : set.Graphs()) EXPECT_EQ(graph->unchanged, 0);
    // A graph with something in it stays; the set holds ten at most.
    EXPECT_EQ(set.AddRecoveredGraphs(recovered(9)).size(), 8u);
    EXPECT_EQ(set.Count(), 10);
    EXPECT_EQ(set.At(0).fileName, "/lab/run0.vxp");
    EXPECT_EQ(set.CurrentIndex(), 9);
    EXPECT_TRUE(set.AddRecoveredGraphs(recovered(1)).empty());
}

// An untitled graph saved under its default name must not overwrite another
// graph's file: a new or pasted graph skips every name the set already shows,
// whether a recovered graph, a combined file or the counter brought it in.
TEST_F(GraphSetTest, ANewGraphNeverTakesANameAlreadyInTheSet) {
    std::vector<std::unique_ptr<Graph>> recovered;
    recovered.push_back(CreateGraph("vexow01.vxp"));
    recovered.push_back(CreateGraph("vexow02.vxp"));
    set.AddRecoveredGraphs(std::move(recovered));
    ASSERT_EQ(Names(), (std::vector<std::string>{"vexow01.vxp", "vexow02.vxp"}));
    set.AddGraph();
    EXPECT_EQ(set.At(2).fileName, "vexow03.vxp");
    FillCurrent();

    recovered.clear();
    recovered.push_back(CreateGraph("VEXOW04.VXP"));
    recovered.push_back(CreateGraph("/lab/vexow05.vxp"));
    set.AddRecoveredGraphs(std::move(recovered));
    std::vector<std::unique_ptr<Graph>> pasted;
    pasted.push_back(CreateGraph("/lab/a.vxp"));
    set.AppendGraphs(std::move(pasted));
    EXPECT_EQ(set.At(5).fileName, "vexow06.vxp") << "names that differ in case or folder only";
}

TEST_F(GraphSetTest, ARecoveredUntitledGraphWhoseNameIsTakenGetsANewOne) {
    FillCurrent();  // vexow00.vxp stays: it holds something
    std::vector<std::unique_ptr<Graph>> recovered;
    recovered.push_back(CreateGraph("vexow00.vxp"));
    recovered.push_back(CreateGraph("/lab/vexow00.vxp"));  // a file of its own keeps its name
    recovered.push_back(CreateGraph("VexoObj.VXP"));       // a client's graph: a bare name
    recovered.push_back(CreateGraph("VexoObj.VXP"));
    set.AddRecoveredGraphs(std::move(recovered));
    EXPECT_EQ(Names(), (std::vector<std::string>{"vexow00.vxp", "vexow01.vxp", "/lab/vexow00.vxp",
                                                 "VexoObj.VXP", "vexow02.vxp"}));
    EXPECT_EQ(set.At(1).unchanged, 0);
}

TEST_F(GraphSetTest, ANewGraphAfterACombinedFileSkipsTheNamesItBrought) {
    WriteCombined(dir / "two.vxa",
                  {{"/x/vexow01.vxp", "saved untitled"}, {"/x/vexow02.vxp", "saved untitled too"}});
    ASSERT_EQ(set.LoadGraphFile(dir / "two.vxa", true), 1);
    ASSERT_EQ(set.At(1).fileName, dir / "vexow02.vxp");
    set.AddGraph();
    EXPECT_EQ(set.At(2).fileName, "vexow03.vxp");
}

// The fixture's graph and these twelve calls make thirteen attempts. The refused ones must leave
// the counter alone too, or it would stand above kMaxGraphs at the end.
TEST_F(GraphSetTest, AnEleventhGraphIsNotAdded) {
    for (int i = 0; i < 12; ++i) set.AddGraph();
    EXPECT_EQ(set.Count(), kMaxGraphs);
    EXPECT_EQ(set.NewGraphCounter(), kMaxGraphs);
}

// Indexes count from 0 and the shown numbers from 1, so index 1 is "2:" in the status line and
// "&2:" in the list. After the deletion vexow02 moves into slot 1, but the current graph becomes
// index 2, the last one, and not the neighbour that moved up.
TEST_F(GraphSetTest, DeletingTheSecondOfFourRenumbersTheListAndTheLastBecomesCurrent) {
    for (int i = 0; i < 3; ++i) set.AddGraph();
    set.SelectGraph(1);
    EXPECT_EQ(services.statusText[0], "2:vexow01.vxp");
    set.DeleteGraph();
    EXPECT_EQ(view.items,
              (std::vector<std::string>{"&1:vexow00.vxp", "&2:vexow02.vxp", "&3:vexow03.vxp"}));
    EXPECT_EQ(view.checked, 2);
    EXPECT_EQ(set.CurrentIndex(), 2);
    EXPECT_EQ(set.Current()->fileName, "vexow03.vxp");
    EXPECT_EQ(services.statusText[0], "3:vexow03.vxp");
}

// The set never stays without a graph. The replacement is vexow01 because the counter had already
// given out 0, and with the document name cleared and one graph left the title falls back to that
// name.
TEST_F(GraphSetTest, DeletingTheOnlyGraphLeavesANewEmptyOneAndNoDocumentName) {
    set.documentName = "old.vxp";
    set.DeleteGraph();
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.Current()->fileName, "vexow01.vxp");
    EXPECT_TRUE(set.Current()->entries.empty());
    EXPECT_TRUE(set.documentName.empty());
    EXPECT_EQ(view.title, "VexoWin - vexow01.vxp");
}

TEST_F(GraphSetTest, AModifiedGraphIsDeletedOnlyOnYes) {
    struct Case {
        std::optional<MessageResult> answer;
        int countAfter;
    };
    for (const Case& c :
         {Case{MessageResult::Yes, 1}, Case{MessageResult::No, 2}, Case{std::nullopt, 2}}) {
        while (set.Count() < 2) set.AddGraph();
        // An `unchanged` of 0 marks the graph as modified, which is what brings up the question.
        // The case without a queued answer stands for a box that ends with no Yes, and the graph
        // must survive it just as it survives No.
        set.Current()->unchanged = 0;
        services.messages.clear();
        if (c.answer) services.QueueMessage(*c.answer);
        set.DeleteGraph();
        ASSERT_EQ(services.messages.size(), 1u);
        const MessageRequest& m = services.messages[0];
        EXPECT_EQ(m.text, "保存せずに削除しますか？");
        EXPECT_EQ(m.caption, "データが変更されています");
        EXPECT_EQ(m.buttons, MessageButtons::YesNo);
        EXPECT_EQ(m.defaultButton, MessageResult::No);
        EXPECT_EQ(set.Count(), c.countAfter);
        // The graph left over goes into the next pass as unmodified, so that the one question
        // counted there belongs to the graph marked in that pass.
        set.Current()->unchanged = 1;
    }
}

// The comment of the current graph lives in the view's field. Leaving a graph stores the field
// into it, and the graph that becomes current fills the field: "first" goes to graph 0 when graph
// 1 is added, "second" to graph 1 when graph 0 is selected.
TEST_F(GraphSetTest, CommentFollowsTheCurrentGraph) {
    view.comment = "first";
    set.AddGraph();
    EXPECT_EQ(view.comment, "");
    view.comment = "second";
    set.SelectGraph(0);
    EXPECT_EQ(view.comment, "first");
    EXPECT_EQ(set.At(1).comment, "second");
}

TEST_F(GraphSetTest, OpeningReusesAnEmptyCurrentGraphElseAddsOne) {
    const std::string path = dir / "one.vxp";
    WriteGraph(path, *GraphWithComment("x", "loaded"));
    ASSERT_EQ(set.LoadGraphFile(path, false), 1);
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.Current()->fileName, path);
    // A graph that was opened has scaleSet 1, whereas a template read into an empty graph leaves
    // it at 0, as the template test below checks.
    EXPECT_EQ(set.Current()->scaleSet, 1);
    EXPECT_EQ(set.Current()->unchanged, 1);
    EXPECT_EQ(view.comment, "loaded");
    EXPECT_EQ(view.title, "VexoWin - one.vxp");

    // One data entry is enough to make the current graph count as used, so the same file now goes
    // into a second graph instead of replacing this one.
    FillCurrent();
    ASSERT_EQ(set.LoadGraphFile(path, false), 1);
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.CurrentIndex(), 1);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(GraphSetTest, OpeningWithTenFullGraphsReadsNothingAndSaysNothing) {
    const std::string path = dir / "one.vxp";
    WriteGraph(path, *GraphWithComment("x", "loaded"));
    // Each pass fills the current graph and then adds the next. The tenth pass fills graph 9 and
    // its AddGraph is refused, so all ten hold an entry and none can be reused.
    for (int i = 0; i < 10; ++i) {
        FillCurrent();
        set.AddGraph();
    }
    EXPECT_EQ(set.LoadGraphFile(path, false), 0);
    EXPECT_EQ(set.Count(), 10);
    EXPECT_TRUE(services.messages.empty());
}

class CombinedFileTest : public GraphSetTest {
  protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) set.AddGraph();
        set.At(2).comment.assign("third");
        view.comment = "fourth";  // graph 4 is current: its comment is in the field
        WriteCombined(path, {{"/x/a.vxp", "from a"}, {"/x/b.vxp", "from b"}});
    }
    const std::string path = dir / "two.vxa";
};

TEST_F(CombinedFileTest, TwoGraphsReplaceTheFirstTwoOfFour) {
    // The test marks no graph as modified, yet the question comes, since the current graph is the
    // fourth. With an empty first graph current and nothing modified, the tests further down
    // expect no question.
    services.QueueMessage(MessageResult::Yes);
    ASSERT_EQ(set.LoadGraphFile(path, true), 1);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Delete All graphs");
    EXPECT_EQ(services.messages[0].caption, "VexoWin");
    EXPECT_EQ(services.messages[0].buttons, MessageButtons::YesNoCancel);
    ASSERT_EQ(set.Count(), 4);
    // The folder stored in the file, /x, is dropped: each graph is placed beside the combined
    // file. Graphs 2 and 3 lie beyond the two that were read and keep their contents, including
    // the comment that was still in the field. The current graph is the last one read, index 1.
    EXPECT_EQ(set.At(0).fileName, dir / "a.vxp");
    EXPECT_EQ(set.At(1).fileName, dir / "b.vxp");
    EXPECT_EQ(set.At(0).comment, "from a");
    EXPECT_EQ(set.At(2).comment, "third");
    EXPECT_EQ(set.At(3).comment, "fourth");
    EXPECT_EQ(set.At(3).fileName, "vexow03.vxp");
    EXPECT_EQ(set.documentName, path);
    EXPECT_EQ(set.CurrentIndex(), 1);
    EXPECT_EQ(view.items[0], "&1:a.vxp");
    EXPECT_EQ(view.title, "VexoWin - two.vxa");
}

// The box has three buttons but two outcomes: No is not a way to add the graphs behind the others,
// and it returns 0 like Cancel. The set must be untouched after the first pass for the second to
// start from the same state.
TEST_F(CombinedFileTest, NoAndCancelBothKeepTheSet) {
    for (MessageResult answer : {MessageResult::No, MessageResult::Cancel}) {
        services.QueueMessage(answer);
        EXPECT_EQ(set.LoadGraphFile(path, true), 0);
        EXPECT_EQ(set.At(0).fileName, "vexow00.vxp");
        EXPECT_TRUE(set.documentName.empty());
    }
}

// The empty first graph is current, but a later graph that the combined file
// would replace holds unsaved work: the question comes first. Graphs the file
// does not reach, and unmodified ones, need no question.
TEST_F(GraphSetTest, ACombinedFileAsksBeforeReplacingAModifiedGraph) {
    WriteCombined(dir / "two.vxa", {{"/x/a.vxp", "a"}, {"/x/b.vxp", "b"}});
    WriteCombined(dir / "one.vxa", {{"/x/c.vxp", "c"}});
    struct Case {
        const char* file;
        bool modified;
        std::optional<MessageResult> answer;
        bool asked;
        const char* secondAfter;
    };
    for (const Case& c : {Case{"two.vxa", true, MessageResult::No, true, "edited"},
                          Case{"two.vxa", true, MessageResult::Yes, true, "b"},
                          Case{"two.vxa", false, std::nullopt, false, "b"},
                          Case{"one.vxa", true, std::nullopt, false, "edited"}}) {
        set.DeleteAllGraphs();
        set.AddGraph();
        view.comment = "edited";
        FillCurrent();
        set.Current()->unchanged = c.modified ? 0 : 1;
        set.SelectGraph(0);
        ASSERT_TRUE(set.Current()->entries.empty());
        services.messages.clear();
        if (c.answer) services.QueueMessage(*c.answer);
        set.LoadGraphFile(dir / c.file, true);
        ASSERT_EQ(services.messages.size(), c.asked ? 1u : 0u) << c.file << c.modified;
        if (c.asked) EXPECT_EQ(services.messages[0].text, "Delete All graphs");
        ASSERT_EQ(set.Count(), 2);
        EXPECT_EQ(set.At(1).comment, c.secondAfter) << c.file << c.modified;
    }
}

// A graph changed without gaining entries (a text inserted) holds work like
// any other: a graph file goes into a new graph beside it, and a combined
// file that would replace it asks first, wherever the graph stands in the
// set; only Yes replaces it.
TEST_F(GraphSetTest, AModifiedGraphWithOnlyATextIsNeverReplacedUnasked) {
    const std::string single = dir / "one.vxp";
    WriteGraph(single, *GraphWithComment("x", "single"));
    WriteCombined(dir / "two.vxa", {{"/x/a.vxp", "a"}, {"/x/b.vxp", "b"}});
    struct Case {
        std::string file;
        int textAt, graphs, current;  // where the text is, in a set of `graphs`
        std::optional<MessageResult> answer;
        bool asked, kept;
        int countAfter;
    };
    for (const Case& c : {Case{single, 0, 1, 0, std::nullopt, false, true, 2},
                          Case{dir / "two.vxa", 0, 1, 0, MessageResult::Cancel, true, true, 1},
                          Case{dir / "two.vxa", 0, 1, 0, MessageResult::No, true, true, 1},
                          Case{dir / "two.vxa", 0, 1, 0, MessageResult::Yes, true, false, 2},
                          Case{dir / "two.vxa", 1, 3, 0, MessageResult::Cancel, true, true, 3},
                          Case{dir / "two.vxa", 0, 3, 2, MessageResult::Cancel, true, true, 3}}) {
        set.DeleteAllGraphs();
        while (set.Count() < c.graphs) set.AddGraph();
        Graph& changed = set.At(c.textAt);
        changed.titles[2].inUse = 1;
        changed.titles[2].text.assign("note");
        changed.unchanged = 0;
        set.SelectGraph(c.current);
        services.messages.clear();
        if (c.answer) services.QueueMessage(*c.answer);
        set.LoadGraphFile(c.file, false);
        ASSERT_EQ(services.messages.size(), c.asked ? 1u : 0u) << c.file << " " << c.textAt;
        if (c.asked) EXPECT_EQ(services.messages[0].text, "Delete All graphs");
        EXPECT_EQ(set.Count(), c.countAfter);
        EXPECT_EQ(set.At(c.textAt).titles[2].text == "note", c.kept) << c.file << " " << c.textAt;
    }
}

TEST_F(GraphSetTest, ACombinedFileIntoTheEmptyFirstGraphAsksNothing) {
    WriteCombined(dir / "two.vxa", {{"/x/a.vxp", "a"}, {"/x/b.vxp", "b"}});
    ASSERT_EQ(set.LoadGraphFile(dir / "two.vxa", true), 1);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(set.Count(), 2);
}

TEST_F(GraphSetTest, SavingAllWithoutADocumentNameOffersUntitled) {
    set.AddGraph();
    // An index of -1 saves the whole set as one combined file, while 0 or more saves that graph
    // alone. With no path queued the chooser counts as cancelled and the result is 0.
    EXPECT_EQ(set.SaveGraphs(-1, false), 0);  // the chooser is cancelled
    ASSERT_EQ(services.saveRequests.size(), 1u);
    EXPECT_EQ(services.saveRequests[0].initialPath, "Untitled.vxp");
    EXPECT_EQ(services.saveRequests[0].defaultExtension, "vxp");

    set.At(0).unchanged = 0;
    services.QueueSavePath(dir / "all.VXP");
    ASSERT_EQ(set.SaveGraphs(-1, false), 1);
    const std::string bytes = ReadBytes(dir / "all.VXP");
    // rfind from position 0 compares the beginning of the text. The second line starts with the
    // number of graphs, 2. The contents are those of a VXA file although the chosen name ends in
    // .VXP: the kind of save decides the format, not the extension.
    EXPECT_EQ(bytes.rfind(" VexoWin ver. 1.1  VXA file\r\n 2 0 0 0 0\r\n[vexow00.vxp]\r\n", 0), 0u);
    EXPECT_EQ(set.documentName, dir / "all.VXP");
    EXPECT_EQ(set.At(0).unchanged, 1);
    EXPECT_EQ(set.CurrentIndex(), 1);
}

// Saving keeps a graph or combined file's own extension in whatever case it
// has, so that the file that was opened is the one overwritten; any other
// name gets ".vxp".
TEST_F(GraphSetTest, SavingOneGraphKeepsItsExtensionOrGivesItVxp) {
    struct Case {
        const char* name;
        const char* saved;
    };
    for (const Case& c : {Case{"cubic.vxp", "cubic.vxp"}, Case{"CUBIC.VXP", "CUBIC.VXP"},
                          Case{"two.Vxa", "two.Vxa"}, Case{"result.dat", "result.vxp"},
                          Case{"plain", "plain.vxp"}}) {
        const std::string before = dir / c.name;
        if (std::filesystem::exists(before)) std::filesystem::remove(before);
        set.Current()->fileName.assign(before);
        set.Current()->unchanged = 0;
        // The name already has a folder, so no chooser appears. A foreign extension is replaced
        // (result.dat becomes result.vxp), a missing one is added, and two.Vxa keeps its name
        // though it receives a single graph in VXP format.
        ASSERT_EQ(set.SaveGraphs(0, false), 1) << c.name;
        EXPECT_TRUE(services.saveRequests.empty());
        EXPECT_EQ(set.Current()->fileName, dir / c.saved);
        EXPECT_EQ(set.Current()->unchanged, 1);
        EXPECT_EQ(ReadBytes(dir / c.saved).rfind(" VexoWin ver. 1.5  VXP file\r\n", 0), 0u)
            << c.name;
        std::filesystem::remove(dir / c.saved);
        // With the saved file removed the folder must be empty: neither a file under the old name
        // nor a temporary one may remain.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0) << c.name;
    }
}

// The file opened is the file that "上書き保存" replaces: the next open shows the edits.
TEST_F(GraphSetTest, OverwriteSavingAnOpenedGraphReplacesThatFile) {
    const std::string path = dir / "cubic.vxp";
    WriteGraph(path, *GraphWithComment("x", "old"));
    ASSERT_EQ(set.LoadGraphFile(path, false), 1);
    // The edit exists only in the view's field, so saving has to fetch it from there before it
    // writes the graph.
    view.comment = "edited";
    ASSERT_EQ(set.SaveGraphs(0, false), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    // This renames the graph in memory, and the entry keeps it from being reused, so the comment
    // checked below is the one read from disk into a new graph.
    set.Current()->fileName.assign("elsewhere.vxp");
    FillCurrent();
    ASSERT_EQ(set.LoadGraphFile(path, false), 1);
    EXPECT_EQ(set.Current()->comment, "edited");
}

// Only a graph still under the name the set gave it, without a name, or under
// a bare name (a pasted graph's: it never had a file of its own, and the name
// alone would land in whatever folder is current) is untitled: saving it in
// place asks for a name; any other name is its file.
TEST_F(GraphSetTest, OnlyANewGraphsNameIsUntitled) {
    struct Case {
        std::string name;
        bool untitled;
    };
    for (const Case& c :
         {Case{"vexow00.vxp", true}, Case{"vexow123.vxp", true}, Case{"", true},
          Case{dir / "vexow00.vxp", false}, Case{"cubic.vxp", true}, Case{"vexow0.vxp", true},
          Case{"vexowab.vxp", true}, Case{"C:\\graphs\\fit.vxp", false}}) {
        set.Current()->fileName.assign(c.name);
        EXPECT_EQ(set.IsUntitled(0), c.untitled) << c.name;
    }
    set.AddGraph();
    EXPECT_TRUE(set.IsUntitled(1));

    const std::string path = dir / "fit.vxp";
    WriteGraph(path, *GraphWithComment("x", "old"));
    ASSERT_EQ(set.LoadGraphFile(path, false), 1);
    view.comment = "edited";
    ASSERT_EQ(set.SaveCurrentGraphInPlace(), 1);
    EXPECT_TRUE(services.saveRequests.empty());
    EXPECT_NE(ReadBytes(path).find("edited"), std::string::npos);

    // A pasted graph: the chooser, never a file of that name in the current
    // folder.
    set.Current()->fileName.assign("cubic.vxp");
    const std::string named = dir / "named.vxp";
    services.QueueSavePath(named);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const int saved = set.SaveCurrentGraphInPlace();
    std::filesystem::current_path(before);
    ASSERT_EQ(saved, 1);
    ASSERT_EQ(services.saveRequests.size(), 1u);
    EXPECT_EQ(set.Current()->fileName, named);
    EXPECT_FALSE(std::filesystem::exists(dir / "cubic.vxp"));
    services.saveRequests.clear();

    set.AddGraph();
    const int fresh = set.CurrentIndex();
    const std::string chosen = dir / "chosen.vxp";
    services.QueueSavePath(chosen);
    ASSERT_EQ(set.SaveCurrentGraphInPlace(), 1);
    ASSERT_EQ(services.saveRequests.size(), 1u);
    EXPECT_EQ(set.At(fresh).fileName, chosen);
    EXPECT_FALSE(set.IsUntitled(fresh));
}

// A write fault (the file size limit) while saving: the message with code 29,
// the old file as it was, the graph still modified.
TEST_F(GraphSetTest, AFailedSaveKeepsTheOldFileAndTheModifiedMark) {
    const std::string target = dir / "keep.VXP";
    WriteBytes(target, "old contents");
    set.Current()->fileName.assign(target);
    set.Current()->unchanged = 0;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered, because a process without privileges may raise it again no
    // further than the hard limit. At 64 bytes the graph does not fit.
    small.rlim_cur = 64;
    // By default SIGXFSZ ends the process. While it is ignored, the write that passes the limit
    // fails with an error that the save can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = set.SaveGraphs(0, false);
    // The limit holds for the whole process, test output included, so it is lifted before anything
    // is checked. It goes before the signal handling is put back, so that no write can meet the
    // limit with the default action in force.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadBytes(target), "old contents");
    EXPECT_EQ(set.Current()->unchanged, 0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, FileOpenErrorText(29, "keep.VXP"));
    EXPECT_EQ(services.messages[0].caption, "エラー");
    // One file in the folder means that the partly written data was not left behind under another
    // name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(GraphSetTest, SaveAsDefaultWritesTheTemplateThatNewGraphsStartFrom) {
    set.Current()->comment.assign("tpl");
    // The field is given the same text as the graph because it holds the comment of the current
    // graph.
    view.comment = "tpl";
    services.QueueMessage(MessageResult::No);
    set.SaveAsDefault();
    EXPECT_EQ(services.messages[0].text, "現在の設定をディフォルトとして保存します");
    EXPECT_EQ(services.messages[0].caption, "確認");
    EXPECT_FALSE(std::filesystem::exists(dir / "vexowin.VXP"));

    services.QueueMessage(MessageResult::Yes);
    set.SaveAsDefault();
    ASSERT_TRUE(std::filesystem::exists(dir / "vexowin.VXP"));
    EXPECT_TRUE(set.templateFlag);
    // Saving as default does not rename the graph. A new graph likewise takes the comment from the
    // template but its name from the counter.
    EXPECT_EQ(set.Current()->fileName, "vexow00.vxp");
    set.AddGraph();
    EXPECT_EQ(set.Current()->comment, "tpl");
    EXPECT_EQ(set.Current()->fileName, "vexow01.vxp");
}

TEST_F(GraphSetTest, ADefaultSavedOverTheShippedTemplateServesTheNextNewGraph) {
    // At first start the template is the copy shipped beside the program.
    GraphSet shipped(services, view, dir / "shipped");
    shipped.AddGraph();
    view.comment = "shipped";
    services.QueueMessage(MessageResult::Yes);
    shipped.SaveAsDefault();
    // This path differs from vexowin.VXP, the file that SaveAsDefault of `set` writes. Saving must
    // therefore also move templatePath to the new file, or the last AddGraph would still read
    // "shipped".
    set.templatePath = dir / "shipped.VXP";
    set.templateFlag = true;
    set.AddGraph();
    EXPECT_EQ(set.Current()->comment, "shipped");

    view.comment = "mine";
    services.QueueMessage(MessageResult::Yes);
    set.SaveAsDefault();
    set.AddGraph();
    EXPECT_EQ(set.Current()->comment, "mine");
}

TEST_F(GraphSetTest, SaveAsDefaultIntoAMissingDirectoryIsReported) {
    GraphSet other(services, view, dir / "missing/vexowin");
    other.AddGraph();
    services.QueueMessage(MessageResult::Yes);
    other.SaveAsDefault();
    // The first message is the confirmation and the second the error, as the folder "missing" does
    // not exist and the file cannot be created in it.
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, "ディフォルトファイルが開けません");
    EXPECT_EQ(services.messages[1].caption, "エラー");
}

TEST_F(GraphSetTest, MagnificationIsLimitedByTheDrawnExtent) {
    Graph& graph = *set.Current();
    graph.drawnExtent = {4000, 1500, 18000, 11500};
    struct Case {
        const char* text;
        int magnification;
        bool rejected;
    };
    // Both limits are themselves allowed: 5 and 177 are taken, 4 and 178 are not. Text that is no
    // number is treated like a number out of range, with one message and the graph left
    // unmodified.
    for (const Case& c : {Case{"4", 100, true}, Case{"178", 100, true}, Case{"abc", 100, true},
                          Case{"177", 177, false}, Case{"5", 5, false}}) {
        // Set anew in each pass, because the dialog starts from the current value and an accepted
        // 177 would otherwise be the next initial text.
        graph.magnification = 100;
        graph.unchanged = 1;
        services.messages.clear();
        services.textRequests.clear();
        services.QueueText(c.text);
        set.SetGraphMagnification();
        ASSERT_EQ(services.textRequests.size(), 1u);
        EXPECT_EQ(services.textRequests[0].caption, "ZOOM");
        EXPECT_EQ(services.textRequests[0].prompt, "拡大率(5％～177％)");
        EXPECT_EQ(services.textRequests[0].initialText, "100");
        EXPECT_EQ(graph.magnification, c.magnification) << c.text;
        EXPECT_EQ(graph.unchanged, c.rejected ? 1 : 0) << c.text;
        ASSERT_EQ(services.messages.size(), c.rejected ? 1u : 0u) << c.text;
        if (c.rejected) {
            EXPECT_EQ(services.messages[0].text, "入力値が不正です");
            EXPECT_EQ(services.messages[0].caption, "確認");
        }
    }
}

// Bad input: each file is reported with the system's text and the set stays as it was.
TEST_F(GraphSetTest, BadFilesAreReportedAndChangeNothing) {
    set.Current()->comment.assign("kept");
    const std::string garbage = dir / "garbage.vxp";
    WriteBytes(garbage, "\x01\x02 not a graph file\r\n 3 4 5\r\n");
    const std::string empty = dir / "empty.vxp";
    WriteBytes(empty, "");
    const std::string big = dir / "big.vxp";
    {
        std::ofstream out(big, std::ios::binary);
        out << "big file of nothing\r\n";
    }
    std::filesystem::resize_file(big, 100u << 20);
    struct Case {
        std::string path;
        std::string message;
    };
    const std::string invalid = "不正なファイルです";
    for (const Case& c : {Case{garbage, invalid}, Case{empty, invalid}, Case{big, invalid},
                          Case{dir.path(), dir.path() + " は通常のファイルではありません。"},
                          Case{dir / "gone.vxp", FileOpenErrorText(2, dir / "gone.vxp")}}) {
        services.messages.clear();
        EXPECT_EQ(set.LoadGraphFile(c.path, false), 0) << c.path;
        ASSERT_EQ(services.messages.size(), 1u) << c.path;
        EXPECT_EQ(services.messages[0].text, c.message);
        EXPECT_EQ(services.messages[0].caption, "エラー");
        EXPECT_EQ(set.Count(), 1);
        EXPECT_EQ(set.Current()->fileName, "vexow00.vxp");
        EXPECT_EQ(set.Current()->comment, "kept");
    }
}

// A Plotek DPM file opens as one graph; its data blocks land in the temporary
// directory, a block naming "..\\DECAY.DAT" under its plain name, and the
// entries read from there. The file itself is never written.
TEST_F(GraphSetTest, APlotekDpmFileOpensWithItsData) {
    // The temporary folder lies inside `dir`, so a block name followed literally through ".."
    // would put DECAY.DAT into `dir`, where the check near the end looks for it.
    const std::string temp = dir / "temp";
    std::filesystem::create_directory(temp);
    set.tempDirectory = temp + "/";
    const std::string dpm = dir / "two.dpm";
    const std::string bytes = ReadBytes(std::string(VEXO_FIXTURES) + "/plotek/two_blocks.dpm");
    WriteBytes(dpm, bytes);
    ASSERT_EQ(set.LoadGraphFile(dpm, true), 1);
    EXPECT_TRUE(services.messages.empty());
    ASSERT_EQ(set.Count(), 1);
    const Graph& graph = *set.Current();
    EXPECT_EQ(graph.fileName, dpm);
    EXPECT_EQ(graph.unchanged, 1);
    EXPECT_EQ(graph.scaleSet, 1);
    ASSERT_EQ(graph.entryCount(), 2);
    EXPECT_EQ(graph.entry(0).fileName, temp + "/LINE.DAT");
    EXPECT_EQ(graph.entry(1).fileName, temp + "/DECAY.DAT");
    EXPECT_EQ(ReadBytes(temp + "/LINE.DAT"),
              "0 0.5\r\n2 1.5\r\n4 2.5\r\n6 3.5\r\n8 4.5\r\n10 4.9\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "DECAY.DAT"));
    EXPECT_EQ(ReadBytes(dpm), bytes);
}

TEST_F(GraphSetTest, ABigGraphFileOfGarbageLinesIsReadWithoutHarm) {
    const std::string big = dir / "big15.vxp";
    {
        std::ofstream out(big, std::ios::binary);
        out << " VexoWin ver. 1.5  VXP file\r\n";
    }
    // Unlike big.vxp above, this file has a valid header, so the load succeeds even though the
    // rest is zeros. It goes into the empty first graph, and the count stays 1.
    std::filesystem::resize_file(big, 100u << 20);
    EXPECT_EQ(set.LoadGraphFile(big, false), 1);
    EXPECT_EQ(set.Count(), 1);
}

// A graph whose data file has gone: the graph opens with its entry kept, and
// the missing file is reported by name.
TEST_F(GraphSetTest, AVanishedDataFileIsReportedAndTheEntryKept) {
    std::unique_ptr<Graph> graph = CreateGraph("x");
    // The data file is missing from the start, and the messages are not cleared between attaching
    // and loading, so the check below reads the last one.
    ASSERT_EQ(AttachDataFile(*graph, services, -1, dir / "gone.dat", 0, 1, 0, -1, 0, 0), 0);
    WriteGraph(dir / "g.vxp", *graph);
    ASSERT_EQ(set.LoadGraphFile(dir / "g.vxp", false), 1);
    ASSERT_EQ(set.Current()->entryCount(), 1);
    EXPECT_EQ(FileTitleOf(set.Current()->entry(0).fileName.view()), "gone.dat");
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.back().text, FileOpenErrorText(2, "gone.dat"));
}

TEST_F(GraphSetTest, TemplateCommandReadsTheTemplateIntoAnEmptyGraph) {
    const std::string tpl = dir / "tpl.vxp";
    std::unique_ptr<Graph> graph = GraphWithComment("x", "template");
    WriteGraph(tpl, *graph);
    services.QueueOpenPaths({tpl});
    set.SetTemplate();
    EXPECT_EQ(set.templatePath, tpl);
    EXPECT_EQ(set.Current()->comment, "template");
    // A template gives the graph its settings without counting as an opened file, hence 0 here
    // against 1 after LoadGraphFile.
    EXPECT_EQ(set.Current()->scaleSet, 0);
    ASSERT_EQ(services.openRequests.size(), 1u);
    EXPECT_EQ(services.openRequests[0].filters.size(), 2u);
    EXPECT_EQ(services.openRequests[0].filters[0].description, "VXPﾌｧｲﾙ (*.vxp)");
}

// The start-up template was missing, so new graphs started plain; a template
// chosen afterwards is what every following new graph starts from.
TEST_F(GraphSetTest, AChosenTemplateIsUsedAfterAMissingStartUpTemplate) {
    ASSERT_FALSE(set.templateFlag);  // no vexowin.VXP beside the test's program base
    const std::string tpl = dir / "tpl.vxp";
    WriteGraph(tpl, *GraphWithComment("x", "template"));
    FillCurrent();  // not empty: the template is not read into it
    services.QueueOpenPaths({tpl});
    set.SetTemplate();
    // Choosing a template has to switch the flag on as well as set the path, since the flag was
    // off after the failed start.
    EXPECT_TRUE(set.templateFlag);
    set.AddGraph();
    EXPECT_EQ(set.Current()->comment, "template");
}

TEST_F(GraphSetTest, OpenCommandHandsTheChosenFileOn) {
    std::vector<std::string> opened;
    // some.vxp is never created: the command passes the chosen path to the callback and leaves the
    // reading to it.
    services.QueueOpenPaths({dir / "some.vxp"});
    set.ReadGraphCommand([&](const std::string& path) { opened.push_back(path); });
    EXPECT_EQ(opened, std::vector<std::string>{dir / "some.vxp"});
    ASSERT_EQ(services.openRequests.size(), 1u);
    EXPECT_EQ(services.openRequests[0].filters[0].pattern, "*.vxp;*.prm");
    EXPECT_EQ(services.openRequests[0].filters[3].description, "すべてのﾌｧｲﾙ (*.*)");
}

}  // namespace
}  // namespace vexo
