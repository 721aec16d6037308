// The forms of "SetScaleSub1" and "SetScaleSub2", bound to TickMarksDialog and
// TickLabelsDialog.
#include "dialogs/qt/axis_tick_forms.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "dialogs/axis_tick_dialogs.h"
#include "dialogs/qt/bound_form.h"
#include "dialogs/qt/colour_swatch.h"
#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/model_form.h"

namespace vexo {
namespace {

// The controls of one tick style ("主目盛の付け方" or "副目盛").
struct TickControls {
    // Filled by position in LayOutTickMarks, and since these are plain ints a changed order would
    // still compile but give controls the wrong numbers.
    int inside, outside, colour, width, lineType, pitch, length;
    // Differs between the groups: the major button carries the mnemonic C, the minor one has none,
    // so the two do not compete for the same key.
    const char* colourText;
};

QGroupBox* TickGroup(ModelForm& form, const char* title, const TickControls& c) {
    // The layout makes the controls children of this group, not of the form itself; BoundForm
    // still finds them because findChildren searches all levels.
    auto* group = new QGroupBox(ShownText(title), &form);
    auto* grid = new QGridLayout(group);
    grid->addWidget(form.AddCheck(c.inside, "in"), 0, 0);
    grid->addWidget(form.AddCheck(c.outside, "out"), 0, 1);
    grid->addWidget(form.AddButton(c.colour, c.colourText), 1, 0, 1, 2);
    const std::pair<int, const char*> edits[] = {
        {c.width, "線幅"}, {c.pitch, "ﾋﾟｯﾁ"}, {c.length, "長さ"}};
    // Rows 0 and 1 hold the checks and the colour button, so the three edits take rows 2 to 4 and
    // the line type lands in row 5.
    int row = 2;
    for (auto [control, text] : edits) {
        QLineEdit* edit = form.AddEdit(control);
        grid->addWidget(form.AddBuddyLabel(text, edit), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    // Left without items here; BoundForm::Refresh fills it from the model's ChoiceItems.
    QComboBox* lineType = form.AddCombo(c.lineType);
    grid->addWidget(form.AddBuddyLabel("線種", lineType), row, 0);
    grid->addWidget(lineType, row, 1);
    return group;
}

QGroupBox* AxisLineGroup(ModelForm& form) {
    auto* group = new QGroupBox(&form);
    auto* grid = new QGridLayout(group);
    grid->addWidget(form.AddCheck(kLineLimited, "軸基線の限定描画"), 0, 0, 1, 4);
    QLineEdit* start = form.AddEdit(kRangeStart);
    grid->addWidget(form.AddBuddyLabel("描画範囲(%)", start), 1, 0);
    grid->addWidget(start, 1, 1);
    // Control 0 keeps this label out of the binding, because BoundForm skips widgets whose
    // ControlNumber is 0.
    grid->addWidget(form.AddLabel(0, "～"), 1, 2);
    // The end of the range has no label of its own; the one in column 0 belongs to the start edit.
    grid->addWidget(form.AddEdit(kRangeEnd), 1, 3);
    QComboBox* crossing = form.AddCombo(kCrossing);
    grid->addWidget(form.AddBuddyLabel("交差位置(&R)", crossing), 2, 0);
    grid->addWidget(crossing, 2, 1, 1, 3);
    return group;
}

void ShowTickColours(ModelForm& form, const TickMarksDialog& model) {
    // Needs the controls of LayOutTickMarks to exist already, since the found buttons are
    // dereferenced directly.
    ShowColourSwatch(*FindControl<QPushButton>(form, kMajorColour), model.major.colour);
    ShowColourSwatch(*FindControl<QPushButton>(form, kMinorColour), model.minor.colour);
}

void LayOutTickMarks(ModelForm& form) {
    auto* column = new QVBoxLayout(&form);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(TickGroup(form, "主目盛の付け方",
                               {kMajorInside, kMajorOutside, kMajorColour, kMajorWidth,
                                kMajorLineType, kMajorPitch, kMajorLength, "色(&C)"}));
    ticks->addWidget(TickGroup(form, "副目盛",
                               {kMinorInside, kMinorOutside, kMinorColour, kMinorWidth,
                                kMinorLineType, kMinorPitch, kMinorLength, "色"}));
    column->addLayout(ticks);
    column->addWidget(AxisLineGroup(form));
    column->addLayout(form.AddOkCancel());
}

// The colour swatches, again after each colour button's own handler.
void ShowTickColoursAfterChoices(ModelForm& form, TickMarksDialog& model) {
    // Shows the colours the model starts with, before any button is pressed.
    ShowTickColours(form, model);
    // Qt calls slots in the order they were connected. RunBoundForm makes the BoundForm before it
    // calls this function, so on a click the model's Press has run first and the swatch reads the
    // colour it left. Connected earlier, the swatch would show the previous colour.
    for (int control : {kMajorColour, kMinorColour})
        QObject::connect(FindControl<QPushButton>(form, control), &QPushButton::clicked, &form,
                         [&form, &model] { ShowTickColours(form, model); });
}

DialogEnding RunTickMarksForm(QWidget* parent, DialogModel& dialog) {
    // The form lives on the stack of RunBoundForm until Run returns, so the references to form and
    // model captured by the swatch handlers stay valid for as long as they can be called.
    return RunBoundForm<TickMarksDialog>(
        parent, dialog, [](ModelForm& form, TickMarksDialog&) { LayOutTickMarks(form); },
        ShowTickColoursAfterChoices);
}

void LayOutTickLabels(ModelForm& form) {
    auto* column = new QVBoxLayout(&form);
    column->addWidget(form.AddCheck(kDrawLabels, "目盛数字を書く"));
    auto* grid = new QGridLayout;
    QLineEdit* shiftX = form.AddEdit(kLabelShiftX);
    grid->addWidget(form.AddBuddyLabel("位置ｼﾌﾄ(&S)", shiftX), 0, 0);
    grid->addWidget(shiftX, 0, 1);
    // Shares the label of the X shift, whose mnemonic leads to the X edit.
    grid->addWidget(form.AddEdit(kLabelShiftY), 0, 2);
    const std::pair<int, const char*> edits[] = {
        {kFirstLabel, "目盛始め"}, {kLabelCount, "個数"}, {kLabelInterval, "間隔"}};
    // Row 0 holds the shifts, so the edits take rows 1 to 3 and both digit combos share row 4.
    int row = 1;
    for (auto [control, text] : edits) {
        QLineEdit* edit = form.AddEdit(control);
        grid->addWidget(form.AddBuddyLabel(text, edit), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    QComboBox* intDigits = form.AddCombo(kIntDigits);
    QComboBox* decDigits = form.AddCombo(kDecDigits);
    grid->addWidget(form.AddBuddyLabel("桁数　整数部", intDigits), row, 0);
    grid->addWidget(intDigits, row, 1);
    grid->addWidget(form.AddBuddyLabel("小数部", decDigits), row, 2);
    grid->addWidget(decDigits, row, 3);
    column->addLayout(grid);
    const std::pair<int, const char*> checks[] = {{kPlusSign, "+を追加する"},
                                                  {kKeepZeros, "0は消さない(&Z)"},
                                                  {kZeroAsZero, "0.0は0にする"},
                                                  {kSharedZero, "0は他の軸と共通"},
                                                  {kOverflowDigits, "はみ出た桁を書く"}};
    for (auto [control, text] : checks) column->addWidget(form.AddCheck(control, text));
    column->addLayout(form.AddOkCancel());
}

DialogEnding RunTickLabelsForm(QWidget* parent, DialogModel& dialog) {
    // Uses the overload without an afterBinding step, as nothing here has to follow the binding's
    // own handlers.
    return RunBoundForm<TickLabelsDialog>(
        parent, dialog, [](ModelForm& form, TickLabelsDialog&) { LayOutTickLabels(form); });
}

}  // namespace

void RegisterAxisTickForms() {
    // A runner given a model of another type returns DialogEnding::Failed without showing a form.
    RegisterDialogForm("SetScaleSub1", RunTickMarksForm);
    RegisterDialogForm("SetScaleSub2", RunTickLabelsForm);
}

}  // namespace vexo
