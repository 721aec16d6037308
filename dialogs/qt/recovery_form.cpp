// The recovery question's form.
#include "dialogs/qt/recovery_form.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/model_form.h"
#include "dialogs/recovery_dialog.h"

namespace vexo {
namespace {

// Builds the recovery question from its model, runs it and leaves the answer in the model. The
// restore and discard buttons write their choice there before ending the form with Ok. The later
// button only ends it with Cancel, which RecoveryChoiceOf turns into Later whatever the field
// holds. The form is registered under the name that the model's TemplateName returns.
DialogEnding RunRecoveryForm(QWidget* parent, DialogModel& dialogModel) {
    auto* model = dynamic_cast<RecoveryDialog*>(&dialogModel);
    // A model of another type ends as Failed before a form exists, so no choice is written.
    if (model == nullptr) return DialogEnding::Failed;
    ModelForm form(parent, model->caption);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(new QLabel(ShownText(model->prompt), &form));
    auto* list = new QListWidget(&form);
    list->setObjectName(ControlName(kRecoveryList));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    for (const std::string& line : model->copies) list->addItem(Utf8Text(line));
    list->setMinimumWidth(520);
    layout->addWidget(list);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto choose = [&form, model](int control, std::string_view text, RecoveryChoice choice) {
        QPushButton* button = form.AddButton(control, text);
        // `choice` is captured by value because the parameters of `choose` are gone when the click
        // comes; `form` can be a reference since it outlives Run.
        QObject::connect(button, &QPushButton::clicked, &form, [&form, model, choice] {
            model->choice = choice;
            form.End(DialogEnding::Ok);
        });
        return button;
    };
    QPushButton* restore = choose(kRecoveryRestore, "復元", RecoveryChoice::Restore);
    restore->setDefault(true);
    buttons->addWidget(restore);
    buttons->addWidget(choose(kRecoveryDiscard, "破棄", RecoveryChoice::Discard));
    buttons->addWidget(form.AddEndButton(kRecoveryLater, "後で", DialogEnding::Cancel));
    layout->addLayout(buttons);
    return form.Run();
}

}  // namespace

void RegisterRecoveryForm() {
    RegisterDialogForm("RECOVERY", RunRecoveryForm);
}

}  // namespace vexo
