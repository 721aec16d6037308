// The dot dialog: the dot's fields, the length-or-count field and storing.
#include "dialogs/dot_dialog.h"

#include <algorithm>

#include "dialogs/entry_dialog.h"
#include "dialogs/style_lists.h"
#include "platform/common_dialogs.h"
#include "platform/dialog_numbers.h"
#include "platform/millimetre_text.h"

namespace vexo {

// Copies a Dot record into editable fields, lets the form change them, and writes them back when
// Store is called. Measurements are held as millimetre text and choices as list indices. Edits and
// colour picks stay in the dialog until Store runs. One text field serves as line length or point
// count, and the current plot type decides which whenever it is filled, labelled, range-checked or
// stored.
DotDialog::DotDialog(Services& services, Dot& dot)
    : services_(services),
      dot_(dot),
      countLabel_(Cp932Literal("区点")),
      lengthLabel_(Cp932Literal("長さ")) {
    caption = Cp932Literal("点の描き方");
    // A record value outside the list is held to its nearest end, so -1 selects item 0.
    plotType = std::clamp<int>(dot.plotType, 0, kDotPlotTypeCount - 1);
    lineType = std::clamp<int>(dot.lineType, 0, 5);
    lineWidth = MillimetreText(dot.lineWidth);
    size = MillimetreText(dot.size);
    // This tests the clamped plotType and so has to follow its assignment. A polygon (30) with
    // four points shows "4"; a rectangle (27) shows its line length in millimetres.
    length =
        TakesPointCount(plotType) ? std::to_string(dot.pointCount) : MillimetreText(dot.lineLength);
    pitch = MillimetreText(dot.pitch);
    x = MillimetreText(dot.points[0].x);
    y = MillimetreText(dot.points[0].y);
    lineColour = dot.lineColor;
    dotColour = dot.dotColor;
    brush = BrushItemOf(dot.brush);
}

void DotDialog::Store() {
    // Stored first because the branches below read dot_.plotType, by then in range, to decide what
    // `length` means.
    dot_.plotType = static_cast<std::int16_t>(std::clamp(plotType, 0, kDotPlotTypeCount - 1));
    dot_.lineType = static_cast<std::int16_t>(std::clamp(lineType, 0, 5));
    dot_.size = ReadMillimetreText(size);
    dot_.lineWidth = ReadMillimetreText(lineWidth);
    // Figures through several points end with a zero length; only the other branch sets it again.
    dot_.lineLength = 0;
    if (TakesPointCount(dot_.plotType)) {
        // A typed 1 is stored as 2 and a typed 12 as 10, the size of the point table.
        dot_.pointCount = std::clamp<std::int16_t>(ReadDialogInteger(length, true), 2, kDotPoints);
    } else {
        dot_.lineLength = ReadMillimetreText(length);
        dot_.pointCount = dot_.plotType == kDotRectangle ? 2 : 1;
    }
    dot_.pitch = ReadMillimetreText(pitch);
    // Only the first point is edited here; the record's other points keep their values.
    dot_.points[0] = {ReadMillimetreText(x), ReadMillimetreText(y)};
    dot_.lineColor = lineColour;
    dot_.dotColor = dotColour;
    StoreBrushItem(brush, dot_.brush);
}

// Hands out pointers to the dialog's own strings, so text written through them is what Store later
// reads. Null means the control has no text.
std::string* DotDialog::Text(int control) {
    switch (control) {
        case kDotLineWidth:
            return &lineWidth;
        case kDotSize:
            return &size;
        case kDotLength:
            return &length;
        case kDotPitch:
            return &pitch;
        case kDotX:
            return &x;
        case kDotY:
            return &y;
        default:
            return nullptr;
    }
}

const std::string* DotDialog::Label(int control) const {
    if (control != kDotLengthLabel) return nullptr;
    // Chosen at each call, so the label follows a new plot type as soon as the form asks again.
    // The text in `length` is not converted by such a change.
    return TakesPointCount(plotType) ? &countLabel_ : &lengthLabel_;
}

int* DotDialog::Choice(int control) {
    switch (control) {
        case kDotPlotType:
            return &plotType;
        case kDotLineType:
            return &lineType;
        case kDotBrush:
            return &brush;
        default:
            return nullptr;
    }
}

std::vector<std::string> DotDialog::ChoiceItems(int control) const {
    if (control == kDotLineType) return LineTypeNames(false);
    if (control == kDotBrush) return EntryBrushItems();
    return {};  // the plot types are drawn by the form
}

bool DotDialog::Press(int control) {
    if (control == kDotLineColour) {
        lineColour = ChooseColour(services_, lineColour);
        return true;
    }
    if (control == kDotColour) {
        dotColour = ChooseColour(services_, dotColour);
        return true;
    }
    // A new plot type changes the label of 748; the form shows it again.
    return control == kDotPlotType;
}

// The length doubles as a point count for the figures through several points
// and keeps its own reading.
std::optional<NumberField> DotDialog::Number(int control) const {
    switch (control) {
        case kDotLineWidth:
            return NumberField{"線幅", MillimetreRange(0, kMaxLineWidthMm)};
        case kDotSize:
            return NumberField{"サイズ", MillimetreRange(0, kMaxMarkerSizeMm)};
        case kDotPitch:
            return NumberField{"ピッチ", MillimetreRange(0, kMaxPitchMm)};
        case kDotX:
            return NumberField{"位置 X", MillimetreRange(-327.68, kMaxPageMm)};
        case kDotY:
            return NumberField{"位置 Y", MillimetreRange(-327.68, kMaxPageMm)};
        case kDotLength:
            // A count beyond the table is held to it; a length is page units.
            return NumberField{TakesPointCount(plotType) ? "区点" : "長さ",
                               MillimetreRange(0, kMaxPageMm)};
        default:
            return std::nullopt;
    }
}

}  // namespace vexo
