// The form of "UPDATEDIALOG", bound to EntryDialog: columns, error bars, the
// owner-drawn plot-type and line-type combos, colours, sizes, brush, reference
// axes, transformations, the file's first lines, the marker preview and the
// reference and details buttons; and the form of "UPDATEDIALOG2".
#include "dialogs/qt/entry_dialog_form.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "dialogs/entry_dialog.h"
#include "dialogs/qt/bound_form.h"
#include "dialogs/qt/colour_swatch.h"
#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/entry_style_combos.h"
#include "dialogs/qt/model_form.h"
#include "dialogs/reading_details_dialog.h"

namespace vexo {
namespace {

// Builds two dialogs, one for a data entry's columns, style and axes and one for its reading
// details, and registers them by template name. The layout functions only create numbered widgets;
// RunBoundForm then binds and fills them from the model. What the binding does not cover, the
// colour swatches and the preview, is drawn by ShowEntryStyle, once at the start and again after
// the signals connected to it. Widgets made without a ModelForm helper must be named through
// ControlName, or the binding passes them by.
StyleCombo* AddStyleCombo(ModelForm& form, int control, StyleComboKind kind) {
    auto* combo = new StyleCombo(&form, kind);
    combo->setObjectName(ControlName(control));
    return combo;
}

// The X and Y rows have the same shape: column combo with label, then the error-bar check box. The
// combos get no items here; Refresh adds what the model's ChoiceItems returns.
QGroupBox* ColumnsGroup(ModelForm& form) {
    auto* group = new QGroupBox(&form);
    auto* grid = new QGridLayout(group);
    QComboBox* x = form.AddCombo(kEntryXColumn);
    QComboBox* y = form.AddCombo(kEntryYColumn);
    // Sixteen entries show before the popup list scrolls, which keeps long column lists on the
    // screen.
    x->setMaxVisibleItems(16);
    y->setMaxVisibleItems(16);
    grid->addWidget(form.AddBuddyLabel("&X(U)軸 Column", x), 0, 0);
    grid->addWidget(x, 0, 1);
    grid->addWidget(form.AddCheck(kEntryXErrorBar, "&Error Bar (X)"), 0, 2);
    grid->addWidget(form.AddBuddyLabel("&Y(R)軸 Column", y), 1, 0);
    grid->addWidget(y, 1, 1);
    grid->addWidget(form.AddCheck(kEntryYErrorBar, "E&rror Bar (Y)"), 1, 2);
    return group;
}

// Takes the model only to hand it to the preview button; the other controls get their values
// through the binding. Columns 0 and 1 hold the combos, 2 the colour buttons, 3 and 4 the edits
// and 5 the preview.
QGroupBox* StyleGroup(ModelForm& form, const EntryDialog& model) {
    auto* group = new QGroupBox(&form);
    auto* grid = new QGridLayout(group);
    StyleCombo* plotType = AddStyleCombo(form, kEntryPlotType, StyleComboKind::PlotType);
    plotType->setMaxVisibleItems(15);
    StyleCombo* lineType = AddStyleCombo(form, kEntryLineType, StyleComboKind::LineType);
    QComboBox* brush = form.AddCombo(kEntryBrush);
    grid->addWidget(form.AddBuddyLabel("ﾌﾟﾛｯﾄﾀｲﾌﾟ(&P)", plotType), 0, 0);
    grid->addWidget(plotType, 0, 1);
    grid->addWidget(form.AddBuddyLabel("線種(&L)", lineType), 1, 0);
    grid->addWidget(lineType, 1, 1);
    grid->addWidget(form.AddBuddyLabel("ﾄﾞｯﾄのﾌﾞﾗｼ(&H)", brush), 2, 0);
    grid->addWidget(brush, 2, 1);
    // Each colour button shares a row with the combo it belongs to: marker colour beside the plot
    // type in row 0, line colour beside the line type in row 1.
    grid->addWidget(form.AddButton(kEntryMarkerColour, "ﾄﾞｯﾄ色"), 0, 2);
    grid->addWidget(form.AddButton(kEntryLineColour, "線色"), 1, 2);
    const std::pair<int, const char*> edits[] = {
        {kEntryMarkerSize, "サイズ"}, {kEntryLineWidth, "線幅"}, {kEntryLinePitch, "ピッチ"}};
    // The edits start again at row 0 because they stand to the right of the combos, not below
    // them.
    int row = 0;
    for (auto [control, text] : edits) {
        QLineEdit* edit = form.AddEdit(control);
        // At most nine digits wide, frame included: with digits 7 pixels wide the limit is 63
        // pixels. Longer text scrolls inside the edit.
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 9);
        grid->addWidget(form.AddBuddyLabel(text, edit), row, 3);
        grid->addWidget(edit, row++, 4);
    }
    // Spans rows 0 to 2, the full height of the group. It receives the model here, so later
    // changes need only a repaint.
    grid->addWidget(new EntryPreviewButton(&form, model), 0, 5, 3, 1);
    return group;
}

// Each row pairs a check box with its edit. No connection between the two is made here; whether
// the edit is enabled comes from the model's Enabled at each Refresh.
QGridLayout* TransformRows(ModelForm& form) {
    auto* grid = new QGridLayout;
    grid->addWidget(form.AddCheck(kEntryXTransformOn, "&X値変換"), 0, 0);
    grid->addWidget(form.AddEdit(kEntryXTransform), 0, 1);
    grid->addWidget(form.AddCheck(kEntryYTransformOn, "&Y値変換"), 1, 0);
    grid->addWidget(form.AddEdit(kEntryYTransform), 1, 1);
    return grid;
}

// The file's first lines in a fixed-pitch font, so that columns line up.
QWidget* ContentsList(ModelForm& form) {
    auto* list = new QListWidget(&form);
    list->setObjectName(ControlName(kEntryContents));
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The list is for reading only. Without selection and focus it stays out of the tab order, and
    // Enter does not land in the list filter that BindControl installs on it.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    const int lineHeight = list->fontMetrics().height();
    // Room for seven lines plus 8 pixels; a line height of 15 gives 113. The width below allows 62
    // digits, which the fixed-pitch font makes 62 characters of plain text.
    list->setMinimumHeight(7 * lineHeight + 8);
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 62);
    return list;
}

// Qt's default tab order follows the order in which widgets are created, so moving a block here
// also changes how the Tab key walks through the form.
void LayOutEntry(ModelForm& form, const EntryDialog& model) {
    auto* column = new QVBoxLayout(&form);
    auto* head = new QHBoxLayout;
    auto* name = new ElidedLabel(&form);
    name->setObjectName(ControlName(kEntryFileName));
    // The stretch of 1 gives the file name the spare width, while the check box keeps its natural
    // size.
    head->addWidget(name, 1);
    head->addWidget(form.AddCheck(kEntryVisible, "表示"));
    column->addLayout(head);
    column->addWidget(ColumnsGroup(form));
    column->addWidget(StyleGroup(form, model));
    auto* axes = new QHBoxLayout;
    axes->addWidget(form.AddRadioGroup("X 参照軸", {{kEntryXOnX, "X軸"}, {kEntryXOnU, "U軸"}}));
    axes->addWidget(form.AddRadioGroup("Y 参照軸", {{kEntryYOnY, "Y軸"}, {kEntryYOnR, "R軸"}}));
    column->addLayout(axes);
    column->addLayout(TransformRows(form));
    column->addWidget(form.AddLabel(0, "ファイルの内容"));
    column->addWidget(ContentsList(form));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(form.AddButton(kEntryReference, "参照(&B)"));
    buttons->addWidget(form.AddButton(kEntryDetails, "読み込み方の高度な設定(&U)"));
    buttons->addLayout(form.AddOkCancel());
    column->addLayout(buttons);
}

// The colours on their buttons and the preview, after anything that changes them.
void ShowEntryStyle(ModelForm& form, const EntryDialog& model) {
    // The buttons are dereferenced unchecked, so this may run only after LayOutEntry has added
    // them.
    ShowColourSwatch(*FindControl<QPushButton>(form, kEntryMarkerColour), model.markerColour);
    ShowColourSwatch(*FindControl<QPushButton>(form, kEntryLineColour), model.lineColour);
    // update() only queues a repaint; the preview already has the model and needs no values
    // passed.
    FindControl<QPushButton>(form, kEntryPreview)->update();
}

// The colours and the preview, again after anything that changes them.
void ShowEntryStyleAfterChanges(ModelForm& form, EntryDialog& entry) {
    EntryDialog* model = &entry;
    // The binding filled the form before anything below was connected, so the first swatches must
    // be drawn by hand.
    ShowEntryStyle(form, *model);
    // Connected after the binding, so that the model has changed already.
    const auto show = [&form, model] { ShowEntryStyle(form, *model); };
    for (int control : {kEntryMarkerColour, kEntryLineColour, kEntryReference})
        QObject::connect(FindControl<QPushButton>(form, control), &QPushButton::clicked, &form,
                         show);
    // These signals also fire while Refresh fills the combos. That does no harm, because `show`
    // reads the model and writes nothing back to it.
    for (int control : {kEntryPlotType, kEntryLineType, kEntryBrush})
        QObject::connect(FindControl<QComboBox>(form, control), &QComboBox::currentIndexChanged,
                         &form, show);
}

// Both functions already have the parameters RunBoundForm calls them with, so no wrapping lambda
// is needed.
DialogEnding RunEntryForm(QWidget* parent, DialogModel& dialog) {
    return RunBoundForm<EntryDialog>(parent, dialog, LayOutEntry, ShowEntryStyleAfterChanges);
}

// Two separate form layouts keep the three check boxes between the line settings and the remaining
// edits. Each edit is created before its label, since the label needs it as mnemonic target.
void LayOutReadingDetails(ModelForm& form) {
    auto* column = new QVBoxLayout(&form);
    auto* fields = new QFormLayout;
    const std::pair<int, const char*> lines[] = {{kDetailsSkipLines, "先頭スキップ"},
                                                 {kDetailsMaxLines, "読込行数"},
                                                 {kDetailsReadStep, "読込ｽﾃｯﾌﾟ行数"}};
    for (auto [control, text] : lines) {
        QLineEdit* edit = form.AddEdit(control);
        fields->addRow(form.AddBuddyLabel(text, edit), edit);
    }
    column->addLayout(fields);
    column->addWidget(form.AddCheck(kDetailsCountAbsolute, "読込行数は絶対指定"));
    column->addWidget(form.AddCheck(kDetailsCountValidOnly, "コメント行などはカウントしない(&M)"));
    column->addWidget(form.AddCheck(kDetailsTabAsSpace, "&TABを、スペースと同一視する"));
    auto* more = new QFormLayout;
    const std::pair<int, const char*> others[] = {{kDetailsXAverage, "横隣接平均"},
                                                  {kDetailsYAverage, "縦隣接平均"},
                                                  {kDetailsBarBase, "棒グラフ始点"}};
    for (auto [control, text] : others) {
        QLineEdit* edit = form.AddEdit(control);
        more->addRow(form.AddBuddyLabel(text, edit), edit);
    }
    column->addLayout(more);
    column->addLayout(form.AddOkCancel());
}

// The lambda drops the model, as this layout uses control numbers only, and nothing has to follow
// the binding.
DialogEnding RunReadingDetailsForm(QWidget* parent, DialogModel& dialog) {
    return RunBoundForm<ReadingDetailsDialog>(
        parent, dialog, [](ModelForm& form, ReadingDetailsDialog&) { LayOutReadingDetails(form); });
}

}  // namespace

// The two forms are registered independently, so the order of these calls does not matter.
void RegisterEntryDialogForms() {
    RegisterDialogForm("UPDATEDIALOG", RunEntryForm);
    RegisterDialogForm("UPDATEDIALOG2", RunReadingDetailsForm);
}

}  // namespace vexo
