// The export dialog's form: a QFileDialog in its widget form, so that the
// resolution and graph choices sit in the same dialog as the file name.
#include "dialogs/qt/export_form.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "dialogs/export_dialog.h"
#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/model_form.h"

namespace vexo {
namespace {

// The filters in the order of ExportFileType, and the extension each adds.
const QStringList& Filters() {
    // The position alone ties a filter to its ExportFileType and its suffix: the code casts the
    // type to an index and back, so a new type needs an entry at the same place here and in
    // kSuffixes.
    static const QStringList filters = {QStringLiteral("PNG (*.png)"),
                                        QStringLiteral("SVG (*.svg)"),
                                        QStringLiteral("PDF (*.pdf)")};
    return filters;
}
const char* const kSuffixes[] = {"png", "svg", "pdf"};

// The dialog is the parent of these widgets and deletes them, so the pointers hold only while it
// lives.
struct ExportControls {
    QSpinBox* dpi = nullptr;
    QRadioButton* current = nullptr;
    QRadioButton* all = nullptr;
};

// Adds the resolution and graph rows under the file dialog's own controls.
ExportControls AddExportControls(QFileDialog& dialog, const ExportDialog& model) {
    ExportControls controls;
    controls.dpi = new QSpinBox(&dialog);
    controls.dpi->setObjectName(kExportDpiName);
    // The range comes before the value: a new spin box stops at 99, so a model value of 300 set
    // first would be cut to 99.
    controls.dpi->setRange(kMinExportDpi, kMaxExportDpi);
    controls.dpi->setSuffix(QStringLiteral(" dpi"));
    controls.dpi->setValue(model.dpi);
    auto* dpiLabel =
        new QLabel(QCoreApplication::translate("dialogs", "PNGの解像度(&R):"), &dialog);
    dpiLabel->setBuddy(controls.dpi);

    controls.current =
        new QRadioButton(QCoreApplication::translate("dialogs", "現在のグラフ(&C)"), &dialog);
    controls.current->setObjectName(kExportCurrentName);
    controls.all =
        new QRadioButton(QCoreApplication::translate("dialogs", "すべてのグラフ(&A)"), &dialog);
    controls.all->setObjectName(kExportAllName);
    auto* group = new QButtonGroup(&dialog);
    group->addButton(controls.current);
    group->addButton(controls.all);
    (model.allGraphs && model.severalGraphs ? controls.all : controls.current)->setChecked(true);
    // Without several graphs the current one was checked above even if the model asks for all, and
    // this button cannot be chosen, so OK then stores allGraphs as false.
    controls.all->setEnabled(model.severalGraphs);

    auto* graphs = new QHBoxLayout;
    graphs->addWidget(controls.current);
    graphs->addWidget(controls.all);
    graphs->addStretch();
    // The widget form of QFileDialog lays itself out on a grid.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // Taken once, before anything is added: a grid of 4 rows gets the resolution in row 4 and
        // the graph choice in row 5.
        const int row = grid->rowCount();
        grid->addWidget(dpiLabel, row, 0);
        grid->addWidget(controls.dpi, row, 1);
        grid->addWidget(
            new QLabel(QCoreApplication::translate("dialogs", "出力するグラフ:"), &dialog), row + 1,
            0);
        grid->addLayout(graphs, row + 1, 1);
    }
    return controls;
}

// The resolution applies to PNG alone; the suffix follows the filter.
void FollowFilter(QFileDialog& dialog, const ExportControls& controls) {
    const auto follow = [&dialog, dpi = controls.dpi](const QString& filter) {
        const int type = static_cast<int>(Filters().indexOf(filter));
        // A filter text that is not in the table leaves the suffix and the resolution box as they
        // were.
        if (type < 0) return;
        // Qt adds the default suffix only to a name that has none: under the SVG filter "plot"
        // becomes "plot.svg", while "plot.png" stays as typed.
        dialog.setDefaultSuffix(QString::fromLatin1(kSuffixes[type]));
        dpi->setEnabled(type == static_cast<int>(ExportFileType::Png));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    // The signal reports later choices only, so the filter selected before the connection is
    // applied by hand.
    follow(dialog.selectedNameFilter());
}

// The model is read before the dialog runs and written only after it is accepted, so Cancel leaves
// it unchanged.
DialogEnding RunExportForm(QWidget* parent, DialogModel& dialogModel) {
    auto* model = dynamic_cast<ExportDialog*>(&dialogModel);
    if (model == nullptr) return DialogEnding::Failed;
    QFileDialog dialog(parent, ShownText(model->caption));
    // AddExportControls needs the widget form, as a native dialog has no Qt grid to extend. The
    // option is set ahead of the other properties because it decides which form they apply to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(Filters());
    dialog.selectNameFilter(Filters()[static_cast<int>(model->type)]);
    // The folder goes first, so that a path carrying its own folder has the last word.
    if (!model->folder.empty()) dialog.setDirectory(Utf8Text(model->folder));
    if (!model->path.empty()) dialog.selectFile(Utf8Text(model->path));
    const ExportControls controls = AddExportControls(dialog, *model);
    FollowFilter(dialog, controls);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return DialogEnding::Cancel;
    model->path = Utf8Of(dialog.selectedFiles().front());
    const int type = static_cast<int>(Filters().indexOf(dialog.selectedNameFilter()));
    // An unrecognised filter keeps the type the model came with.
    if (type >= 0) model->type = static_cast<ExportFileType>(type);
    // The box keeps its number while disabled, so an export to PDF does not lose the PNG
    // resolution.
    model->dpi = controls.dpi->value();
    model->allGraphs = controls.all->isChecked();
    return DialogEnding::Ok;
}

}  // namespace

void RegisterExportForm() {
    // The name is both the key a command finds the form by and the help context of its F1.
    RegisterDialogForm("EXPORT", RunExportForm);
}

}  // namespace vexo
