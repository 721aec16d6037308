// The forms of the analysis dialogs: "LSQ_DIALOG", "SET_USERFUNCTION",
// "SET_RENZOKU", "InformationDialog", "SET_USERCONSTANT" and "SET_GAUSS".
#pragma once

namespace vexo {

void RegisterAnalysisDialogForms();

}  // namespace vexo
