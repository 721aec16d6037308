// The forms of the data-entry dialog "UPDATEDIALOG" ("読み取り情報") and its
// reading details "UPDATEDIALOG2" ("高度な設定").
#pragma once

namespace vexo {

// Registers both forms with the dialog-form registry; again replaces them.
void RegisterEntryDialogForms();

}  // namespace vexo
