// The forms of the axis dialog's sub-dialogs: "SetScaleSub1" ("目盛線の設定",
// tick marks and the axis line) and "SetScaleSub2" ("目盛数字の設定", tick labels).
#pragma once

namespace vexo {

// Registers both forms with the dialog-form registry; again replaces them.
void RegisterAxisTickForms();

}  // namespace vexo
