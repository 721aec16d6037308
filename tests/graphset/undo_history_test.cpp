// The undo history on a real graph set: every kind of change taken back and
// made again with the graph files byte for byte as before, redo dropped by a
// new change, changes that change nothing, the bound, the modified flag
// against the saved state, deleted graphs, Abandon and the listeners.
#include "graphset/undo_history.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "files/graph_file.h"
#include "graphset/graph_set.h"
#include "platform/file_io.h"
#include "platform/scripted_services.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/counting_view.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDirectory;

const fs::path kExamples = fs::path(VEXO_FIXTURES) / ".." / ".." / "examples";

class UndoHistoryTest : public ::testing::Test {
  protected:
    UndoHistoryTest() : set(services, view, dir / "vexowin") {
        for (const char* name : {"annotations.vxp", "cubic.dat", "figure.gra"})
            fs::copy_file(kExamples / name, dir / name);
        set.tempDirectory = dir.path() + "/";
        set.AddGraph();
        EXPECT_EQ(set.LoadGraphFile(dir / "annotations.vxp", true), 1);
    }

    // Every graph of the set as its graph file, one after the other.
    std::string Files() {
        std::string bytes;
        const std::string path = dir / "written.vxp";
        for (const auto& graph : set.Graphs()) {
            File file;
            EXPECT_EQ(OpenFile(path, FileMode::Create, file), 0);
            EXPECT_EQ(WriteGraphFile(*graph, file, false), 1);
            EXPECT_EQ(file.Close(), 0);
            bytes += "[" + graph->fileName.str() + "]\n" + ReadBytes(path);
        }
        return bytes;
    }

    void Change(const char* name, const std::function<void(GraphSet&)>& change) {
        ChangeScope scope(set.History(), name);
        change(set);
    }

    // The set holds a second graph, made from the first one's file.
    void AddSecondGraph() {
        Change("", [&](GraphSet& s) {
            s.AddGraph();
            s.LoadGraphFile(dir / "annotations.vxp", true);
        });
    }

    TempDirectory dir;
    ScriptedServices services;
    test::CountingView view;
    GraphSet set;
};

struct Command {
    const char* name;
    std::function<void(GraphSet&)> run;
};

// Changes as the commands make them, on the current graph or the set.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"文字の移動",
         [](GraphSet& s) {
             s.Current()->titles[2].x += 500;
             s.Current()->unchanged = 0;
         }},
        {"枠の変形", [](GraphSet& s) { SetFrame(*s.Current(), 3000, 1500, 15000, 9000); }},
        {"文字の削除", [](GraphSet& s) { s.Current()->titles[1].inUse = 0; }},
        {"矢印の削除", [](GraphSet& s) { s.Current()->arrows[1].inUse = 0; }},
        {"点の移動", [](GraphSet& s) { s.Current()->dots[0].points[0].x += 300; }},
        {"X軸の設定",
         [](GraphSet& s) {
             s.Current()->axes[kAxisX].to = 250;
             s.Current()->axes[kAxisX].scaleType = 1;
         }},
        {"ファイルのクローズ", [](GraphSet& s) { RemoveDataEntry(*s.Current(), 0); }},
        {"Data Mask",
         [](GraphSet& s) {
             s.Current()->masks.push_back({0, 1, 2, 3, 4});
         }},
        {"定数の設定", [](GraphSet& s) { s.Current()->constants[3] = 2.5; }},
        {"拡大率", [](GraphSet& s) { s.Current()->magnification = 150; }},
        {"表示・非表示", [](GraphSet& s) { s.Current()->entry(0).visible = 0; }},
        {"多項式",
         [](GraphSet& s) {
             DataEntry& e = s.Current()->entry(0);
             e.kind = Kind::Polynomial;
             e.degree = 3;
         }},
        {"グラフの追加", [](GraphSet& s) { s.AddGraph(); }},
        {"グラフの削除", [](GraphSet& s) { s.DeleteGraph(); }},
        {"グラフの貼付け",
         [](GraphSet& s) {
             std::vector<std::unique_ptr<Graph>> pasted;
             pasted.push_back(CreateGraph("pasted.vxp"));
             pasted.back()->comment.assign("pasted");
             s.AppendGraphs(std::move(pasted));
         }},
    };
    return commands;
}

TEST_F(UndoHistoryTest, EveryChangeIsTakenBackAndMadeAgainByteForByte) {
    for (bool twoGraphs : {false, true}) {
        if (twoGraphs) AddSecondGraph();
        for (const Command& command : Commands()) {
            SCOPED_TRACE(std::string(command.name) + (twoGraphs ? " (two graphs)" : ""));
            const std::string before = Files();
            const int graphs = set.Count();
            Change(command.name, command.run);
            const std::string after = Files();
            ASSERT_NE(before, after);
            ASSERT_TRUE(set.History().CanUndo());
            EXPECT_EQ(set.History().UndoName(), command.name);

            set.History().Undo();
            EXPECT_EQ(Files(), before);
            EXPECT_EQ(set.Count(), graphs);
            EXPECT_EQ(set.History().RedoName(), command.name);
            set.History().Redo();
            EXPECT_EQ(Files(), after);

            // Two undos past a new change: the undone change cannot come back.
            set.History().Undo();
            Change("拡大率", [](GraphSet& s) { s.Current()->magnification = 120; });
            set.History().Undo();
            EXPECT_EQ(Files(), before);
            ASSERT_TRUE(set.History().CanRedo());
            EXPECT_EQ(set.History().RedoName(), "拡大率");
            set.History().Redo();
            set.History().Undo();
            EXPECT_FALSE(set.History().UndoName() == command.name &&
                         set.History().RedoName() == command.name);
            EXPECT_EQ(Files(), before);
        }
    }
}

TEST_F(UndoHistoryTest, AChangeThatChangesNothingRecordsNothing) {
    const std::size_t steps = set.History().StepCount();
    Change("文字の移動", [](GraphSet& s) {
        s.Current()->titles[2].x += 500;
        s.Current()->titles[2].x -= 500;
    });
    // What a paint computes, what reading data leaves and the modified flag alone.
    Change("再描画", [](GraphSet& s) {
        Graph& g = *s.Current();
        g.drawnExtent = {1, 2, 3, 4};
        g.titles[2].box = {5, 6, 7, 8};
        g.arrows[0].box = {1, 1, 2, 2};
        g.entry(0).pointCount = 77;
        g.entry(0).coefficients[0] = 4;
        g.entry(0).resultValid = 1;
        g.entry(0).recomputePending = 1;
        g.entry(0).values.assign(10, 1.0);
        g.unchanged = 0;
    });
    // The contents of a slot out of use show nowhere.
    Change("文字の挿入", [](GraphSet& s) { s.Current()->titles[40].text.assign("waiting"); });
    // A value that is not a number (a file may hold one) is the same value again.
    set.Current()->axes[kAxisU].from = std::nan("");
    set.Current()->constants[0] = std::nan("");
    set.Current()->entry(0).curveTo = std::nan("");
    Change("", [](GraphSet&) {});
    Change("Data Mask", [](GraphSet&) {});
    EXPECT_EQ(set.History().StepCount(), steps);
}

TEST_F(UndoHistoryTest, WhatChangedOutsideTheStepsStaysThroughUndoAndRedo) {
    Change("文字の移動", [](GraphSet& s) { s.Current()->titles[2].x += 500; });
    // A watched data file grew: the axes scaled to the data follow it, the
    // entry counts its points and a paint lays the texts out again.
    Graph& graph = *set.Current();
    graph.axes[kAxisY].to = 500;
    graph.entry(0).pointCount = 99;
    graph.titles[0].box = {1, 2, 3, 4};
    const std::int16_t moved = graph.titles[2].x;
    set.History().Undo();
    EXPECT_EQ(set.Current()->titles[2].x, moved - 500);
    EXPECT_EQ(set.Current()->axes[kAxisY].to, 500);
    EXPECT_EQ(set.Current()->entry(0).pointCount, 99);
    EXPECT_EQ(set.Current()->titles[0].box, (Box{1, 2, 3, 4}));
    set.History().Redo();
    EXPECT_EQ(set.Current()->titles[2].x, moved);
    EXPECT_EQ(set.Current()->axes[kAxisY].to, 500);
}

TEST_F(UndoHistoryTest, AStepOverSeveralGraphsIsTakenBackOnAllAndShowsTheFirst) {
    AddSecondGraph();
    const std::string before = Files();
    // A group moved across both graphs while the second one is current.
    Change("グループの移動", [](GraphSet& s) {
        for (const auto& graph : s.Graphs()) graph->arrows[0].x1 += 10;
    });
    const std::string after = Files();
    set.SelectGraph(1);
    EXPECT_EQ(set.History().Undo(), 0);  // the first graph the step changed
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(set.History().Redo(), 0);
    EXPECT_EQ(Files(), after);
}

TEST_F(UndoHistoryTest, RestoringADeletedGraphBringsItBackUnderItsOwnSerial) {
    AddSecondGraph();
    const GraphSerial second = set.Current()->serial;
    set.Current()->titles[2].text.assign("second");
    Change("グラフの削除", [](GraphSet& s) { s.DeleteGraph(); });
    services.messages.clear();
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.History().Undo(), 1);  // the graph where the step happened is current
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set.Current()->serial, second);
    EXPECT_EQ(set.Current()->titles[2].text, "second");
    // A change to the graph that came back is a change of the same graph.
    Change("文字の移動", [](GraphSet& s) { s.Current()->titles[2].x = 100; });
    set.History().Undo();
    set.History().Redo();
    EXPECT_EQ(set.Current()->titles[2].x, 100);
    EXPECT_EQ(set.Current()->serial, second);
}

TEST_F(UndoHistoryTest, TheModifiedFlagFollowsTheSavedState) {
    Graph& graph = *set.Current();
    ASSERT_EQ(graph.unchanged, 1);  // as read
    Change("文字の移動", [](GraphSet& s) {
        s.Current()->titles[2].x += 500;
        s.Current()->unchanged = 0;
    });
    set.History().Undo();
    EXPECT_EQ(set.Current()->unchanged, 1);  // back at what the file holds
    set.History().Redo();
    EXPECT_EQ(set.Current()->unchanged, 0);

    // Saved after the change: undoing it now differs from the file.
    services.QueueSavePath(dir / "saved.vxp");
    ASSERT_EQ(set.SaveGraphs(0, true), 1);
    EXPECT_EQ(set.Current()->unchanged, 1);
    set.History().Undo();
    EXPECT_EQ(set.Current()->unchanged, 0);
    set.History().Redo();
    EXPECT_EQ(set.Current()->unchanged, 1);
    // The name it was saved under stays the graph's through undo and redo.
    set.History().Undo();
    EXPECT_EQ(set.Current()->fileName.str(), dir / "saved.vxp");

    // A pasted graph has never been saved: it stays modified however far back.
    Change("グラフの貼付け", [](GraphSet& s) {
        std::vector<std::unique_ptr<Graph>> pasted;
        pasted.push_back(CreateGraph("p.vxp"));
        s.AppendGraphs(std::move(pasted));
    });
    Change("文字の削除", [](GraphSet& s) { s.Current()->titles[0].inUse = 0; });
    set.History().Undo();
    EXPECT_EQ(set.Current()->unchanged, 0);
}

TEST_F(UndoHistoryTest, AReadIntoTheEmptyGraphIsTakenBackToTheEmptyGraph) {
    Change("グラフの削除", [](GraphSet& s) { s.DeleteGraph(); });  // the only one: a new one
    services.messages.clear();
    const std::string empty = Files();
    Change("グラフの読み込み",
           [&](GraphSet& s) { s.LoadGraphFile(dir / "annotations.vxp", true); });
    const std::string read = Files();
    ASSERT_NE(empty, read);
    set.History().Undo();
    EXPECT_EQ(Files(), empty);
    EXPECT_EQ(set.Current()->unchanged, 1);
    set.History().Redo();
    EXPECT_EQ(Files(), read);
    EXPECT_EQ(set.Current()->unchanged, 1);  // as the file holds it
}

TEST_F(UndoHistoryTest, ACommentTypedSinceTheLastCommandIsAStepOfItsOwn) {
    view.comment = "typed";
    Change("文字の移動", [](GraphSet& s) { s.Current()->titles[2].x += 500; });
    EXPECT_EQ(set.History().UndoName(), "文字の移動");
    set.History().Undo();
    EXPECT_EQ(set.History().UndoName(), "コメントの変更");
    EXPECT_EQ(set.Current()->comment, "typed");
    set.History().Undo();
    EXPECT_EQ(set.Current()->comment, "");
    EXPECT_EQ(view.comment, "");  // the field shows the graph's comment again
}

TEST_F(UndoHistoryTest, AnUndoRightAfterTypingACommentTakesTheCommentBack) {
    Change("文字の移動", [](GraphSet& s) { s.Current()->titles[2].x += 500; });
    view.comment = "typed";
    set.History().Undo();
    EXPECT_EQ(set.Current()->comment, "");
    EXPECT_EQ(set.History().RedoName(), "コメントの変更");
    EXPECT_EQ(set.History().UndoName(), "文字の移動");
    set.History().Redo();
    EXPECT_EQ(view.comment, "typed");
}

TEST_F(UndoHistoryTest, NestedChangesMakeOneStepNamedByTheFirstName) {
    {
        ChangeScope outer(set.History(), "");
        ChangeScope inner(set.History(), "点の移動");
        set.History().Name("later");
        set.Current()->dots[0].points[0].x += 300;
        set.Current()->titles[2].x += 300;
    }
    EXPECT_EQ(set.History().UndoName(), "点の移動");
    set.History().Undo();
    EXPECT_FALSE(set.History().CanUndo() && set.History().UndoName() == "点の移動");
}

TEST_F(UndoHistoryTest, AbandonPutsBackWhatTheOpenChangeDidAndRecordsNothing) {
    const std::string before = Files();
    const std::size_t steps = set.History().StepCount();
    set.History().Open("文字の配置");
    set.Current()->titles[30].inUse = 1;
    set.Current()->titles[30].text.assign("placed");
    set.History().Abandon();
    EXPECT_FALSE(set.History().IsOpen());
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(set.History().StepCount(), steps);
}

TEST_F(UndoHistoryTest, TheHistoryKeepsAtMostItsLimitAndTheOldestStepsGo) {
    for (int i = 0; i < 130; ++i)
        Change("拡大率", [i](GraphSet& s) { s.Current()->magnification = 100 + i + 1; });
    EXPECT_EQ(set.History().StepCount(), 100u);
    int undone = 0;
    while (set.History().CanUndo()) {
        set.History().Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(set.Current()->magnification, 100 + 30);  // as after the 30th change
}

TEST(UndoHistoryStart, TheFirstGraphOfANewSetIsNoStep) {
    ScriptedServices services;
    test::CountingView view;
    GraphSet set(services, view, "/nonexistent/vexowin");
    {
        ChangeScope start(set.History(), "新規グラフの追加");
        set.AddGraph();
    }
    EXPECT_FALSE(set.History().CanUndo());
    EXPECT_EQ(set.Count(), 1);
}

TEST(UndoHistoryLimits, TheByteBoundDropsTheOldestSteps) {
    ScriptedServices services;
    test::CountingView view;
    GraphSet set(services, view, "/nonexistent/vexowin");
    set.AddGraph();
    UndoHistory history(set, {100, 3 * sizeof(GraphParameters)});
    for (int i = 0; i < 10; ++i) {
        ChangeScope scope(history, "拡大率");
        set.Current()->magnification = static_cast<std::int16_t>(200 + i);
    }
    EXPECT_LT(history.StepCount(), 4u);
    EXPECT_GE(history.StepCount(), 1u);
    EXPECT_LE(history.BytesHeld(), 5 * sizeof(GraphParameters));
}

TEST_F(UndoHistoryTest, DataValuesAreNeverKept) {
    // Values left in an entry by a reading are neither copied nor compared.
    for (auto& entry : set.Current()->entries) entry->values.assign(32000, 1.5);
    const std::size_t held = set.History().BytesHeld();
    for (int i = 0; i < 10; ++i)
        Change("文字の移動", [i](GraphSet& s) { s.Current()->titles[2].x = 100 * i; });
    EXPECT_LT(set.History().BytesHeld() - held, 12 * sizeof(GraphParameters));
    set.History().Undo();
    EXPECT_EQ(set.Current()->entry(0).values.size(), 32000u);  // the entry was kept
}

TEST_F(UndoHistoryTest, OnlyGraphsWhoseBodyChangedLoseTheirPictures) {
    struct Picture : CachedPicture {};
    Change("文字の移動", [](GraphSet& s) { s.Current()->titles[2].x += 500; });
    Change("枠の変形", [](GraphSet& s) { SetFrame(*s.Current(), 3000, 1500, 15000, 9000); });
    set.Current()->picture = std::make_unique<Picture>();
    set.History().Undo();  // the frame: the body changes
    EXPECT_EQ(set.Current()->picture, nullptr);
    set.Current()->picture = std::make_unique<Picture>();
    set.History().Undo();  // a text: drawn over the body
    EXPECT_NE(set.Current()->picture, nullptr);
}

TEST_F(UndoHistoryTest, ListenersHearEveryStepUndoRedoAndSave) {
    std::vector<GraphChange::Kind> heard;
    std::vector<GraphSerial> graphs;
    set.History().AddListener([&](const GraphChange& change) {
        heard.push_back(change.kind);
        graphs.insert(graphs.end(), change.graphs.begin(), change.graphs.end());
    });
    const GraphSerial serial = set.Current()->serial;
    Change("文字の移動", [](GraphSet& s) { s.Current()->titles[2].x += 500; });
    Change("何もしない", [](GraphSet&) {});
    set.History().Undo();
    set.History().Redo();
    services.QueueSavePath(dir / "saved.vxp");
    set.SaveGraphs(0, true);
    using K = GraphChange::Kind;
    EXPECT_EQ(heard, (std::vector<K>{K::Step, K::Undo, K::Redo, K::Saved}));
    EXPECT_EQ(graphs, (std::vector<GraphSerial>(4, serial)));
}

}  // namespace
}  // namespace vexo
