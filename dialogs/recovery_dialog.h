// The question at start "RECOVERY" as a model: the recovery copies that an
// ended run of the program left, one line each, and what to do with them:
// "復元" opens them, "破棄" deletes them, "後で" keeps them for the next start.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog_model.h"

namespace vexo {

class Services;

enum class RecoveryChoice { Restore, Discard, Later };

class RecoveryDialog final : public DialogModel {
  public:
    const char* TemplateName() const override { return "RECOVERY"; }

    // --- Fields ----------------------------------------------------------------
    std::string caption = "復元";
    std::string prompt = "保存されていない変更の復元コピーが残っています。";
    std::vector<std::string> copies;  // UTF-8, one line per copy
    // The button pressed; the close box and Escape leave it "後で".
    RecoveryChoice choice = RecoveryChoice::Later;
};

// What the dialog ended with means: the button's choice after OK, "後で"
// after any other ending.
RecoveryChoice RecoveryChoiceOf(const RecoveryDialog& dialog, DialogEnding ending);

// Shows the question: the choice made, "後で" when the dialog cannot be shown
// or is closed without a choice.
RecoveryChoice AskAboutRecoveryCopies(Services& services, std::vector<std::string> copies);

}  // namespace vexo
