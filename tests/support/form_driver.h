// Driving a dialog form in a test: the form runs modally as the shell runs it,
// and the test acts on it once it is shown, as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>
#include <functional>

#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/model_form.h"
#include "platform/scripted_services.h"

namespace vexo::test {

// Makes `act` run on the next form shown; it must end the form. A form that
// `act` leaves open is cancelled, and the test fails.
inline void ActOnNextForm(const std::function<void(QDialog&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "the form is not shown";
            return;
        }
        act(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the form was left open";
            dialog->reject();
        }
    });
}

// Runs the registered form of `model`, as the shell does, with `act` on it.
inline DialogEnding Drive(DialogModel& model, const std::function<void(QDialog&)>& act) {
    const DialogForm* form = FindDialogForm(model.TemplateName());
    if (form == nullptr) {
        ADD_FAILURE() << "no form for " << model.TemplateName();
        return DialogEnding::Failed;
    }
    ActOnNextForm(act);
    return (*form)(nullptr, model);
}

// Scripted services that show the registered forms, as the shell's services do.
class FormServices final : public ScriptedServices {
  public:
    DialogEnding RunDialog(DialogModel& model) override {
        dialogsShown.emplace_back(model.TemplateName());
        const DialogForm* form = FindDialogForm(model.TemplateName());
        return form == nullptr ? DialogEnding::Failed : (*form)(nullptr, model);
    }
};

// The control `control` of the form, failing the test when it is missing.
template <typename Widget>
Widget& Control(QDialog& dialog, int control) {
    Widget* widget = dialog.findChild<Widget*>(ControlName(control));
    if (widget == nullptr) {
        ADD_FAILURE() << "control " << control << " missing";
        static Widget* fallback = new Widget;
        return *fallback;
    }
    return *widget;
}

// Replaces an edit's text as typing does: the new text, then the signal of an
// edit by the user.
// Types `text` over the edit's text as a user would: a text its validator
// refuses is not taken (false), the edit keeps what it had.
inline bool Type(QDialog& dialog, int control, const QString& text) {
    auto& edit = Control<QLineEdit>(dialog, control);
    if (const QValidator* validator = edit.validator()) {
        QString typed = text;
        int position = static_cast<int>(typed.size());
        if (validator->validate(typed, position) == QValidator::Invalid) return false;
    }
    edit.setText(text);
    Q_EMIT edit.textEdited(text);
    return true;
}

inline void Click(QDialog& dialog, int control) {
    Control<QPushButton>(dialog, control).click();
}
inline void Ok(QDialog& dialog) {
    Click(dialog, kOkButton);
}
inline void Cancel(QDialog& dialog) {
    Click(dialog, kCancelButton);
}
inline void CloseBox(QDialog& dialog) {
    dialog.close();
}

inline QString Text(QDialog& dialog, int control) {
    return Control<QLineEdit>(dialog, control).text();
}

// The items of a combo box, in order.
inline QStringList ComboItems(QDialog& dialog, int control) {
    QStringList items;
    auto& combo = Control<QComboBox>(dialog, control);
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    return items;
}

}  // namespace vexo::test
