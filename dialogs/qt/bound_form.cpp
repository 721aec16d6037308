// The control binding of BoundDialog models.
#include "dialogs/qt/bound_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include "dialogs/qt/model_form.h"
#include "dialogs/qt/number_validator.h"
#include "platform/encoding.h"
#include "platform/services.h"

namespace vexo {

// Keeps the widgets of a form and a BoundDialog model in step, with the control number in each
// widget's object name as the only link. The constructor collects the numbered widgets, connects
// their signals and fills them from the model, so the layout must be complete before it runs. User
// input goes from a widget into the model's field and, for edits, radio buttons, push buttons and
// list actions, on to the model's Press, after which Refresh copies the model back to the widgets.
// The flag filling_ is set during that copy so that the signals it causes are not taken for user
// input.
QString Cp932Text(std::string_view cp932) {
    return Utf8Text(Cp932ToUtf8(cp932));
}

// Meant for captions, labels and choice items. Edit texts and list lines use Cp932Text, as a
// translated edit text would be stored in the model at the next keystroke.
QString ShownCp932Text(std::string_view cp932) {
    return ShownText(Cp932ToUtf8(cp932));
}

std::optional<std::string> Cp932Of(const QString& text) {
    return Utf8ToCp932(text.toStdString());
}

// "ctl_561" gives 561; a name without the prefix, or with something other than an int after it,
// gives 0, which the constructor takes as not bound.
int ControlNumber(const QWidget& widget) {
    const QString name = widget.objectName();
    if (!name.startsWith(QStringLiteral("ctl_"))) return 0;
    bool ok = false;
    const int control = name.mid(4).toInt(&ok);
    return ok ? control : 0;
}

namespace {

constexpr int kUnlimitedEdit = 32767;  // QLineEdit's own default

// Enter in a list box runs the list's action instead of pressing OK.
class ListEnterFilter final : public QObject {
  public:
    ListEnterFilter(QObject* parent, BoundForm& binding, int control)
        : QObject(parent), binding_(binding), control_(control) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        auto* list = static_cast<QListWidget*>(watched);
        // With no row selected there is nothing to act on, so the key takes its normal way.
        if (list->currentRow() < 0) return false;
        binding_.Press(control_);
        // The key is consumed even if the model has no action for the list, so Enter on a selected
        // row does not go on to the dialog's default button.
        return true;
    }

  private:
    BoundForm& binding_;
    int control_;
};

}  // namespace

BoundForm::BoundForm(ModelForm& form, BoundDialog& model)
    : QObject(&form), form_(form), model_(model) {
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const int control = ControlNumber(*widget);
        if (control != 0) BindControl(widget, control);
    }
    Refresh();
    form.SetStoringCheck([this] { return NumbersInRange(); });
}

bool BoundForm::NumbersInRange() {
    for (auto [widget, control] : controls_) {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        // A disabled edit cannot be corrected by the user, so its content must not block the form.
        if (edit == nullptr || !edit->isEnabled()) continue;
        if (std::optional<std::string> message = model_.NumberError(control)) {
            ShowRangeMessage(form_, *message);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    return true;
}

void BoundForm::BindControl(QWidget* widget, int control) {
    // Recorded even when the model has no field for it, because Refresh still sets its enabled
    // state.
    controls_.emplace_back(widget, control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (std::optional<NumberField> number = model_.Number(control))
            edit->setValidator(new NumberValidator(edit, number->range));
        // The model's byte limit decides, and says when it cuts; the edit's own
        // limit in characters would cut a paste silently.
        if (model_.TextLimit(control) > 0) edit->setMaxLength(kUnlimitedEdit);
        // textEdited comes from user edits only, not from setText, so this handler needs no test
        // of filling_.
        connect(edit, &QLineEdit::textEdited, this,
                [this, control, edit](const QString& text) { TextEdited(control, edit, text); });
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        connect(check, &QCheckBox::toggled, this, [this, control](bool on) {
            if (bool* field = model_.Check(control); field && !filling_) *field = on;
        });
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        // Choosing a radio button also switches another one off, which signals too; only the one
        // switched on counts. Its value is stored before Press, so that the action and the Refresh
        // after it see the new choice.
        connect(radio, &QRadioButton::toggled, this, [this, control](bool on) {
            if (!on || filling_) return;
            if (auto binding = model_.Radio(control)) *binding->field = binding->value;
            Press(control);
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Refilling the combo in Refresh changes its index as well; without the filling_ test that
        // would overwrite the model's choice before Refresh reads it.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, control](int index) {
            if (int* field = model_.Choice(control); field && !filling_) *field = index;
        });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        connect(list, &QListWidget::currentRowChanged, this, [this, control](int row) {
            if (int* field = model_.Choice(control); field && !filling_) *field = row;
        });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, control](QListWidgetItem*) { Press(control); });
        list->installEventFilter(new ListEnterFilter(list, *this, control));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // Buttons marked as ending the dialog are left to the form and do not reach the model's
        // Press.
        if (!button->property(kEndsDialogProperty).toBool())
            connect(button, &QPushButton::clicked, this, [this, control] { Press(control); });
    }
}

void BoundForm::TextEdited(int control, QWidget* edit, const QString& text) {
    std::optional<std::string> bytes = Cp932Of(text);
    // Text that code page 932 cannot hold is not passed to the model; the default entry stands for
    // a refusal.
    const BoundDialog::TextEntry entry =
        bytes ? model_.EnterText(control, *bytes) : BoundDialog::TextEntry{};
    if (!entry.taken) {
        // A character the records cannot hold is refused.
        Refresh();
        return;
    }
    if (entry.cut) {
        // Too long for the field: what fits was taken; the user is told so.
        Refresh();
        const std::string* kept = model_.Text(control);
        auto* line = static_cast<QLineEdit*>(edit);
        // Refresh has replaced the text and moved the cursor, so it is put back behind the
        // inserted part. The model counts bytes and the edit counts characters: 4 bytes holding
        // two double-byte characters give position 2.
        line->setCursorPosition(
            static_cast<int>(Cp932Text(std::string_view(*kept).substr(0, entry.inserted)).size()));
        if (Services* services = DialogFormServices())
            services->SetStatusText(1, TextCutNote(model_.TextLimit(control)));
    }
    // The edit being typed in is left out, so that its text and cursor are not disturbed under the
    // user's hands.
    if (model_.Press(control)) Refresh(edit);
}

bool BoundForm::Press(int control) {
    if (!model_.Press(control)) return false;
    Refresh();
    return true;
}

void BoundForm::Refresh(QWidget* except) {
    filling_ = true;
    for (auto [widget, control] : controls_) {
        // Comes before the test of `except`, so the edit left out still gets its enabled state.
        widget->setEnabled(model_.Enabled(control));
        if (widget == except) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (const std::string* text = model_.Text(control)) {
                const QString shown = Cp932Text(*text);
                // An equal text is not set again, because setText would move the cursor to the end
                // and drop the undo history.
                if (edit->text() != shown) edit->setText(shown);
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (const std::string* text = model_.Label(control))
                label->setText(ShownCp932Text(*text));
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            if (const bool* on = model_.Check(control)) check->setChecked(*on);
            if (const std::string* text = model_.Label(control))
                check->setText(ShownCp932Text(*text));
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            if (auto binding = model_.Radio(control))
                radio->setChecked(*binding->field == binding->value);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            const std::vector<std::string> items = model_.ChoiceItems(control);
            // A combo laid out without items is filled on the first pass; later passes with the
            // same number of items keep the entries.
            if (!items.empty() && combo->count() != static_cast<int>(items.size())) {
                combo->clear();
                for (const std::string& item : items) combo->addItem(ShownCp932Text(item));
            }
            // Must follow the refill, which resets the current index.
            if (const int* index = model_.Choice(control)) combo->setCurrentIndex(*index);
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            if (const std::vector<std::string>* lines = model_.Lines(control)) {
                list->clear();
                for (const std::string& line : *lines) list->addItem(Cp932Text(line));
            }
            // Clearing the list dropped the selection, so the row is set again from the model.
            if (const int* row = model_.Choice(control)) list->setCurrentRow(*row);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (const std::string* text = model_.Label(control))
                button->setText(ShownCp932Text(*text));
        }
    }
    // While the flag is set no handler calls Press, so Refresh is not entered again from its own
    // signals and a plain bool is enough.
    filling_ = false;
}

}  // namespace vexo
