// The forms of the shared dialogs, each bound to its BoundDialog model.
#include "dialogs/qt/shared_forms.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>
#include <functional>

#include "dialogs/about_dialog.h"
#include "dialogs/directory_dialog.h"
#include "dialogs/frame_dialog.h"
#include "dialogs/input_dialog.h"
#include "dialogs/qt/bound_form.h"
#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/model_form.h"
#include "dialogs/size_dialog.h"
#include "dialogs/subscript_dialog.h"
#include "platform/encoding.h"

namespace vexo {
namespace {

using Layout = std::function<void(ModelForm& form)>;

// Builds the form with `layout`, binds it to the model and runs it. A model of
// another type than the template's cannot be shown.
template <typename Model>
void RegisterBound(const char* templateName, Layout layout) {
    // The function object is kept by the registration and runs each time the dialog is shown, long
    // after RegisterBound has returned, so it captures the layout by value. Each showing builds a
    // new form on the stack.
    RegisterDialogForm(templateName, [layout](QWidget* parent, DialogModel& model) {
        auto* bound = dynamic_cast<Model*>(&model);
        // The name and the model type are paired only at run time. On a mismatch nothing is shown
        // and the caller gets Failed.
        if (bound == nullptr) return DialogEnding::Failed;
        // The models hold their captions in code page 932, while ModelForm expects UTF-8.
        ModelForm form(parent, Cp932ToUtf8(bound->caption));
        // The layout must run before the binding, which finds the controls by the names the layout
        // gives them.
        layout(form);
        new BoundForm(form, *bound);
        return form.Run();
    });
}

// Three grid rows: the heading and the current path, the two lists side by side, and the buttons
// across both columns.
void LayOutDirectory(ModelForm& form) {
    auto* grid = new QGridLayout(&form);
    grid->addWidget(form.AddLabel(0, "Directory"), 0, 0);
    // Created empty but with a control number, so that the path can be filled in by name. The
    // heading beside it has number 0 and stays fixed.
    grid->addWidget(form.AddLabel(kDirectoryPath, ""), 0, 1);
    auto* directories = new QListWidget(&form);
    // ModelForm has no helper for lists, so the name is set by hand in the same "ctl_" scheme.
    // Without it the binding could not find the list.
    directories->setObjectName(ControlName(kDirectoryList));
    auto* files = new QListWidget(&form);
    files->setObjectName(ControlName(kDirectoryFiles));
    grid->addWidget(directories, 1, 0);
    grid->addWidget(files, 1, 1);
    // The directory dialog's OK is control 7.
    grid->addLayout(form.AddOkCancel("OK", "Cancel", 7), 2, 0, 1, 2);
}

void LayOutInput(ModelForm& form) {
    auto* column = new QVBoxLayout(&form);
    // The prompt starts empty, since the same form serves different questions.
    column->addWidget(form.AddLabel(kInputPrompt, ""));
    QLineEdit* edit = form.AddEdit(kInputText);
    edit->setMinimumWidth(320);
    column->addWidget(edit);
    column->addLayout(form.AddOkCancel());
}

void LayOutFrame(ModelForm& form) {
    auto* column = new QVBoxLayout(&form);
    auto* fields = new QFormLayout;
    // The order of this table is the order on the screen and, as the edits are created in it, also
    // the order of the Tab key.
    const std::pair<int, const char*> edits[] = {{kFrameLeft, "&Left margin (mm):"},
                                                 {kFrameTop, "&Top margin (mm):"},
                                                 {kFrameWidth, "&Width (mm):"},
                                                 {kFrameHeight, "&Height (mm):"},
                                                 {kFrameLineWidth, "線幅 (mm):"}};
    for (auto [control, text] : edits) {
        QLineEdit* edit = form.AddEdit(control);
        // The edit is created first because the label needs it as its buddy. The letter after "&"
        // then moves the focus to it, for example Alt+L to the left margin.
        fields->addRow(form.AddBuddyLabel(text, edit), edit);
    }
    column->addLayout(fields);
    auto* colours = new QHBoxLayout;
    // Made with AddButton, not AddEndButton, so a click on a colour button leaves the form open.
    colours->addWidget(form.AddButton(kFrameLineColour, "線色(&C)"));
    colours->addWidget(form.AddButton(kFrameBackground, "背景色"));
    column->addLayout(colours);
    auto* type = new QGroupBox(QStringLiteral("Type"), &form);
    auto* types = new QHBoxLayout(type);
    const std::pair<int, const char*> radios[] = {
        {kFrameGrid, "方眼"}, {kFrameBox, "枠"}, {kFrameHalf, "片枠"}, {kFrameAxes, "軸"}};
    // The layout belongs to the group box, so the four radio buttons become its children and
    // exclude each other there.
    for (auto [control, text] : radios) types->addWidget(form.AddRadio(control, text));
    column->addWidget(type);
    column->addLayout(form.AddOkCancel());
}

void LayOutSubscript(ModelForm& form) {
    auto* column = new QVBoxLayout(&form);
    auto* fields = new QFormLayout;
    const std::pair<int, const char*> edits[] = {{kSubscriptSize, "大きさ(%)"},
                                                 {kSubscriptSuper, "上付き文字位置"},
                                                 {kSubscriptSub, "下付き文字位置"}};
    // Same pattern as in the frame form, but without mnemonics: these labels have no "&", so the
    // buddy gives no shortcut.
    for (auto [control, text] : edits) {
        QLineEdit* edit = form.AddEdit(control);
        fields->addRow(form.AddBuddyLabel(text, edit), edit);
    }
    column->addLayout(fields);
    column->addLayout(form.AddOkCancel());
}

void LayOutSize(ModelForm& form) {
    auto* column = new QVBoxLayout(&form);
    const std::pair<int, const char*> radios[] = {{kSize50, "50%"},   {kSize70, "70%"},
                                                  {kSize100, "100%"}, {kSize144, "144%"},
                                                  {kSize200, "200%"}, {kSizeFree, "任意"}};
    for (auto [control, text] : radios) {
        QRadioButton* radio = form.AddRadio(control, text);
        // The fixed sizes take a line each. Only the free size goes on, to share its line with the
        // edit for its value.
        if (control != kSizeFree) {
            column->addWidget(radio);
            continue;
        }
        // A nested layout makes no new parent widget: this radio button remains a child of the
        // form like the other five, so all six still exclude each other.
        auto* row = new QHBoxLayout;
        row->addWidget(radio);
        row->addWidget(form.AddEdit(kSizeValue));
        column->addLayout(row);
    }
    column->addLayout(form.AddOkCancel());
}

void LayOutAbout(ModelForm& form) {
    auto* column = new QVBoxLayout(&form);
    QLabel* name = form.AddLabel(0, "VexoWin");
    QFont big = name->font();
    // Scales from the system's font size, so 10 points become 15. The font is a copy and takes
    // effect only with setFont below.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    name->setFont(big);
    column->addWidget(name, 0, Qt::AlignHCenter);
    column->addWidget(form.AddLabel(0, "Version 1.5"), 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->addStretch();
    // The only button of the form. Escape still works without a Cancel button, because ModelForm
    // handles it in reject.
    row->addWidget(form.AddEndButton(kOkButton, "OK", DialogEnding::Ok));
    row->addStretch();
    column->addLayout(row);
}

}  // namespace

// Must run before any of these dialogs is asked for. Each line ties a template name to the model
// type that the dialog's callers must pass and to the layout that creates its controls.
void RegisterSharedDialogForms() {
    RegisterBound<DirectoryDialog>("DIRDIALOG", LayOutDirectory);
    RegisterBound<InputDialog>("MY_INPUTDIALOG", LayOutInput);
    RegisterBound<FrameDialog>("SET_POSITION", LayOutFrame);
    RegisterBound<SubscriptDialog>("SET_SUBSCRIPT", LayOutSubscript);
    RegisterBound<SizeDialog>("SET_PRINTSIZE", LayOutSize);
    RegisterBound<AboutDialog>("AboutDialog", LayOutAbout);
}

}  // namespace vexo
