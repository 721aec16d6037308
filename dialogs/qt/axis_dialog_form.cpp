// The form of "SET_SCALE", bound to AxisDialog: range, step, scale type, the
// flags, the sub-dialog and font buttons and the next-axis button.
#include "dialogs/qt/axis_dialog_form.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "dialogs/axis_dialog.h"
#include "dialogs/qt/axis_tick_forms.h"
#include "dialogs/qt/bound_form.h"
#include "dialogs/qt/colour_swatch.h"
#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/model_form.h"

namespace vexo {
namespace {

// An edit with its label (whose mnemonic goes to the edit) in `fields`.
void AddLabelledEdit(ModelForm& form, QFormLayout& fields, int control, const char* text) {
    QLineEdit* edit = form.AddEdit(control);
    QLabel* label = form.AddLabel(0, text);
    label->setBuddy(edit);
    fields.addRow(label, edit);
}

QGroupBox* ScaleTypeGroup(ModelForm& form) {
    auto* group = new QGroupBox(&form);
    auto* column = new QVBoxLayout(group);
    const std::pair<int, const char*> radios[] = {{kAxisLinear, "Linear"},
                                                  {kAxisLog, "Log10(指数)"},
                                                  {kAxisInverse, "Inverse(逆数表示)"},
                                                  {kAxisLogPlain, "Log10(通常)"},
                                                  {kAxisInversePlain, "Inverse(通常)"}};
    for (auto [control, text] : radios) column->addWidget(form.AddRadio(control, text));
    return group;
}

void LayOutAxis(ModelForm& form) {
    auto* grid = new QGridLayout(&form);
    auto* fields = new QFormLayout;
    AddLabelledEdit(form, *fields, kAxisFrom, "&From:");
    AddLabelledEdit(form, *fields, kAxisTo, "&To:");
    AddLabelledEdit(form, *fields, kAxisIncrement, "&Increment:");
    AddLabelledEdit(form, *fields, kAxisDivision, "&Division:");
    grid->addLayout(fields, 0, 0);
    grid->addWidget(ScaleTypeGroup(form), 0, 1);

    auto* checks = new QVBoxLayout;
    checks->addWidget(form.AddCheck(kAxisAutoStep, "&Auto step"));
    checks->addWidget(form.AddCheck(kAxisDraw, "Draw"));
    // The model gives the same-as text of the axis shown.
    checks->addWidget(form.AddCheck(kAxisSameAs, ""));
    checks->addWidget(form.AddCheck(kAxisLink, "他のグラフとリンク"));
    grid->addLayout(checks, 1, 0);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(form.AddButton(kAxisTickMarks, "目盛線の設定"));
    buttons->addWidget(form.AddButton(kAxisTickLabels, "目盛数字の設定"));
    buttons->addWidget(form.AddButton(kAxisFont, "フォントの設定(&N)"));
    grid->addLayout(buttons, 1, 1);

    auto* endings = new QHBoxLayout;
    // Labelled by the model with the axis that follows.
    endings->addWidget(form.AddButton(kAxisNext, ""));
    endings->addLayout(form.AddOkCancel());
    grid->addLayout(endings, 2, 0, 1, 2);
}

// The caption and the label colour, again after the next-axis button (the next
// axis brings its own) and the font chooser (a new colour).
void ShowAxisAfterChanges(ModelForm& form, AxisDialog& model) {
    AxisDialog* axis = &model;
    auto* font = FindControl<QPushButton>(form, kAxisFont);
    ShowColourSwatch(*font, axis->labelColor);
    const auto show = [&form, font, axis] {
        form.setWindowTitle(ShownCp932Text(axis->caption));
        ShowColourSwatch(*font, axis->labelColor);
    };
    QObject::connect(FindControl<QPushButton>(form, kAxisNext), &QPushButton::clicked, &form, show);
    QObject::connect(font, &QPushButton::clicked, &form, show);
}

DialogEnding RunAxisForm(QWidget* parent, DialogModel& model) {
    return RunBoundForm<AxisDialog>(
        parent, model, [](ModelForm& form, AxisDialog&) { LayOutAxis(form); },
        ShowAxisAfterChanges);
}

}  // namespace

void RegisterAxisDialogForms() {
    RegisterDialogForm("SET_SCALE", RunAxisForm);
    RegisterAxisTickForms();
}

}  // namespace vexo
