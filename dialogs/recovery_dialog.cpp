// The recovery question at start.
#include "dialogs/recovery_dialog.h"

#include "platform/services.h"

namespace vexo {

RecoveryChoice AskAboutRecoveryCopies(Services& services, std::vector<std::string> copies) {
    RecoveryDialog dialog;
    dialog.copies = std::move(copies);
    // Only a button says what to do; anything else keeps the copies.
    if (services.RunDialog(dialog) != DialogEnding::Ok) return RecoveryChoice::Later;
    return dialog.choice;
}

}  // namespace vexo
