// Registration of the axis and data-entry dialog forms.
#include "dialogs/qt/axis_and_entry_forms.h"

#include "dialogs/qt/axis_dialog_form.h"
#include "dialogs/qt/entry_dialog_form.h"

namespace vexo {

void RegisterAxisAndEntryForms() {
    RegisterAxisDialogForms();
    RegisterEntryDialogForms();
}

}  // namespace vexo
