// The forms of "SET_SCALE", "SetScaleSub1" and "SetScaleSub2" reach their
// models: every control of the templates shows its field and writes it back;
// the next-axis, sub-dialog and font buttons act through the services.
#include <QGroupBox>

#include "dialogs/axis_dialog.h"
#include "dialogs/axis_tick_dialogs.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// Opens the axis, tick-mark and tick-label dialogs on records with known values, reads and edits
// their controls inside the callback given to Drive, and afterwards checks the records. Edits
// gather in the model; the tests of plain editing call Store themselves before they look at the
// records. The next-axis and sub-dialog buttons are different: they write to the graph while the
// axis dialog is still open, so their effect outlasts Cancel. Answers for colour and font choosers
// are queued in the services, and actions for sub-dialogs are set, before the button is clicked.
void Toggle(QDialog& d, int control) {
    Control<QCheckBox>(d, control).click();
}

// Gives the axis dialog tests a graph whose X axis has known values, and the services through
// which the dialog's buttons act.
struct AxisFixture : ::testing::Test {
    FormServices services;
    std::unique_ptr<Graph> graph = CreateGraph("A.VXP");
    std::array<Flag, 4> links{};
    // A reference into the graph, so `graph` must be declared before it. What the dialog stores
    // into the graph is seen here without fetching the axis again.
    Axis& x = graph->axes[kAxisX];
    // The two sameAs flags decide the order of the next-axis button: with X's at 0 and Y's at 1 it
    // goes from X to Y, to U and back to X, leaving R out.
    void SetUp() override {
        x.from = 0;
        x.to = 10;
        x.increment = 2;
        x.division = 5;
        x.sameAs = 0;
        x.autoStep = 1;
        x.draw = 1;
        graph->axes[kAxisY].sameAs = 1;
    }
};

TEST_F(AxisFixture, EveryControlShowsAndWritesItsField) {
    AxisDialog model(services, *graph, links, kAxisX);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "X軸");
        EXPECT_EQ(Text(d, kAxisFrom), "0");
        EXPECT_EQ(Text(d, kAxisTo), "10");
        EXPECT_EQ(Text(d, kAxisIncrement), "2");
        EXPECT_EQ(Text(d, kAxisDivision), "5");
        EXPECT_EQ(Control<QCheckBox>(d, kAxisSameAs).text(), "U軸も同じ");
        EXPECT_TRUE(Control<QCheckBox>(d, kAxisSameAs).isEnabled());
        EXPECT_EQ(Control<QPushButton>(d, kAxisNext).text(), "&Y軸の設定");
        EXPECT_EQ(Control<QPushButton>(d, kAxisFont).text(), "フォントの設定(&N)");
        EXPECT_EQ(Control<QCheckBox>(d, kAxisLink).text(), "他のグラフとリンク");
        EXPECT_TRUE(Control<QRadioButton>(d, kAxisLinear).isChecked());
        // The loop needs the radio buttons' control numbers to be consecutive and in the order of
        // the scale types, since the type is the distance from kAxisLinear. The last button
        // clicked gives 4, the value Store is expected to write.
        for (int control = kAxisLinear; control <= kAxisInversePlain; ++control) {
            Control<QRadioButton>(d, control).click();
            EXPECT_EQ(model.scaleType, control - kAxisLinear) << control;
        }
        Type(d, kAxisFrom, "-5");
        // Exponent notation is accepted: "1e3" is stored as 1000.
        Type(d, kAxisTo, "1e3");
        EXPECT_FALSE(Type(d, kAxisIncrement, "abc"));  // no number: not taken
        Type(d, kAxisIncrement, "0.5");
        Type(d, kAxisDivision, "4");
        // One click flips each flag from its starting value: draw and autoStep go from 1 to 0,
        // sameAs and the link from 0 to 1.
        for (int control : {kAxisDraw, kAxisAutoStep, kAxisSameAs, kAxisLink}) Toggle(d, control);
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    model.Store();
    EXPECT_EQ(x.from, -5);
    EXPECT_EQ(x.to, 1000);
    EXPECT_EQ(x.increment, 0.5);
    EXPECT_EQ(x.division, 4);
    EXPECT_EQ(x.scaleType, 4);
    EXPECT_EQ(x.draw, 0);
    EXPECT_EQ(x.autoStep, 0);
    EXPECT_EQ(x.sameAs, 1);
    EXPECT_EQ(links[kAxisX], 1);
}

// Moving on to the next axis stores the one being left, so the 7 typed for X stays in the graph
// although the dialog is cancelled later. AxisChanged still reports true after that Cancel, which
// lets a caller learn that the graph was altered.
TEST_F(AxisFixture, NextAxisStoresAndShowsTheFollowingAxis) {
    AxisDialog model(services, *graph, links, kAxisX);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        Type(d, kAxisFrom, "7");
        Click(d, kAxisNext);
        EXPECT_EQ(d.windowTitle(), "Y軸");
        EXPECT_EQ(Control<QCheckBox>(d, kAxisSameAs).text(), "R軸も同じ");
        EXPECT_TRUE(Control<QCheckBox>(d, kAxisSameAs).isChecked());
        // U follows Y while X's "U軸も同じ" is off; R is skipped as Y's is on.
        EXPECT_EQ(Control<QPushButton>(d, kAxisNext).text(), "&U軸の設定");
        // The field was loaded afresh from Y; the 7 typed for X is not carried over.
        EXPECT_EQ(Text(d, kAxisFrom), "0");
        Click(d, kAxisNext);
        EXPECT_EQ(d.windowTitle(), "U軸");
        EXPECT_EQ(Control<QCheckBox>(d, kAxisSameAs).text(), "X軸も同じ");
        // U's box names X but cannot be clicked: here it only shows the setting, which is changed
        // on X's own page.
        EXPECT_FALSE(Control<QCheckBox>(d, kAxisSameAs).isEnabled());
        EXPECT_EQ(Control<QPushButton>(d, kAxisNext).text(), "&X軸の設定");
        Cancel(d);
    });
    EXPECT_EQ(ending, DialogEnding::Cancel);
    EXPECT_TRUE(model.AxisChanged());
    EXPECT_EQ(x.from, 7);
}

TEST_F(AxisFixture, SubDialogButtonsStoreIntoTheAxisEvenWhenCancelled) {
    AxisDialog model(services, *graph, links, kAxisX);
    Drive(model, [&](QDialog& d) {
        // The action is set before the click that opens the sub-dialog, so that it is waiting when
        // the form appears.
        ActOnNextForm([](QDialog& sub) {
            EXPECT_EQ(sub.windowTitle(), "目盛線の設定");
            Type(sub, kMajorLength, "1.5");
            Ok(sub);
        });
        Click(d, kAxisTickMarks);
        ActOnNextForm([](QDialog& sub) {
            EXPECT_EQ(sub.windowTitle(), "目盛数字の設定");
            Type(sub, kLabelCount, "auto");
            // The close box is used on purpose: the label count must reach the axis although this
            // sub-dialog did not end with OK.
            CloseBox(sub);
        });
        Click(d, kAxisTickLabels);
        EXPECT_TRUE(d.isVisible());  // the sub-dialogs do not end the axis dialog
        Cancel(d);
    });
    EXPECT_EQ(services.dialogsShown, (std::vector<std::string>{"SetScaleSub1", "SetScaleSub2"}));
    // Lengths are kept in hundredths of the number shown, so "1.5" becomes 150. The word "auto" as
    // label count becomes -1.
    EXPECT_EQ(x.majorTicks.length, 150);
    EXPECT_EQ(x.labelCount, -1);
}

TEST_F(AxisFixture, FontButtonChoosesTheLabelFontWithItsColour) {
    x.labelColor = 0x123456;
    FontChoice chosen;
    chosen.lfHeight = -30;
    chosen.lfWeight = 700;
    chosen.lfFaceName = "Arial";
    // The queued pair is the chooser's answer. It must be there before the font button is clicked.
    services.QueueFont(chosen, 0x0000FF);
    AxisDialog model(services, *graph, links, kAxisX);
    Drive(model, [&](QDialog& d) {
        Click(d, kAxisFont);
        Ok(d);
    });
    ASSERT_EQ(services.fontRequests.size(), 1u);
    // The chooser is opened with the axis's present label colour, so a user who changes only the
    // font can keep it.
    EXPECT_EQ(services.fontRequests[0].colour, 0x123456u);
    // The choice is looked up in the model, as this test does not call Store.
    EXPECT_EQ(model.labelFont.lfFaceName.view(), "Arial");
    EXPECT_EQ(model.labelFont.lfHeight, -30);
    EXPECT_EQ(model.labelColor, 0x0000FFu);
}

TEST(TickMarksForm, EveryControlShowsAndWritesItsField) {
    ScriptedServices services;
    Axis axis;
    // -1 stands for the automatic choice, "おまかせ", which is row 0 of the list. A row is therefore
    // the value plus one: row 20 is stored as 19.
    axis.crossing = -1;
    TickMarksDialog model(services);
    model.Fill(axis);
    // Colours are handed out in the order queued. The major button is clicked first and gets
    // 0x0000FF, the minor one then gets 0x00FF00.
    services.QueueColour(0x0000FF);
    services.QueueColour(0x00FF00);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "目盛線の設定");
        const QStringList lineTypes = {"線なし", "実線", "破線", "点線", "一点鎖線", "二点鎖線"};
        EXPECT_EQ(ComboItems(d, kMajorLineType), lineTypes);
        EXPECT_EQ(ComboItems(d, kMinorLineType), lineTypes);
        const QStringList crossing = ComboItems(d, kCrossing);
        // 21 rows are the automatic choice and the numbers up to 20. The assertion leaves the
        // callback on a wrong size, before front and back could touch an empty list.
        ASSERT_EQ(crossing.size(), 21);
        EXPECT_EQ(crossing.front(), "おまかせ");
        EXPECT_EQ(crossing.back(), "20");
        EXPECT_EQ(Control<QComboBox>(d, kCrossing).currentIndex(), 0);
        EXPECT_EQ(Text(d, kMajorWidth), "0.4");
        EXPECT_EQ(Text(d, kMajorLength), "3");
        EXPECT_EQ(Text(d, kMinorLength), "1.5");
        EXPECT_EQ(Text(d, kRangeEnd), "100");
        // Widths, lengths, pitches and range ends share one scale of hundredths: "0.25" is stored
        // as 25 and "90.5" as 9050.
        const std::pair<int, const char*> edits[] = {
            {kMajorWidth, "0.5"}, {kMinorWidth, "0.25"}, {kMajorLength, "2"}, {kMinorLength, "1.2"},
            {kMajorPitch, "4"},   {kMinorPitch, "0.25"}, {kRangeStart, "10"}, {kRangeEnd, "90.5"}};
        for (auto [control, text] : edits) Type(d, control, text);
        // The expected values after one click show the defaults of a new Axis: inside ticks on,
        // outside ticks and the line limit off.
        for (int control : {kMajorInside, kMinorInside, kMajorOutside, kMinorOutside, kLineLimited})
            Toggle(d, control);
        // Line types are stored as their row without a shift, unlike the crossing: row 2 is 2 and
        // row 5 is 5.
        Control<QComboBox>(d, kMajorLineType).setCurrentIndex(2);
        Control<QComboBox>(d, kMinorLineType).setCurrentIndex(5);
        Control<QComboBox>(d, kCrossing).setCurrentIndex(20);
        Click(d, kMajorColour);
        Click(d, kMinorColour);
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    model.Store(axis);
    EXPECT_EQ(axis.majorTicks.line.width, 50);
    EXPECT_EQ(axis.minorTicks.line.width, 25);
    EXPECT_EQ(axis.majorTicks.length, 200);
    EXPECT_EQ(axis.minorTicks.length, 120);
    EXPECT_EQ(axis.majorTicks.line.pitch, 400);
    EXPECT_EQ(axis.minorTicks.line.pitch, 25);
    EXPECT_EQ(axis.rangeStart, 1000);
    EXPECT_EQ(axis.rangeEnd, 9050);
    EXPECT_EQ(axis.majorTicks.inside, 0);
    EXPECT_EQ(axis.minorTicks.inside, 0);
    EXPECT_EQ(axis.majorTicks.outside, 1);
    EXPECT_EQ(axis.minorTicks.outside, 1);
    EXPECT_EQ(axis.lineLimited, 1);
    EXPECT_EQ(axis.majorTicks.lineType, 2);
    EXPECT_EQ(axis.minorTicks.lineType, 5);
    EXPECT_EQ(axis.crossing, 19);
    EXPECT_EQ(axis.majorTicks.line.color, 0x0000FFu);
    EXPECT_EQ(axis.minorTicks.line.color, 0x00FF00u);
}

TEST(TickLabelsForm, EveryControlShowsAndWritesItsField) {
    std::unique_ptr<Graph> graph = CreateGraph("A.VXP");
    Axis& y = graph->axes[kAxisY];
    y.firstLabel = 2;
    y.labelCount = 4;
    y.labelInterval = 3;
    y.intDigits = 5;
    y.decDigits = 1;
    // The shared zero belongs to the graph and not to one axis, which is why Fill and Store of
    // this dialog take the graph and an axis index.
    graph->sharedZero = 0;
    TickLabelsDialog model;
    model.Fill(*graph, kAxisY);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "目盛数字の設定");
        EXPECT_EQ(Text(d, kFirstLabel), "3");  // shown from 1
        EXPECT_EQ(Text(d, kLabelCount), "4");
        EXPECT_EQ(Text(d, kLabelInterval), "3");
        const QStringList digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
        EXPECT_EQ(ComboItems(d, kIntDigits), digits);
        EXPECT_EQ(ComboItems(d, kDecDigits), digits);
        EXPECT_EQ(Control<QComboBox>(d, kIntDigits).currentIndex(), 5);
        EXPECT_EQ(Control<QComboBox>(d, kDecDigits).currentIndex(), 1);
        Type(d, kLabelShiftX, "1.5");
        Type(d, kLabelShiftY, "-0.25");
        // The first label is shown from 1 and stored from 0, so "0" would become -1; it is held at
        // 0.
        Type(d, kFirstLabel, "0");
        // The word is accepted with a capital as well as in lower case, and again gives -1.
        Type(d, kLabelCount, "Auto");
        // An interval of 0 would never advance from one label to the next; 1 is stored instead.
        Type(d, kLabelInterval, "0");
        Control<QComboBox>(d, kIntDigits).setCurrentIndex(8);
        Control<QComboBox>(d, kDecDigits).setCurrentIndex(0);
        for (int control :
             {kDrawLabels, kPlusSign, kKeepZeros, kZeroAsZero, kSharedZero, kOverflowDigits})
            Toggle(d, control);
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    // A copy, not a reference, taken before Store changes the axis. The flags can then be checked
    // as the opposite of what they were, whatever their defaults are.
    const Axis before = y;
    model.Store(*graph, kAxisY);
    EXPECT_EQ(y.labelShiftX, 150);
    EXPECT_EQ(y.labelShiftY, -25);
    EXPECT_EQ(y.firstLabel, 0);
    EXPECT_EQ(y.labelCount, -1);
    EXPECT_EQ(y.labelInterval, 1);
    EXPECT_EQ(y.intDigits, 8);
    EXPECT_EQ(y.decDigits, 0);
    EXPECT_EQ(y.drawLabels, before.drawLabels == 0 ? 1 : 0);
    EXPECT_EQ(y.plusSign, before.plusSign == 0 ? 1 : 0);
    EXPECT_EQ(y.keepZeros, before.keepZeros == 0 ? 1 : 0);
    EXPECT_EQ(y.zeroAsZero, before.zeroAsZero == 0 ? 1 : 0);
    EXPECT_EQ(y.overflowDigits, before.overflowDigits == 0 ? 1 : 0);
    EXPECT_EQ(graph->sharedZero, 1);
}

}  // namespace
}  // namespace vexo::test
