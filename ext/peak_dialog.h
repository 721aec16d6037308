// The library's side of the dialog "SET_GAUSS": the settings handed to the host's dialog and
// taken back from it, and the failure message when the host cannot show it.
#pragma once

#include "ext/peak_settings.h"

namespace vexo::ext {

// The dialog's fields for `settings` (widths stay FWHM, as the block holds initial values).
VexoExtPeakSettings DialogFields(const PeakSettings& settings);

// Takes the edited fields back: the number of peaks held within 1 … 6, every free flag 1
// unless 0, the tolerance clamped to 0.01 … 10 (a tolerance that is no number becomes 0.01).
void StoreDialogFields(const VexoExtPeakSettings& fields, PeakSettings& settings);

// Runs "SET_GAUSS" through the host on `settings`: on OK and on the close box the edited
// fields are stored into `settings`. A host that cannot show the dialog (no window, no
// callback, or FAILED) has shown "Unable to display dialog" (caption "System Error") through
// its message box. Returns the ending (VEXOEXT_DIALOG_*), FAILED for any unknown ending.
int RunPeakDialog(const VexoExtHost* window, PeakSettings& settings);

}  // namespace vexo::ext
