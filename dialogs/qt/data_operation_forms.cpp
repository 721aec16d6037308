// The value-reading and mask forms, bound to their models by control number.
#include "dialogs/qt/data_operation_forms.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "dialogs/mask_dialog.h"
#include "dialogs/qt/bound_form.h"
#include "dialogs/qt/dialog_forms.h"
#include "dialogs/read_data_dialog.h"

namespace vexo {
namespace {

// "No.", "X値:", "Y値:" with their values, the four steps, "&Mark" and
// "&Average" with the mean, then OK and Cancel. The form stays beside the
// graph so that the cross-hair can be seen.
void LayOutReadData(ModelForm& form, ReadDataDialog&) {
    auto* column = new QVBoxLayout(&form);
    auto* values = new QGridLayout;
    const std::pair<int, const char*> fields[] = {{ReadDataDialog::kNumberField, "No."},
                                                  {ReadDataDialog::kXField, "X値:"},
                                                  {ReadDataDialog::kYField, "Y値:"}};
    int row = 0;
    for (auto [control, text] : fields) {
        values->addWidget(form.AddLabel(0, text), row, 0);
        QLabel* value = form.AddLabel(control, "");
        value->setMinimumWidth(140);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        values->addWidget(value, row++, 1);
    }
    column->addLayout(values);
    auto* steps = new QHBoxLayout;
    const std::pair<int, const char*> buttons[] = {{ReadDataDialog::kBackTen, "<<"},
                                                   {ReadDataDialog::kBackOne, "<"},
                                                   {ReadDataDialog::kNextOne, ">"},
                                                   {ReadDataDialog::kNextTen, ">>"}};
    for (auto [control, text] : buttons) steps->addWidget(form.AddButton(control, text));
    column->addLayout(steps);
    auto* average = new QHBoxLayout;
    average->addWidget(form.AddButton(ReadDataDialog::kMark, "&Mark"));
    average->addWidget(form.AddButton(ReadDataDialog::kAverage, "&Average"));
    QLabel* mean = form.AddLabel(ReadDataDialog::kAverageField, "");
    mean->setMinimumWidth(120);
    mean->setTextInteractionFlags(Qt::TextSelectableByMouse);
    average->addWidget(mean);
    column->addLayout(average);
    column->addLayout(form.AddOkCancel());
    if (QWidget* parent = form.parentWidget()) {
        const QPoint corner = parent->mapToGlobal(parent->rect().topRight());
        form.move(corner.x() - form.sizeHint().width() - 16, corner.y() + 16);
    }
}

// The heading, the list 561 in a fixed-pitch font (the lines are columns of
// "%10g"), "削除(&D)", "新規(&N)" (which ends the form) and "&Cancel".
void LayOutMasks(ModelForm& form, MaskDialog&) {
    auto* column = new QVBoxLayout(&form);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QLabel* heading = form.AddLabel(0, MaskListHeading());
    heading->setFont(fixed);
    column->addWidget(heading);
    auto* list = new QListWidget(&form);
    list->setObjectName(ControlName(MaskDialog::kList));
    list->setFont(fixed);
    list->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(52, QChar('0'))));
    column->addWidget(list);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(form.AddButton(MaskDialog::kDelete, "削除(&D)"));
    buttons->addWidget(form.AddButton(MaskDialog::kNew, "新規(&N)"));
    buttons->addWidget(form.AddEndButton(kCancelButton, "&Cancel", DialogEnding::Cancel));
    column->addLayout(buttons);
}

// After the binding's own handler has run the model's Press, "新規(&N)" ends the form.
void EndOnNew(ModelForm& form, MaskDialog& model) {
    if (auto* add = FindControl<QPushButton>(form, MaskDialog::kNew)) {
        QObject::connect(add, &QPushButton::clicked, &form, [&form, &model] {
            if (model.newPressed) form.End(DialogEnding::Cancel);
        });
    }
}

}  // namespace

void RegisterDataOperationForms() {
    RegisterDialogForm("READ_DATA", [](QWidget* parent, DialogModel& model) {
        return RunBoundForm<ReadDataDialog>(parent, model, LayOutReadData);
    });
    RegisterDialogForm("MASKDIALOG", [](QWidget* parent, DialogModel& model) {
        return RunBoundForm<MaskDialog>(parent, model, LayOutMasks, EndOnNew);
    });
}

}  // namespace vexo
