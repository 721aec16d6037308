// Layout and painting of the status bar.
#include "app/status_bar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vexo {
namespace {

// Widths are in average characters, and FieldWidth adds one character and eight borders. With an
// average width of 7 pixels, field 0 is (17 + 1) * 7 + 8 = 134 pixels wide.
constexpr std::array<int, StatusBar::kFieldCount> kFieldCharacters = {17, 20, 40};
constexpr int kScreenSizeCharacters = 5;  // "300%"

}  // namespace

// paintEvent does not clear the three text fields before drawing them, so this automatic
// background fill is what wipes a replaced text.
StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

int StatusBar::TextHeight() const {
    QFontMetrics metrics(font());
    // The Japanese texts are drawn from a fallback face, often taller than the
    // Latin one the metrics describe: the line of a mixed text is the height.
    QTextLayout layout(QStringLiteral("Ag文字の挿入グラフ"), font());
    // A line can be created only between beginLayout and endLayout. Its height is rounded up so
    // that no fraction of a pixel is lost: 18.4 counts as 19.
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int lineHeight = static_cast<int>(std::ceil(line.ascent() + line.descent()));
    return std::max(metrics.height(), lineHeight) + metrics.leading();
}

// The seven borders are three above the fields, two inside their height and two below them, so
// this must change together with FieldRect.
int StatusBar::BarHeight() const {
    return 7 * Border() + TextHeight();
}

int StatusBar::FieldWidth(int field) const {
    QFontMetrics metrics(font());
    return (kFieldCharacters[static_cast<std::size_t>(field)] + 1) * metrics.averageCharWidth() +
           8 * Border();
}

// Each field starts eight borders after the end of the one before. With widths of 134 and 155, the
// fields begin at 8, 150 and 313.
QRect StatusBar::FieldRect(int field) const {
    const int b = Border();
    int left = 8 * b;
    for (int i = 0; i < field; ++i) left += FieldWidth(i) + 8 * b;
    return QRect(left, 3 * b, FieldWidth(field), 2 * b + TextHeight());
}

int StatusBar::PlaceStatusBar(const QRect& client) {
    const int height = BarHeight();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a client of rows 0 to
    // 599 and a bar 23 high give top 577.
    setGeometry(client.left(), client.bottom() + 1 - height, client.width(), height);
    return height;
}

void StatusBar::SetStatusText(int field, const QString& text) {
    if (field < 0 || field >= kFieldCount) return;
    // The cut is made before storing, so StatusText returns the shortened text too.
    texts_[static_cast<std::size_t>(field)] = text.left(kMaxText);
    QRect area = FieldRect(field);
    area.setBottom(BarHeight() - 2 * Border());
    // repaint draws before returning, unlike update, so a message shows even if the caller then
    // keeps the event loop busy.
    repaint(area);
}

QString StatusBar::StatusText(int field) const {
    if (field < 0 || field >= kFieldCount) return {};
    return texts_[static_cast<std::size_t>(field)];
}

// After field 2, or at the bar's right end when the window is too narrow for
// that (over the end of field 2 then), so that it always shows.
QRect StatusBar::ScreenSizeRect() const {
    const QRect last = FieldRect(kFieldCount - 1);
    const int b = Border();
    const int width = (kScreenSizeCharacters + 1) * QFontMetrics(font()).averageCharWidth() + 8 * b;
    // The smaller value keeps eight borders free at the right end, and the outer max stops a very
    // narrow bar from giving a negative position.
    const int left = std::max(0, std::min(this->width() - width - 8 * b, last.right() + 1 + 8 * b));
    return QRect(left, last.top(), width, last.height());
}

void StatusBar::SetScreenSize(int percent) {
    screenSize_ = QStringLiteral("%1%").arg(percent);
    QRect area = ScreenSizeRect();
    area.setBottom(BarHeight() - 2 * Border());
    repaint(area);
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int b = Border();
    const QPalette& colours = palette();
    painter.fillRect(0, 0, width(), b, colours.color(QPalette::WindowText));
    for (int field = 0; field < kFieldCount; ++field)
        PaintField(painter, FieldRect(field), texts_[static_cast<std::size_t>(field)]);
    const QRect screenSize = ScreenSizeRect();
    // Painted after the fields and four borders wider on both sides, so where the rectangle lies
    // over field 2 it hides the text beneath.
    painter.fillRect(screenSize.adjusted(-4 * b, 0, 4 * b, 0), colours.color(QPalette::Button));
    PaintField(painter, screenSize, screenSize_);
}

void StatusBar::PaintField(QPainter& painter, const QRect& r, const QString& text) {
    const int b = Border();
    const QPalette& colours = palette();
    // Dark top and left edges with light bottom and right ones make the field look sunken; each
    // pass moves one pixel inwards.
    for (int i = 0; i < b; ++i) {
        QRect step = r.adjusted(i, i, -i - 1, -i - 1);
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawLine(step.topLeft(), step.topRight());
        painter.drawLine(step.topLeft(), step.bottomLeft());
        painter.setPen(colours.color(QPalette::Light));
        painter.drawLine(step.bottomLeft(), step.bottomRight());
        painter.drawLine(step.topRight(), step.bottomRight());
    }
    QRect inner = r.adjusted(b, b, -b, -b);
    painter.save();
    // Keeps a long text from running into the next field; the save and restore around it lift the
    // clip before another field is drawn.
    painter.setClipRect(inner);
    painter.setPen(colours.color(QPalette::ButtonText));
    painter.drawText(inner.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    painter.restore();
}

StatusBar* CreateStatusBar(QWidget* parent) {
    auto* bar = new StatusBar(parent);
    // A child created after its parent is already visible stays hidden until it is shown.
    bar->show();
    return bar;
}

}  // namespace vexo
