// Control bindings for UTF-8 model fields.
#include "dialogs/qt/field_binding.h"

#include "dialogs/qt/model_form.h"

namespace vexo {

// Each function shows the field in its control first and connects the change signal afterwards.
// The handlers write through a reference, so the field must stay in place for as long as the
// control can signal.
void BindEdit(QLineEdit& edit, std::string& field) {
    edit.setText(Utf8Text(field));
    QObject::connect(&edit, &QLineEdit::textChanged, &edit,
                     [&field](const QString& text) { field = Utf8Of(text); });
}

void BindCheck(QCheckBox& check, bool& field) {
    check.setChecked(field);
    QObject::connect(&check, &QCheckBox::toggled, &check, [&field](bool on) { field = on; });
}

void BindCombo(QComboBox& combo, const std::vector<std::string>& items, int& field) {
    combo.clear();
    for (const std::string& item : items) combo.addItem(ShownText(item));
    combo.setCurrentIndex(field);
    // Connected last because the first addItem moves the index from -1 to 0, which would overwrite
    // a field of 2.
    QObject::connect(&combo, &QComboBox::currentIndexChanged, &combo,
                     [&field](int index) { field = index; });
}

void BindRadio(QRadioButton& radio, int& field, int value) {
    radio.setChecked(field == value);
    QObject::connect(&radio, &QRadioButton::toggled, &radio, [&field, value](bool on) {
        // The button going off writes nothing; the one going on stores its own value.
        if (on) field = value;
    });
}

}  // namespace vexo
