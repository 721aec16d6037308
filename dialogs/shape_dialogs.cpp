// The arrow, rectangle and figure dialogs: their fields and storing.
#include "dialogs/shape_dialogs.h"

#include <algorithm>

#include "dialogs/style_lists.h"
#include "gra/pictor.h"
#include "platform/common_dialogs.h"
#include "platform/encoding.h"
#include "platform/millimetre_text.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "surface/surface.h"
#include "surface/text_measurer.h"

namespace vexo {
namespace {

// A coordinate as stored: millimetres are held on the page, axis values not.
double ReadEnd(const std::string& text, bool millimetres) {
    const double value = ReadCoordinate(text);
    return millimetres ? ClampPageMillimetres(value) : value;
}

}  // namespace

// The ends are copied out as text and the record is not kept here. Each derived dialog holds its
// own reference to it and writes back in Store.
ShapeDialog::ShapeDialog(const Arrow& arrow)
    : x1(CoordinateText(arrow.x1)),
      y1(CoordinateText(arrow.y1)),
      x2(CoordinateText(arrow.x2)),
      y2(CoordinateText(arrow.y2)) {}

// Hands out a pointer into the model's own strings, so a caller reads and edits the field in
// place. The derived dialogs answer for their own controls first and pass the ends on to this
// method; nullptr means no text field.
std::string* ShapeDialog::Text(int control) {
    switch (control) {
        case kShapeX1:
            return &x1;
        case kShapeY1:
            return &y1;
        case kShapeX2:
            return &x2;
        case kShapeY2:
            return &y2;
        default:
            return nullptr;
    }
}

// --- Arrows ------------------------------------------------------------------

ArrowDialog::ArrowDialog(Services& services, Arrow& arrow)
    : ShapeDialog(arrow), services_(services), arrow_(arrow) {
    caption = Cp932Literal("矢印の描き方");
    headLength = MillimetreText(arrow.headLength);
    lineWidth = MillimetreText(arrow.width);
    pitch = MillimetreText(arrow.pitch);
    colour = arrow.color;
    // The record may hold a number outside the list. A line type of 9 is shown as 5, the last of
    // the six names from LineTypeNames(false), and Store then writes 5 back.
    lineType = std::clamp<int>(arrow.lineType, 0, 5);
    xReference = std::clamp<int>(arrow.xReference, 0, 2);
    yReference = std::clamp<int>(arrow.yReference, 0, 2);
    head = std::clamp<int>(arrow.shape, 0, 2);
    // One "mm" reference is enough for the starting state: X on "mm" with Y on an axis gives true,
    // and only two axis references give false. Later Press calls go by the last radio button
    // alone.
    placeByReference_ = xReference == 0 || yReference == 0;
}

void ArrowDialog::Store() {
    arrow_.headLength = ReadMillimetreText(headLength);
    arrow_.width = ReadMillimetreText(lineWidth);
    arrow_.pitch = ReadMillimetreText(pitch);
    arrow_.color = colour;
    // The choices are public ints, so they are clamped again here, before the cast, and narrowing
    // to 16 bits cannot wrap them.
    arrow_.lineType = static_cast<std::int16_t>(std::clamp(lineType, 0, 5));
    arrow_.xReference = static_cast<std::int16_t>(std::clamp(xReference, 0, 2));
    arrow_.yReference = static_cast<std::int16_t>(std::clamp(yReference, 0, 2));
    arrow_.shape = static_cast<std::int16_t>(std::clamp(head, 0, 2));
    // The references have to be stored before the ends, because they decide how each end is read.
    // After a change from "mm" to an axis, a typed 1000 is kept as 1000; read under the old
    // reference it would be clamped to the page.
    arrow_.x1 = ReadEnd(x1, arrow_.xReference == 0);
    arrow_.x2 = ReadEnd(x2, arrow_.xReference == 0);
    arrow_.y1 = ReadEnd(y1, arrow_.yReference == 0);
    arrow_.y2 = ReadEnd(y2, arrow_.yReference == 0);
}

std::string* ArrowDialog::Text(int control) {
    switch (control) {
        case kShapeLength:
            return &headLength;
        case kShapeLineWidth:
            return &lineWidth;
        case kShapePitch:
            return &pitch;
        default:
            return ShapeDialog::Text(control);
    }
}

// The int behind the combo is an index into the list ChoiceItems gives for the same control, so
// the two must answer for the same controls in the same order.
int* ArrowDialog::Choice(int control) {
    return control == kShapeLineType ? &lineType : nullptr;
}

std::vector<std::string> ArrowDialog::ChoiceItems(int control) const {
    return control == kShapeLineType ? LineTypeNames(false) : std::vector<std::string>{};
}

std::optional<RadioBinding> ArrowDialog::Radio(int control) {
    // The ids in each radio group are consecutive and in the order of the stored values, so the
    // distance from the first id is the value: 762 - 760 = 2 for the U axis. Renumbering the
    // controls would change what is stored.
    if (control >= kShapeXmm && control <= kShapeXonU)
        return RadioBinding{&xReference, control - kShapeXmm};
    if (control >= kShapeYmm && control <= kShapeYonR)
        return RadioBinding{&yReference, control - kShapeYmm};
    if (control >= kShapeHeadFilled && control <= kShapeHeadErrorBar)
        return RadioBinding{&head, control - kShapeHeadFilled};
    return std::nullopt;
}

bool ArrowDialog::Enabled(int control) const {
    if (control == kAnnotationPlace) return placeAllowed && placeByReference_;
    return true;
}

bool ArrowDialog::Press(int control) {
    // The chosen colour stays in the model and reaches the arrow only through Store.
    if (control == kShapeColour) {
        colour = ChooseColour(services_, colour);
        return true;
    }
    // Only the state of the place button changes here; the reference itself is set through the int
    // that Radio binds.
    if (control == kShapeXmm || control == kShapeYmm) {
        placeByReference_ = true;
        return true;
    }
    if (control == kShapeXonX || control == kShapeXonU || control == kShapeYonY ||
        control == kShapeYonR) {
        placeByReference_ = false;
        return true;
    }
    return false;
}

// --- Rectangles --------------------------------------------------------------

RectangleDialog::RectangleDialog(Services& services, Arrow& arrow)
    : ShapeDialog(arrow), services_(services), arrow_(arrow) {
    caption = Cp932Literal("枠の描き方");
    // A rectangle shares the Arrow record and gives some fields another use: headLength holds the
    // shadow length and color the shadow colour.
    shadowLength = MillimetreText(arrow.headLength);
    faceColour = arrow.faceColor;
    shadowColour = arrow.color;
}

void RectangleDialog::Store() {
    const double ax = ReadEnd(x1, true), bx = ReadEnd(x2, true);
    const double ay = ReadEnd(y1, true), by = ReadEnd(y2, true);
    // X and y are ordered separately, so any two opposite corners will do: (80, 60) and (20, 10)
    // are stored as (20, 10) and (80, 60).
    arrow_.x1 = std::min(ax, bx);
    arrow_.x2 = std::max(ax, bx);
    arrow_.y1 = std::min(ay, by);
    arrow_.y2 = std::max(ay, by);
    arrow_.faceColor = faceColour;
    arrow_.color = shadowColour;
    arrow_.headLength = ReadMillimetreText(shadowLength);
    // The dialog has no fields for these two, so whatever the record held is replaced by the
    // values PrepareArrow also gives a new arrow.
    arrow_.width = 40;
    arrow_.pitch = 300;
    // The corners were read as page millimetres above, so both references must say "mm" for them
    // to keep that meaning.
    arrow_.xReference = 0;
    arrow_.yReference = 0;
}

std::string* RectangleDialog::Text(int control) {
    return control == kShapeLength ? &shadowLength : ShapeDialog::Text(control);
}

bool RectangleDialog::Press(int control) {
    if (control == kShapeFaceColour) {
        faceColour = ChooseColour(services_, faceColour);
        return true;
    }
    if (control == kShapeColour) {
        shadowColour = ChooseColour(services_, shadowColour);
        return true;
    }
    return false;
}

// --- GRA figures -------------------------------------------------------------

bool GraFilePlayable(const std::string& recordPath) {
    // The player itself decides: the file is run against a NullSurface and a result of 0 counts as
    // playable.
    ReferenceTextMeasurer measurer;
    NullSurface surface(measurer);
    return GRA2WINDOWSDC(&surface, &surface, recordPath.c_str(), 1, nullptr, 0, 0, 10000) == 0;
}

FigureDialog::FigureDialog(Services& services, Arrow& arrow, GraFileCheck playable)
    : ShapeDialog(arrow), services_(services), arrow_(arrow), playable_(std::move(playable)) {
    caption = Cp932Literal("Gra-fileの貼りつけ方");
    file = arrow.graFile.str();
    // The figure keeps its magnification in headLength as percent × 100, so 150 % is held as
    // 15000.
    magnification = MillimetreText(arrow.headLength);
}

bool FigureDialog::Storable() {
    // An empty optional equals no string, so the first call always runs the check, even for an
    // empty name. Editing the file name breaks the match and brings the check back.
    if (playableFile_ == file) return true;
    // An empty function counts as not playable; calling it would throw. Only a success is
    // remembered, so a file that failed is tried afresh on the next call.
    if (playable_ && playable_(file)) {
        playableFile_ = file;
        return true;
    }
    ShowError(
        services_, "エラー",
        Arg(Tr("dialogs", "Gra-file を描けません (ファイルがないか、Gra-file ではありません): %1"),
            {Cp932ToUtf8(file)}));
    return false;
}

void FigureDialog::Store() {
    // The name is stored without a check, which is why Storable has to come first. The second end
    // and the colours of the record stay as they were.
    arrow_.graFile.assign(file);
    arrow_.headLength = ReadMillimetreText(magnification);
    arrow_.x1 = ReadEnd(x1, true);
    arrow_.y1 = ReadEnd(y1, true);
}

std::string* FigureDialog::Text(int control) {
    switch (control) {
        case kFigureFile:
            return &file;
        case kShapeLength:
            return &magnification;
        // Only the first end is offered; the second end's controls give nullptr although the base
        // class has strings for them.
        case kShapeX1:
        case kShapeY1:
            return ShapeDialog::Text(control);
        default:
            return nullptr;
    }
}

std::size_t FigureDialog::TextLimit(int control) const {
    return control == kFigureFile ? kMaxRecordPath : 0;
}

bool FigureDialog::Enabled(int control) const {
    return control != kAnnotationPlace;
}

bool FigureDialog::Press(int control) {
    if (control == kFigureBrowse) {
        // The chooser works on a copy, so the name in the field survives when no file is chosen.
        std::string path = file;
        if (ChooseOpenFile(services_, path, {{"(*.gra)", "*.gra"}, {"すべてのﾌｧｲﾙ (*.*)", "*.*"}},
                           true))
            file = path;
        return true;
    }
    if (control == kFigureFontMapping) {
        SETGRAFILEFONT(&services_);
        return true;
    }
    return false;
}

// --- Number fields -------------------------------------------------------------

// The ends are millimetres or axis values, as the references say: finite and
// clear of the invalid values either way.
std::optional<NumberField> ShapeDialog::Number(int control) const {
    // One range serves all four ends, whatever the reference; page clamping of millimetre values
    // is left to Store.
    const NumberRange range = DecimalRange(-kMaxDialogValue, kMaxDialogValue);
    switch (control) {
        case kShapeX1:
            return NumberField{"始点 X", range};
        case kShapeY1:
            return NumberField{"始点 Y", range};
        case kShapeX2:
            return NumberField{"終点 X", range};
        case kShapeY2:
            return NumberField{"終点 Y", range};
        default:
            return std::nullopt;
    }
}

std::optional<NumberField> ArrowDialog::Number(int control) const {
    switch (control) {
        case kShapeLength:
            return NumberField{"先端長", MillimetreRange(0, kMaxTickLengthMm)};
        case kShapeLineWidth:
            return NumberField{"線幅", MillimetreRange(0, kMaxLineWidthMm)};
        case kShapePitch:
            return NumberField{"ピッチ", MillimetreRange(0, kMaxPitchMm)};
        default:
            return ShapeDialog::Number(control);
    }
}

// The magnification is held ×100 in a 16-bit field: 0 … 327.67 (%).
std::optional<NumberField> FigureDialog::Number(int control) const {
    if (control == kShapeLength) return NumberField{"拡大率", MillimetreRange(0, kMaxPageMm)};
    return ShapeDialog::Number(control);
}

std::optional<NumberField> RectangleDialog::Number(int control) const {
    // Of the lengths in these dialogs only the shadow may be negative; the arrow's head length and
    // the figure's magnification start at 0.
    if (control == kShapeLength)
        return NumberField{"影長", MillimetreRange(-kMaxShiftMm, kMaxShiftMm)};
    return ShapeDialog::Number(control);
}

}  // namespace vexo
