// The analysis commands: clearing analyses, evaluating a fit, drawing a function, the user
// constants and the calculator, driven through scripted dialogs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/analysis_commands.h"
#include "analysis/curve_range_dialog.h"
#include "analysis/entry_choice.h"
#include "analysis/user_constant_dialog.h"
#include "data/data_points.h"
#include "tests/analysis_commands/commands_test_support.h"

namespace vexo::testing {
namespace {

using ::testing::ElementsAre;

// Runs the graph's analysis commands without a screen: a test fills a graph, queues text answers
// and dialog scripts, calls the command, then reads the graph and what the scripted services
// recorded. Answers must be queued before the call and in the order the command asks, since a
// missing text answer counts as a cancel. Repaints and modification marks are counted by the
// fixture's hooks, which shows whether a command that was cancelled or had nothing to do still
// redraws. Evaluation and calculator inputs carry over between calls in an AnalysisSession that
// the test owns.
class ClearCommand : public CommandFixture {};

// Clearing resets the kind alone: the degree and the settings block stay in the entry. Two
// analysed entries are needed here, because a single candidate would be taken without the list.
TEST_F(ClearCommand, ChosenEntriesLoseTheirAnalysisButKeepTheirSettings) {
    for (int i = 0; i < 3; ++i) AddEntry({1, 2, 3}, {1, 2, 3});
    graph->entry(0).kind = Kind::Polynomial;
    graph->entry(0).degree = 3;
    graph->entry(1).kind = Kind::General;
    graph->entry(1).analysisBlock = GeneralFitBlock{};
    // Entry 2 is plain data and is not listed.
    services.dialogScripts.push_back(Edit<EntryListDialog>(
        [](EntryListDialog& list) {
            EXPECT_EQ(list.caption, "消去する最小二乗、スプラインの選択");
            // A failed ASSERT leaves just this lambda; Edit still returns Ok and the test body
            // goes on with nothing selected.
            ASSERT_EQ(list.items.size(), 2u);
            // The flags follow the listed items, not the graph's entries; here items 0 and 1
            // happen to be entries 0 and 1.
            list.selected = {true, true};
        },
        DialogEnding::Ok));
    ClearAnalyses(*graph, services, hooks);
    EXPECT_EQ(graph->entry(0).kind, Kind::Plain);
    EXPECT_EQ(graph->entry(0).degree, 3);
    EXPECT_EQ(graph->entry(1).kind, Kind::Plain);
    EXPECT_TRUE(std::holds_alternative<GeneralFitBlock>(graph->entry(1).analysisBlock));
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(modified, 1);
    // SetUp put 1 here and the markModified hook merely counts, so the 0 does not come from the
    // hook.
    EXPECT_EQ(graph->unchanged, 0);
}

TEST_F(ClearCommand, LoneCandidateWithoutAskingAndNothingToClear) {
    AddEntry({1, 2}, {1, 2});
    AddEntry({1, 2}, {1, 2});
    ClearAnalyses(*graph, services, hooks);  // nothing analysed: nothing happens
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(graph->unchanged, 1);
    // With one analysed entry out of two there is nothing to choose, so the next call clears it
    // directly.
    graph->entry(1).kind = Kind::Spline;
    ClearAnalyses(*graph, services, hooks);
    EXPECT_TRUE(services.dialogsShown.empty());
    EXPECT_EQ(graph->entry(1).kind, Kind::Plain);
    // One repaint over both calls: the first found no candidate and did not redraw.
    EXPECT_EQ(repaints, 1);
}

// Both entries are analysed so that the list really opens and there is something to cancel.
TEST_F(ClearCommand, CancelledListDoesNothing) {
    AddEntry({1, 2}, {1, 2});
    AddEntry({1, 2}, {1, 2});
    graph->entry(0).kind = Kind::Polynomial;
    graph->entry(1).kind = Kind::Polynomial;
    services.dialogScripts.push_back(End(DialogEnding::Cancel));
    ClearAnalyses(*graph, services, hooks);
    EXPECT_EQ(graph->entry(0).kind, Kind::Polynomial);
    EXPECT_EQ(repaints, 0);
}

class EvaluationCommand : public CommandFixture {};

// The fit is y = 1 + 2x, so 3 gives 7 and 0.5 gives 2. The second call reuses the session to show
// that the prompt starts from the previous abscissa.
TEST_F(EvaluationCommand, ShowsThePolynomialAtTheAbscissaAndRemembersIt) {
    int i = AddEntry({0, 1}, {1, 3});
    DataEntry& entry = graph->entry(i);
    entry.kind = Kind::Polynomial;
    entry.degree = 1;
    entry.coefficients[0] = 1;
    entry.coefficients[1] = 2;
    // Without this mark the command would show the limit value instead of the polynomial, as the
    // next test checks for its second entry.
    entry.resultValid = 1;
    AnalysisSession session;
    services.QueueText("3");
    EvaluateFitCommand(*graph, services, session);
    ASSERT_EQ(services.textRequests.size(), 1u);
    EXPECT_EQ(services.textRequests[0].caption, "最小二乗による値評価");
    EXPECT_EQ(services.textRequests[0].prompt, "Ｘ値:");
    // A new session starts at 0; the number is offered as text and the answer is stored back as a
    // number.
    EXPECT_EQ(services.textRequests[0].initialText, "0");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "確認");
    EXPECT_EQ(services.messages[0].text, "7");
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(session.lastEvaluationX, 3);

    services.QueueText("0.5");
    EvaluateFitCommand(*graph, services, session);
    EXPECT_EQ(services.textRequests[1].initialText, "3");
    EXPECT_EQ(services.messages[1].text, "2");
}

// One abscissa serves all chosen entries: a single text is queued, yet two message boxes follow in
// entry order. Degree 0 makes the fit the constant 4, whatever x is.
TEST_F(EvaluationCommand, OneBoxPerEntryAndInvalidFitsShowTheLimit) {
    for (int i = 0; i < 2; ++i) {
        AddEntry({0, 1}, {1, 3});
        graph->entry(i).kind = Kind::Polynomial;
        graph->entry(i).degree = 0;
        graph->entry(i).coefficients[0] = 4;
    }
    // Entry 1 keeps its unset mark, which is what turns its box into -1e+300 although its
    // coefficient is also 4.
    graph->entry(0).resultValid = 1;
    services.dialogScripts.push_back(Edit<EntryListDialog>(
        [](EntryListDialog& list) {
            EXPECT_EQ(list.caption, "最小二乗フィットによる値評価するファイルの選択");
            list.selected = {true, true};
        },
        DialogEnding::Ok));
    services.QueueText("1");
    AnalysisSession session;
    EvaluateFitCommand(*graph, services, session);
    EXPECT_THAT(services.MessageTexts(), ElementsAre("4", "-1e+300"));
}

// A cancel must leave the remembered abscissa alone. The 2.5 is set beforehand so that an
// overwrite with 0 would be noticed.
TEST_F(EvaluationCommand, CancelledInputShowsNothing) {
    AddEntry({0, 1}, {1, 3});
    graph->entry(0).kind = Kind::Polynomial;
    AnalysisSession session;
    session.lastEvaluationX = 2.5;
    EvaluateFitCommand(*graph, services, session);  // no answer queued: cancelled
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(session.lastEvaluationX, 2.5);
    EXPECT_EQ(services.textRequests[0].initialText, "2.5");
}

class FunctionDrawing : public CommandFixture {};

// With no entries the command goes straight to the function text and then the range, and creates
// the entry itself. The range offered is the X axis set in SetUp, 0 to 10, with 100 divisions.
TEST_F(FunctionDrawing, EmptyGraphGetsCalcDatWithASineOverTheAxis) {
    services.QueueText("sin(x)");
    services.dialogScripts.push_back(Edit<CurveRangeDialog>(
        [](CurveRangeDialog& range) {
            EXPECT_FALSE(range.outsideRangeEnabled);
            EXPECT_EQ(range.from, "0");
            EXPECT_EQ(range.to, "10");
            EXPECT_EQ(range.division, "100");
        },
        DialogEnding::Ok));
    DrawFunction(*graph, services, hooks);
    ASSERT_EQ(services.textRequests.size(), 1u);
    EXPECT_EQ(services.textRequests[0].caption, "描画関数の入力");
    EXPECT_EQ(services.textRequests[0].prompt, "式:");
    EXPECT_EQ(services.textRequests[0].initialText, "x");
    EXPECT_THAT(services.dialogsShown, ElementsAre("SET_RENZOKU"));  // no list: nothing to list
    ASSERT_EQ(graph->entryCount(), 1);
    DataEntry& entry = graph->entry(0);
    EXPECT_EQ(entry.fileName.view(), "CALC.DAT");
    EXPECT_EQ(entry.kind, Kind::Function);
    EXPECT_EQ(entry.yTransform.view(), "sin(x)");
    EXPECT_EQ(entry.yTransformOn, 1);
    EXPECT_EQ(entry.plotType, 0);
    EXPECT_EQ(entry.lineType, kLineSolid);  // the entry's line style 0 offered as 1
    // 100 divisions have 101 end points, both range limits included.
    EXPECT_EQ(entry.curvePoints, 101);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(modified, 0);
    // Drawing a function repaints but does not count as a change to the graph, unlike clearing an
    // analysis.
    EXPECT_EQ(graph->unchanged, 1);

    auto points = LoadDataPoints(*graph, 0, READ_XY, services);
    // The points are dereferenced below, so a failed load has to stop the test here.
    ASSERT_TRUE(points);
    ASSERT_EQ(points->x.size(), 101u);
    EXPECT_EQ(points->x.front(), 0);
    EXPECT_EQ(points->x.back(), 10);
    // Loading the entry as data yields the sampled function, so y is compared with the sine of the
    // very x that was returned.
    for (std::size_t i = 0; i < 101; ++i) EXPECT_NEAR(points->y[i], std::sin(points->x[i]), 1e-12);
}

// Cancelling is tried at both stages, the text and the range. The entry count must be back at 1
// after either one, so no half-made function remains.
TEST_F(FunctionDrawing, CancellingAfterNewLeavesTheGraphAsItWas) {
    AddEntry({1, 2}, {1, 2});
    DrawFunction(*graph, services, hooks);  // function input cancelled
    EXPECT_EQ(graph->entryCount(), 1);
    services.QueueText("x*x");
    services.dialogScripts.push_back(End(DialogEnding::Cancel));  // SET_RENZOKU cancelled
    DrawFunction(*graph, services, hooks);
    EXPECT_EQ(graph->entryCount(), 1);
    EXPECT_EQ(graph->entry(0).kind, Kind::Plain);
    // Both cancelled calls still repaint once each.
    EXPECT_EQ(repaints, 2);
}

TEST_F(FunctionDrawing, ExistingFunctionIsListedAndOffersItsOwnText) {
    services.QueueText("cos(x)");
    services.dialogScripts.push_back(End(DialogEnding::Ok));
    DrawFunction(*graph, services, hooks);
    ASSERT_EQ(graph->entryCount(), 1);

    // The lone drawn function is listed, not taken: "新規(&N)" adds a second one, which
    // starts from the last function of the graph.
    services.dialogScripts.push_back(Edit<EntryListDialog>(
        [](EntryListDialog& list) {
            EXPECT_EQ(list.caption, "結果代入するメモリーの選択");
            EXPECT_TRUE(list.single);
            EXPECT_TRUE(list.newEnabled);
            // The list ends with Cancel here, yet the pressed flag makes the command go on to a
            // new entry; the ending alone does not decide.
            list.newPressed = true;
        },
        DialogEnding::Cancel));
    services.QueueText("x+1");
    services.dialogScripts.push_back(End(DialogEnding::Ok));
    DrawFunction(*graph, services, hooks);
    // Text requests accumulate over the calls, so index 1 is the prompt of the second drawing.
    EXPECT_EQ(services.textRequests[1].initialText, "cos(x)");
    ASSERT_EQ(graph->entryCount(), 2);
    EXPECT_EQ(graph->entry(1).yTransform.view(), "x+1");

    // Choosing the first one edits it, from its own text and range.
    graph->entry(0).curveFrom = 2;
    services.dialogScripts.push_back(Edit<EntryListDialog>(
        [](EntryListDialog& list) {
            // The list now holds two functions, hence two flags; the first picks entry 0 for
            // editing.
            list.selected = {true, false};
        },
        DialogEnding::Ok));
    services.QueueText("tan(x)");
    services.dialogScripts.push_back(Edit<CurveRangeDialog>(
        [](CurveRangeDialog& range) { EXPECT_EQ(range.from, "2"); }, DialogEnding::Ok));
    DrawFunction(*graph, services, hooks);
    EXPECT_EQ(services.textRequests[2].initialText, "cos(x)");
    EXPECT_EQ(graph->entry(0).yTransform.view(), "tan(x)");
    // Still two: the chosen function was replaced in place, not appended.
    EXPECT_EQ(graph->entryCount(), 2);
}

// There is no function to edit and no room for a new entry, so the command returns before asking
// anything.
TEST_F(FunctionDrawing, FullGraphWithoutFunctionsDoesNothing) {
    for (int i = 0; i < kMaxEntries; ++i) AddEntry({1}, {1});
    DrawFunction(*graph, services, hooks);
    EXPECT_EQ(graph->entryCount(), kMaxEntries);
    EXPECT_TRUE(services.dialogsShown.empty());
    EXPECT_TRUE(services.textRequests.empty());
}

// 100 digits go in and 79 are kept. The cut text must still be a valid expression, because the
// command repaints with it; a run of ones stays valid at any length.
TEST_F(FunctionDrawing, LongFunctionIsCutTo79Characters) {
    services.QueueText(std::string(100, '1'));
    services.dialogScripts.push_back(End(DialogEnding::Ok));
    DrawFunction(*graph, services, hooks);
    ASSERT_EQ(graph->entryCount(), 1);
    EXPECT_EQ(graph->entry(0).yTransform.size(), 79u);
}

class UserConstants : public CommandFixture {};

// Ok and Close both store the edited values, while Cancel keeps the old 1.5. All three endings
// repaint, and none marks the graph as modified.
TEST_F(UserConstants, EndingsStoreAsTheSystemDoes) {
    struct Case {
        DialogEnding ending;
        double stored;
    };
    for (const Case& c : {Case{DialogEnding::Ok, 2.5}, Case{DialogEnding::Close, 2.5},
                          Case{DialogEnding::Cancel, 1.5}}) {
        // Earlier passes overwrite the constants, so they are set again before each ending is
        // tried.
        graph->constants = {1.5, 0, 0, 0, 0, 0, 0, 0, 1e6};
        repaints = 0;
        services.dialogScripts.push_back(Edit<UserConstantDialog>(
            [](UserConstantDialog& dialog) {
                EXPECT_EQ(dialog.values[0], "1.5");
                EXPECT_EQ(dialog.values[8], "1e+06");
                // Number text is read leniently: the leading blank is skipped and reading stops at
                // the x, which gives 2.5.
                dialog.values[0] = " 2.5xyz";
                // 19 digits are entered but the last one is dropped, so the stored value is about
                // a tenth of the typed one.
                dialog.values[8] = "1234567890123456789";
            },
            c.ending));
        EditUserConstants(*graph, services, hooks);
        EXPECT_EQ(graph->constants[0], c.stored);
        if (c.ending != DialogEnding::Cancel) {
            EXPECT_EQ(graph->constants[8], 123456789012345678.0);  // 18 characters read
        }
        EXPECT_EQ(repaints, 1);
        EXPECT_EQ(modified, 0);
    }
    EXPECT_THAT(services.dialogsShown,
                ElementsAre("SET_USERCONSTANT", "SET_USERCONSTANT", "SET_USERCONSTANT"));
}

// A dialog that fails to open differs from a cancelled one: it brings an error box and no repaint.
TEST_F(UserConstants, DialogThatCannotBeShown) {
    services.dialogScripts.push_back(End(DialogEnding::Failed));
    EditUserConstants(*graph, services, hooks);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "System Error");
    EXPECT_EQ(services.messages[0].text, "Unable to display dialog");
    EXPECT_EQ(repaints, 0);
}

class CalculatorCommand : public CommandFixture {};

// Results are printed with six decimals, so -1/3 becomes -0.333333. A result outside the range,
// such as ln(0), gets its own caption and text in place of the usual formula line.
TEST_F(CalculatorCommand, ResultsAndOverflow) {
    struct Case {
        const char* text;
        const char* caption;
        const char* shown;
    };
    // The first user constant is what the formula reads as a, so a*2 gives 6.
    graph->constants[0] = 3;
    const Case cases[] = {
        {"2^10", "VexoWin", "2^10=1024.000000"},
        {"ln(0)", "確認", "Over(Under)flow Error"},
        {"a*2", "VexoWin", "a*2=6.000000"},
        {"-1/3", "VexoWin", "-1/3=-0.333333"},
    };
    // The session lives outside the loop, so the second prompt offers the first formula, 2^10.
    AnalysisSession session;
    for (const Case& c : cases) {
        // Messages are cleared so that index 0 belongs to this case; the text requests are left to
        // add up to 4.
        services.messages.clear();
        services.QueueText(c.text);
        Calculator(*graph, services, session);
        ASSERT_EQ(services.messages.size(), 1u) << c.text;
        EXPECT_EQ(services.messages[0].caption, c.caption);
        EXPECT_EQ(services.messages[0].text, c.shown);
        EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
    }
    ASSERT_EQ(services.textRequests.size(), 4u);
    EXPECT_EQ(services.textRequests[0].caption, "四則計算機");
    EXPECT_EQ(services.textRequests[0].prompt, "式:");
    EXPECT_EQ(services.textRequests[0].initialText, "");
    EXPECT_EQ(services.textRequests[1].initialText, "2^10");
}

// The evaluator reports a bad formula itself, and the calculator must not add a second box. The
// faulty text is still remembered, so the next prompt offers it for correction.
TEST_F(CalculatorCommand, EvaluationErrorShowsOnlyTheEvaluatorsMessage) {
    AnalysisSession session;
    services.QueueText("2+*");
    Calculator(*graph, services, session);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "Math trans error");
    Calculator(*graph, services, session);  // cancelled: nothing more
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.textRequests[1].initialText, "2+*");
}

}  // namespace
}  // namespace vexo::testing
