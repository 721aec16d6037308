// The dialog-form registry, one table for the program.
#include "dialogs/qt/dialog_forms.h"

#include <map>

#include "dialogs/qt/form_help.h"

namespace vexo {
namespace {

// Keeps the forms in one map, created on first use, so registration works at whatever point it is
// called. Lookup takes a string_view without building a string, and the returned pointer stays
// valid as other forms are added.
std::map<std::string, DialogForm, std::less<>>& Forms() {
    static std::map<std::string, DialogForm, std::less<>> forms;
    return forms;
}

}  // namespace

void RegisterDialogForm(std::string templateName, DialogForm form) {
    // The form runs under its template name as its help context (F1).
    DialogForm underContext = [templateName, form = std::move(form)](QWidget* parent,
                                                                     DialogModel& model) {
        FormHelpContext context(templateName);
        return form(parent, model);
    };
    Forms()[std::move(templateName)] = std::move(underContext);
}

std::vector<std::string> RegisteredDialogTemplates() {
    std::vector<std::string> names;
    for (const auto& entry : Forms()) names.push_back(entry.first);
    return names;
}

const DialogForm* FindDialogForm(std::string_view templateName) {
    auto& forms = Forms();
    auto it = forms.find(templateName);
    return it == forms.end() ? nullptr : &it->second;
}

}  // namespace vexo
