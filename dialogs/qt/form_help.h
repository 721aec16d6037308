// F1 in a dialog: every registered form runs under its template name as its help
// context, and F1 pressed in that form (whatever Qt widget it is built on) asks
// the help for the context.
#pragma once

#include <string>

namespace vexo {

// While one lives, F1 in the active modal dialog asks the dialog-form services
// (SetDialogFormServices) for the help at `context`. Scopes nest: a dialog
// opening another gives F1 to the inner one until it closes.
class FormHelpContext {
  public:
    explicit FormHelpContext(std::string context);
    ~FormHelpContext();
    FormHelpContext(const FormHelpContext&) = delete;
    FormHelpContext& operator=(const FormHelpContext&) = delete;
};

// The context of the innermost running form, "" when none runs.
std::string CurrentFormHelpContext();

}  // namespace vexo
