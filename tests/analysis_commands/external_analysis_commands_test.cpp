// The external analyses on the program's side: the menu entries, the version check, the
// "SET_GAUSS" model, the command 681 … with its dialogs and results, and the fit and curves
// at each paint.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/curve_range_dialog.h"
#include "analysis/entry_choice.h"
#include "analysis/external_analysis.h"
#include "analysis/fit_messages.h"
#include "analysis/peak_fit_dialog.h"
#include "analysis/result_dialog.h"
#include "ext/vexoext_block.h"
#include "tests/analysis_commands/commands_test_support.h"

namespace vexo::testing {
namespace {

using ::testing::ElementsAre;

// Follows an external analysis from its menu entry and version check, through the peak settings
// dialog, to the command and the paint. The dialog model is tested alone, as plain strings and
// flags over a settings struct. The command tests queue scripts in the order the dialogs open:
// peak settings, curve range, then the result list if the fit succeeds. Command and paint
// communicate through the data entry, whose kind, analysis name, settings block, pending mark and
// valid mark decide whether a fit is run and curves come out.
const ExternalAnalysis kGauss{"GAUSS_F", "&Gaussian fitting", 681};

// A Gaussian of intensity 2 at 5 with FWHM 1 over 0 … 10.
void GaussianPoints(std::vector<double>& x, std::vector<double>& y) {
    // Half height needs (d/w)^2 = ln 2, so a full width of 1, that is d = 0.5, gives w =
    // 0.5/sqrt(ln 2), about 0.6006. At x = 5.5 the curve is then 1, half of 2.
    const double w = 1 / (2 * std::sqrt(std::log(2.0)));
    // The bound is inclusive: 101 points, with x = 10 among them.
    for (int i = 0; i <= 100; ++i) {
        x.push_back(i * 0.1);
        double c = (x.back() - 5) / w;
        y.push_back(2 * std::exp(-c * c));
    }
}

// "SET_GAUSS" answered with one peak started near the truth.
std::function<DialogEnding(DialogModel&)> PeakNearTruth(DialogEnding ending = DialogEnding::Ok) {
    return Edit<PeakFitDialog>(
        [](PeakFitDialog& dialog) {
            // The texts stand for intensity, position and width, the order of the result lines.
            // They are off the true 2, 5 and 1, so the fit has to move all three.
            dialog.values[0] = {"1.8", "5.2", "1.2"};
            // The index counts from 0 in a list that begins with "1", so 0 means one peak.
            dialog.peakCountIndex = 0;
        },
        ending);
}

// The numbers 681 and 682 are the menu commands of the two analyses; the rest of the tests pass
// the same triple to the command.
TEST(ExternalAnalysisMenu, ListsTheLibrarysAnalyses) {
    ScriptedServices services;
    auto analyses = RegisterExternalAnalyses(services);
    ASSERT_TRUE(analyses);
    EXPECT_THAT(*analyses, ElementsAre(ExternalAnalysis{"GAUSS_F", "&Gaussian fitting", 681},
                                       ExternalAnalysis{"LOREN_F", "&Lorenzian fitting", 682}));
    EXPECT_TRUE(services.messages.empty());
}

TEST(ExternalAnalysisMenu, WrongVersionIsReported) {
    ScriptedServices services;
    // 258 is 0x0102. It passes, and so does 0x0702 with the same low byte, while 0x0103 fails
    // although it shares the high byte of 258: the low byte decides.
    EXPECT_TRUE(CheckExtensionVersion(services, 258));
    EXPECT_TRUE(CheckExtensionVersion(services, 0x0702));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(CheckExtensionVersion(services, 0x0103));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "エラー");
    EXPECT_EQ(services.messages[0].text, "Incorrect version: VexoExt.dll");
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
}

TEST(ExternalAnalysisMenu, AboutBox) {
    ScriptedServices services;
    ShowExtensionAbout(services);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "About");
    EXPECT_EQ(services.messages[0].text, "VexoWin Extension DLL ver.2.01");
    EXPECT_EQ(services.messages[0].buttons, MessageButtons::Ok);
}

// Fills the rows of all peaks but sets the count to 4, so a test can tell stored rows from peaks
// in use. Values encode their place: row 2, column 1 is 2 * 10 + 1 + 0.5 = 21.5. The free flags
// alternate like a chessboard, so row 1 is 1, 0, 1.
VexoExtPeakSettings SixPeaks() {
    VexoExtPeakSettings settings{};
    settings.peakCount = 4;
    for (int p = 0; p < VEXOEXT_MAX_PEAKS; ++p)
        for (int k = 0; k < 3; ++k) {
            settings.freeFlags[p][k] = (p + k) % 2;
            settings.initialValues[p][k] = p * 10 + k + 0.5;
        }
    settings.tolerance = 0.1;
    return settings;
}

TEST(PeakFitDialogModel, ShowsTheFirstPageOfTheSettings) {
    PeakFitDialog dialog = PeakFitDialog::From(SixPeaks());
    EXPECT_STREQ(dialog.TemplateName(), "SET_GAUSS");
    EXPECT_STREQ(PeakFitDialog::kCaption, "Fitting Cond.");
    EXPECT_EQ(dialog.page, 0);
    EXPECT_THAT(dialog.peakCounts, ElementsAre("1", "2", "3", "4", "5", "6"));
    // A count of 4 is the fourth item, hence index 3.
    EXPECT_EQ(dialog.peakCountIndex, 3);
    EXPECT_EQ(dialog.tolerance, "0.1");
    EXPECT_THAT(dialog.values[2], ElementsAre("20.5", "21.5", "22.5"));
    EXPECT_THAT(dialog.free[1], ElementsAre(true, false, true));
    // Button 2021 leads to the first page and 2022 to the second; the one for the page already
    // shown is disabled.
    EXPECT_FALSE(dialog.PageButtonEnabled(2021));
    EXPECT_TRUE(dialog.PageButtonEnabled(2022));
}

// The dialog shows three peaks at a time, and its texts are only a view of the settings. Changing
// the page must store the visible rows first, or the edits made on them would be lost.
TEST(PeakFitDialogModel, PageButtonsStoreTheVisiblePageAndShowTheOther) {
    PeakFitDialog dialog = PeakFitDialog::From(SixPeaks());
    dialog.PressPageButton(2021);  // disabled: nothing
    EXPECT_EQ(dialog.page, 0);
    dialog.values[0][1] = "7.25";
    dialog.free[0][1] = true;
    dialog.peakCountIndex = 5;
    dialog.PressPageButton(2022);
    EXPECT_EQ(dialog.page, 1);
    // The typed text has been converted to a number in the settings, at row 0 because the first
    // page was showing.
    EXPECT_EQ(dialog.settings.initialValues[0][1], 7.25);
    EXPECT_EQ(dialog.settings.freeFlags[0][1], 1);
    EXPECT_EQ(dialog.settings.peakCount, 6);
    EXPECT_THAT(dialog.values[0], ElementsAre("30.5", "31.5", "32.5"));  // peak 4
    EXPECT_TRUE(dialog.PageButtonEnabled(2021));
    EXPECT_FALSE(dialog.PageButtonEnabled(2022));
    dialog.values[2][2] = "3e2";
    dialog.Store();
    // Row 2 of the second page is peak row 3 + 2 = 5, and the exponent form is accepted.
    EXPECT_EQ(dialog.settings.initialValues[5][2], 300);
    dialog.PressPageButton(2021);
    // The text was rebuilt from the stored number, which shows that the edit survived a trip to
    // the other page.
    EXPECT_EQ(dialog.values[0][1], "7.25");
}

// The tolerance is held within 0.01 to 10. Text that gives no usable number, such as "x" or "nan",
// ends at the lower limit.
TEST(PeakFitDialogModel, ToleranceIsClamped) {
    struct Case {
        const char* text;
        double stored;
    };
    for (const Case& c :
         {Case{"50", 10}, Case{"-3", 0.01}, Case{"0.5", 0.5}, Case{"x", 0.01}, Case{"nan", 0.01}}) {
        PeakFitDialog dialog = PeakFitDialog::From(SixPeaks());
        dialog.tolerance = c.text;
        dialog.Store();
        EXPECT_EQ(dialog.settings.tolerance, c.stored) << c.text;
    }
}

// Supplies the peak data whose x values span the fixture's X axis, 0 to 10, so the default curve
// range covers the whole peak.
class ExternalCommand : public CommandFixture {
  protected:
    int AddGaussian() {
        std::vector<double> x, y;
        GaussianPoints(x, y);
        return AddEntry(x, y);
    }
};

// The complete successful path. The three scripts must be queued in this order, since each edits
// its model as one particular dialog class and a mismatch fails the test.
TEST_F(ExternalCommand, FitsTheChosenEntryAndShowsItsResults) {
    int i = AddGaussian();
    services.dialogScripts.push_back(PeakNearTruth());
    services.dialogScripts.push_back(Edit<CurveRangeDialog>(
        [](CurveRangeDialog& range) {
            EXPECT_EQ(range.from, "0");
            EXPECT_EQ(range.to, "10");
            EXPECT_EQ(range.division, "100");
        },
        DialogEnding::Ok));
    std::vector<std::string> results;
    // The lines are copied out while the dialog is open, for checking after the command returns;
    // results is captured by reference and outlives the script.
    services.dialogScripts.push_back(Edit<ResultDialog>(
        [&](ResultDialog& dialog) { results = dialog.lines; }, DialogEnding::Ok));
    RunExternalAnalysisCommand(*graph, services, kGauss, hooks);
    // The lone candidate is taken without the list.
    EXPECT_THAT(services.dialogsShown,
                ElementsAre("SET_GAUSS", "SET_RENZOKU", "InformationDialog"));
    const DataEntry& entry = graph->entry(i);
    EXPECT_EQ(entry.kind, Kind::ExternalDrawn);
    EXPECT_EQ(entry.analysisName.view(), "GAUSS_F");
    EXPECT_EQ(entry.resultValid, 1);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(graph->unchanged, 0);
    // The fit recovers the values the data were made from, starting at 1.8, 5.2 and 1.2. The first
    // line is a heading that the dialog has and the entry's own result lines lack.
    EXPECT_THAT(results, ElementsAre("Result", "1:Int= 2", "1:Pos = 5", "1:Width=1"));
    EXPECT_TRUE(services.messages.empty());
}

// Two candidates force the list to open. Its title is the menu text, ampersand included, followed
// by a fixed ending.
TEST_F(ExternalCommand, ListTitleComesFromTheMenuText) {
    AddGaussian();
    AddGaussian();
    services.dialogScripts.push_back(Edit<EntryListDialog>(
        [](EntryListDialog& list) {
            EXPECT_EQ(list.caption, "&Gaussian fittingするファイルの選択");
            EXPECT_FALSE(list.single);
            list.selected = {false, true};
        },
        DialogEnding::Ok));
    services.dialogScripts.push_back(End(DialogEnding::Cancel));  // SET_GAUSS
    RunExternalAnalysisCommand(*graph, services, kGauss, hooks);
    // Cancelling the settings ends the sequence, so no curve range is asked for.
    EXPECT_THAT(services.dialogsShown, ElementsAre("LISTDIALOG", "SET_GAUSS"));
}

// Cancelling the settings does not restore the previous fit: the entry becomes plain and its
// general fit block is gone, whereas clearing an analysis keeps the block. The graph is still
// repainted.
TEST_F(ExternalCommand, CancelledDialogRemovesTheAnalysis) {
    int i = AddGaussian();
    DataEntry& entry = graph->entry(i);
    entry.kind = Kind::General;
    entry.analysisBlock = GeneralFitBlock{};
    services.dialogScripts.push_back(End(DialogEnding::Cancel));
    RunExternalAnalysisCommand(*graph, services, kGauss, hooks);
    EXPECT_EQ(entry.kind, Kind::Plain);
    EXPECT_FALSE(std::holds_alternative<GeneralFitBlock>(entry.analysisBlock));
    EXPECT_THAT(services.dialogsShown, ElementsAre("SET_GAUSS"));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(repaints, 1);
}

TEST_F(ExternalCommand, FailedFitSaysSoAndTheNextPaintsComplain) {
    int i = AddEntry({1, 2, 3}, {-1, 1, -1});
    services.dialogScripts.push_back(Edit<PeakFitDialog>(
        // Every parameter held: no step can lower chi^2, so the fit fails.
        [](PeakFitDialog& dialog) {
            dialog.free[0] = {false, false, false};
        },
        DialogEnding::Ok));
    services.dialogScripts.push_back(End(DialogEnding::Ok));  // SET_RENZOKU
    RunExternalAnalysisCommand(*graph, services, kGauss, hooks);
    DataEntry& entry = graph->entry(i);
    EXPECT_EQ(entry.resultValid, 0);
    // Only the short text appears during the command itself; the longer one that names the entry
    // comes with later paints.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "確認");
    EXPECT_EQ(services.messages[0].text, "失敗しました");
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);

    RenderAllCurves(*graph, services);
    RenderAllCurves(*graph, services);
    // One message from the command plus one for each of the two paints: a failed fit is reported
    // again at every redraw here.
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[1].caption, "エラー");
    EXPECT_EQ(services.messages[1].text, EntryTitle(entry) + "の GAUSS_F に失敗しました");
    EXPECT_EQ(services.messages[2].text, services.messages[1].text);
}

// Settings are reused when the same analysis is run again, but not when another one is chosen. The
// curve range belongs to the entry and survives both.
TEST_F(ExternalCommand, AnotherAnalysisStartsFromItsDefaults) {
    int i = AddGaussian();
    services.dialogScripts.push_back(PeakNearTruth());
    services.dialogScripts.push_back(End(DialogEnding::Ok));
    services.dialogScripts.push_back(End(DialogEnding::Ok));
    RunExternalAnalysisCommand(*graph, services, kGauss, hooks);
    graph->entry(i).curveFrom = 4;  // a carried analysis keeps its range

    // The same analysis again shows its settings; the other one starts afresh.
    services.dialogScripts.push_back(
        Edit<PeakFitDialog>([](PeakFitDialog& dialog) { EXPECT_EQ(dialog.values[0][1], "5.2"); },
                            DialogEnding::Cancel));
    RunExternalAnalysisCommand(*graph, services, kGauss, hooks);
    // The cancelled run left the entry plain, so the kind is put back to make it an analysed entry
    // before the other analysis is tried.
    graph->entry(i).kind = Kind::ExternalDrawn;
    // The position shown is the default 1, not the 5.2 typed for the Gaussian.
    services.dialogScripts.push_back(Edit<PeakFitDialog>(
        [](PeakFitDialog& dialog) { EXPECT_EQ(dialog.values[0][1], "1"); }, DialogEnding::Cancel));
    RunExternalAnalysisCommand(*graph, services, {"LOREN_F", "&Lorenzian fitting", 682}, hooks);
    EXPECT_EQ(graph->entry(i).curveFrom, 4);
}

TEST_F(ExternalCommand, PaintGivesTheSumThenEachPeak) {
    int i = AddGaussian();
    services.dialogScripts.push_back(PeakNearTruth());
    // A division of 0 is entered on purpose; the sampler raises the point count to 3, which keeps
    // the curves short enough to check by hand.
    services.dialogScripts.push_back(Edit<CurveRangeDialog>(
        [](CurveRangeDialog& range) { range.division = "0"; }, DialogEnding::Ok));
    services.dialogScripts.push_back(End(DialogEnding::Ok));
    RunExternalAnalysisCommand(*graph, services, kGauss, hooks);
    std::vector<std::vector<double>> curves = RenderCurves(*graph, services, i);
    ASSERT_EQ(curves.size(), 2u);               // the sum, then peak 1
    EXPECT_EQ(graph->entry(i).curvePoints, 3);  // corrected by the sampler
    for (const auto& curve : curves) {
        // A curve holds its x values first and then its y values: 3 + 3 = 6 numbers. Index 4 is
        // therefore y at x = 5, the top of the peak, and with a single peak the sum has the same
        // height.
        ASSERT_EQ(curve.size(), 6u);
        EXPECT_THAT(std::vector<double>(curve.begin(), curve.begin() + 3), ElementsAre(0, 5, 10));
        EXPECT_NEAR(curve[4], 2, 1e-9);
    }

    // Kind 512 fits at the paint but draws nothing.
    graph->entry(i).kind = Kind::ExternalHidden;
    // The pending mark asks for a new fit at the next paint.
    graph->entry(i).recomputePending = 1;
    EXPECT_TRUE(RenderCurves(*graph, services, i).empty());
    EXPECT_EQ(graph->entry(i).resultValid, 1);
    // The results are still available from the entry although no curve is drawn.
    EXPECT_THAT(ExternalResultLines(graph->entry(i)),
                ElementsAre("1:Int= 2", "1:Pos = 5", "1:Width=1"));
}

// Calls the two paint steps directly on a bare entry, without a graph or fixture. A refused or
// invalid fit returns -1, while an analysis the library does not know returns 0 curves; neither
// leaves a valid result.
TEST(ExternalPaint, WithoutAValidResultNothingIsComputed) {
    ScriptedServices services;
    DataEntry entry;
    entry.fileName.assign("/d/peaks.dat");
    entry.kind = Kind::ExternalDrawn;
    entry.analysisName.assign("GAUSS_F");
    // Neither pending nor valid is the state after a failed fit: no new attempt is made, only the
    // complaint, which names the file without its directory.
    entry.recomputePending = 0;
    entry.resultValid = 0;
    std::vector<double> x{1, 2}, y{1, 2};
    EXPECT_EQ(RunExternalFirst(services, entry, x, y), -1);
    EXPECT_THAT(services.MessageTexts(), ElementsAre("peaks.datの GAUSS_F に失敗しました"));
    EXPECT_FALSE(RunExternalSecond(entry, 0, x, y));
    // A pending entry without a settings block: the library refuses, the mark is cleared.
    entry.recomputePending = 1;
    EXPECT_EQ(RunExternalFirst(services, entry, x, y), -1);
    EXPECT_EQ(entry.resultValid, 0);
    EXPECT_EQ(entry.recomputePending, 0);
    // An analysis the library does not know gives no curves.
    entry.analysisName.assign("OTHER");
    ExternalBlock block;
    block.bytes.assign(400, 0);
    entry.analysisBlock = block;
    entry.recomputePending = 1;
    EXPECT_EQ(RunExternalFirst(services, entry, x, y), 0);
    EXPECT_EQ(entry.resultValid, 0);
}

}  // namespace
}  // namespace vexo::testing
