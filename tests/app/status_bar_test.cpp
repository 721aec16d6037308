// The status bar's fields and their layout.
#include "app/status_bar.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace vexo {
namespace {

TEST(StatusBar, FieldsKeepThirtyNineCharacters) {
    StatusBar bar(nullptr);
    const QString fifty(50, u'あ');
    bar.SetStatusText(1, fifty);
    EXPECT_EQ(bar.StatusText(1), fifty.left(39));
    bar.SetStatusText(0, "1:vexow00.vxp");
    EXPECT_EQ(bar.StatusText(0), "1:vexow00.vxp");
    bar.SetStatusText(3, "ignored");
    EXPECT_EQ(bar.StatusText(3), "");
}

TEST(StatusBar, LayoutOfTheFields) {
    StatusBar bar(nullptr);
    QFontMetrics metrics(bar.font());
    const int b = 1, t = metrics.height() + metrics.leading(), w = metrics.averageCharWidth();
    EXPECT_EQ(bar.BarHeight(), 7 * b + t);
    const int widths[] = {18 * w + 8 * b, 21 * w + 8 * b, 41 * w + 8 * b};
    EXPECT_EQ(bar.FieldRect(0), QRect(8 * b, 3 * b, widths[0], 2 * b + t));
    EXPECT_EQ(bar.FieldRect(1).left(), 8 * b + widths[0] + 8 * b);
    EXPECT_EQ(bar.FieldRect(2).left(), bar.FieldRect(1).left() + widths[1] + 8 * b);
    EXPECT_EQ(bar.PlaceStatusBar(QRect(0, 0, 600, 400)), bar.BarHeight());
    EXPECT_EQ(bar.geometry(), QRect(0, 400 - bar.BarHeight(), 600, bar.BarHeight()));
}

}  // namespace
}  // namespace vexo
