// Binding single controls to plain fields of a model whose texts are UTF-8 (the
// analysis dialogs): each control shows its field when bound and writes it back
// on every change the user makes.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <string>
#include <vector>

namespace vexo {

void BindEdit(QLineEdit& edit, std::string& field);
void BindCheck(QCheckBox& check, bool& field);
// The combo box gets `items` and selects `field`, the selected index.
void BindCombo(QComboBox& combo, const std::vector<std::string>& items, int& field);
// The radio button stands for `value` of the group's `field`.
void BindRadio(QRadioButton& radio, int& field, int value);

}  // namespace vexo
