// Tests of the analysis commands on a graph with data files: choosing the
// entries, the dialogs in order, the repaint that fits, the results shown,
// and the messages of bad input, through the scripted services.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/curve_range_dialog.h"
#include "analysis/entry_choice.h"
#include "analysis/fit_messages.h"
#include "analysis/least_squares_commands.h"
#include "analysis/lsq_dialog.h"
#include "analysis/result_dialog.h"
#include "analysis/spline_command.h"
#include "analysis/spline_curve.h"
#include "analysis/user_function_dialog.h"
#include "tests/analysis/analysis_test_support.h"

namespace vexo {
namespace {

using ::testing::ElementsAre;
using testing::TempFile;

// Each test queues answers in services.dialogScripts, in the order a command will ask for them,
// then runs the command and checks the dialogs shown, the messages and the entry left behind.
// CommandTest holds the graph, the scripted services and the data files, and its repaint hook
// computes the curves as a paint would, so that fits finish while the command is still running.
// Scripts must be queued before the call, because a dialog that finds none ends as cancelled. The
// last test goes without the fixture and calls the entry chooser directly on hand-made entries.
DialogEnding Ok(DialogModel&) {
    return DialogEnding::Ok;
}

class CommandTest : public ::testing::Test {
  protected:
    // Adds an entry reading `text` (a data file the test writes).
    int AddFile(const std::string& text) {
        // RenderCurves loads the points at every paint, long after AddFile has returned, so the
        // fixture keeps the file object alive for the whole test.
        files.push_back(std::make_unique<TempFile>(text));
        return AttachDataFile(*graph, services, -1, files.back()->path(), 0, 1, 0, -1, 0, 0);
    }
    AnalysisCommandHooks Hooks() {
        AnalysisCommandHooks hooks;
        // Counting alone would not do: RenderAllCurves computes the curves of the visible entries
        // and clears recomputePending, which the tests read after the command. The lambda holds
        // `this`, so the hooks must not outlive the fixture.
        hooks.repaint = [this](Graph& g) {
            ++repaints;
            testing::RenderAllCurves(g, services);
        };
        hooks.markModified = [this](Graph&) { ++modified; };
        return hooks;
    }
    void Ok(int count) {
        // Inside the fixture the plain name Ok finds the member function, so the free function
        // needs its namespace here and in the test bodies.
        for (int i = 0; i < count; ++i) services.dialogScripts.push_back(vexo::Ok);
    }
    std::string Title(int index) { return EntryTitle(graph->entry(index)); }

    std::unique_ptr<Graph> graph = CreateGraph("");
    ScriptedServices services;
    std::vector<std::unique_ptr<TempFile>> files;
    int repaints = 0;
    int modified = 0;
};

// The points lie on y = 2x + 1, so a first-degree fit must give coefficients 1 and 2, constant
// term first. The X axis range 0 to 10 also comes back as the range of the curve.
TEST_F(CommandTest, PolynomialFitOfTheOnlyEntry) {
    AddFile("0 1\r\n1 3\r\n2 5\r\n");
    graph->axes[kAxisX].from = 0;
    graph->axes[kAxisX].to = 10;
    graph->axes[kAxisY].to = 10;
    services.dialogScripts.push_back([](DialogModel& model) {
        dynamic_cast<LsqDialog&>(model).degreeIndex = 1;
        return DialogEnding::Ok;
    });
    // One answer is for SET_RENZOKU and one for the result dialog; LSQ_DIALOG has its own script
    // above.
    Ok(2);
    LeastSquaresByModel(*graph, services, Kind::Polynomial, Hooks());
    // The lone entry is taken without the list.
    EXPECT_THAT(services.dialogsShown,
                ElementsAre("LSQ_DIALOG", "SET_RENZOKU", "InformationDialog"));
    const DataEntry& entry = graph->entry(0);
    EXPECT_EQ(entry.kind, Kind::Polynomial);
    EXPECT_EQ(entry.degree, 1);
    EXPECT_EQ(entry.curveFrom, 0);
    EXPECT_EQ(entry.curveTo, 10);
    // 100 divisions need 101 samples, because both ends of the range are sampled.
    EXPECT_EQ(entry.curvePoints, 101);
    EXPECT_TRUE(entry.resultValid);
    EXPECT_FALSE(entry.recomputePending);
    EXPECT_NEAR(entry.coefficients[0], 1, 1e-12);
    EXPECT_NEAR(entry.coefficients[1], 2, 1e-12);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(graph->unchanged, 0);
    EXPECT_TRUE(services.messages.empty());
}

// Only LSQ_DIALOG has a script, so the second dialog is cancelled. The kind is still Plain
// afterwards, which shows that it may change only once both dialogs are accepted, whereas the
// degree is stored as soon as the first one closes.
TEST_F(CommandTest, CancelledSettingsLeaveTheEntry) {
    AddFile("0 1\r\n1 3\r\n");
    services.dialogScripts.push_back(vexo::Ok);                         // LSQ_DIALOG
    LeastSquaresByModel(*graph, services, Kind::Exponential, Hooks());  // SET_RENZOKU cancelled
    EXPECT_THAT(services.dialogsShown, ElementsAre("LSQ_DIALOG", "SET_RENZOKU"));
    EXPECT_EQ(graph->entry(0).kind, Kind::Plain);
    EXPECT_EQ(graph->entry(0).degree, 1);  // the LSQ_DIALOG stored its fields
}

TEST_F(CommandTest, ListOfSeveralEntriesLeavesOutDrawnFunctions) {
    AddFile("0 1\r\n1 2\r\n");
    AddFile("0 1\r\n1 2\r\n");
    AddFile("0 1\r\n1 2\r\n");
    graph->entry(1).kind = Kind::Function;
    graph->entry(2).kind = Kind::Spline;
    services.dialogScripts.push_back([this](DialogModel& model) {
        auto& list = dynamic_cast<EntryListDialog&>(model);
        EXPECT_STREQ(list.TemplateName(), "LISTDIALOG");
        EXPECT_EQ(list.caption, "最小二乗するファイルの選択");
        EXPECT_FALSE(list.newEnabled);
        EXPECT_EQ(list.items.size(), 2u);
        EXPECT_EQ(list.items[0].text, Title(0));
        EXPECT_EQ(list.items[1].text, Title(2) + " (SPL～S)");
        // The flags follow the rows of the list, not the graph's indices. Entry 1 is a drawn
        // function and has no row, so the second flag picks entry 2.
        list.selected = {false, true};
        return DialogEnding::Ok;
    });
    LeastSquaresByModel(*graph, services, Kind::Polynomial, Hooks());
    // LSQ_DIALOG has no script and is cancelled, which ends the command before SET_RENZOKU.
    EXPECT_THAT(services.dialogsShown, ElementsAre("LISTDIALOG", "LSQ_DIALOG"));
}

// All three points have x = 2, so no straight line can be determined and the fit must fail
// whatever the y values are.
TEST_F(CommandTest, FailedFitIsReportedOnceAndShowsNoResult) {
    AddFile("2 1\r\n2 2\r\n2 3\r\n");
    graph->axes[kAxisX].to = 10;
    services.dialogScripts.push_back([](DialogModel& model) {
        dynamic_cast<LsqDialog&>(model).degreeIndex = 1;
        return DialogEnding::Ok;
    });
    // A single answer is enough, for SET_RENZOKU, since a failed fit must not open the result
    // dialog.
    Ok(1);
    LeastSquaresByModel(*graph, services, Kind::Polynomial, Hooks());
    EXPECT_THAT(services.MessageTexts(), ElementsAre(Title(0) + "の最小二乗に失敗しました"));
    EXPECT_THAT(services.dialogsShown, ElementsAre("LSQ_DIALOG", "SET_RENZOKU"));
    testing::RenderAllCurves(*graph, services);  // a later paint says nothing more
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(CommandTest, PointsOutsideTheAxesAreLeftOutUnlessAsked) {
    // Inside the X range 0 … 10 the points lie on y = x; the point at 20 does not.
    AddFile("1 1\r\n2 2\r\n3 3\r\n20 0\r\n");
    graph->axes[kAxisX].to = 10;
    // The Y range takes in all four points, so the X range alone decides that the point at 20 is
    // dropped.
    graph->axes[kAxisY].to = 100;
    services.dialogScripts.push_back([](DialogModel& model) {
        dynamic_cast<LsqDialog&>(model).degreeIndex = 1;
        return DialogEnding::Ok;
    });
    Ok(2);
    LeastSquaresByModel(*graph, services, Kind::Polynomial, Hooks());
    EXPECT_NEAR(graph->entry(0).coefficients[1], 1, 1e-12);
    // With "グラフ描画範囲外を考慮" the far point takes part.
    services.dialogScripts.push_back(vexo::Ok);
    // The plain Ok queued before this script answers LSQ_DIALOG, which keeps the degree 1 stored
    // by the first run.
    services.dialogScripts.push_back([](DialogModel& model) {
        dynamic_cast<CurveRangeDialog&>(model).outsideRange = true;
        return DialogEnding::Ok;
    });
    Ok(1);
    LeastSquaresByModel(*graph, services, Kind::Polynomial, Hooks());
    // With all four points the means are 6.5 and 1.5, and the slope is −25/245, about −0.1. The
    // far point turns the sign, so the test needs no exact value.
    EXPECT_LT(graph->entry(0).coefficients[1], 0);
}

TEST_F(CommandTest, GeneralFunctionTakesOverTheLastBlock) {
    AddFile("0 1\r\n1 3\r\n2 5\r\n3 7\r\n");
    AddFile("0 2\r\n1 4\r\n2 6\r\n3 8\r\n");
    graph->axes[kAxisX].to = 10;
    graph->axes[kAxisY].to = 10;
    // The fit of entry 1 takes its function and flags from this entry, which must therefore be of
    // kind General and hold a GeneralFitBlock.
    graph->entry(0).kind = Kind::General;
    GeneralFitBlock block;
    block.function.assign("a*x+b+0*c");
    // The term 0*c does not depend on c, so the data cannot determine it; c has to be held fixed
    // at its initial value.
    block.freeFlags[2] = 0;
    graph->entry(0).analysisBlock = block;
    services.dialogScripts.push_back([](DialogModel& model) {
        dynamic_cast<EntryListDialog&>(model).selected = {false, true};
        return DialogEnding::Ok;
    });
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& dialog = dynamic_cast<UserFunctionDialog&>(model);
        EXPECT_EQ(dialog.function, "a*x+b+0*c");
        EXPECT_FALSE(dialog.free[2]);
        dialog.tolerance = "0.01";
        return DialogEnding::Ok;
    });
    Ok(1);
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& dialog = dynamic_cast<ResultDialog&>(model);
        // The second file lies on y = 2x + 2, hence a=2 and b=2. The fixed c is listed with its
        // initial value 1, and an exact fit gives 0 and |r|=1.
        EXPECT_THAT(dialog.lines, ElementsAre("a*x+b+0*c", "a=2", "b=2", "c=1", "0", "|r|=1"));
        return DialogEnding::Ok;
    });
    LeastSquaresByFunction(*graph, services, Hooks());
    EXPECT_THAT(services.dialogsShown,
                ElementsAre("LISTDIALOG", "SET_USERFUNCTION", "SET_RENZOKU", "InformationDialog"));
    const DataEntry& entry = graph->entry(1);
    EXPECT_EQ(entry.kind, Kind::General);
    // For a general fit this is the index of the last of nine parameters, not the degree of a
    // polynomial.
    EXPECT_EQ(entry.degree, 8);
    EXPECT_TRUE(entry.resultValid);
    // The streamed text is evaluated only when the expectation fails, so indexing the list does no
    // harm while it is empty.
    EXPECT_TRUE(services.messages.empty()) << services.MessageTexts()[0];
}

TEST_F(CommandTest, GeneralFunctionDefaultsWithoutAnotherFit) {
    AddFile("0 1\r\n1 3\r\n");
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& dialog = dynamic_cast<UserFunctionDialog&>(model);
        EXPECT_EQ(dialog.function, "a*x+b");
        EXPECT_EQ(dialog.tolerance, "0.1");
        return DialogEnding::Cancel;
    });
    LeastSquaresByFunction(*graph, services, Hooks());
    // The block is already in the entry when the dialog is cancelled; only the kind shows that no
    // fit was accepted.
    EXPECT_TRUE(std::holds_alternative<GeneralFitBlock>(graph->entry(0).analysisBlock));
    EXPECT_EQ(graph->entry(0).kind, Kind::Plain);
}

TEST_F(CommandTest, SplineOverTheDataExtent) {
    AddFile("1 1\r\n2 4\r\n3 9\r\n5 25\r\n");
    graph->axes[kAxisX].to = 10;
    graph->axes[kAxisY].to = 100;
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& dialog = dynamic_cast<CurveRangeDialog&>(model);
        // The range offered is the smallest and largest x of the data, 1 and 5, not the axis range
        // that ends at 10.
        EXPECT_EQ(dialog.from, "1");
        EXPECT_EQ(dialog.to, "5");
        EXPECT_EQ(dialog.division, "100");
        EXPECT_TRUE(dialog.outsideRangeEnabled);
        dialog.division = "1";
        return DialogEnding::Ok;
    });
    SplineInterpolation(*graph, services, kSplineParametric, Hooks());
    const DataEntry& entry = graph->entry(0);
    EXPECT_EQ(entry.kind, Kind::Spline);
    EXPECT_EQ(entry.degree, kSplineParametric);
    // One division would make two points, and the sampler raises that to its minimum of three.
    EXPECT_EQ(entry.curvePoints, 3);
    EXPECT_TRUE(entry.resultValid);
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(CommandTest, SplineOfTooManyPoints) {
    std::string text;
    // x rises strictly and y stays within 0 to 6, so the number of points is the only thing left
    // to fail on.
    for (int i = 0; i < 501; ++i) text += std::to_string(i) + " " + std::to_string(i % 7) + "\r\n";
    AddFile(text);
    // Both axis ranges must hold all 501 points; those outside would be dropped before the spline
    // is computed and the count could fall within the limit.
    graph->axes[kAxisX].to = 1000;
    graph->axes[kAxisY].to = 10;
    Ok(1);
    SplineInterpolation(*graph, services, kSplineCubic, Hooks());
    EXPECT_THAT(services.MessageTexts(), ElementsAre("Data Point Error (Spline 補間)",
                                                     Title(0) + "のSpline補間に失敗しました(0)"));
}

TEST_F(CommandTest, LargeFileAndSentinels) {
    // 32000 points on a parabola with missing values among them.
    std::string text;
    for (int i = 0; i < 32000; ++i) {
        double x = i * 0.001;
        // x has three decimals, so x*x has at most six, just what std::to_string prints, and the
        // text keeps the parabola exact. Every 97th line, the first included, has both values
        // missing.
        text += i % 97 == 0 ? "= =\r\n" : std::to_string(x) + " " + std::to_string(x * x) + "\r\n";
    }
    AddFile(text);
    // The largest point is about (32, 1024), so these ranges leave out none of the data.
    graph->axes[kAxisX].to = 40;
    graph->axes[kAxisY].to = 2000;
    services.dialogScripts.push_back([](DialogModel& model) {
        dynamic_cast<LsqDialog&>(model).degreeIndex = 2;
        return DialogEnding::Ok;
    });
    Ok(2);
    LeastSquaresByModel(*graph, services, Kind::Polynomial, Hooks());
    EXPECT_NEAR(graph->entry(0).coefficients[2], 1, 1e-6);
    EXPECT_TRUE(services.messages.empty());
}

TEST(ChooseDataEntries, Rules) {
    ScriptedServices services;
    auto graph = CreateGraph("");
    EntrySelection selection{};
    EntryChoice choice;
    choice.single = true;
    // This mask admits the Function entry added below but not the plain ones, which leaves a
    // single candidate.
    choice.kindMask = 8;
    // No entries: "新規(&N)" when allowed, else nothing.
    EXPECT_EQ(ChooseDataEntries(*graph, services, choice, selection), -1);
    choice.newAllowed = true;
    EXPECT_EQ(ChooseDataEntries(*graph, services, choice, selection), kChoiceNew);
    // These entries have no file name, which is why the list shows them as "(Untitled)".
    for (int i = 0; i < 3; ++i) graph->entries.push_back(std::make_unique<DataEntry>());
    graph->entry(2).kind = Kind::Function;
    // One candidate: chosen without the dialog; its index in single mode.
    EXPECT_EQ(ChooseDataEntries(*graph, services, choice, selection), 2);
    EXPECT_TRUE(selection[2]);
    EXPECT_TRUE(services.dialogsShown.empty());
    // The excluded index leaves no candidate.
    choice.excluded = 2;
    EXPECT_EQ(ChooseDataEntries(*graph, services, choice, selection), kChoiceNew);
    // Several: the dialog, with "&All" for the excluded index 100 and the
    // selection pre-set; "新規" gives 100, Cancel nothing, a failure −1.
    graph->entry(2).kind = Kind::Polynomial;
    choice = EntryChoice{};
    // These are bits 0 to 9 without the 8 used above, so functions are now refused and the other
    // kinds here are admitted.
    choice.kindMask = 0x3F7;
    choice.excluded = kExcludeForAll;
    choice.newAllowed = true;
    choice.clearSelection = false;
    selection.fill(false);
    selection[1] = true;
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& list = dynamic_cast<EntryListDialog&>(model);
        EXPECT_EQ(list.newText, "&All");
        EXPECT_THAT(list.selected, ElementsAre(false, true, false));
        EXPECT_EQ(list.items[0].text, "(Untitled)");
        EXPECT_EQ(list.items[2].text, "(Untitled) (F多項式)");
        // The "new" button wins over the ending: the same Cancel without it gives 0 in the next
        // call.
        list.newPressed = true;
        return DialogEnding::Cancel;
    });
    EXPECT_EQ(ChooseDataEntries(*graph, services, choice, selection), kChoiceNew);
    services.dialogScripts.push_back([](DialogModel& model) {
        dynamic_cast<EntryListDialog&>(model).selected = {true, false, true};
        return DialogEnding::Cancel;
    });
    EXPECT_EQ(ChooseDataEntries(*graph, services, choice, selection), 0);
    services.dialogScripts.push_back([](DialogModel& model) {
        dynamic_cast<EntryListDialog&>(model).selected = {true, false, true};
        // Close accepts the selection just as Ok does. Outside single mode the result is the
        // number of entries chosen, here 2, and the flags are in `selection`.
        return DialogEnding::Close;
    });
    EXPECT_EQ(ChooseDataEntries(*graph, services, choice, selection), 2);
    EXPECT_TRUE(selection[0] && !selection[1] && selection[2]);
    services.dialogScripts.push_back([](DialogModel&) { return DialogEnding::Failed; });
    EXPECT_EQ(ChooseDataEntries(*graph, services, choice, selection), -1);
    EXPECT_THAT(services.MessageTexts(), ElementsAre("Unable to display dialog"));
    choice.single = true;
    services.dialogScripts.push_back([](DialogModel& model) {
        EXPECT_STREQ(model.TemplateName(), "LISTDIALOG2");
        // Two rows are marked in single mode and the result is 1, the index of the later one,
        // neither the first index nor the count.
        dynamic_cast<EntryListDialog&>(model).selected = {true, true, false};
        return DialogEnding::Ok;
    });
    EXPECT_EQ(ChooseDataEntries(*graph, services, choice, selection), 1);
}

}  // namespace
}  // namespace vexo
