// Tests of the analysis dialog models: filling from the records, storing back
// with their conversions and clamps, the three endings, and the result
// dialog's lines, clipboard text and "&New".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analysis/curve_range_dialog.h"
#include "analysis/dialog_text.h"
#include "analysis/lsq_dialog.h"
#include "analysis/result_dialog.h"
#include "analysis/user_function_dialog.h"
#include "data/data_values.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

using ::testing::ElementsAre;

// The dialog models are tested apart from the commands: From fills a model out of a DataEntry or
// GeneralFitBlock, the test changes its fields, and Store writes them back with conversions and
// limits. The Run functions go through ScriptedServices, where a script edits the model and
// chooses the ending. Edit builds such a script for one model type, and its cast throws
// std::bad_cast if a different dialog is shown. FittedPolynomial supplies the finished fit from
// which the result dialog tests start.
template <typename Model>
std::function<DialogEnding(DialogModel&)> Edit(std::function<void(Model&)> edit,
                                               DialogEnding ending) {
    // The captures are copies because the script runs later, when the dialog is shown, after Edit
    // has returned.
    return [edit, ending](DialogModel& model) {
        edit(dynamic_cast<Model&>(model));
        return ending;
    };
}

// The analysis dialogs read their edit fields with the dialogs' shared
// conversions, cut to the field's 18 characters; "%g" and millimetres are
// tested with those conversions.
TEST(DialogText, Conversions) {
    EXPECT_EQ(ReadDialogNumber(" 2.5abc", 18), 2.5);
    EXPECT_EQ(ReadDialogNumber("--5", 18), 0);
    // The text has 19 digits and the last one falls to the limit of 18 characters.
    EXPECT_EQ(ReadDialogNumber("1234567890123456789", 18), 123456789012345678.0);
    bool ok = true;
    EXPECT_EQ(ReadUnsigned(" 100 ", &ok), 100u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadUnsigned("-1", &ok), 0u);
    EXPECT_FALSE(ok);
    // 70000 is a valid number but too large for the field. The 0 returned looks like a typed 0, so
    // callers have to look at `ok`.
    EXPECT_EQ(ReadUnsigned("70000", &ok), 0u);
    EXPECT_FALSE(ok);
}

TEST(LsqDialog, PolynomialDegreesAndFixedPoint) {
    DataEntry entry;
    entry.degree = 3;
    entry.fixedX = 1.5;
    LsqDialog dialog = LsqDialog::From(entry, Kind::Polynomial);
    EXPECT_STREQ(dialog.TemplateName(), "LSQ_DIALOG");
    ASSERT_EQ(dialog.degreeItems.size(), 10u);
    EXPECT_EQ(dialog.degreeItems[0], "0次");
    EXPECT_EQ(dialog.degreeItems[9], "9次");
    EXPECT_EQ(dialog.degreeIndex, 3);
    EXPECT_EQ(dialog.fixedX, "1.5");
    // For polynomials the index in the list is the degree itself, because the items start at
    // degree 0.
    dialog.degreeIndex = 5;
    dialog.throughFixedPoint = true;
    dialog.fixedY = "-2e1";
    dialog.Store(entry);
    EXPECT_EQ(entry.degree, 5);
    EXPECT_EQ(entry.fitFlags & kFitThroughFixedPoint, kFitThroughFixedPoint);
    EXPECT_EQ(entry.fixedY, -20);
    // Other models have the one item "1次" and degree 1.
    dialog = LsqDialog::From(entry, Kind::Power);
    EXPECT_THAT(dialog.degreeItems, ElementsAre("1次"));
    // The entry still has degree 5 from the polynomial, so this shows that Store overwrites it for
    // a model with a single item.
    dialog.Store(entry);
    EXPECT_EQ(entry.degree, 1);
}

TEST(LsqDialog, Endings) {
    for (DialogEnding ending : {DialogEnding::Ok, DialogEnding::Close, DialogEnding::Cancel}) {
        ScriptedServices services;
        DataEntry entry;
        services.dialogScripts.push_back(
            Edit<LsqDialog>([](LsqDialog& d) { d.degreeIndex = 4; }, ending));
        EXPECT_EQ(RunLsqDialog(services, entry, Kind::Polynomial), ending);
        // Close stores the fields as Ok does. Only Cancel leaves the fresh entry's degree at 0.
        EXPECT_EQ(entry.degree, ending == DialogEnding::Cancel ? 0 : 4);
    }
    ScriptedServices services;
    DataEntry entry;
    services.dialogScripts.push_back([](DialogModel&) { return DialogEnding::Failed; });
    EXPECT_EQ(RunLsqDialog(services, entry, Kind::Polynomial), DialogEnding::Failed);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "System Error");
    EXPECT_EQ(services.messages[0].text, "Unable to display dialog");
}

TEST(UserFunctionDialog, FieldsAndTolerance) {
    GeneralFitBlock block;
    // The block keeps code page 932 bytes while the model holds UTF-8, so From and Store have to
    // convert in opposite directions.
    block.derivatives[1].assign("\x82\x60");  // "Ａ" in code page 932
    UserFunctionDialog dialog = UserFunctionDialog::From(block);
    EXPECT_STREQ(dialog.TemplateName(), "SET_USERFUNCTION");
    EXPECT_EQ(dialog.function, "a*x+b");
    EXPECT_EQ(dialog.derivatives[1], "Ａ");
    EXPECT_EQ(dialog.initial[0], "1");
    EXPECT_EQ(dialog.tolerance, "0.1");
    EXPECT_TRUE(dialog.free[8]);
    // The sign is dropped, so −5 becomes 5. A value that is too small is not raised to the nearest
    // allowed one but replaced by the default: 0.001 gives 0.1, while 0.01 is kept. Text without a
    // number and "nan" also give 0.1.
    const std::pair<const char*, double> tolerances[] = {
        {"-5", 5}, {"0.001", 0.1}, {"0.01", 0.01}, {"abc", 0.1}, {"nan", 0.1}};
    for (auto [text, stored] : tolerances) {
        dialog.tolerance = text;
        dialog.Store(block);
        EXPECT_EQ(block.tolerance, stored) << text;
    }
    dialog.function = std::string(300, 'x');
    dialog.derivatives[2] = "2*c";
    dialog.derivatives[3] = "\xF0\x9F\x98\x80";  // no code page 932 form: the old text stays
    dialog.free[4] = false;
    dialog.initial[5] = "2.5";
    dialog.Store(block);
    // The 300 characters are cut to the 199 that the block's field can hold.
    EXPECT_EQ(block.function.size(), 199u);
    EXPECT_EQ(block.derivatives[2], "2*c");
    EXPECT_TRUE(block.derivatives[3].empty());
    EXPECT_EQ(block.freeFlags[4], 0);
    EXPECT_EQ(block.initialValues[5], 2.5);
}

TEST(CurveRangeDialog, FieldsAndStoring) {
    DataEntry entry;
    entry.curveFrom = 0.5;
    entry.curveTo = 20;
    entry.curvePoints = 101;
    entry.spacing = 4;
    // Width and pitch are stored in hundredths of a millimetre and shown in millimetres: 40
    // appears as "0.4" and 300 as "3". On the way back "1.25" becomes 125.
    entry.curveLine = {40, 0x0000FF, 300};
    entry.curveLineType = kLineDashed;
    CurveRangeDialog dialog = CurveRangeDialog::From(entry, true);
    EXPECT_STREQ(dialog.TemplateName(), "SET_RENZOKU");
    EXPECT_EQ(dialog.from, "0.5");
    EXPECT_EQ(dialog.to, "20");
    // The record counts points and the dialog counts the divisions between them, so 101 shows as
    // 100 and the 9 entered below is stored as 10.
    EXPECT_EQ(dialog.division, "100");
    EXPECT_EQ(dialog.spacing, 2);  // a stored 4 shows as "逆数的"
    EXPECT_EQ(dialog.lineType, kLineDashed);
    EXPECT_EQ(dialog.width, "0.4");
    EXPECT_EQ(dialog.pitch, "3");
    EXPECT_EQ(dialog.lineTypes.front(), "線なし");
    dialog.from = "1";
    dialog.to = "2";
    dialog.division = "9";
    dialog.spacing = 1;
    dialog.width = "1.25";
    dialog.outsideRange = true;
    dialog.Store(entry);
    EXPECT_EQ(entry.curveFrom, 1);
    EXPECT_EQ(entry.curveTo, 2);
    EXPECT_EQ(entry.curvePoints, 10);
    EXPECT_EQ(entry.spacing, 1);
    EXPECT_EQ(entry.curveLine.width, 125);
    EXPECT_EQ(entry.outsideRange, 1);
    // A division that is no unsigned number stores one point (the sampler
    // raises it to three); the check box, disabled, is not stored.
    dialog = CurveRangeDialog::From(entry, false);
    // ReadUnsigned turns "-4" into 0, and the one added for the end point gives the single point
    // stored.
    dialog.division = "-4";
    dialog.outsideRange = false;
    dialog.Store(entry);
    EXPECT_EQ(entry.curvePoints, 1);
    EXPECT_EQ(entry.outsideRange, 1);
}

DataEntry FittedPolynomial() {
    DataEntry entry;
    entry.fileName.assign("c:\\lab\\run1.dat");
    entry.kind = Kind::Polynomial;
    entry.degree = 1;
    entry.resultValid = 1;
    entry.coefficients[0] = 1;
    entry.coefficients[1] = 2;
    // Indices 10 and 11 lie beyond the polynomial's coefficients, which end at 9. They hold the
    // two figures printed after them, the second as |r|.
    entry.coefficients[10] = 0.25;
    entry.coefficients[11] = 0.999;
    return entry;
}

TEST(ResultDialog, LinesByKind) {
    DataEntry entry = FittedPolynomial();
    EXPECT_THAT(ResultLines(entry, kPolynomialModelText, {}),
                ElementsAre("y=Σan x^n", "a0=1", "a1=2", "0.25", "|r|=0.999"));
    entry.kind = Kind::General;
    entry.degree = 8;
    // A general fit names its parameters by letter and leaves out those marked missing. Index 3 is
    // set again below, so d is listed directly after b while c is skipped.
    for (int k = 2; k < 9; ++k) entry.coefficients[k] = MISSING_VALUE;
    entry.coefficients[3] = 7;
    EXPECT_THAT(ResultLines(entry, "a*x+b+d", {}),
                ElementsAre("a*x+b+d", "a=1", "b=2", "d=7", "0.25", "|r|=0.999"));
    // For this kind the lines come from the last argument, and the coefficients still in the entry
    // are ignored.
    entry.kind = Kind::ExternalDrawn;
    EXPECT_THAT(ResultLines(entry, kExternalModelText, {"P1 x=3"}),
                ElementsAre("Result", "P1 x=3"));
    EXPECT_STREQ(LinearModelText(Kind::Exponential), "ln y=a + b x");
    EXPECT_STREQ(LinearModelText(Kind::Logarithmic), "y=a + b ln x");
    EXPECT_STREQ(LinearModelText(Kind::Power), "ln y=a + b ln x");
}

TEST(ResultDialog, CopyPutsEveryLineOnTheClipboard) {
    ScriptedServices services;
    DataEntry entry = FittedPolynomial();
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& dialog = dynamic_cast<ResultDialog&>(model);
        EXPECT_EQ(dialog.fileName, "c:\\lab\\run1.dat");
        EXPECT_FALSE(dialog.newEnabled);
        dialog.action = ResultDialog::Action::Copy;
        return DialogEnding::Ok;
    });
    RunResultDialog(services, entry, kPolynomialModelText);
    ASSERT_EQ(services.clipboard.size(), 1u);
    // The last line ends with CR LF too, so the text can be pasted above other lines without
    // joining them.
    EXPECT_EQ(services.clipboard[0].bytes, "y=Σan x^n\r\na0=1\r\na1=2\r\n0.25\r\n|r|=0.999\r\n");
}

TEST(ResultDialog, NewTakesTheFittedValuesAsInitialValues) {
    ScriptedServices services;
    DataEntry entry = FittedPolynomial();
    entry.kind = Kind::General;
    entry.analysisBlock = GeneralFitBlock{};
    // Missing values must not become initial values, so the block has to keep its default of 1 for
    // these seven parameters.
    for (int k = 2; k < 9; ++k) entry.coefficients[k] = MISSING_VALUE;
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& dialog = dynamic_cast<ResultDialog&>(model);
        EXPECT_TRUE(dialog.newEnabled);
        dialog.action = ResultDialog::Action::New;
        return DialogEnding::Ok;
    });
    RunResultDialog(services, entry, "a*x+b");
    const auto& block = std::get<GeneralFitBlock>(entry.analysisBlock);
    // The 2 is the telling value: the fitted 1 at index 0 equals the default and would look the
    // same if nothing had been copied.
    EXPECT_THAT(block.initialValues, ElementsAre(1, 2, 1, 1, 1, 1, 1, 1, 1));
}

}  // namespace
}  // namespace vexo
