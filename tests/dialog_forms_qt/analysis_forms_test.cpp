// The analysis dialogs' forms reach their models: "LSQ_DIALOG", "SET_USERFUNCTION",
// "SET_RENZOKU" with its pen controls, "InformationDialog" with its list and
// buttons, "SET_USERCONSTANT" and the two pages of "SET_GAUSS".
#include <QLabel>
#include <QListWidget>

#include "analysis/curve_range_dialog.h"
#include "analysis/lsq_dialog.h"
#include "analysis/peak_fit_dialog.h"
#include "analysis/result_dialog.h"
#include "analysis/user_constant_dialog.h"
#include "analysis/user_function_dialog.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// The tests build a dialog model from an entry, a block or a graph, let Drive show its form and
// run a lambda on the open window, then look at the model once the form has ended. Controls are
// addressed by number, and Drive returns how the form ended. Where a model has Store, some tests
// call it afterwards to see the typed text turned into numbers. The curve range tests may also
// install scripted services that answer the colour chooser and collect messages; these are shared
// by all forms until they are reset.
TEST(LsqForm, DegreeFixedPointAndItsCoordinates) {
    DataEntry entry;
    entry.degree = 2;
    entry.fixedX = 1.5;
    LsqDialog model = LsqDialog::From(entry, Kind::Polynomial);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(ComboItems(d, 671), (QStringList{"0次", "1次", "2次", "3次", "4次", "5次", "6次",
                                                   "7次", "8次", "9次"}));
        // The list starts at degree 0, so the index equals the degree: the entry's 2 selects the
        // third item, "2次".
        EXPECT_EQ(Control<QComboBox>(d, 671).currentIndex(), 2);
        EXPECT_EQ(Text(d, 673), QString("1.5"));
        EXPECT_EQ(Control<QLineEdit>(d, 673).maxLength(), 18);
        Control<QComboBox>(d, 671).setCurrentIndex(5);
        // A click toggles the box, so the true expected after the form relies on it starting
        // unchecked.
        Control<QCheckBox>(d, 672).click();
        Type(d, 673, "2.5");
        Type(d, 674, "-3");
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    EXPECT_EQ(model.degreeIndex, 5);
    EXPECT_TRUE(model.throughFixedPoint);
    // The model holds the coordinates as typed text, so they are compared as strings and not as
    // numbers.
    EXPECT_EQ(model.fixedX, "2.5");
    EXPECT_EQ(model.fixedY, "-3");
}

TEST(LsqForm, OtherModelsOfferTheFirstDegreeOnly) {
    // A default entry is enough here, because the kind passed to From decides which degrees are
    // offered.
    LsqDialog model = LsqDialog::From(DataEntry{}, Kind::Exponential);
    Drive(model, [&](QDialog& d) {
        EXPECT_EQ(ComboItems(d, 671), QStringList{"1次"});
        Cancel(d);
    });
}

TEST(UserFunctionForm, FunctionParametersDerivativesAndTolerance) {
    UserFunctionDialog model = UserFunctionDialog::From(GeneralFitBlock{});
    Drive(model, [&](QDialog& d) {
        // An empty fit block gives the form this function as its starting text.
        EXPECT_EQ(Text(d, 777), QString("a*x+b"));
        EXPECT_EQ(Control<QLineEdit>(d, 777).maxLength(), 199);
        Type(d, 777, "a*exp(-b*x)+c");
        // The constants' controls are numbered in parallel runs: derivatives from 778, initial
        // values from 787, free flags from 811. For k = 2 the loop uses 780, 789 and 813.
        for (int k = 0; k < kConstantCount; ++k) {
            EXPECT_TRUE(Control<QCheckBox>(d, 811 + k).isChecked()) << k;
            // Only the even constants are switched off. The alternating pattern shows that each
            // box reaches its own flag, which all boxes in one state could not.
            if (k % 2 == 0) Control<QCheckBox>(d, 811 + k).click();
            Type(d, 787 + k, QString::number(k + 0.5));
            Type(d, 778 + k, QString("x*%1").arg(k));
        }
        // A negative tolerance is accepted at OK and stays in the model as typed; the sign goes
        // only in Store.
        Type(d, 796, "-5");
        Ok(d);
    });
    EXPECT_EQ(model.function, "a*exp(-b*x)+c");
    for (std::size_t k = 0; k < kConstantCount; ++k) {
        EXPECT_EQ(model.free[k], k % 2 != 0) << k;
        // The expected text comes from the same QString::number call as the typed one, so both
        // sides are formatted alike; k = 3 gives "3.5".
        EXPECT_EQ(model.initial[k], QString::number(static_cast<double>(k) + 0.5).toStdString());
        EXPECT_EQ(model.derivatives[k], "x*" + std::to_string(k));
    }
    EXPECT_EQ(model.tolerance, "-5");
    GeneralFitBlock block;
    model.Store(block);
    EXPECT_EQ(block.tolerance, 5.0);  // the model stores the absolute value
}

// Fixture for tests that may install the scripted services. Installing is left to each test, so
// that one of them can run the form with none.
class CurveRangeForm : public ::testing::Test {
  protected:
    // The installed pointer refers to the member below, which dies with the fixture. Resetting it
    // here keeps later tests from reaching a destroyed object, and also gives them a start without
    // services.
    void TearDown() override { SetDialogFormServices(nullptr); }
    ScriptedServices services;
};

TEST_F(CurveRangeForm, RangeSpacingPenAndOutsideRange) {
    SetDialogFormServices(&services);
    // The answer has to be queued before the click on 676 asks for a colour.
    services.QueueColour(0x123456);
    DataEntry entry;
    entry.curveFrom = 1;
    entry.curveTo = 10;
    // The form shows divisions, one fewer than the points: 101 points appear as 100, and the 50
    // typed below is stored as 51.
    entry.curvePoints = 101;
    entry.spacing = 4;  // shown as reciprocal
    CurveRangeDialog model = CurveRangeDialog::From(entry, true);
    Drive(model, [&](QDialog& d) {
        EXPECT_EQ(Text(d, 513), QString("1"));
        EXPECT_EQ(Text(d, 514), QString("10"));
        EXPECT_EQ(Text(d, 515), QString("100"));
        // The three spacing radios are 517 to 519 and the model counts them from 0, so the entry's
        // 4 appears as index 2.
        EXPECT_TRUE(Control<QRadioButton>(d, 519).isChecked());
        EXPECT_EQ(ComboItems(d, 677),
                  (QStringList{"線なし", "実線", "破線", "点線", "一点鎖線", "二点鎖線", "面"}));
        // The box is enabled because From got true as its second argument; the tests that pass
        // false cover the other case.
        EXPECT_TRUE(Control<QCheckBox>(d, 793).isEnabled());
        Type(d, 513, "2");
        Type(d, 514, "20");
        Type(d, 515, "50");
        // The model is checked after each click, so the choice must arrive at once and not only at
        // OK. The loop ends on 519, which leaves the 2 expected after the form.
        for (int control : {517, 518, 519}) {
            Control<QRadioButton>(d, control).click();
            EXPECT_EQ(model.spacing, control - 517);
        }
        Control<QComboBox>(d, 677).setCurrentIndex(3);
        Type(d, 675, "0.8");
        Type(d, 768, "4.5");
        Click(d, 676);
        Control<QCheckBox>(d, 793).click();
        Ok(d);
    });
    EXPECT_EQ(model.from, "2");
    EXPECT_EQ(model.to, "20");
    EXPECT_EQ(model.division, "50");
    EXPECT_EQ(model.spacing, 2);
    EXPECT_EQ(model.lineType, 3);
    EXPECT_EQ(model.width, "0.8");
    EXPECT_EQ(model.pitch, "4.5");
    EXPECT_EQ(model.colour, 0x123456u);
    EXPECT_TRUE(model.outsideRange);
    // Store converts the texts: 50 divisions become 51 points, and the width 0.8 becomes 80, in
    // hundredths.
    model.Store(entry);
    EXPECT_EQ(entry.curvePoints, 51);
    EXPECT_EQ(entry.curveLine.width, 80);
}

// A curve block holds at most 4000 points; a pen no wider than a page allows.
TEST_F(CurveRangeForm, NumbersOutOfTheirRangeAreNamedAtOk) {
    SetDialogFormServices(&services);
    CurveRangeDialog model = CurveRangeDialog::From(DataEntry{}, false);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        // Type returns false when the edit does not take the text, so these two entries are turned
        // away while typing, before any check at OK.
        EXPECT_FALSE(Type(d, 675, "1e308"));  // no millimetre text
        EXPECT_FALSE(Type(d, 513, "abc"));
        // The edit takes this number, but it is above 3999, the most divisions that 4000 points
        // allow, so it is OK that has to refuse it.
        Type(d, 515, "5000");
        Ok(d);
        ASSERT_TRUE(d.isVisible());
        // Comparing the whole list proves that there was exactly one message, and that the refused
        // entries above left nothing to complain about.
        EXPECT_EQ(
            services.MessageTexts(),
            std::vector<std::string>{"「Division」には -1 ～ 3999 の整数を入力してください。"});
        // The division is put right first, so that the next refusal can only come from the width.
        Type(d, 515, "50");
        Type(d, 675, "20");
        CloseBox(d);  // the close box stores too, so it is held as well
        ASSERT_TRUE(d.isVisible());
        EXPECT_EQ(services.MessageTexts().back(),
                  "「線幅」には 0 ～ 10 の数値を入力してください。");
        Type(d, 675, "0.5");
        Ok(d);
    });
    // The refused attempts leave no trace in the ending; only the last OK counts.
    EXPECT_EQ(ending, DialogEnding::Ok);
    EXPECT_EQ(model.division, "50");
    EXPECT_EQ(model.width, "0.5");
}

TEST_F(CurveRangeForm, OutsideRangeDisabledUnlessAskedAndNoChooserWithoutServices) {
    // No services are installed in this test, and the false leaves the outside range switched off.
    CurveRangeDialog model = CurveRangeDialog::From(DataEntry{}, false);
    Drive(model, [&](QDialog& d) {
        EXPECT_FALSE(Control<QCheckBox>(d, 793).isEnabled());
        // The colour button needs a chooser from the services, so without them it is disabled.
        EXPECT_FALSE(Control<QPushButton>(d, 676).isEnabled());
        Cancel(d);
    });
}

TEST(ResultForm, FileListAndTheThreeButtons) {
    DataEntry entry;
    entry.fileName.assign("FIT.DAT");
    entry.kind = Kind::General;
    entry.analysisBlock = GeneralFitBlock{};
    entry.degree = 1;
    // Of these twelve values only four reach the list: the first two as a and b, the eleventh as
    // the plain 0.5 and the last as |r|. The -1e301 entries and the 0 after them give no line.
    entry.coefficients = {1, 2, -1e301, -1e301, -1e301, -1e301, -1e301, -1e301, -1e301, 0, 0.5, 1};
    struct Case {
        int button;
        ResultDialog::Action action;
    };
    // Each button gets a fresh model from the same entry, so no action carries over from the case
    // before.
    for (Case c : {Case{kOkButton, ResultDialog::Action::Close},
                   Case{7, ResultDialog::Action::Copy}, Case{797, ResultDialog::Action::New}}) {
        ResultDialog model = ResultDialog::From(entry, "a*x+b");
        // With Close already set, the OK case would pass even if the form never wrote the action.
        model.action = ResultDialog::Action::Copy;  // the form starts from Close
        const DialogEnding ending = Drive(model, [&](QDialog& d) {
            EXPECT_EQ(Control<QLabel>(d, 731).text(), QString("FIT.DAT"));
            QStringList lines;
            auto& list = Control<QListWidget>(d, 732);
            for (int i = 0; i < list.count(); ++i) lines << list.item(i)->text();
            EXPECT_EQ(lines, (QStringList{"a*x+b", "a=1", "b=2", "0.5", "|r|=1"}));
            EXPECT_EQ(Control<QPushButton>(d, kOkButton).text(), QString("確認"));
            EXPECT_EQ(Control<QPushButton>(d, 7).text(), QString("COPY to Clipboard"));
            EXPECT_TRUE(Control<QPushButton>(d, 797).isEnabled());
            Click(d, c.button);
        });
        // All three buttons end the form with Ok, so only the action tells the caller which one
        // was pressed.
        EXPECT_EQ(ending, DialogEnding::Ok) << c.button;
        EXPECT_EQ(model.action, c.action) << c.button;
    }
    // The close box ends differently from the OK button, yet leaves the same action.
    ResultDialog closed = ResultDialog::From(entry, "a*x+b");
    EXPECT_EQ(Drive(closed, CloseBox), DialogEnding::Close);
    EXPECT_EQ(closed.action, ResultDialog::Action::Close);
}

TEST(ResultForm, NewIsDisabledWithoutAGeneralFit) {
    DataEntry entry;
    entry.kind = Kind::Polynomial;
    ResultDialog model = ResultDialog::From(entry, kPolynomialModelText);
    Drive(model, [&](QDialog& d) {
        // The New button belongs to the general fit; a polynomial result shows it disabled.
        EXPECT_FALSE(Control<QPushButton>(d, 797).isEnabled());
        Ok(d);
    });
}

TEST(ResultForm, CopyPutsTheLinesOnTheClipboardThroughTheForm) {
    DataEntry entry;
    entry.kind = Kind::Polynomial;
    entry.degree = 0;
    entry.coefficients[0] = 4;
    FormServices services;
    // The action must be registered first, because RunResultDialog shows the form itself and the
    // clipboard is checked as soon as it returns.
    ActOnNextForm([](QDialog& d) { Click(d, 7); });
    RunResultDialog(services, entry, kPolynomialModelText);
    ASSERT_EQ(services.clipboard.size(), 1u);
    // Every line ends in CR LF, the last one too. Degree 0 leaves a single coefficient line, a0.
    EXPECT_EQ(services.clipboard[0].bytes, "y=Σan x^n\r\na0=4\r\n0\r\n|r|=0\r\n");
}

TEST(UserConstantForm, NineEditsForAToI) {
    std::unique_ptr<Graph> graph = CreateGraph("A.VXP");
    // The edits start at 787, so the constant at index 2 is shown in 789.
    graph->constants[2] = 3.25;
    UserConstantDialog model = UserConstantDialog::From(*graph);
    Drive(model, [&](QDialog& d) {
        QStringList labels;
        // The captions are searched by text among all labels of the form, so neither their order
        // nor their numbers matter.
        for (QLabel* label : d.findChildren<QLabel*>()) labels << label->text();
        for (const char* label : UserConstantDialog::kLabels) EXPECT_TRUE(labels.contains(label));
        EXPECT_EQ(Text(d, 789), QString("3.25"));
        for (int k = 0; k < kConstantCount; ++k) Type(d, 787 + k, QString::number(k * 10));
        Ok(d);
    });
    // The typed texts reach the graph through this call; index 3, for example, becomes 30.
    model.Store(*graph);
    for (std::size_t k = 0; k < kConstantCount; ++k)
        EXPECT_EQ(graph->constants[k], static_cast<double>(k * 10));
}

TEST(PeakFitForm, TwoPagesOfThreePeaks) {
    VexoExtPeakSettings settings{};
    // The combo box lists counts from 1, so a count of 2 is index 1.
    settings.peakCount = 2;
    settings.tolerance = 0.1;
    for (int peak = 0; peak < 6; ++peak)
        for (int p = 0; p < 3; ++p) {
            settings.freeFlags[peak][p] = 1;
            // Each value names its own place: 52 is peak index 5, parameter index 2. A field bound
            // to the wrong peak or parameter would show a wrong number.
            settings.initialValues[peak][p] = peak * 10 + p;
        }
    PeakFitDialog model = PeakFitDialog::From(settings);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(ComboItems(d, 2023), (QStringList{"1", "2", "3", "4", "5", "6"}));
        EXPECT_EQ(Control<QComboBox>(d, 2023).currentIndex(), 1);
        EXPECT_EQ(Text(d, 2024), QString("0.1"));
        EXPECT_FALSE(Control<QPushButton>(d, 2021).isEnabled());
        EXPECT_TRUE(Control<QPushButton>(d, 2022).isEnabled());
        const char* labels[] = {"強度", "ピーク位置", "半値幅"};
        // A page holds three peaks with three parameters each: n / 3 is the peak on the page and n
        // % 3 the parameter. For n = 5 that is peak index 1, parameter 2, shown as 12.
        for (int n = 0; n < 9; ++n) {
            EXPECT_EQ(Control<QCheckBox>(d, 2001 + n).text(), QString(labels[n % 3]));
            EXPECT_EQ(Text(d, 2011 + n), QString::number((n / 3) * 10 + n % 3));
        }
        // Page 1: peak 2's position fixed, then page 2.
        Control<QCheckBox>(d, 2005).click();
        // 2014 is n = 3, the first parameter of peak index 1, so this text ends up in
        // initialValues[1][0].
        Type(d, 2014, "7.5");
        // Changing the page reuses the same controls for other peaks, so the edits of page 1 have
        // to be kept before the new values are shown. The checks after the form prove that they
        // were.
        Click(d, 2022);
        EXPECT_TRUE(Control<QPushButton>(d, 2021).isEnabled());
        EXPECT_FALSE(Control<QPushButton>(d, 2022).isEnabled());
        // The second page adds 3 to the peak index: n = 8 is now peak index 5, parameter 2, with
        // the value 52.
        for (int n = 0; n < 9; ++n)
            EXPECT_EQ(Text(d, 2011 + n), QString::number((3 + n / 3) * 10 + n % 3));
        Control<QCheckBox>(d, 2009).click();  // peak 6's width
        // 2019 is n = 8, the same peak and parameter as the box just cleared.
        Type(d, 2019, "99");
        Control<QComboBox>(d, 2023).setCurrentIndex(5);
        Type(d, 2024, "50");
        Ok(d);  // beyond the tolerance the fit takes: the form stays open
        ASSERT_TRUE(d.isVisible());
        Type(d, 2024, "10");
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    // Store fills the model's own settings from the form's values, so it comes before the checks
    // on them.
    model.Store();
    EXPECT_EQ(model.settings.freeFlags[1][1], 0);
    EXPECT_EQ(model.settings.initialValues[1][0], 7.5);
    EXPECT_EQ(model.settings.freeFlags[5][2], 0);
    EXPECT_EQ(model.settings.initialValues[5][2], 99.0);
    EXPECT_EQ(model.settings.peakCount, 6);
    EXPECT_EQ(model.settings.tolerance, 10.0);
}

}  // namespace
}  // namespace vexo::test
