// The recovery question at start.
#include "dialogs/recovery_dialog.h"

#include "platform/services.h"

namespace vexo {

RecoveryChoice RecoveryChoiceOf(const RecoveryDialog& dialog, DialogEnding ending) {
    // Only a button says what to do; anything else keeps the copies.
    return ending == DialogEnding::Ok ? dialog.choice : RecoveryChoice::Later;
}

RecoveryChoice AskAboutRecoveryCopies(Services& services, std::vector<std::string> copies) {
    RecoveryDialog dialog;
    dialog.copies = std::move(copies);
    return RecoveryChoiceOf(dialog, services.RunDialog(dialog));
}

}  // namespace vexo
