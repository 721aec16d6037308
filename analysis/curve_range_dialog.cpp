// The curve range dialog model.
#include "analysis/curve_range_dialog.h"

#include <algorithm>

#include "analysis/dialog_run.h"
#include "analysis/dialog_text.h"

namespace vexo {

// Moves an entry's curve settings into editable text and back. RunCurveRangeDialog fills the model
// with From, shows it and lets RunModelDialog call Store for OK and the close box, so a cancelled
// dialog leaves the entry as it was. Number supplies the limits of the edit fields, but Store
// clamps the count, spacing and line type itself, whatever Number allows.
CurveRangeDialog CurveRangeDialog::From(const DataEntry& entry, bool enableOutsideRange) {
    CurveRangeDialog dialog;
    dialog.from = FormatDialogNumber(entry.curveFrom);
    dialog.to = FormatDialogNumber(entry.curveTo);
    dialog.division = std::to_string(entry.curvePoints - 1);
    // 3 and 4 are the logarithmic and reciprocal spacings too.
    switch (entry.spacing) {
        case 1:
        case 3:
            dialog.spacing = 1;
            break;
        case 2:
        case 4:
            dialog.spacing = 2;
            break;
        default:
            dialog.spacing = 0;
    }
    // Curves are drawn with every line type, the filled area included.
    dialog.lineTypes = {"線なし", "実線", "破線", "点線", "一点鎖線", "二点鎖線", "面"};
    dialog.lineType = std::clamp<int>(entry.curveLineType, kLineNone, kLineArea);
    dialog.width = MillimetreText(entry.curveLine.width);
    dialog.pitch = MillimetreText(entry.curveLine.pitch);
    dialog.colour = entry.curveLine.color;
    dialog.outsideRange = entry.outsideRange != 0;
    dialog.outsideRangeEnabled = enableOutsideRange;
    return dialog;
}

void CurveRangeDialog::Store(DataEntry& entry) const {
    entry.curveFrom = ReadDialogNumber(from, kNumberLength);
    entry.curveTo = ReadDialogNumber(to, kNumberLength);
    // ReadUnsigned gives 0 for anything that is no number up to 65535, and the cap keeps n + 1
    // inside 16 bits: "100" gives 101 points, "40000" gives 32767 and "70000" gives 1.
    unsigned n = std::min(ReadUnsigned(division), 32766u);
    entry.curvePoints = static_cast<std::int16_t>(n + 1);
    // From has already folded 3 and 4 into 1 and 2, so an entry with spacing 3 is stored back with
    // 1.
    entry.spacing = static_cast<std::int16_t>(std::clamp(spacing, 0, 2));
    entry.curveLineType =
        static_cast<std::int16_t>(std::clamp<int>(lineType, kLineNone, kLineArea));
    entry.curveLine.width = ReadMillimetreText(width);
    entry.curveLine.pitch = ReadMillimetreText(pitch);
    entry.curveLine.color = colour;
    // A caller that did not enable the check box must not have the entry's flag changed, so it is
    // left alone.
    if (outsideRangeEnabled) entry.outsideRange = outsideRange ? 1 : 0;
}

DialogEnding RunCurveRangeDialog(Services& services, DataEntry& entry, bool enableOutsideRange) {
    CurveRangeDialog dialog = CurveRangeDialog::From(entry, enableOutsideRange);
    return RunModelDialog(services, dialog, [&] { dialog.Store(entry); });
}

std::optional<NumberField> CurveRangeDialog::Number(int control) {
    switch (control) {
        case 513:
            return NumberField{"From", DecimalRange(-kMaxDialogValue, kMaxDialogValue)};
        case 514:
            return NumberField{"To", DecimalRange(-kMaxDialogValue, kMaxDialogValue)};
        case 515:
            return NumberField{"Division", IntegerRange(-1, 3999)};
        case 675:
            return NumberField{"線幅", MillimetreRange(0, kMaxLineWidthMm)};
        case 768:
            return NumberField{"ピッチ", MillimetreRange(0, kMaxPitchMm)};
        default:
            return std::nullopt;
    }
}

}  // namespace vexo
