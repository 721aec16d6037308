// Exporting through QtSurface to SVG and PDF: the files are made and hold what
// was drawn.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "render/qt/qt_surface.h"
#include "sample_drawing.h"

namespace vexo {
namespace {

// Draws a line, a filled rectangle and a word through QtSurface into Qt's SVG and PDF writers and
// then searches the produced bytes for them. Both writers work into a memory buffer. The painter
// lives in an inner block because the output is complete only once it is destroyed, so the buffer
// must not be read earlier.
void DrawTiny(Surface& s) {
    s.SelectPen({PenStyle::Solid, 40, 0x0000FF});
    s.MoveTo(1000, 1000);
    s.LineTo(9000, 1000);
    s.SelectBrush({BrushStyle::Solid, 0x00FF00, HatchStyle::Horizontal});
    s.Rectangle({1000, 2000, 5000, 4000});
    s.SelectFont(testing::SampleFont(-500, kAnsiCharSet, "Times New Roman"));
    s.TextOut(1000, 5000, "Tiny");
}

TEST(QtExport, SvgHoldsTheShapesAndTheText) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(100, 60));
    // The view box takes page units directly, so the painter needs no scaling: 10000 × 6000 units
    // fill the 100 × 60 picture.
    svg.setViewBox(QRect(0, 0, 10000, 6000));
    {
        QPainter painter(&svg);
        QtSurface s(painter);
        DrawTiny(s);
    }
    const QByteArray data = buffer.data();
    ASSERT_GT(data.size(), 0);
    EXPECT_TRUE(data.contains("<svg"));
    // Which element the generator uses for a shape is Qt's choice, so each plausible one is
    // accepted.
    EXPECT_TRUE(data.contains("<polyline") || data.contains("<path"));
    EXPECT_TRUE(data.contains("<polygon") || data.contains("<rect") || data.contains("<path"));
    EXPECT_TRUE(data.contains(">Tiny<"));
    EXPECT_TRUE(data.contains("#ff0000"));  // the pen, 0x0000FF, is red
}

TEST(QtExport, PdfIsWritten) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // Declared before the painter and therefore destroyed after it, as the painter must end
        // while its device still exists.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        // Page units to the writer's 1200 dpi: 0.01 mm = 1200 / 2540 dots.
        painter.scale(1200.0 / 2540.0, 1200.0 / 2540.0);
        QtSurface s(painter);
        DrawTiny(s);
        testing::DrawSampleBody(s);
    }
    const QByteArray data = buffer.data();
    EXPECT_GT(data.size(), 1000);
    EXPECT_TRUE(data.startsWith("%PDF"));
    EXPECT_TRUE(data.contains("/Font"));
}

}  // namespace
}  // namespace vexo
