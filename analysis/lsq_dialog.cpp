// The least-squares conditions dialog model.
#include "analysis/lsq_dialog.h"

#include <algorithm>

#include "analysis/dialog_run.h"
#include "analysis/dialog_text.h"
#include "platform/translation.h"

namespace vexo {

// Moves the degree and fixed point of a linear least-squares fit between a DataEntry and the
// indices and texts that the controls edit. RunLsqDialog fills the model through From and hands
// RunModelDialog a callback that runs Store, the one place here that writes to the entry. The kind
// is kept in the model because it decides whether degreeIndex can be read as a degree.
LsqDialog LsqDialog::From(const DataEntry& entry, Kind kind) {
    LsqDialog dialog;
    dialog.kind = kind;
    if (kind == Kind::Polynomial) {
        for (int d = 0; d <= 9; ++d)
            dialog.degreeItems.push_back(Arg(Tr("analysis", "%1次"), {std::to_string(d)}));
        // The items run from 0 to 9 in order, so the index is the degree itself; a stored degree
        // of 12 would select 9.
        dialog.degreeIndex = std::clamp<int>(entry.degree, 0, 9);
    } else {
        dialog.degreeItems = {Arg(Tr("analysis", "%1次"), {"1"})};
        dialog.degreeIndex = 0;
    }
    dialog.throughFixedPoint = (entry.fitFlags & kFitThroughFixedPoint) != 0;
    dialog.fixedX = FormatDialogNumber(entry.fixedX);
    dialog.fixedY = FormatDialogNumber(entry.fixedY);
    return dialog;
}

void LsqDialog::Store(DataEntry& entry) const {
    // Outside the polynomial kind the only item has index 0 but stands for degree 1, so the index
    // must not be stored there.
    entry.degree =
        kind == Kind::Polynomial ? static_cast<std::int16_t>(std::clamp(degreeIndex, 0, 9)) : 1;
    // Only the fixed-point bit is changed; the other bits of fitFlags keep their values.
    if (throughFixedPoint)
        entry.fitFlags = static_cast<std::int16_t>(entry.fitFlags | kFitThroughFixedPoint);
    else
        entry.fitFlags = static_cast<std::int16_t>(entry.fitFlags & ~kFitThroughFixedPoint);
    entry.fixedX = ReadDialogNumber(fixedX, kNumberLength);
    entry.fixedY = ReadDialogNumber(fixedY, kNumberLength);
}

DialogEnding RunLsqDialog(Services& services, DataEntry& entry, Kind kind) {
    LsqDialog dialog = LsqDialog::From(entry, kind);
    return RunModelDialog(services, dialog, [&] { dialog.Store(entry); });
}

std::optional<NumberField> LsqDialog::Number(int control) {
    if (control != 673 && control != 674) return std::nullopt;
    return NumberField{control == 673 ? "x0" : "y0",
                       DecimalRange(-kMaxDialogValue, kMaxDialogValue)};
}

}  // namespace vexo
