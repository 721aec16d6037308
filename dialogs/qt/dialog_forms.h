// The registry of dialog forms: the Qt view of each dialog model, found by the
// model's template name ("SET_SCALE", "LSQ_DIALOG", …) when a command runs it.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_model.h"

namespace vexo {

// Shows the form for `model`, modal over `parent`, binds its controls to the
// model's fields and returns how the user ended it.
using DialogForm = std::function<DialogEnding(QWidget* parent, DialogModel& model)>;

// Registers the form of a template; a second registration replaces the first.
// The form runs with the template name as the help context of its F1.
void RegisterDialogForm(std::string templateName, DialogForm form);

// The form of a template (names compared exactly), or nullptr when none is registered.
const DialogForm* FindDialogForm(std::string_view templateName);

// The template names that have a form, in order.
std::vector<std::string> RegisteredDialogTemplates();

}  // namespace vexo
