// The tool-bar button pictures: a bevelled grey face and one symbol per
// command, drawn on a 23 × 23 grid.
#include "app/tool_bar_images.h"

#include <QPainter>
#include <QPainterPath>

namespace vexo {
namespace {

// Paints a button picture in layers on one painter. ToolButtonImage lays down a raised or sunken
// face, limits drawing to the area inside the bevel, and has DrawSymbol choose the symbol routine
// by button id. Pen, brush and font stay in force from one routine to the next, so each symbol
// sets what it uses. Symbol coordinates are those of the unpressed button; the pressed shift comes
// from the painter's translation.
const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kPaper(255, 255, 255);
const QColor kInk(0, 0, 0);

// The white lines stop at 21, one short of the last pixel 22, leaving the top right and bottom
// left corners to the black edges.
void DrawRaisedFace(QPainter& p) {
    const int last = kToolButtonSize - 1;
    p.fillRect(0, 0, kToolButtonSize, kToolButtonSize, kFace);
    p.setPen(kPaper);
    p.drawLine(0, 0, last - 1, 0);
    p.drawLine(0, 0, 0, last - 1);
    p.setPen(kInk);
    p.drawLine(0, last, last, last);
    p.drawLine(last, 0, last, last);
    p.setPen(kShadow);
    p.drawLine(1, last - 1, last - 1, last - 1);
    p.drawLine(last - 1, 1, last - 1, last - 1);
}

// The white edges come last because the black lines run the full side: they repaint the two
// corners where both meet.
void DrawSunkenFace(QPainter& p) {
    const int last = kToolButtonSize - 1;
    p.fillRect(0, 0, kToolButtonSize, kToolButtonSize, kFace);
    p.setPen(kInk);
    p.drawLine(0, 0, last, 0);
    p.drawLine(0, 0, 0, last);
    p.setPen(kShadow);
    p.drawLine(1, 1, last - 1, 1);
    p.drawLine(1, 1, 1, last - 1);
    p.setPen(kPaper);
    p.drawLine(0, last, last, last);
    p.drawLine(last, 0, last, last);
}

// A sheet of paper with a few text lines.
void DrawPage(QPainter& p, const QRect& r) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(kShadow);
    // For the sheet at (5, 3) sized 11 × 15, bottom() is 17, so the lines fall at y = 6, 9, 12 and
    // 15.
    for (int y = r.top() + 3; y < r.bottom() - 1; y += 3)
        p.drawLine(r.left() + 2, y, r.right() - 2, y);
}

void DrawDeleteAll(QPainter& p) {
    DrawPage(p, QRect(5, 3, 11, 15));
    p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 5.5), QPointF(17.5, 17.5));
    p.drawLine(QPointF(17.5, 5.5), QPointF(4.5, 17.5));
}

void DrawOpenFolder(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(QColor(200, 160, 0));
    p.drawPolygon(QPolygon({{2, 7}, {5, 5}, {9, 5}, {10, 7}, {16, 7}, {16, 18}, {2, 18}}));
    p.setBrush(QColor(255, 220, 60));
    p.drawPolygon(QPolygon({{5, 11}, {20, 11}, {16, 18}, {2, 18}}));
    // The bent arrow of "open" over the folder.
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. This starts at
    // the top and turns clockwise to (20, 6), where the head is filled.
    p.drawArc(QRect(12, 2, 8, 8), 90 * 16, -90 * 16);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{20.5, 6.0}, {18.0, 4.5}, {21.0, 3.5}}));
}

void DrawPreview(QPainter& p) {
    DrawPage(p, QRect(3, 2, 11, 15));
    p.setPen(QPen(kInk, 1.5));
    // An alpha of 200 lets the page's lines show faintly through the lens.
    p.setBrush(QColor(200, 230, 255, 200));
    p.drawEllipse(QPointF(13.5, 12.5), 4.0, 4.0);
    p.setPen(QPen(kInk, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16.5, 15.5), QPointF(19.5, 18.5));
}

void DrawPrinter(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(7, 2, 9, 7);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(3, 9, 17, 7);
    // Painted after the body, whose lower edge the emerging sheet must cover.
    p.setBrush(kPaper);
    p.drawRect(6, 14, 11, 5);
    p.setPen(kShadow);
    p.drawLine(8, 16, 15, 16);
    p.fillRect(17, 11, 2, 2, QColor(0, 180, 0));
}

void DrawLetter(QPainter& p, const QString& letter, const QColor& colour) {
    QFont font(QStringLiteral("Liberation Serif"));
    // A size in pixels, not points, keeps the letter fitted to the grid at any screen resolution.
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, kToolButtonSize, kToolButtonSize), Qt::AlignCenter, letter);
}

void DrawFrameSymbol(QPainter& p) {
    p.setPen(QPen(kInk, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.0, 5.0, 14.0, 12.0));
}

void DrawArrowSymbol(QPainter& p) {
    p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.0, 18.0), QPointF(15.0, 7.0));
    // Without this the round two-pixel pen would also outline the head and thicken it.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{19.0, 3.0}, {11.0, 6.0}, {16.0, 11.0}}));
}

void DrawTrimming(QPainter& p) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{7.0, 2.0}, {7.0, 16.0}, {21.0, 16.0}}));
    p.drawPolyline(QPolygonF({{2.0, 7.0}, {16.0, 7.0}, {16.0, 21.0}}));
    p.setPen(QPen(kShadow, 1.0, Qt::DotLine));
    p.drawRect(QRectF(7.5, 7.5, 8.0, 8.0));
}

void DrawRedraw(QPainter& p) {
    const QColor blue(0, 70, 200);
    p.setPen(QPen(blue, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Runs from 60° counter-clockwise to 340°, leaving an 80° gap on the right. The head sits at
    // the 60° end, so the turn reads as clockwise.
    p.drawArc(QRectF(5.0, 5.0, 13.0, 13.0), 60 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    // The head at the arc's open end, pointing along the turn.
    p.drawPolygon(QPolygonF({{13.0, 2.0}, {19.0, 6.5}, {12.5, 9.5}}));
}

void DrawHelp(QPainter& p) {
    p.setPen(kShadow);
    p.setBrush(QColor(255, 255, 160));
    p.drawEllipse(QPointF(11.0, 11.0), 8.0, 8.0);
    DrawLetter(p, QStringLiteral("?"), QColor(0, 70, 200));
}

// The ids must keep the order of ToolButtonTable, or a button shows another command's symbol.
void DrawSymbol(QPainter& p, int buttonId) {
    switch (buttonId) {
        case 1:
            return DrawDeleteAll(p);
        case 2:
            return DrawOpenFolder(p);
        case 3:
            return DrawPreview(p);
        case 4:
            return DrawPrinter(p);
        case 5:
            return DrawLetter(p, QStringLiteral("A"), kInk);
        case 6:
            return DrawFrameSymbol(p);
        case 7:
            return DrawArrowSymbol(p);
        case 8:
            return DrawTrimming(p);
        case 9:
            return DrawRedraw(p);
        case 10:
            return DrawHelp(p);
        default:
            return;
    }
}

}  // namespace

QPixmap ToolButtonImage(int buttonId, bool pressed) {
    QPixmap image(kToolButtonSize, kToolButtonSize);
    QPainter p(&image);
    if (pressed)
        DrawSunkenFace(p);
    else
        DrawRaisedFace(p);
    // Switched on only after the face, so the bevel's one-pixel lines stay sharp while slanted and
    // curved symbols are smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    // Set before the translation, so the clip stays at pixels 2 to 20 when the symbol shifts and
    // the two-pixel border is never overdrawn.
    p.setClipRect(2, 2, kToolButtonSize - 4, kToolButtonSize - 4);
    if (pressed) p.translate(1, 1);
    DrawSymbol(p, buttonId);
    return image;
}

}  // namespace vexo
