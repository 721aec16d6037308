// Registers the forms of the axis and data-entry dialogs with the dialog-form
// registry, beside RegisterDialogQtForms.
#pragma once

namespace vexo {

// The forms of "SET_SCALE", "SetScaleSub1", "SetScaleSub2", "UPDATEDIALOG" and
// "UPDATEDIALOG2". Call once after the application object exists; calling
// again replaces the same forms.
void RegisterAxisAndEntryForms();

}  // namespace vexo
