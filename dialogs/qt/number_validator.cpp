// Number field validation at typing and at OK.
#include "dialogs/qt/number_validator.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <vector>

#include "dialogs/qt/model_form.h"
#include "platform/services.h"

namespace vexo {
namespace {

// Number fields are held to their range twice: while typing, by a QValidator that turns the
// verdict of CheckNumberText into Qt's states, and when the form ends storing, by one check over
// its fields. CheckNumberAtOk sets up both; the first call for a form creates the checker as its
// child and later calls add to it. The check stops at the first enabled field that fails, shows
// its range and keeps the form open. The edits are not owned and must live as long as that check
// can run.
struct CheckedField {
    QLineEdit* edit;
    NumberField field;
};

// The number fields of one form, checked in the order they were added.
class NumberFieldChecks final : public QObject {
  public:
    static constexpr const char* kName = "vexoNumberFieldChecks";
    explicit NumberFieldChecks(ModelForm& form) : QObject(&form), form_(form) {
        setObjectName(kName);
        // A form holds a single storing check, so setting another one later would replace this
        // range test.
        form.SetStoringCheck([this] { return AllInRange(); });
    }
    void Add(QLineEdit& edit, NumberField field) { fields_.push_back({&edit, std::move(field)}); }

  private:
    bool AllInRange() {
        for (const CheckedField& f : fields_) {
            // A disabled field is skipped, as the user could not correct it and the form could
            // never be stored.
            if (!f.edit->isEnabled()) continue;
            const std::string text = f.edit->text().toStdString();
            // Intermediate text, which typing allows, is refused here.
            if (CheckNumberText(text, f.field.range) == NumberState::Acceptable) continue;
            ShowRangeMessage(form_, NumberRangeMessage(f.field));
            f.edit->setFocus();
            f.edit->selectAll();
            return false;
        }
        return true;
    }

    ModelForm& form_;
    std::vector<CheckedField> fields_;
};

}  // namespace

NumberValidator::NumberValidator(QObject* parent, const NumberRange& range)
    : QValidator(parent), range_(range) {}

QValidator::State NumberValidator::validate(QString& input, int&) const {
    switch (CheckNumberText(input.toStdString(), range_)) {
        case NumberState::Acceptable:
            return Acceptable;
        case NumberState::Intermediate:
            return Intermediate;
        case NumberState::Invalid:
            break;
    }
    return Invalid;
}

void ShowRangeMessage(QWidget& form, const std::string& text) {
    if (Services* services = DialogFormServices()) {
        services->ShowMessage(
            {"エラー", text, MessageIcon::Warning, MessageButtons::Ok, MessageResult::Ok, false});
        return;
    }
    auto* box =
        new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("dialogs", "エラー"),
                        Utf8Text(text), QMessageBox::Ok, &form);
    // open returns at once, so the box has to live on the heap and delete itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void CheckNumberAtOk(ModelForm& form, QLineEdit& edit, NumberField field) {
    // A line edit does not own its validator; making it the parent frees the two together.
    edit.setValidator(new NumberValidator(&edit, field.range));
    // Found by its name: the class has no meta-object of its own to cast by.
    auto* checks = static_cast<NumberFieldChecks*>(
        form.findChild<QObject*>(NumberFieldChecks::kName, Qt::FindDirectChildrenOnly));
    if (checks == nullptr) checks = new NumberFieldChecks(form);
    checks->Add(edit, std::move(field));
}

}  // namespace vexo
