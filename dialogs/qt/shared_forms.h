// The forms of the shared dialogs: "DIRDIALOG", "MY_INPUTDIALOG", "SET_POSITION",
// "SET_SUBSCRIPT", "SET_PRINTSIZE" and "AboutDialog".
#pragma once

namespace vexo {

// Registers the six forms.
void RegisterSharedDialogForms();

}  // namespace vexo
