// The export form: Qt's save dialog with the three filters, the resolution
// that applies to PNG alone and the graph choice, all reaching the model.
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "dialogs/export_dialog.h"
#include "dialogs/qt/export_form.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// Chooses filter `index` as the user does in the dialog's filter combo box.
void ChooseFilter(QDialog& d, int index) {
    // The combo box belongs to Qt's own file dialog and is found by the object name Qt gives it; a
    // native dialog would have no such child.
    auto* combo = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    // Setting the index from code does not emit the signals for a user's choice, so both are sent
    // by hand; otherwise the dialog would not react to the new filter.
    Q_EMIT combo->activated(index);
    Q_EMIT combo->textActivated(combo->itemText(index));
}

TEST(ExportForm, FiltersResolutionAndGraphChoiceReachTheModel) {
    QTemporaryDir folder;
    ExportDialog model;
    model.folder = folder.path().toStdString();
    // The choice of all graphs is open only when there are several.
    model.severalGraphs = true;
    model.dpi = 300;
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        auto& dialog = static_cast<QFileDialog&>(d);
        EXPECT_EQ(dialog.windowTitle(), QString("エクスポート"));
        EXPECT_EQ(dialog.nameFilters(), QStringList({"PNG (*.png)", "SVG (*.svg)", "PDF (*.pdf)"}));
        EXPECT_EQ(dialog.directory().absolutePath(), folder.path());
        auto* dpi = d.findChild<QSpinBox*>(kExportDpiName);
        ASSERT_NE(dpi, nullptr);
        EXPECT_EQ(dpi->value(), 300);
        EXPECT_EQ(dpi->minimum(), kMinExportDpi);
        EXPECT_EQ(dpi->maximum(), kMaxExportDpi);
        EXPECT_TRUE(dpi->isEnabled());
        // The resolution is PNG's alone.
        ChooseFilter(d, 1);
        // Filter 1 is SVG, which has no use for a resolution.
        EXPECT_FALSE(dpi->isEnabled());
        // PNG must be chosen again before the end, as the type and the resolution are checked
        // afterwards.
        ChooseFilter(d, 0);
        EXPECT_TRUE(dpi->isEnabled());
        dpi->setValue(96);
        d.findChild<QRadioButton*>(kExportAllName)->setChecked(true);
        // The name is typed without an extension; the chosen filter supplies the ".png" expected
        // in the path.
        d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("figure");
        // accept is protected in QFileDialog, so it is called by name as a slot.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    EXPECT_EQ(model.path, folder.filePath("figure.png").toStdString());
    EXPECT_EQ(model.type, ExportFileType::Png);
    EXPECT_EQ(model.dpi, 96);
    EXPECT_TRUE(model.allGraphs);
}

TEST(ExportForm, OneGraphOffersOnlyTheCurrentOneAndCancelKeepsTheModel) {
    ExportDialog model;
    model.type = ExportFileType::Pdf;
    // severalGraphs is left unset, so this remembered choice cannot apply to the present page.
    model.allGraphs = true;  // remembered from a page of several graphs
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(static_cast<QFileDialog&>(d).selectedNameFilter(), QString("PDF (*.pdf)"));
        EXPECT_FALSE(d.findChild<QRadioButton*>(kExportAllName)->isEnabled());
        // The form falls back to the current graph although the model says all.
        EXPECT_TRUE(d.findChild<QRadioButton*>(kExportCurrentName)->isChecked());
        EXPECT_FALSE(d.findChild<QSpinBox*>(kExportDpiName)->isEnabled());
        d.reject();
    });
    EXPECT_EQ(ending, DialogEnding::Cancel);
    EXPECT_EQ(model.path, "");
    // Cancel writes nothing back, so the remembered choice survives for a later page.
    EXPECT_TRUE(model.allGraphs);
}

}  // namespace
}  // namespace vexo::test
