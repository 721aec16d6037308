// The annotation dialogs' forms, each bound to its model by control number,
// with the delete and place buttons that end them with outcomes 7 and 797.
#include "dialogs/qt/annotation_forms.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "dialogs/dot_dialog.h"
#include "dialogs/qt/bound_form.h"
#include "dialogs/qt/colour_swatch.h"
#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/model_form.h"
#include "dialogs/qt/style_list_widgets.h"
#include "dialogs/shape_dialogs.h"
#include "dialogs/style_lists.h"
#include "dialogs/text_dialog.h"
#include "dialogs/trimming_dialog.h"

namespace vexo {
namespace {

// Builds the Qt forms of the annotation dialogs and registers each under its template name. Every
// dialog has a layout function that creates the widgets under their control numbers, and most have
// a second function that adds behaviour needing the finished controls, such as colour swatches or
// a different OK. The second must run after the first, because it looks the widgets up by those
// numbers. The handlers hold references to the form and the model, so the model has to live as
// long as its form.
QLineEdit* NumberEdit(ModelForm& form, int control) {
    QLineEdit* edit = form.AddEdit(control);
    // Caps the width at ten digits of the current font, so number fields stay narrow when the
    // dialog is widened.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10);
    return edit;
}

// A button that ends the form: "消去(&D)" like Cancel, "貼付(&P)" like OK,
// after telling the model which button it was.
QPushButton* OutcomeButton(ModelForm& form, AnnotationDialog& model, int control, const char* text,
                           DialogEnding ending) {
    QPushButton* button = form.AddButton(control, text);
    button->setProperty(kEndsDialogProperty, true);
    // The model learns which button it was before the form ends, because the ending alone cannot
    // tell: delete ends like Cancel and place ends like OK. The control and the ending are
    // captured by value since this function returns long before the click.
    QObject::connect(button, &QPushButton::clicked, &form, [&form, &model, control, ending] {
        model.EndBy(control);
        form.End(ending);
    });
    return button;
}

// OK, "消去(&D)", "貼付(&P)" (when the dialog has one) and Cancel.
QHBoxLayout* EndButtons(ModelForm& form, AnnotationDialog& model, bool withPlace) {
    // The stretch comes first and pushes the buttons to the right. The figure dialog is the one
    // that asks for no place button.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(form.AddEndButton(kOkButton, "&OK", DialogEnding::Ok));
    row->addWidget(OutcomeButton(form, model, kAnnotationDelete, "消去(&D)", DialogEnding::Cancel));
    if (withPlace)
        row->addWidget(OutcomeButton(form, model, kAnnotationPlace, "貼付(&P)", DialogEnding::Ok));
    row->addWidget(form.AddEndButton(kCancelButton, "&Cancel", DialogEnding::Cancel));
    return row;
}

// Needs the BoundForm to exist already as a child of the form, since findChild gives null
// otherwise and the result is dereferenced unchecked. The callers here use it inside signal
// handlers, not while laying out.
BoundForm& BindingOf(ModelForm& form) {
    return *form.findChild<BoundForm*>();
}

// Shows `colour()` on the button of `control` now and after each click.
void ShowSwatch(ModelForm& form, int control, std::function<Colour()> colour) {
    // The button must have been created by the layout function under this control number.
    auto* button = FindControl<QPushButton>(form, control);
    ShowColourSwatch(*button, colour());
    // The colour is asked for anew at each click, not remembered. Qt runs slots in the order they
    // were connected, so a handler that changes the colour has to be connected before this one for
    // the swatch to show the new value.
    QObject::connect(button, &QPushButton::clicked, &form,
                     [button, colour] { ShowColourSwatch(*button, colour()); });
}

// --- "SetLegend" ---------------------------------------------------------------

void LayOutText(ModelForm& form, TextDialog& model) {
    auto* grid = new QGridLayout(&form);
    // The model's text limit is given to the edit itself, so typing stops there.
    QLineEdit* text = form.AddEdit(kTextString, static_cast<int>(kTextLimit));
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 48);
    grid->addWidget(form.AddBuddyLabel("文字列", text), 0, 0);
    grid->addWidget(text, 0, 1, 1, 4);
    QLineEdit* x = NumberEdit(form, kTextX);
    grid->addWidget(form.AddBuddyLabel("位置", x), 1, 0);
    grid->addWidget(x, 1, 1);
    grid->addWidget(NumberEdit(form, kTextY), 1, 2);
    QComboBox* direction = form.AddCombo(kTextDirection);
    grid->addWidget(form.AddBuddyLabel("描画方向", direction), 2, 0);
    grid->addWidget(direction, 2, 1);
    grid->addWidget(form.AddCheck(kTextOpaque, "背景の非透過(&T)"), 2, 2, 1, 2);
    auto* fonts = new QHBoxLayout;
    fonts->addWidget(form.AddButton(kTextLatinFont, "&Font(欧文)"));
    fonts->addWidget(form.AddButton(kTextJapaneseFont, "Fo&nt(和文)"));
    fonts->addWidget(form.AddButton(kTextHelp, "&Help"));
    fonts->addStretch();
    grid->addLayout(fonts, 3, 0, 1, 5);
    auto* references = new QListWidget(&form);
    // The list is created directly and not by a form helper, so it has to be given its control
    // name here; TextAfterBinding looks it up by the control number.
    references->setObjectName(ControlName(kTextReference));
    references->setMinimumHeight(references->fontMetrics().height() * 6);
    grid->addWidget(form.AddBuddyLabel("参照(&B)", references), 4, 0, Qt::AlignTop);
    grid->addWidget(references, 4, 1, 1, 4);
    grid->addLayout(EndButtons(form, model, true), 5, 0, 1, 5);
}

// OK takes the selected reference instead of ending while a line is selected.
void TextAfterBinding(ModelForm& form, TextDialog& model) {
    auto* ok = FindControl<QPushButton>(form, kOkButton);
    // Removes the connections from OK to the form, among them the plain ending that came with the
    // button. Left in place, it would end the dialog even when OK is meant to pick a reference.
    ok->disconnect(&form);
    QObject::connect(ok, &QPushButton::clicked, &form, [&form, &model] {
        // The model decides at the moment of the click. With a reference to pick, the press goes
        // to the list's control as if the list had been used, and the form stays open.
        if (model.OkPicksReference())
            BindingOf(form).Press(kTextReference);
        else
            form.End(DialogEnding::Ok);
    });
    ShowSwatch(form, kTextLatinFont, [&model] { return model.colour; });
    // ShowSwatch follows clicks on the font button alone, so a double click on a reference needs
    // its own handler to show the colour the model holds afterwards.
    QObject::connect(FindControl<QListWidget>(form, kTextReference),
                     &QListWidget::itemDoubleClicked, &form, [&form, &model] {
                         ShowColourSwatch(*FindControl<QPushButton>(form, kTextLatinFont),
                                          model.colour);
                     });
}

// --- "SET_DOT" -------------------------------------------------------------------

void LayOutDot(ModelForm& form, DotDialog& model) {
    auto* grid = new QGridLayout(&form);
    QComboBox* plotType = form.AddCombo(kDotPlotType);
    // The combo gets its entries here in the layout, before anything selects one of them.
    FillPlotTypeList(*plotType, kDotPlotTypeCount);
    plotType->setMaxVisibleItems(15);
    grid->addWidget(form.AddBuddyLabel("プロットタイプ", plotType), 0, 0);
    grid->addWidget(plotType, 0, 1);
    QComboBox* lineType = form.AddCombo(kDotLineType);
    grid->addWidget(form.AddBuddyLabel("線種", lineType), 1, 0);
    grid->addWidget(lineType, 1, 1);
    QComboBox* brush = form.AddCombo(kDotBrush);
    grid->addWidget(form.AddBuddyLabel("ﾄﾞｯﾄのﾌﾞﾗｼ", brush), 2, 0);
    grid->addWidget(brush, 2, 1);
    grid->addWidget(form.AddButton(kDotLineColour, "線色"), 3, 0);
    grid->addWidget(form.AddButton(kDotColour, "ﾄﾞｯﾄ色"), 3, 1);
    const std::pair<int, const char*> lengths[] = {
        {kDotSize, "サイズ"}, {kDotLineWidth, "線幅"}, {kDotPitch, "ピッチ"}};
    // The three edits take rows 0 to 2 in the right-hand columns and leave row at 3, where the
    // length field goes. Another entry in the table moves the length field down by itself, but it
    // would then share row 4 with the position.
    int row = 0;
    for (auto [control, text] : lengths) {
        QLineEdit* edit = NumberEdit(form, control);
        grid->addWidget(form.AddBuddyLabel(text, edit), row, 2);
        grid->addWidget(edit, row++, 3);
    }
    QLineEdit* length = NumberEdit(form, kDotLength);
    // Unlike the fixed labels, this one has a control number of its own, so that its text can be
    // changed while the dialog is open. The buddy is set by hand because AddBuddyLabel is not used
    // for it.
    QLabel* lengthLabel = form.AddLabel(kDotLengthLabel, "長さ");
    lengthLabel->setBuddy(length);
    grid->addWidget(lengthLabel, row, 2);
    grid->addWidget(length, row, 3);
    QLineEdit* x = NumberEdit(form, kDotX);
    grid->addWidget(form.AddBuddyLabel("位置", x), 4, 0);
    auto* position = new QHBoxLayout;
    position->addWidget(x);
    position->addWidget(NumberEdit(form, kDotY));
    grid->addLayout(position, 4, 1);
    grid->addLayout(EndButtons(form, model, true), 5, 0, 1, 4);
}

// Qt emits currentIndexChanged for changes made by code as well as by the user, but not when the
// same index is set again.
void DotAfterBinding(ModelForm& form, DotDialog& model) {
    // A new plot type may change the label of the length field.
    QObject::connect(FindControl<QComboBox>(form, kDotPlotType), &QComboBox::currentIndexChanged,
                     &form, [&form] { BindingOf(form).Refresh(); });
    ShowSwatch(form, kDotLineColour, [&model] { return model.lineColour; });
    ShowSwatch(form, kDotColour, [&model] { return model.dotColour; });
}

// --- "SET_ARROW", "SET_RECTANGLE", "SET_GRAFILE" --------------------------------

// The rows "始点" and "終点" (or the figure's "位置") with their X and Y edits.
QGroupBox* EndsGroup(ModelForm& form, bool bothEnds, const char* firstName = "始点") {
    // Serves three dialogs: the arrow and the rectangle show both points, while the figure has one
    // and names it differently. The fixed labels pass control number 0 because nothing looks them
    // up.
    auto* group = new QGroupBox(&form);
    auto* grid = new QGridLayout(group);
    grid->addWidget(form.AddLabel(0, "X"), 0, 1);
    grid->addWidget(form.AddLabel(0, "Y"), 0, 2);
    grid->addWidget(form.AddLabel(0, firstName), 1, 0);
    grid->addWidget(NumberEdit(form, kShapeX1), 1, 1);
    grid->addWidget(NumberEdit(form, kShapeY1), 1, 2);
    // Without the second point its two edits are not created at all, so FindControl must not be
    // asked for them on such a form.
    if (bothEnds) {
        grid->addWidget(form.AddLabel(0, "終点"), 2, 0);
        grid->addWidget(NumberEdit(form, kShapeX2), 2, 1);
        grid->addWidget(NumberEdit(form, kShapeY2), 2, 2);
    }
    return group;
}

void LayOutArrow(ModelForm& form, ArrowDialog& model) {
    auto* column = new QVBoxLayout(&form);
    auto* style = new QGridLayout;
    const std::pair<int, const char*> lengths[] = {
        {kShapeLength, "先端長"}, {kShapeLineWidth, "線幅"}, {kShapePitch, "ピッチ"}};
    // Counts the rows of the left columns; the line type and colour are placed by hand beside them
    // in rows 0 and 1.
    int row = 0;
    for (auto [control, text] : lengths) {
        QLineEdit* edit = NumberEdit(form, control);
        style->addWidget(form.AddBuddyLabel(text, edit), row, 0);
        style->addWidget(edit, row++, 1);
    }
    QComboBox* lineType = form.AddCombo(kShapeLineType);
    style->addWidget(form.AddBuddyLabel("線種", lineType), 0, 2);
    style->addWidget(lineType, 0, 3);
    style->addWidget(form.AddButton(kShapeColour, "色(&C)"), 1, 3);
    column->addLayout(style);
    column->addWidget(EndsGroup(form, true));
    auto* references = new QGroupBox(QCoreApplication::translate("dialogs", "位置参照"), &form);
    auto* referenceRows = new QVBoxLayout(references);
    auto* xRow = new QHBoxLayout;
    auto* yRow = new QHBoxLayout;
    xRow->addWidget(form.AddLabel(0, "X"));
    yRow->addWidget(form.AddLabel(0, "Y"));
    // Each axis's three buttons form their own exclusive group.
    auto* xGroup = new QWidget(&form);
    // Setting the layout on xGroup makes the buttons added to it children of xGroup. Qt keeps
    // radio buttons exclusive among those with the same parent, so with one common parent a choice
    // for Y would clear the choice for X.
    auto* xButtons = new QHBoxLayout(xGroup);
    // Without margins the wrapping widget leaves no gap, and the buttons line up with the row's
    // label.
    xButtons->setContentsMargins(0, 0, 0, 0);
    for (auto [control, text] :
         {std::pair{kShapeXmm, "mm"}, {kShapeXonX, "X軸"}, {kShapeXonU, "U軸"}})
        xButtons->addWidget(form.AddRadio(control, text));
    auto* yGroup = new QWidget(&form);
    auto* yButtons = new QHBoxLayout(yGroup);
    yButtons->setContentsMargins(0, 0, 0, 0);
    for (auto [control, text] :
         {std::pair{kShapeYmm, "mm"}, {kShapeYonY, "Y軸"}, {kShapeYonR, "R軸"}})
        yButtons->addWidget(form.AddRadio(control, text));
    xRow->addWidget(xGroup);
    xRow->addStretch();
    yRow->addWidget(yGroup);
    yRow->addStretch();
    referenceRows->addLayout(xRow);
    referenceRows->addLayout(yRow);
    column->addWidget(references);
    column->addWidget(form.AddRadioGroup(
        "先端形状",
        {{kShapeHeadFilled, "▲"}, {kShapeHeadOpen, "↑"}, {kShapeHeadErrorBar, "ｴﾗｰﾊﾞｰ"}}));
    column->addLayout(EndButtons(form, model, true));
}

// The handlers use clicked and not toggled, because toggled stays silent when a checked button is
// pressed again. Each handler passes its own control number on to the binding.
void ArrowAfterBinding(ModelForm& form, ArrowDialog& model) {
    // Choosing a reference counts even when its button was checked already.
    for (int control : {kShapeXmm, kShapeXonX, kShapeXonU, kShapeYmm, kShapeYonY, kShapeYonR})
        QObject::connect(FindControl<QRadioButton>(form, control), &QRadioButton::clicked, &form,
                         [&form, control] { BindingOf(form).Press(control); });
    ShowSwatch(form, kShapeColour, [&model] { return model.colour; });
}

void LayOutRectangle(ModelForm& form, RectangleDialog& model) {
    auto* column = new QVBoxLayout(&form);
    column->addWidget(EndsGroup(form, true));
    auto* style = new QHBoxLayout;
    style->addWidget(form.AddButton(kShapeFaceColour, "表色"));
    style->addWidget(form.AddButton(kShapeColour, "影色"));
    // The shape dialogs share control numbers with different meanings: kShapeLength is the
    // shadow's length here, the head length for the arrow and the magnification for the figure.
    // What a number stands for depends on the model behind the form.
    QLineEdit* shadow = NumberEdit(form, kShapeLength);
    style->addWidget(form.AddBuddyLabel("影長", shadow));
    style->addWidget(shadow);
    column->addLayout(style);
    column->addLayout(EndButtons(form, model, true));
}

void RectangleAfterBinding(ModelForm& form, RectangleDialog& model) {
    ShowSwatch(form, kShapeFaceColour, [&model] { return model.faceColour; });
    // kShapeColour is the shadow's colour in this dialog, so its swatch reads shadowColour and not
    // a line colour.
    ShowSwatch(form, kShapeColour, [&model] { return model.shadowColour; });
}

void LayOutFigure(ModelForm& form, FigureDialog& model) {
    auto* column = new QVBoxLayout(&form);
    auto* file = new QHBoxLayout;
    QLineEdit* name = form.AddEdit(kFigureFile);
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
    file->addWidget(form.AddBuddyLabel("ﾌｧｲﾙ名", name));
    // The stretch factor gives any extra width to the file name and leaves the label and the
    // button at their size.
    file->addWidget(name, 1);
    file->addWidget(form.AddButton(kFigureBrowse, "参照(&B)"));
    column->addLayout(file);
    column->addWidget(EndsGroup(form, false, "位置"));
    auto* scale = new QHBoxLayout;
    QLineEdit* magnification = NumberEdit(form, kShapeLength);
    scale->addWidget(form.AddBuddyLabel("拡大率", magnification));
    scale->addWidget(magnification);
    scale->addStretch();
    scale->addWidget(form.AddButton(kFigureFontMapping, "ﾌｫﾝﾄ(&F)"));
    column->addLayout(scale);
    column->addLayout(EndButtons(form, model, false));
}

// OK with a file that cannot be played says so and leaves the dialog open.
void FigureAfterBinding(ModelForm& form, FigureDialog& model) {
    auto* ok = FindControl<QPushButton>(form, kOkButton);
    // As in the text dialog, the plain ending has to go first, or it would close the form whatever
    // Storable answers. Delete and Cancel keep their own handlers and still end the dialog.
    ok->disconnect(&form);
    QObject::connect(ok, &QPushButton::clicked, &form, [&form, &model] {
        if (model.Storable()) form.End(DialogEnding::Ok);
    });
}

// --- "SET_TRIMING" ---------------------------------------------------------------

void LayOutTrimming(ModelForm& form) {
    auto* column = new QVBoxLayout(&form);
    auto* grid = new QGridLayout;
    grid->addWidget(form.AddLabel(0, "from"), 0, 1);
    grid->addWidget(form.AddLabel(0, "to"), 0, 2);
    const char* names[] = {"&X", "&Y", "&U", "&R"};
    // The control numbers are computed, so the checks must be consecutive and the edits must run
    // from, to, from, to in the order X, Y, U, R. For U, axis is 2: the check is kTrimCheckX + 2
    // and the edits are kTrimFromX + 4 and + 5.
    for (int axis = 0; axis < 4; ++axis) {
        grid->addWidget(form.AddCheck(kTrimCheckX + axis, names[axis]), axis + 1, 0);
        grid->addWidget(form.AddEdit(kTrimFromX + 2 * axis), axis + 1, 1);
        grid->addWidget(form.AddEdit(kTrimFromX + 2 * axis + 1), axis + 1, 2);
    }
    column->addLayout(grid);
    // Trimming has neither delete nor place, so plain OK and Cancel take the place of EndButtons.
    column->addLayout(form.AddOkCancel("&OK", "&Cancel"));
}

// Model is the concrete dialog class behind the template name. Both functions receive it with its
// own type, although the registry passes a plain DialogModel, so a name must be paired with the
// class that uses it.
template <typename Model, typename LayOut, typename After>
void Register(const char* templateName, LayOut layOut, After after) {
    // The two functions are captured by value because the stored lambda is called long after
    // Register has returned.
    RegisterDialogForm(templateName, [layOut, after](QWidget* parent, DialogModel& model) {
        return RunBoundForm<Model>(parent, model, layOut, after);
    });
}

}  // namespace

// Has to run before one of these dialogs is opened, as the forms are found by the names given
// here.
void RegisterAnnotationDialogForms() {
    Register<TextDialog>("SetLegend", LayOutText, TextAfterBinding);
    Register<DotDialog>("SET_DOT", LayOutDot, DotAfterBinding);
    Register<ArrowDialog>("SET_ARROW", LayOutArrow, ArrowAfterBinding);
    Register<RectangleDialog>("SET_RECTANGLE", LayOutRectangle, RectangleAfterBinding);
    Register<FigureDialog>("SET_GRAFILE", LayOutFigure, FigureAfterBinding);
    // The trimming layout needs no model and nothing to do afterwards, so small lambdas fit it to
    // the two-function shape that Register expects.
    Register<TrimmingDialog>(
        "SET_TRIMING", [](ModelForm& form, TrimmingDialog&) { LayOutTrimming(form); },
        [](ModelForm&, TrimmingDialog&) {});
}

}  // namespace vexo
