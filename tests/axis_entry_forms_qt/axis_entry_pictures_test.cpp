// Pictures of the axis and data-entry forms under the offscreen platform,
// written as PNG files into the temporary folder (vexo_forms2/) for a look: the
// Japanese texts, the owner-drawn plot-type and line-type lists (open and
// closed), the file's first lines and the marker preview must be drawn.
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "dialogs/axis_dialog.h"
#include "dialogs/axis_tick_dialogs.h"
#include "dialogs/entry_dialog.h"
#include "dialogs/reading_details_dialog.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// Draws the axis and data-entry dialogs, grabs their pixels while they run and expects more dark
// pixels than a floor set per picture, so a blank form fails while small differences in drawing
// pass. The grabs happen in the callback given to Drive, where the QDialog is at hand, and the
// callback then cancels the form. Images pass through Save, which writes the PNG and hands the
// same image back for counting.
int InkPixels(const QImage& image) {
    int ink = 0;
    // Dark means qGray below 80 of 255. Pure blue gives 39 and counts, as does black with 0; pure
    // red gives 87 and does not.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80) ++ink;
    return ink;
}

QString PictureFolder() {
    const QString folder = QDir::temp().filePath("vexo_forms2");
    QDir().mkpath(folder);
    return folder;
}

QImage Save(const QImage& image, const char* file) {
    // The counts are made on the image in memory, so they do not depend on the PNG having been
    // written.
    image.save(PictureFolder() + "/" + file);
    return image;
}

QImage Picture(DialogModel& model, const char* file) {
    QImage image;
    Drive(model, [&](QDialog& d) {
        image = d.grab().toImage();
        Cancel(d);
    });
    return Save(image, file);
}

// The open list of combo `control`, as the user sees it dropped down.
QImage DroppedList(QDialog& d, int control, int highlighted) {
    auto& combo = Control<QComboBox>(d, control);
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    // Row `highlighted` is made current so that the picture also shows how the list draws a
    // selected item.
    view->setCurrentIndex(view->model()->index(highlighted, 0));
    // Pending paint and layout events of the popup are handled before it is grabbed.
    QApplication::processEvents();
    // The list lives in a popup window of its own, so grabbing the dialog would miss it; window()
    // gives the popup with its frame.
    const QImage image = view->window()->grab().toImage();
    combo.hidePopup();
    return image;
}

TEST(AxisEntryPictures, AxisFormAndItsSubDialogs) {
    ScriptedServices services;
    std::unique_ptr<Graph> graph = CreateGraph("A.VXP");
    std::array<Flag, 4> links{};
    AxisDialog axis(services, *graph, links, kAxisX);
    EXPECT_GT(InkPixels(Picture(axis, "SET_SCALE.png")), 800);
    TickMarksDialog marks(services);
    marks.Fill(graph->axes[kAxisX]);
    EXPECT_GT(InkPixels(Picture(marks, "SetScaleSub1.png")), 800);
    TickLabelsDialog labels;
    labels.Fill(*graph, kAxisX);
    EXPECT_GT(InkPixels(Picture(labels, "SetScaleSub2.png")), 800);
}

TEST(AxisEntryPictures, EntryFormWithItsListsAndPreview) {
    QTemporaryDir folder;
    const QString path = folder.filePath("SAMPLE.DAT");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "# 試料A 温度 強度" in code page 932, then numbers.
    file.write(
        "# \x8e\x8e\x97\xbf"
        "A \x89\xb7\x93\x78 \x8b\xad\x93\x78\r\n"
        "10.0  0.125  3.5\r\n20.0  0.250  4.0\r\n30.0  0.500  4.5\r\n");
    // Closing flushes the text to disk before ListFileContents reads it through the path.
    file.close();
    ScriptedServices services;
    DataEntry source, target;
    source.plotType = 6;
    source.lineType = kLineDashed;
    source.markerColor = 0x0000FF;
    source.line.color = 0x800000;
    target.fileName.assign(path.toStdString());
    EntryDialog model(services, target, 0, [](int) -> const DataEntry* { return nullptr; });
    model.ListFileContents();
    model.Fill(source);
    QImage form, plotTypes, lineTypes;
    // The three images are taken in one run and checked after it, as the combos can be opened only
    // while the form is there.
    Drive(model, [&](QDialog& d) {
        form = d.grab().toImage();
        plotTypes = DroppedList(d, kEntryPlotType, 6);
        lineTypes = DroppedList(d, kEntryLineType, 2);
        Cancel(d);
    });
    EXPECT_GT(InkPixels(Save(form, "UPDATEDIALOG.png")), 2000);
    EXPECT_GT(InkPixels(Save(plotTypes, "UPDATEDIALOG_plot_types.png")), 300);
    EXPECT_GT(InkPixels(Save(lineTypes, "UPDATEDIALOG_line_types.png")), 100);

    DataEntry defaults;
    EntryDialog defaultModel(services, defaults, -1);
    defaultModel.Fill(defaults);
    EXPECT_GT(InkPixels(Picture(defaultModel, "UPDATEDIALOG_default.png")), 1500);
    ReadingDetailsDialog details;
    details.Fill(target);
    EXPECT_GT(InkPixels(Picture(details, "UPDATEDIALOG2.png")), 500);
}

}  // namespace
}  // namespace vexo::test
