// The line-type and plot-type lists of the dialog forms: the names, the labels
// and the markers their items draw.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>

#include "dialogs/qt/style_list_widgets.h"

namespace vexo::test {
namespace {

// Gathers the labels in row order, so that one comparison checks the number of rows, their texts
// and their sequence together.
QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    return items;
}

TEST(LineTypeList, SixNamesAndTheAreaWhereAllowed) {
    QComboBox combo;
    FillLineTypeList(combo, false);
    EXPECT_EQ(Items(combo),
              (QStringList{"線なし", "実線", "破線", "点線", "一点鎖線", "二点鎖線"}));
    // The second fill goes into the same box without clearing it here: 7 rows instead of 6 + 7 =
    // 13 means that filling replaces the earlier rows.
    FillLineTypeList(combo, true);
    EXPECT_EQ(combo.count(), 7);
    EXPECT_EQ(combo.itemText(6), QString("面"));
}

TEST(PlotTypeList, EntryAndDotListsWithTheirLabels) {
    QComboBox entries, dots;
    FillPlotTypeList(entries, 29);
    FillPlotTypeList(dots, 33);
    EXPECT_EQ(entries.count(), 29);
    EXPECT_EQ(dots.count(), 33);
    EXPECT_EQ(entries.itemText(0), QString("なし"));
    EXPECT_EQ(entries.itemText(13), QString("縦棒"));
    EXPECT_EQ(dots.itemText(27), QString("矩形"));
    // Rows 29 to 32 lie past the end of the 29-row entry list, so these four labels belong to the
    // dot list alone.
    EXPECT_EQ(
        (QStringList{dots.itemText(29), dots.itemText(30), dots.itemText(31), dots.itemText(32)}),
        (QStringList{"連続直線", "多角形", "曲線", "閉曲線"}));
}

// Dark pixels in the leftmost `width` columns of an item drawn by the list's delegate.
int MarkerInk(QComboBox& combo, int row, int width) {
    QImage image(200, 20, QImage::Format_RGB32);
    // On a white ground, dark pixels can come only from the delegate.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled;
    combo.view()->itemDelegate()->paint(&painter, option, combo.model()->index(row, 0));
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width; ++x) ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

TEST(PlotTypeList, ItemsDrawTheirMarkerBesideTheLabel) {
    QComboBox combo;
    FillPlotTypeList(combo, 29);
    // Row 0 has a label too, so zero ink requires that label text stay out of the first 40
    // columns; ink found in the rows below is then the marker's.
    EXPECT_EQ(MarkerInk(combo, 0, 40), 0);  // "なし": no marker
    for (int type : {1, 2, 5, 13, 27}) EXPECT_GT(MarkerInk(combo, type, 40), 0) << type;
}

TEST(PlotTypeList, TheClosedBoxDrawsTheChosenMarker) {
    QComboBox combo;
    FillPlotTypeList(combo, 29);
    // A fixed size makes both grabs equally large; grab() renders the box without showing it.
    combo.resize(160, 26);
    combo.setCurrentIndex(0);
    const QImage none = combo.grab().toImage();
    combo.setCurrentIndex(2);
    const QImage filled = combo.grab().toImage();
    EXPECT_NE(none, filled);
}

}  // namespace
}  // namespace vexo::test
