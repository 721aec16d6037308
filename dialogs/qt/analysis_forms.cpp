// The analysis dialog forms, bound to the models of analysis/.
#include "dialogs/qt/analysis_forms.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "analysis/curve_range_dialog.h"
#include "analysis/lsq_dialog.h"
#include "analysis/result_dialog.h"
#include "analysis/user_constant_dialog.h"
#include "analysis/user_function_dialog.h"
#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/field_binding.h"
#include "dialogs/qt/model_form.h"
#include "dialogs/qt/number_validator.h"
#include "dialogs/qt/peak_fit_form.h"
#include "platform/common_dialogs.h"

namespace vexo {
namespace {

// Builds the analysis dialogs as Qt forms and connects their widgets to the fields of the dialog
// models. RegisterAnalysisDialogForms ties each template name to a Run function through
// RegisterModel, which checks the type of the model before the form is built. A Run function
// creates a ModelForm on the stack, adds widgets under their control numbers, binds them to model
// fields, lays them out and returns the ending of form.Run(). Bindings and click handlers keep
// references into the model, so the model has to outlive the form.
constexpr int kNumberEdit = 18;  // characters of a number edit
constexpr int kTextEdit = 199;   // characters of a function text

// Registers `run` for the template of `Model`; a model of another type cannot be shown.
template <typename Model, typename Run>
void RegisterModel(const char* templateName, Run run) {
    // `run` is captured by value because the registered function is called long after
    // RegisterModel has returned. The cast is done on a pointer, so a model of the wrong type
    // gives null and the ending Failed instead of an exception.
    RegisterDialogForm(templateName, [run](QWidget* parent, DialogModel& model) {
        auto* typed = dynamic_cast<Model*>(&model);
        return typed == nullptr ? DialogEnding::Failed : run(parent, *typed);
    });
}

// A number edit bound to `field`, checked against the model's range of it.
QLineEdit* NumberEdit(ModelForm& form, int control, std::string& field,
                      std::optional<NumberField> number) {
    QLineEdit* edit = form.AddEdit(control, kNumberEdit);
    BindEdit(*edit, field);
    // Without a NumberField the edit is still bound to its field, but its text is not checked at
    // OK.
    if (number) CheckNumberAtOk(form, *edit, std::move(*number));
    return edit;
}

DialogEnding RunLsq(QWidget* parent, LsqDialog& model) {
    ModelForm form(parent, LsqDialog::kCaption);
    auto* fields = new QFormLayout;
    QComboBox* degree = form.AddCombo(671);
    BindCombo(*degree, model.degreeItems, model.degreeIndex);
    fields->addRow(form.AddLabel(0, "次数"), degree);
    QCheckBox* fixed = form.AddCheck(672, "特定点通過");
    BindCheck(*fixed, model.throughFixedPoint);
    fields->addRow(fixed);
    fields->addRow(form.AddLabel(0, "x0"),
                   NumberEdit(form, 673, model.fixedX, LsqDialog::Number(673)));
    fields->addRow(form.AddLabel(0, "y0"),
                   NumberEdit(form, 674, model.fixedY, LsqDialog::Number(674)));
    auto* column = new QVBoxLayout(&form);
    column->addLayout(fields);
    column->addLayout(form.AddOkCancel());
    return form.Run();
}

DialogEnding RunUserFunction(QWidget* parent, UserFunctionDialog& model) {
    ModelForm form(parent, UserFunctionDialog::kCaption);
    auto* column = new QVBoxLayout(&form);
    auto* function = new QHBoxLayout;
    QLineEdit* f = form.AddEdit(777, kTextEdit);
    f->setMinimumWidth(360);
    BindEdit(*f, model.function);
    function->addWidget(form.AddLabel(0, "f(x)="));
    function->addWidget(f);
    column->addLayout(function);
    auto* grid = new QGridLayout;
    grid->addWidget(form.AddLabel(0, "初期値"), 0, 1);
    // Control numbers, letters and grid rows all derive from k: for k = 2 the check box is 813
    // with the letter c, the derivative 780, the initial value 789 and the grid row 3, since row 0
    // holds the heading. The derivative numbers start at 778 and the initial values at 787, so
    // this scheme has room for nine constants; a tenth derivative would also get 787.
    for (int k = 0; k < kConstantCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string letter(1, static_cast<char>('a' + k));
        QCheckBox* free = form.AddCheck(811 + k, letter);
        BindCheck(*free, model.free[i]);
        QLineEdit* derivative = form.AddEdit(778 + k, kTextEdit);
        BindEdit(*derivative, model.derivatives[i]);
        grid->addWidget(free, k + 1, 0);
        grid->addWidget(
            NumberEdit(form, 787 + k, model.initial[i], UserFunctionDialog::Number(787 + k)), k + 1,
            1);
        grid->addWidget(form.AddLabel(0, "df/d" + letter + "="), k + 1, 2);
        grid->addWidget(derivative, k + 1, 3);
    }
    column->addLayout(grid);
    auto* tolerance = new QHBoxLayout;
    tolerance->addWidget(form.AddLabel(0, "許容誤差(%)"));
    tolerance->addWidget(NumberEdit(form, 796, model.tolerance, UserFunctionDialog::Number(796)));
    tolerance->addStretch();
    column->addLayout(tolerance);
    column->addLayout(form.AddOkCancel());
    return form.Run();
}

// The pen controls: line type 677, width 675, pitch 768, colour button 676.
QGroupBox* PenControls(ModelForm& form, CurveRangeDialog& model) {
    auto* group = new QGroupBox(&form);
    auto* fields = new QFormLayout(group);
    QComboBox* type = form.AddCombo(677);
    BindCombo(*type, model.lineTypes, model.lineType);
    fields->addRow(form.AddLabel(0, "線種"), type);
    QLineEdit* width = form.AddEdit(675);
    BindEdit(*width, model.width);
    // Number() returns an optional that is dereferenced here unchecked, so CurveRangeDialog must
    // keep a range for 675 and for 768. These two edits also use the default length of AddEdit,
    // not kNumberEdit.
    CheckNumberAtOk(form, *width, *CurveRangeDialog::Number(675));
    fields->addRow(form.AddLabel(0, "線幅"), width);
    QLineEdit* pitch = form.AddEdit(768);
    BindEdit(*pitch, model.pitch);
    CheckNumberAtOk(form, *pitch, *CurveRangeDialog::Number(768));
    fields->addRow(form.AddLabel(0, "ピッチ"), pitch);
    QPushButton* colour = form.AddButton(676, "線色(&C)");
    // The colour chooser needs the services, so the button is greyed out when there are none as
    // the form is built. The handler fetches them again at the click and does nothing if they are
    // gone.
    colour->setEnabled(DialogFormServices() != nullptr);
    QObject::connect(colour, &QPushButton::clicked, &form, [&model] {
        if (Services* services = DialogFormServices())
            model.colour = ChooseColour(*services, model.colour);
    });
    fields->addRow(colour);
    return group;
}

DialogEnding RunCurveRange(QWidget* parent, CurveRangeDialog& model) {
    ModelForm form(parent, CurveRangeDialog::kCaption);
    auto* column = new QVBoxLayout(&form);
    auto* fields = new QFormLayout;
    const std::pair<int, const char*> edits[] = {
        {513, "&From:"}, {514, "&To:"}, {515, "&Division:"}};
    // Paired with `edits` by index: 513 fills model.from, 514 model.to and 515 model.division.
    // Reordering one array alone would store values in the wrong fields.
    std::string* targets[] = {&model.from, &model.to, &model.division};
    for (std::size_t i = 0; i < 3; ++i) {
        QLineEdit* edit =
            NumberEdit(form, edits[i].first, *targets[i], CurveRangeDialog::Number(edits[i].first));
        QLabel* label = form.AddLabel(0, edits[i].second);
        // A row added with a ready-made label gets no buddy from QFormLayout, and without one the
        // & shortcut of the label would not move the focus to the edit.
        label->setBuddy(edit);
        fields->addRow(label, edit);
    }
    column->addLayout(fields);
    auto* spacing = new QHBoxLayout;
    const std::pair<int, const char*> radios[] = {
        {517, "&Linear"}, {518, "&exp 的"}, {519, "逆数的"}};
    // The loop index is the value kept in model.spacing: 0 for linear, 1 for exponential, 2 for
    // reciprocal. The order of `radios` therefore fixes the meaning of the stored number.
    for (int value = 0; value < 3; ++value) {
        QRadioButton* radio = form.AddRadio(radios[value].first, radios[value].second);
        BindRadio(*radio, model.spacing, value);
        spacing->addWidget(radio);
    }
    column->addLayout(spacing);
    column->addWidget(PenControls(form, model));
    QCheckBox* outside = form.AddCheck(793, "グラフ描画範囲外を考慮");
    BindCheck(*outside, model.outsideRange);
    outside->setEnabled(model.outsideRangeEnabled);
    column->addWidget(outside);
    column->addLayout(form.AddOkCancel());
    return form.Run();
}

// Shows the result lines read-only and ends with one of three actions. All three buttons end the
// form with DialogEnding::Ok, so the caller tells them apart by model.action and not by the
// ending.
class ResultForm final : public ModelForm {
  public:
    ResultForm(QWidget* parent, ResultDialog& model)
        : ModelForm(parent, ResultDialog::kCaption), model_(model) {
        auto* column = new QVBoxLayout(this);
        column->addWidget(AddLabel(731, model.fileName));
        auto* list = new QListWidget(this);
        // The list is created directly and not through an Add method of the form, so it is given
        // its control name by hand.
        list->setObjectName(ControlName(732));
        for (const std::string& line : model.lines) list->addItem(Utf8Text(line));
        column->addWidget(list);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(Ending(kOkButton, "確認", ResultDialog::Action::Close));
        buttons->addWidget(Ending(7, "COPY to Clipboard", ResultDialog::Action::Copy));
        QPushButton* renew = Ending(797, "&New", ResultDialog::Action::New);
        renew->setEnabled(model.newEnabled);
        buttons->addWidget(renew);
        column->addLayout(buttons);
    }

  private:
    QPushButton* Ending(int control, std::string_view text, ResultDialog::Action action) {
        QPushButton* button = AddButton(control, text);
        button->setProperty(kEndsDialogProperty, true);
        if (control == kOkButton) button->setDefault(true);
        connect(button, &QPushButton::clicked, this, [this, action] {
            // The action is stored before End, so that it is already in place when Run returns to
            // the caller.
            model_.action = action;
            End(DialogEnding::Ok);
        });
        return button;
    }

    ResultDialog& model_;
};

DialogEnding RunResult(QWidget* parent, ResultDialog& model) {
    // Set beforehand so that a form ended without any of the three buttons reads as Close and not
    // as an action left over from an earlier run.
    model.action = ResultDialog::Action::Close;
    ResultForm form(parent, model);
    return form.Run();
}

DialogEnding RunUserConstant(QWidget* parent, UserConstantDialog& model) {
    ModelForm form(parent, UserConstantDialog::kCaption);
    auto* column = new QVBoxLayout(&form);
    auto* fields = new QFormLayout;
    for (int k = 0; k < kConstantCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Label, edit number and value share the index k, so kLabels needs an entry for each of
        // the kConstantCount constants.
        fields->addRow(form.AddLabel(0, UserConstantDialog::kLabels[i]),
                       NumberEdit(form, UserConstantDialog::kFirstEdit + k, model.values[i],
                                  UserConstantDialog::Number(UserConstantDialog::kFirstEdit + k)));
    }
    column->addLayout(fields);
    column->addLayout(form.AddOkCancel());
    return form.Run();
}

}  // namespace

void RegisterAnalysisDialogForms() {
    RegisterModel<LsqDialog>("LSQ_DIALOG", RunLsq);
    RegisterModel<UserFunctionDialog>("SET_USERFUNCTION", RunUserFunction);
    RegisterModel<CurveRangeDialog>("SET_RENZOKU", RunCurveRange);
    RegisterModel<ResultDialog>("InformationDialog", RunResult);
    RegisterModel<UserConstantDialog>("SET_USERCONSTANT", RunUserConstant);
    RegisterModel<PeakFitDialog>("SET_GAUSS", RunPeakFit);
}

}  // namespace vexo
