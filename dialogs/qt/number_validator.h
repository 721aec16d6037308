// The Qt side of the number fields: a validator that refuses what no typing
// makes a number of the field's range, and the check at OK that names the
// first field out of its range and keeps the form open.
#pragma once

#include <QValidator>
#include <functional>
#include <string>

#include "platform/dialog_numbers.h"

class QLineEdit;
class QWidget;

namespace vexo {

class ModelForm;

class NumberValidator final : public QValidator {
  public:
    NumberValidator(QObject* parent, const NumberRange& range);
    State validate(QString& input, int& position) const override;

  private:
    NumberRange range_;
};

// Tells the user `text` (UTF-8) with the caption "エラー": through the shell's
// services when they are set, else in a box over `form` that does not wait.
void ShowRangeMessage(QWidget& form, const std::string& text);

// Gives `edit` the validator of `field` and adds it to the fields `form`
// checks before it ends storing: while its text is not a number of the range,
// OK and the close box show the message naming the field and its range, give
// the edit the focus and keep the form open.
void CheckNumberAtOk(ModelForm& form, QLineEdit& edit, NumberField field);

}  // namespace vexo
