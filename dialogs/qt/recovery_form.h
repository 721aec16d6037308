// The form of the recovery question "RECOVERY": the copies an ended run left,
// listed, with the buttons "復元", "破棄" and "後で".
#pragma once

namespace vexo {

// Control numbers of the form.
enum RecoveryControl : int {
    kRecoveryRestore = 1,  // "復元", the default button
    kRecoveryLater = 2,    // "後で", also Escape and the close box
    kRecoveryDiscard = 3,  // "破棄"
    kRecoveryList = 901,   // the copies
};

void RegisterRecoveryForm();

}  // namespace vexo
