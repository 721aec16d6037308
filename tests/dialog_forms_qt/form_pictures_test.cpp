// Pictures of two forms under the offscreen platform, written as PNG files into
// the temporary folder (vexo_forms/) for a look: the Japanese texts must be drawn.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>

#include "analysis/curve_range_dialog.h"
#include "analysis/entry_choice.h"
#include "dialogs/qt/style_list_widgets.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// The number of pixels much darker than the background: text and lines.
int InkPixels(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80) ++ink;
    return ink;
}

// mkpath also succeeds when the folder is already there, and a picture of the same name from an
// earlier run is overwritten.
void Save(const QImage& image, const char* file) {
    const QString folder = QDir::temp().filePath("vexo_forms");
    QDir().mkpath(folder);
    image.save(folder + "/" + file);
}

// The grab is made inside the action because the dialog is there only while Drive runs; the QImage
// outlives it. If the action is not reached the image stays null, which the callers check before
// counting pixels.
QImage Picture(DialogModel& model, const char* file) {
    QImage image;
    Drive(model, [&](QDialog& d) {
        image = d.grab().toImage();
        Cancel(d);
    });
    Save(image, file);
    return image;
}

TEST(FormPictures, CurveRangeFormDrawsItsTexts) {
    DataEntry entry;
    CurveRangeDialog model = CurveRangeDialog::From(entry, true);
    const QImage image = Picture(model, "SET_RENZOKU.png");
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(InkPixels(image), 500);
}

TEST(FormPictures, EntryListDrawsSamplesAndTitles) {
    DataEntry plain, fitted;
    // Colours are stored with red in the lowest byte: 0x0000FF is a red marker, 0xFF0000 below a
    // blue one, and 0x008000 a green curve.
    plain.markerColor = 0x0000FF;
    plain.lineType = 1;
    fitted.kind = Kind::Spline;
    fitted.plotType = 5;
    fitted.markerColor = 0xFF0000;
    fitted.curveLineType = 2;
    fitted.curveLine.color = 0x008000;
    EntryListDialog model;
    model.caption = "スプライン補間するファイルの選択";
    model.items = {{0, "SAMPLE.DAT", &plain}, {1, "PEAKS.DAT (SPL～S)", &fitted}};
    // One item is selected and one is not, so the picture shows both ways of drawing a row.
    model.selected = {false, true};
    model.newEnabled = true;
    const QImage image = Picture(model, "LISTDIALOG.png");
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(InkPixels(image), 300);
}

TEST(FormPictures, PlotTypeListOpenAndClosed) {
    QComboBox combo;
    FillPlotTypeList(combo, 33);
    combo.resize(180, 28);
    combo.setCurrentIndex(5);
    // grab() renders a widget that has not been shown, so the closed box can be pictured before
    // show(). The list needs its popup open, and is grabbed before hidePopup().
    const QImage closed = combo.grab().toImage();
    Save(closed, "plot_type_closed.png");
    EXPECT_GT(InkPixels(closed), 20);
    combo.show();
    combo.showPopup();
    const QImage open = combo.view()->grab().toImage();
    combo.hidePopup();
    Save(open, "plot_type_open.png");
    EXPECT_GT(InkPixels(open), 500);
}

}  // namespace
}  // namespace vexo::test
