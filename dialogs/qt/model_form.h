// The frame every dialog form is built in: a modal dialog with the system's three
// endings (OK, the close box, Cancel), and controls named after their control
// numbers ("ctl_731") so that the binding and its tests find them.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/dialog_model.h"
#include "platform/translation.h"

namespace vexo {

class Services;

// The object name of control `control`: "ctl_" and its number.
QString ControlName(int control);
// The control numbered `control` inside `form`, or nullptr.
template <typename Widget>
Widget* FindControl(QWidget& form, int control) {
    return form.findChild<Widget*>(ControlName(control));
}

// UTF-8 texts at the widget edge.
inline QString Utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string Utf8Of(const QString& text) {
    return text.toStdString();
}
// A text of the program (a caption, a label, a button) as the user reads it:
// its translation in the interface's language.
inline QString ShownText(std::string_view text) {
    return QString::fromStdString(Tr("dialogs", text));
}

// The control numbers of the buttons that end a dialog.
inline constexpr int kOkButton = 1;
inline constexpr int kCancelButton = 2;
// The property that marks a button ending the form (no model action of its own).
inline constexpr const char* kEndsDialogProperty = "vexoEndsDialog";

class ModelForm : public QDialog {
    Q_OBJECT
  public:
    // `caption` UTF-8.
    ModelForm(QWidget* parent, std::string_view caption);

    // Shows the form modally and returns how it ended: OK (or any button that
    // ends with 1), the close box, or Cancel (also Escape).
    DialogEnding Run();
    // Ends the form with `ending`, unless the check set for the endings that
    // store (OK and the close box) refuses: the form then stays open.
    void End(DialogEnding ending);
    // The check run before the form ends storing; false keeps it open (the
    // check has told the user why).
    void SetStoringCheck(std::function<bool()> check) { storingCheck_ = std::move(check); }

    // New controls, named after `control`; texts UTF-8.
    QLineEdit* AddEdit(int control, int maxLength = 0);
    QLabel* AddLabel(int control, std::string_view text);
    QCheckBox* AddCheck(int control, std::string_view text);
    QRadioButton* AddRadio(int control, std::string_view text);
    // A label (control 0) whose mnemonic goes to `buddy`.
    QLabel* AddBuddyLabel(std::string_view text, QWidget* buddy);
    // A group box titled `title` holding a radio button for each (control, text),
    // side by side.
    QGroupBox* AddRadioGroup(std::string_view title,
                             std::initializer_list<std::pair<int, std::string_view>> radios);
    QComboBox* AddCombo(int control);
    QPushButton* AddButton(int control, std::string_view text);
    // A button that ends the form with `ending`.
    QPushButton* AddEndButton(int control, std::string_view text, DialogEnding ending);
    // A row of the OK button (control `okControl`) and the Cancel button (2).
    QHBoxLayout* AddOkCancel(std::string_view okText = "OK", std::string_view cancelText = "Cancel",
                             int okControl = kOkButton);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    DialogEnding ending_ = DialogEnding::Cancel;
    std::function<bool()> storingCheck_;
};

// The colour chooser behind the forms' colour buttons: the services of the
// shell, set at start-up (the chooser of every other command too). Without
// services the colour buttons are disabled.
void SetDialogFormServices(Services* services);
Services* DialogFormServices();

}  // namespace vexo
