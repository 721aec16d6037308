// Colour swatches on the colour buttons of the dialog forms.
#include "dialogs/qt/colour_swatch.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace vexo {

// Unpacks a colour value with red in the lowest byte, so 0x00FF8000 gives red 0, green 128 and
// blue 255, and paints it as a framed square icon sized to the button's font.
QColor QColorOfValue(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

void ShowColourSwatch(QPushButton& button, std::uint32_t colour) {
    const int side = std::max(8, button.fontMetrics().height() - 4);
    QPixmap swatch(side, side);
    swatch.fill(QColorOfValue(colour));
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    // drawRect with a one-pixel pen reaches one pixel past the given size, hence `side - 1`.
    painter.drawRect(0, 0, side - 1, side - 1);
    painter.end();
    button.setIcon(QIcon(swatch));
    button.setIconSize(QSize(side, side));
}

}  // namespace vexo
