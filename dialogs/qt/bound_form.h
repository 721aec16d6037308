// Binds the controls of a form to a BoundDialog model by their control numbers:
// edits to Text, labels to Label, check boxes to Check, combo boxes to Choice
// and ChoiceItems, radio buttons to Radio, list boxes to Lines and Choice,
// push buttons to Press, and every control to Enabled. The model's texts are
// code page 932; the binding converts them at the widget.
#pragma once

#include <QObject>
#include <QString>
#include <string_view>
#include <vector>

#include "dialogs/bound_dialog.h"
#include "dialogs/qt/model_form.h"

class QWidget;

namespace vexo {

// The Unicode form of a code page 932 text, and back (nullopt when code page
// 932 cannot hold a character).
QString Cp932Text(std::string_view cp932);
// A text of the program in code page 932 as the user reads it, translated.
QString ShownCp932Text(std::string_view cp932);
std::optional<std::string> Cp932Of(const QString& text);

class BoundForm final : public QObject {
    Q_OBJECT
  public:
    // Binds every control named "ctl_N" inside `form` that the model has a
    // field for, and fills them. `form` and `model` outlive the binding, which
    // `form` owns.
    BoundForm(ModelForm& form, BoundDialog& model);

    // Fills every control from the model (after a Press).
    void Refresh(QWidget* except = nullptr);
    // Runs the model's action of `control` and refreshes; false when the model
    // has no such action.
    bool Press(int control);

    // Whether every enabled number field holds a number of its range; the
    // first that does not is named in a message and gets the focus.
    bool NumbersInRange();

  private:
    void BindControl(QWidget* widget, int control);
    void TextEdited(int control, QWidget* edit, const QString& text);

    ModelForm& form_;
    BoundDialog& model_;
    std::vector<std::pair<QWidget*, int>> controls_;
    bool filling_ = false;
};

// The control number of a widget named "ctl_N", or 0.
int ControlNumber(const QWidget& widget);

// Runs the form of a model of type `Model` (a BoundDialog with a caption):
// `layOut(form, model)` adds the controls, which are then bound by their
// numbers, and `afterBinding(form, model)` connects what must follow the
// binding's own handlers. A model of another type gives DialogEnding::Failed.
template <class Model, class LayOut, class AfterBinding>
DialogEnding RunBoundForm(QWidget* parent, DialogModel& dialog, LayOut layOut,
                          AfterBinding afterBinding) {
    auto* model = dynamic_cast<Model*>(&dialog);
    if (model == nullptr) return DialogEnding::Failed;
    ModelForm form(parent, "");
    form.setWindowTitle(ShownCp932Text(model->caption));
    layOut(form, *model);
    new BoundForm(form, *model);
    afterBinding(form, *model);
    return form.Run();
}

template <class Model, class LayOut>
DialogEnding RunBoundForm(QWidget* parent, DialogModel& dialog, LayOut layOut) {
    return RunBoundForm<Model>(parent, dialog, layOut, [](ModelForm&, Model&) {});
}

}  // namespace vexo
