// Registers every dialog form of this target with the dialog-form registry.
#pragma once

namespace vexo {

// The forms of "LISTDIALOG", "LISTDIALOG2", "DIRDIALOG", "MY_INPUTDIALOG",
// "SET_POSITION", "SET_SUBSCRIPT", "SET_PRINTSIZE", "AboutDialog", "LSQ_DIALOG",
// "SET_USERFUNCTION", "SET_RENZOKU", "InformationDialog", "SET_USERCONSTANT",
// "SET_GAUSS", "FONT_MAPPING", the annotation dialogs ("SetLegend", "SET_DOT",
// "SET_ARROW", "SET_RECTANGLE", "SET_GRAFILE", "SET_TRIMING"), "READ_DATA" and
// "MASKDIALOG". Call once after the application object exists;
// calling again replaces the same forms.
void RegisterDialogQtForms();

}  // namespace vexo
