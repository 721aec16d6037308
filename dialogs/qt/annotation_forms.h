// The forms of the annotation dialogs: "SetLegend", "SET_DOT", "SET_ARROW",
// "SET_RECTANGLE", "SET_GRAFILE" and "SET_TRIMING".
#pragma once

namespace vexo {

// Registers the six forms; calling again replaces them.
void RegisterAnnotationDialogForms();

}  // namespace vexo
