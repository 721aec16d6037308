// The tick-mark and tick-label sub-dialogs of the axis dialog.
#include "dialogs/axis_tick_dialogs.h"

#include <algorithm>

#include "dialogs/style_lists.h"
#include "platform/common_dialogs.h"
#include "platform/dialog_numbers.h"
#include "platform/millimetre_text.h"
#include "platform/services.h"

namespace vexo {
namespace {

// "おまかせ" (automatic), then the tick positions "1" … "20".
std::vector<std::string> CrossingItems() {
    std::vector<std::string> items = {"\x82\xa8\x82\xdc\x82\xa9\x82\xb9"};
    // The item at index i reads "i" and means the stored crossing i − 1, with index 0 for
    // automatic. The 21 items match the limits 0 … 20 in TickMarksDialog::Store, so a longer list
    // needs wider limits there and in Fill.
    for (int i = 1; i <= 20; ++i) items.push_back(std::to_string(i));
    return items;
}

// The index of an item equals its digit count, so the combo's index is stored as it is. The nine
// items match the 0 … 8 limits in TickLabelsDialog.
std::vector<std::string> DigitItems() {
    std::vector<std::string> items;
    for (int i = 0; i <= 8; ++i) items.push_back(std::to_string(i));
    return items;
}

// Turns one tick style into dialog fields, and StoreTick turns them back. Major and minor ticks
// share this pair, so a new tick member must be added to both functions to survive an OK.
void FillTick(const TickStyle& tick, TickFields& fields) {
    fields.inside = tick.inside != 0;
    fields.outside = tick.outside != 0;
    fields.width = MillimetreText(tick.line.width);
    fields.length = MillimetreText(tick.length);
    fields.pitch = MillimetreText(tick.line.pitch);
    // The line type serves directly as the combo's index, so a stored value outside the list is
    // pulled to its nearest end.
    fields.lineType = std::clamp<int>(tick.lineType, kLineNone, kLineDashDotDot);
    fields.colour = tick.line.color;
}

void StoreTick(const TickFields& fields, TickStyle& tick) {
    tick.inside = fields.inside ? 1 : 0;
    tick.outside = fields.outside ? 1 : 0;
    tick.line.width = ReadMillimetreText(fields.width);
    tick.length = ReadMillimetreText(fields.length);
    tick.line.pitch = ReadMillimetreText(fields.pitch);
    // The limits are those FillTick uses. An index of −1 would be stored as 0, no line.
    tick.lineType = static_cast<std::int16_t>(std::clamp<int>(fields.lineType, 0, 5));
    tick.line.color = fields.colour;
}

// Runs `dialog` and stores it on OK or the close box; reports a dialog that
// cannot be shown. Returns the dialog's result, 1 or 0.
template <typename Dialog, typename StoreFn>
int RunSubDialog(Services& services, Dialog& dialog, StoreFn store) {
    // The axis is untouched while the dialog runs, since `store` is called after it has ended.
    // Storing is passed in as a function because the two dialogs store differently: one into an
    // axis, the other into a graph and an axis index.
    const DialogEnding ending = services.RunDialog(dialog);
    if (ending == DialogEnding::Failed) {
        ShowDialogFailure(services);
        return 0;
    }
    // Storing and the result are separate questions: the close box stores too, yet gives 0, so a
    // caller can't take 0 to mean that nothing changed.
    if (DialogStores(ending)) store();
    return ending == DialogEnding::Ok ? 1 : 0;
}

}  // namespace

std::int16_t ReadLabelCount(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    // The first character that is not a blank decides, so "auto", "all" and "  A5" all give −1.
    // The npos test must come first, as an empty or blank text has no character to look at; such a
    // text goes on to the number reading.
    if (i != std::string_view::npos && (text[i] == 'a' || text[i] == 'A')) return -1;
    const std::int16_t count = ReadDialogInteger(text, true);
    // All negative counts become the one value −1, so "-7" is stored as −1, while 0 stays 0.
    return count < 0 ? std::int16_t{-1} : count;
}

std::int16_t ReadFirstLabel(std::string_view text) {
    // The subtraction is done in int, so even the lowest 16-bit number doesn't wrap round to a
    // large positive one. "5" gives 4; "1" and "0" both give 0, which Fill shows as 1.
    const int first = ReadDialogInteger(text, true) - 1;
    return static_cast<std::int16_t>(std::max(first, 0));
}

std::int16_t ReadLabelInterval(std::string_view text) {
    const std::int16_t interval = ReadDialogInteger(text, true);
    // The stored interval is therefore at least 1: "3" stays 3, while "0" and "-2" become 1.
    return interval <= 0 ? std::int16_t{1} : interval;
}

// --- "SetScaleSub1" -----------------------------------------------------------

TickMarksDialog::TickMarksDialog(Services& services) : services_(services) {
    caption = "\x96\xda\x90\xb7\x90\xfc\x82\xcc\x90\xdd\x92\xe8";  // "目盛線の設定"
}

// Must run before the dialog is shown: the constructor sets just the caption, and Store would
// otherwise write the default fields over the axis.
void TickMarksDialog::Fill(const Axis& axis) {
    FillTick(axis.majorTicks, major);
    FillTick(axis.minorTicks, minor);
    lineLimited = axis.lineLimited != 0;
    rangeStart = MillimetreText(axis.rangeStart);
    rangeEnd = MillimetreText(axis.rangeEnd);
    // Moves the stored −1 … 19 to the combo's 0 … 20. A stored 4 selects item 5, which reads "5";
    // −1 selects item 0, automatic; 30 is first cut to 19 and selects item 20.
    crossing = std::clamp<int>(axis.crossing, -1, 19) + 1;
}

void TickMarksDialog::Store(Axis& axis) const {
    StoreTick(major, axis.majorTicks);
    StoreTick(minor, axis.minorTicks);
    axis.lineLimited = lineLimited ? 1 : 0;
    // Percentages go through the millimetre reading, which holds hundredths, so 50 is stored as
    // 5000.
    axis.rangeStart = ReadMillimetreText(rangeStart);
    axis.rangeEnd = ReadMillimetreText(rangeEnd);
    // The clamp comes before the subtraction, so an index of −1 ends as the automatic −1 and not
    // as −2. Item 20 gives 19.
    axis.crossing = static_cast<std::int16_t>(std::clamp(crossing, 0, 20) - 1);
}

std::string* TickMarksDialog::Text(int control) {
    switch (control) {
        case kMajorWidth:
            return &major.width;
        case kMinorWidth:
            return &minor.width;
        case kMajorLength:
            return &major.length;
        case kMinorLength:
            return &minor.length;
        case kMajorPitch:
            return &major.pitch;
        case kMinorPitch:
            return &minor.pitch;
        case kRangeStart:
            return &rangeStart;
        case kRangeEnd:
            return &rangeEnd;
        default:
            return nullptr;
    }
}

bool* TickMarksDialog::Check(int control) {
    switch (control) {
        case kMajorInside:
            return &major.inside;
        case kMinorInside:
            return &minor.inside;
        case kMajorOutside:
            return &major.outside;
        case kMinorOutside:
            return &minor.outside;
        case kLineLimited:
            return &lineLimited;
        default:
            return nullptr;
    }
}

// Gives the index of the selected item. A control answered here also needs its list in
// ChoiceItems, in the order of the stored values.
int* TickMarksDialog::Choice(int control) {
    switch (control) {
        case kMajorLineType:
            return &major.lineType;
        case kMinorLineType:
            return &minor.lineType;
        case kCrossing:
            return &crossing;
        default:
            return nullptr;
    }
}

std::vector<std::string> TickMarksDialog::ChoiceItems(int control) const {
    switch (control) {
        case kMajorLineType:
        case kMinorLineType:
            return LineTypeNames(false);
        case kCrossing:
            return CrossingItems();
        default:
            return {};
    }
}

// A chosen colour changes the field at once but the axis only in Store, so Cancel drops it. The id
// 536 is also the tick-mark button of the axis dialog; ids have to be read together with their
// dialog.
bool TickMarksDialog::Press(int control) {
    switch (control) {
        case kMajorColour:
            major.colour = ChooseColour(services_, major.colour);
            return true;
        case kMinorColour:
            minor.colour = ChooseColour(services_, minor.colour);
            return true;
        default:
            return false;
    }
}

int OpenTickMarksDialog(Services& services, Axis& axis) {
    TickMarksDialog dialog(services);
    dialog.Fill(axis);
    // The lambda holds references to locals, which is sound because RunSubDialog calls it before
    // returning and doesn't keep it.
    return RunSubDialog(services, dialog, [&] { dialog.Store(axis); });
}

// --- "SetScaleSub2" -----------------------------------------------------------

TickLabelsDialog::TickLabelsDialog() {
    caption = "\x96\xda\x90\xb7\x90\x94\x8e\x9a\x82\xcc\x90\xdd\x92\xe8";  // "目盛数字の設定"
}

// The index is used without a check; OpenTickLabelsDialog tests it beforehand, and another caller
// must do the same.
void TickLabelsDialog::Fill(const Graph& graph, int axisIndex) {
    const Axis& axis = graph.axes[static_cast<std::size_t>(axisIndex)];
    drawLabels = axis.drawLabels != 0;
    shiftX = MillimetreText(axis.labelShiftX);
    shiftY = MillimetreText(axis.labelShiftY);
    // Labels are counted from 0 in the axis and from 1 in the dialog: a stored 0 shows as "1", and
    // ReadFirstLabel takes the 1 off again.
    firstLabel = std::to_string(axis.firstLabel + 1);
    // The value for all labels shows as "-1", not as a word; ReadLabelCount accepts both forms.
    labelCount = std::to_string(axis.labelCount);
    labelInterval = std::to_string(axis.labelInterval);
    intDigits = std::clamp<int>(axis.intDigits, 0, 8);
    decDigits = std::clamp<int>(axis.decDigits, 0, 8);
    plusSign = axis.plusSign != 0;
    keepZeros = axis.keepZeros != 0;
    zeroAsZero = axis.zeroAsZero != 0;
    // Read from the graph, so the box shows the same state whichever axis the dialog is opened on.
    sharedZero = graph.sharedZero != 0;
    overflowDigits = axis.overflowDigits != 0;
}

// Undoes the shifts made in Fill through the three Read functions, which also bring the entered
// numbers into their stored form.
void TickLabelsDialog::Store(Graph& graph, int axisIndex) const {
    Axis& axis = graph.axes[static_cast<std::size_t>(axisIndex)];
    axis.drawLabels = drawLabels ? 1 : 0;
    axis.labelShiftX = ReadMillimetreText(shiftX);
    axis.labelShiftY = ReadMillimetreText(shiftY);
    axis.firstLabel = ReadFirstLabel(firstLabel);
    axis.labelCount = ReadLabelCount(labelCount);
    axis.labelInterval = ReadLabelInterval(labelInterval);
    axis.intDigits = static_cast<std::int16_t>(std::clamp(intDigits, 0, 8));
    axis.decDigits = static_cast<std::int16_t>(std::clamp(decDigits, 0, 8));
    axis.plusSign = plusSign ? 1 : 0;
    axis.keepZeros = keepZeros ? 1 : 0;
    axis.zeroAsZero = zeroAsZero ? 1 : 0;
    // Changes the flag for the whole graph, although the dialog was opened for one axis.
    graph.sharedZero = sharedZero ? 1 : 0;
    axis.overflowDigits = overflowDigits ? 1 : 0;
}

// The ids 541 and 542 mean the first label and the count here, but the drawing range in
// TickMarksDialog; 798 and 799 are shared between the two dialogs in the same way.
std::string* TickLabelsDialog::Text(int control) {
    switch (control) {
        case kLabelShiftX:
            return &shiftX;
        case kLabelShiftY:
            return &shiftY;
        case kFirstLabel:
            return &firstLabel;
        case kLabelCount:
            return &labelCount;
        case kLabelInterval:
            return &labelInterval;
        default:
            return nullptr;
    }
}

bool* TickLabelsDialog::Check(int control) {
    switch (control) {
        case kDrawLabels:
            return &drawLabels;
        case kPlusSign:
            return &plusSign;
        case kKeepZeros:
            return &keepZeros;
        case kZeroAsZero:
            return &zeroAsZero;
        case kSharedZero:
            return &sharedZero;
        case kOverflowDigits:
            return &overflowDigits;
        default:
            return nullptr;
    }
}

int* TickLabelsDialog::Choice(int control) {
    switch (control) {
        case kIntDigits:
            return &intDigits;
        case kDecDigits:
            return &decDigits;
        default:
            return nullptr;
    }
}

std::vector<std::string> TickLabelsDialog::ChoiceItems(int control) const {
    if (control == kIntDigits || control == kDecDigits) return DigitItems();
    return {};
}

int OpenTickLabelsDialog(Services& services, Graph& graph, int axisIndex) {
    // Protects the indexing of graph.axes in both Fill and Store. A bad index gives 0, the same
    // result as Cancel.
    if (axisIndex < kAxisX || axisIndex > kAxisR) return 0;
    TickLabelsDialog dialog;
    dialog.Fill(graph, axisIndex);
    return RunSubDialog(services, dialog, [&] { dialog.Store(graph, axisIndex); });
}

// A negative length is a reading the tick length keeps (« -0.25 » stores −25).
std::optional<NumberField> TickMarksDialog::Number(int control) const {
    // Major and minor ticks have the same limits and differ in the field's name. Widths and
    // pitches start at 0, whereas lengths may take either sign.
    switch (control) {
        case kMajorWidth:
            return NumberField{"主目盛の線幅", MillimetreRange(0, kMaxLineWidthMm)};
        case kMinorWidth:
            return NumberField{"副目盛の線幅", MillimetreRange(0, kMaxLineWidthMm)};
        case kMajorLength:
            return NumberField{"主目盛の長さ",
                               MillimetreRange(-kMaxTickLengthMm, kMaxTickLengthMm)};
        case kMinorLength:
            return NumberField{"副目盛の長さ",
                               MillimetreRange(-kMaxTickLengthMm, kMaxTickLengthMm)};
        case kMajorPitch:
            return NumberField{"主目盛のﾋﾟｯﾁ", MillimetreRange(0, kMaxPitchMm)};
        case kMinorPitch:
            return NumberField{"副目盛のﾋﾟｯﾁ", MillimetreRange(0, kMaxPitchMm)};
        case kRangeStart:
        case kRangeEnd:
            // Percent of the axis length, held ×100 like the millimetre fields.
            return NumberField{"描画範囲(%)", MillimetreRange(0, 100)};
        default:
            return std::nullopt;
    }
}

// The count reads « auto » and an empty text as the Part's readings have it;
// no axis has more than a few hundred labels.
std::optional<NumberField> TickLabelsDialog::Number(int control) const {
    switch (control) {
        case kLabelShiftX:
        case kLabelShiftY:
            // The shift may go either way along both directions, so the limits are symmetric about
            // 0.
            return NumberField{"位置ｼﾌﾄ", MillimetreRange(-kMaxShiftMm, kMaxShiftMm)};
        case kFirstLabel:
            // Zero is let through as well as 1; ReadFirstLabel stores 0 for both.
            return NumberField{"目盛始め", IntegerRange(0, 1000)};
        case kLabelCount: {
            // The lower limit is −1 because Fill writes "-1" for all labels; with 0 as the limit,
            // an unedited field could lie outside its own range.
            NumberRange range = IntegerRange(-1, 1000);
            range.autoText = true;
            range.emptyIsZero = true;
            return NumberField{"個数", range};
        }
        case kLabelInterval:
            // Zero is within the range because ReadLabelInterval turns it into 1.
            return NumberField{"間隔", IntegerRange(0, 1000)};
        default:
            return std::nullopt;
    }
}

}  // namespace vexo
