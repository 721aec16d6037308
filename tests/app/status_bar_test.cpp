// The status bar's fields and their layout.
#include "app/status_bar.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace vexo {
namespace {

// Tests StatusBar through the texts it keeps, the rectangles it computes and the pixels it paints.
// Expected sizes are derived from the bar's own font metrics, so the checks hold for whatever font
// the platform supplies. The painted text is judged by counting inked rows in an image of the bar
// and in a roomy reference drawing of the same text.
TEST(StatusBar, FieldsKeepThirtyNineCharacters) {
    StatusBar bar(nullptr);
    const QString fifty(50, u'あ');
    bar.SetStatusText(1, fifty);
    EXPECT_EQ(bar.StatusText(1), fifty.left(39));
    bar.SetStatusText(0, "1:vexow00.vxp");
    EXPECT_EQ(bar.StatusText(0), "1:vexow00.vxp");
    // Valid field numbers are 0 to 2; a write to 3 is dropped and reading it gives an empty text.
    bar.SetStatusText(3, "ignored");
    EXPECT_EQ(bar.StatusText(3), "");
}

TEST(StatusBar, LayoutOfTheFields) {
    StatusBar bar(nullptr);
    QFontMetrics metrics(bar.font());
    const int b = 1, t = bar.TextHeight(), w = metrics.averageCharWidth();
    EXPECT_GE(t, metrics.height() + metrics.leading());
    EXPECT_EQ(bar.BarHeight(), 7 * b + t);
    // Fields stand 8 * b apart: with w = 10, field 0 is 188 wide from x = 8, so field 1 starts at
    // 8 + 188 + 8 = 204.
    const int widths[] = {18 * w + 8 * b, 21 * w + 8 * b, 41 * w + 8 * b};
    EXPECT_EQ(bar.FieldRect(0), QRect(8 * b, 3 * b, widths[0], 2 * b + t));
    EXPECT_EQ(bar.FieldRect(1).left(), 8 * b + widths[0] + 8 * b);
    EXPECT_EQ(bar.FieldRect(2).left(), bar.FieldRect(1).left() + widths[1] + 8 * b);
    EXPECT_EQ(bar.PlaceStatusBar(QRect(0, 0, 600, 400)), bar.BarHeight());
    EXPECT_EQ(bar.geometry(), QRect(0, 400 - bar.BarHeight(), 600, bar.BarHeight()));
}

// The rows of `image` inside `area` that hold a dark pixel.
int InkRows(const QImage& image, const QRect& area) {
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        // The scan of a row ends at its first dark pixel, so the count measures the height of the
        // ink, not its amount.
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 96;
        rows += ink ? 1 : 0;
    }
    return rows;
}

// Japanese texts come from a fallback face that is often taller than the
// Latin one; the field shows them whole.
TEST(StatusBar, JapaneseTextsAreNotCutAtTheBottom) {
    for (const QString& text :
         {QStringLiteral("文字の挿入"), QStringLiteral("2:日本語グラフ.vxp")}) {
        StatusBar bar(nullptr);
        bar.resize(600, bar.BarHeight());
        bar.SetStatusText(0, text);
        QImage shown(bar.size(), QImage::Format_RGB32);
        bar.render(&shown);

        QImage free(600, 200, QImage::Format_RGB32);
        free.fill(Qt::white);
        QPainter painter(&free);
        painter.setFont(bar.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(10, 50, 580, 140), Qt::AlignLeft | Qt::AlignTop, text);
        painter.end();

        // One pixel is trimmed on each side so that the field's edge is not counted as text.
        const QRect inner = bar.FieldRect(0).adjusted(1, 1, -1, -1);
        EXPECT_EQ(InkRows(shown, inner), InkRows(free, free.rect())) << text.toStdString();
    }
}

}  // namespace
}  // namespace vexo
