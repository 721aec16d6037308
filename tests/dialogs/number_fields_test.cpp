// What the dialogs' number fields take: the states a typed text passes
// through, the ranges each model decides for its fields, and the message
// that names the field and its range at OK.
#include <gtest/gtest.h>

#include "dialogs/axis_dialog.h"
#include "dialogs/axis_tick_dialogs.h"
#include "dialogs/dot_dialog.h"
#include "dialogs/entry_dialog.h"
#include "dialogs/frame_dialog.h"
#include "dialogs/reading_details_dialog.h"
#include "dialogs/shape_dialogs.h"
#include "dialogs/size_dialog.h"
#include "dialogs/subscript_dialog.h"
#include "dialogs/text_dialog.h"
#include "dialogs/trimming_dialog.h"
#include "platform/dialog_numbers.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

using State = NumberState;

TEST(NumberText, StatesOfATypedText) {
    // The two flags have to be set before the table is built, because each case keeps its own copy
    // of the range. They make « auto » and an empty text count as finished, while -1 … 1000 still
    // bounds a typed number.
    NumberRange count = IntegerRange(-1, 1000);
    count.autoText = true;
    count.emptyIsZero = true;
    const struct {
        const char* text;
        NumberRange range;
        State state;
    } cases[] = {
        // Millimetres: sign, digits and a point; no exponent.
        {"1.5", MillimetreRange(0, 10), State::Acceptable},
        {"1.234", MillimetreRange(0, 10), State::Acceptable},  // half-unit rounding reads it
        {"", MillimetreRange(0, 10), State::Intermediate},
        {".", MillimetreRange(0, 10), State::Intermediate},
        {"-", MillimetreRange(-10, 10), State::Intermediate},
        {"-0.25", MillimetreRange(0, 10), State::Intermediate},  // out of range
        {"1e308", MillimetreRange(0, 10), State::Invalid},
        {"abc", MillimetreRange(0, 50), State::Invalid},
        {"1.2.3", MillimetreRange(0, 50), State::Invalid},
        // Integers: no point.
        {"12", IntegerRange(0, 100), State::Acceptable},
        {" 12 ", IntegerRange(0, 100), State::Acceptable},
        {"1.5", IntegerRange(0, 100), State::Invalid},
        {"101", IntegerRange(0, 100), State::Intermediate},
        // A count reads « auto » and an empty text.
        {"auto", count, State::Acceptable},
        {"Auto", count, State::Acceptable},
        {"", count, State::Acceptable},
        {"-1", count, State::Acceptable},
        {"x", count, State::Invalid},
        // "%g" values take an exponent, but not one that overflows.
        {"1e3", DecimalRange(-kMaxDialogValue, kMaxDialogValue), State::Acceptable},
        {"-2.5E-7", DecimalRange(-kMaxDialogValue, kMaxDialogValue), State::Acceptable},
        {"1e", DecimalRange(-kMaxDialogValue, kMaxDialogValue), State::Intermediate},
        {"1e-", DecimalRange(-kMaxDialogValue, kMaxDialogValue), State::Intermediate},
        {"1.7e308", DecimalRange(-kMaxDialogValue, kMaxDialogValue), State::Intermediate},
        {"-1e400", DecimalRange(-kMaxDialogValue, kMaxDialogValue), State::Intermediate},
        {"", DecimalRange(-kMaxDialogValue, kMaxDialogValue), State::Intermediate},
        {"abc", DecimalRange(-kMaxDialogValue, kMaxDialogValue), State::Invalid},
        {"inf", DecimalRange(-kMaxDialogValue, kMaxDialogValue), State::Invalid},
        {"nan", DecimalRange(-kMaxDialogValue, kMaxDialogValue), State::Invalid},
        {"e5", DecimalRange(-kMaxDialogValue, kMaxDialogValue), State::Invalid},
    };
    // The outcome depends on the form before the size. "1e308" is Invalid for millimetres because
    // their form has no exponent, while "1.7e308" is Intermediate for a decimal, being well formed
    // but out of range. An unfinished text such as "1e" is Intermediate as well. All cases fail on
    // this one line, so the text is printed to tell which one it was.
    for (const auto& c : cases) EXPECT_EQ(CheckNumberText(c.text, c.range), c.state) << c.text;
}

TEST(NumberText, TheMessageNamesTheFieldAndItsRange) {
    // The limits are printed in short form, 10 and not 10.000, with an exponent once they are
    // large, as in -1e+299. The word for the value follows the kind of range: 数値 for millimetres
    // and decimals, 整数 for integers.
    EXPECT_EQ(NumberRangeMessage({"線幅", MillimetreRange(0, 10)}),
              "「線幅」には 0 ～ 10 の数値を入力してください。");
    EXPECT_EQ(NumberRangeMessage({"From", DecimalRange(-kMaxDialogValue, kMaxDialogValue)}),
              "「From」には -1e+299 ～ 1e+299 の数値を入力してください。");
    NumberRange count = IntegerRange(-1, 1000);
    // The flag adds the hint about auto to the message; without it an integer range names only its
    // limits.
    count.autoText = true;
    EXPECT_EQ(NumberRangeMessage({"個数", count}),
              "「個数」には -1 ～ 1000 の整数（または auto）を入力してください。");
}

// The faults the fields let through: text no field can store, and values that
// paint the graph black or make every tick vanish.
TEST(NumberFields, EveryFormRefusesWhatItsRecordsCannotHoldSensibly) {
    // The records are named locals declared ahead of the dialogs built on them, so they outlive
    // these. ticks, labels, entryDialog and details need a Fill call before their fields are
    // looked at; the others get their record or setting when they are constructed.
    ScriptedServices services;
    auto graph = CreateGraph("A.VXP");
    std::array<Flag, 4> links{};
    AxisDialog axis(services, *graph, links, kAxisX);
    TickMarksDialog ticks(services);
    ticks.Fill(graph->axes[kAxisX]);
    TickLabelsDialog labels;
    labels.Fill(*graph, kAxisX);
    DataEntry entry;
    EntryDialog entryDialog(services, entry, -1);
    entryDialog.Fill(entry);
    ReadingDetailsDialog details;
    details.Fill(entry);
    FrameDialog frame(services, *graph);
    SubscriptDialog subscript(SubscriptSetting{70, 50, 20});
    SizeDialog size(SizeKind::Print, 100);
    Arrow arrowRecord;
    ArrowDialog arrow(services, arrowRecord);
    Arrow rectangleRecord;
    RectangleDialog rectangle(services, rectangleRecord);
    Dot dotRecord;
    DotDialog dot(services, dotRecord);
    TrimmingDialog trimming(*graph, {4000, 1500, 18000, 11500});
    // The text dialog works on title 2, which PrepareTitle has to set up first, with the same
    // index. A graph of its own keeps that from touching the one the axis, label, frame and
    // trimming dialogs use.
    auto textGraph = CreateGraph("T.VXP");
    PrepareTitle(*textGraph, 2);
    TextDialog text(services, *textGraph, 2);
    Arrow figureRecord;
    FigureDialog figure(services, figureRecord, [](const std::string&) { return true; });
    // What each model fills from the records is taken as it stands.
    for (BoundDialog* model :
         std::initializer_list<BoundDialog*>{&axis, &ticks, &labels, &entryDialog, &details, &frame,
                                             &subscript, &size, &arrow, &rectangle, &dot, &figure})
        for (int control = 500; control < 800; ++control) {
            // Control numbers are tried one by one from 500 to 799, and those without a text in
            // the model are passed over, so a new field in that range is covered without a change
            // here. A default outside its own limits would stop a user who has typed nothing,
            // which is what the check guards against.
            if (model->Text(control) == nullptr) continue;
            EXPECT_FALSE(model->NumberError(control)) << model->TemplateName() << " " << control;
        }

    // Each case types one text into one field. The pairs show where signs matter: a minor tick
    // length of -0.25 and a rectangle length of -2 are taken, while an axis increment of -1 is
    // refused. The last case reaches "Y to" as kTrimFromX + 3, so it depends on the trimming
    // fields having consecutive numbers.
    const struct {
        BoundDialog* model;
        int control;
        const char* text;
        const char* message;  // nullptr: taken
    } cases[] = {
        {&axis, kAxisFrom, "abc", "「From」には -1e+299 ～ 1e+299 の数値を入力してください。"},
        {&axis, kAxisFrom, "", "「From」には -1e+299 ～ 1e+299 の数値を入力してください。"},
        {&axis, kAxisTo, "1.7e308", "「To」には -1e+299 ～ 1e+299 の数値を入力してください。"},
        {&axis, kAxisTo, "-1e3", nullptr},
        {&axis, kAxisIncrement, "-1", "「Increment」には 0 ～ 1e+299 の数値を入力してください。"},
        {&axis, kAxisDivision, "1000", "「Division」には 0 ～ 100 の整数を入力してください。"},
        {&ticks, kMajorWidth, "1e308", "「主目盛の線幅」には 0 ～ 10 の数値を入力してください。"},
        {&ticks, kMinorLength, "-0.25", nullptr},
        {&ticks, kRangeEnd, "120", "「描画範囲(%)」には 0 ～ 100 の数値を入力してください。"},
        {&labels, kLabelCount, "auto", nullptr},
        {&labels, kLabelCount, "", nullptr},
        {&labels, kLabelInterval, "0", nullptr},
        {&labels, kFirstLabel, "0", nullptr},
        {&labels, kLabelShiftX, "400", "「位置ｼﾌﾄ」には -100 ～ 100 の数値を入力してください。"},
        {&entryDialog, kEntryMarkerSize, "abc",
         "「サイズ」には 0 ～ 50 の数値を入力してください。"},
        {&entryDialog, kEntryLineWidth, "1e308", "「線幅」には 0 ～ 10 の数値を入力してください。"},
        {&entryDialog, kEntryLinePitch, "3", nullptr},
        {&details, kDetailsMaxLines, "-1", nullptr},
        {&details, kDetailsReadStep, "-2",
         "「読込ｽﾃｯﾌﾟ行数」には 0 ～ 32767 の整数を入力してください。"},
        {&details, kDetailsBarBase, "1e300",
         "「棒グラフ始点」には -1e+299 ～ 1e+299 の数値を入力してください。"},
        {&frame, kFrameWidth, "0", "「Width」には 10 ～ 280 の数値を入力してください。"},
        {&frame, kFrameLineWidth, "0.2", nullptr},
        {&subscript, kSubscriptSize, "5", "「大きさ(%)」には 10 ～ 100 の整数を入力してください。"},
        {&size, kSizeValue, "400", "「任意」には 50 ～ 300 の整数を入力してください。"},
        {&arrow, kShapeLineWidth, "1e308", "「線幅」には 0 ～ 10 の数値を入力してください。"},
        {&arrow, kShapeX2, "-12.5", nullptr},
        {&arrow, kShapeY1, "abc", "「始点 Y」には -1e+299 ～ 1e+299 の数値を入力してください。"},
        {&rectangle, kShapeLength, "-2", nullptr},
        {&dot, kDotSize, "60", "「サイズ」には 0 ～ 50 の数値を入力してください。"},
        {&dot, kDotX, "-20", nullptr},
        {&dot, kDotLength, "15", nullptr},
        {&dot, kDotLength, "1e308", "「長さ」には 0 ～ 327.67 の数値を入力してください。"},
        {&figure, kShapeLength, "100", nullptr},
        {&text, kTextX, "", "「位置 X」には -327.68 ～ 327.67 の数値を入力してください。"},
        {&text, kTextY, "abc", "「位置 Y」には -327.68 ～ 327.67 の数値を入力してください。"},
        {&text, kTextY, "-12.5", nullptr},
        {&figure, kShapeLength, "1e308", "「拡大率」には 0 ～ 327.67 の数値を入力してください。"},
        {&trimming, kTrimFromX + 3, "1e300",
         "「Y to」には -1e+299 ～ 1e+299 の数値を入力してください。"},
    };
    // The texts are written straight into the live models and stay there, so a later case for the
    // same field, such as the empty From after "abc", replaces the earlier text.
    for (const auto& c : cases) {
        *c.model->Text(c.control) = c.text;
        // A text that is merely Intermediate while typing is refused here too: the empty From gets
        // the same message as "abc".
        const std::optional<std::string> message = c.model->NumberError(c.control);
        // The null pointer has to be handled on its own, since comparing a std::string with a null
        // char pointer is undefined.
        if (c.message == nullptr) {
            EXPECT_FALSE(message) << c.control << " " << c.text << ": " << message.value_or("");
        } else {
            // An accepted text is replaced by "(taken)", so a missing refusal can be read off the
            // failure output directly.
            EXPECT_EQ(message.value_or("(taken)"), c.message) << c.control << " " << c.text;
        }
    }
}

}  // namespace
}  // namespace vexo
