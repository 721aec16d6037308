// The forms of the data operations' dialogs: "READ_DATA" (reading values with
// the cross-hair) and "MASKDIALOG" (the list of data masks).
#pragma once

namespace vexo {

void RegisterDataOperationForms();

}  // namespace vexo
