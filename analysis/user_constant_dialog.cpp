// The user-constant dialog model and its command.
#include "analysis/user_constant_dialog.h"

#include "analysis/dialog_run.h"
#include "analysis/dialog_text.h"

namespace vexo {

// Carries the graph's constants into editable text and back. From formats them, EditUserConstants
// runs the dialog with a callback that calls Store, and Store parses the texts into the graph.
// Number gives the label and permitted range of an edit by its control number.
UserConstantDialog UserConstantDialog::From(const Graph& graph) {
    UserConstantDialog dialog;
    for (std::size_t k = 0; k < kConstantCount; ++k)
        dialog.values[k] = FormatDialogNumber(graph.constants[k]);
    return dialog;
}

void UserConstantDialog::Store(Graph& graph) const {
    for (std::size_t k = 0; k < kConstantCount; ++k)
        graph.constants[k] = ReadDialogNumber(values[k], kNumberLength);
}

void EditUserConstants(Graph& graph, Services& services, const AnalysisCommandHooks& hooks) {
    UserConstantDialog dialog = UserConstantDialog::From(graph);
    if (RunModelDialog(services, dialog, [&] { dialog.Store(graph); }) == DialogEnding::Failed)
        return;
    if (hooks.repaint) hooks.repaint(graph);
}

std::optional<NumberField> UserConstantDialog::Number(int control) {
    const int k = control - kFirstEdit;
    // Control numbers follow the constants: 787 is index 0 and a, 795 is index 8 and i.
    if (k < 0 || k >= kConstantCount) return std::nullopt;
    return NumberField{std::string(1, static_cast<char>('a' + k)),
                       DecimalRange(-kMaxDialogValue, kMaxDialogValue)};
}

}  // namespace vexo
