// The dialog form frame: endings and named controls.
#include "dialogs/qt/model_form.h"

#include <QCloseEvent>

namespace vexo {
namespace {

// Runs modal dialogs whose outcome is a DialogEnding held in ending_: a button, Escape or the
// close box records its ending and finishes the QDialog, and Run then returns it. Endings that
// store first pass the storing check, which can keep the form open. The Add functions create
// widgets owned by the form and named by control number, which is how FindControl reaches them.
Services* formServices = nullptr;

}  // namespace

QString ControlName(int control) {
    return QStringLiteral("ctl_%1").arg(control);
}

ModelForm::ModelForm(QWidget* parent, std::string_view caption) : QDialog(parent) {
    setWindowTitle(ShownText(caption));
    setModal(true);
}

DialogEnding ModelForm::Run() {
    // Reset so that a second run cannot return the ending of the first.
    ending_ = DialogEnding::Cancel;
    exec();
    return ending_;
}

void ModelForm::End(DialogEnding ending) {
    // The check runs before anything is recorded, so a refusal leaves the form as it was.
    if (DialogStores(ending) && storingCheck_ && !storingCheck_()) return;
    ending_ = ending;
    // Qt's result has just two values here, with Close and Cancel both rejected; callers tell them
    // apart by ending_.
    done(ending == DialogEnding::Ok ? QDialog::Accepted : QDialog::Rejected);
}

void ModelForm::closeEvent(QCloseEvent* event) {
    // The close box stores like OK but reports 0.
    if (storingCheck_ && !storingCheck_()) {
        // An event left accepted would let Qt close the window despite the refusal.
        event->ignore();
        return;
    }
    ending_ = DialogEnding::Close;
    // Calls done directly, since reject would go through End and turn the ending into Cancel.
    done(QDialog::Rejected);
    event->accept();
}

// Escape arrives here from QDialog; going through End records it as Cancel.
void ModelForm::reject() {
    End(DialogEnding::Cancel);
}

QLineEdit* ModelForm::AddEdit(int control, int maxLength) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(ControlName(control));
    // Zero leaves Qt's own limit in place.
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

QLabel* ModelForm::AddLabel(int control, std::string_view text) {
    auto* label = new QLabel(ShownText(text), this);
    // Control 0 marks a label without a number; naming those too would give several widgets the
    // same name.
    if (control != 0) label->setObjectName(ControlName(control));
    return label;
}

QCheckBox* ModelForm::AddCheck(int control, std::string_view text) {
    auto* check = new QCheckBox(ShownText(text), this);
    check->setObjectName(ControlName(control));
    return check;
}

QRadioButton* ModelForm::AddRadio(int control, std::string_view text) {
    auto* radio = new QRadioButton(ShownText(text), this);
    radio->setObjectName(ControlName(control));
    return radio;
}

QLabel* ModelForm::AddBuddyLabel(std::string_view text, QWidget* buddy) {
    QLabel* label = AddLabel(0, text);
    label->setBuddy(buddy);
    return label;
}

QGroupBox* ModelForm::AddRadioGroup(
    std::string_view title, std::initializer_list<std::pair<int, std::string_view>> radios) {
    auto* group = new QGroupBox(ShownText(title), this);
    auto* row = new QHBoxLayout(group);
    for (auto [control, text] : radios) row->addWidget(AddRadio(control, text));
    return group;
}

QComboBox* ModelForm::AddCombo(int control) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(ControlName(control));
    return combo;
}

QPushButton* ModelForm::AddButton(int control, std::string_view text) {
    auto* button = new QPushButton(ShownText(text), this);
    button->setObjectName(ControlName(control));
    // Buttons in a QDialog are auto-default, so one with the focus would take Enter from the OK
    // button.
    button->setAutoDefault(false);
    return button;
}

QPushButton* ModelForm::AddEndButton(int control, std::string_view text, DialogEnding ending) {
    QPushButton* button = AddButton(control, text);
    if (ending == DialogEnding::Ok) button->setDefault(true);
    button->setProperty(kEndsDialogProperty, true);
    connect(button, &QPushButton::clicked, this, [this, ending] { End(ending); });
    return button;
}

QHBoxLayout* ModelForm::AddOkCancel(std::string_view okText, std::string_view cancelText,
                                    int okControl) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(AddEndButton(okControl, okText, DialogEnding::Ok));
    row->addWidget(AddEndButton(kCancelButton, cancelText, DialogEnding::Cancel));
    return row;
}

void SetDialogFormServices(Services* services) {
    // Kept as a bare pointer: the services must outlive every form that uses them, or be reset to
    // null first.
    formServices = services;
}

Services* DialogFormServices() {
    return formServices;
}

}  // namespace vexo
