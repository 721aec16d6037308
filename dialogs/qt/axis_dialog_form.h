// The forms of the axis dialog "SET_SCALE" and its sub-dialogs "SetScaleSub1"
// (tick marks and axis line) and "SetScaleSub2" (tick labels).
#pragma once

namespace vexo {

// Registers the three forms with the dialog-form registry; again replaces them.
void RegisterAxisDialogForms();

}  // namespace vexo
