// Exporting through QtSurface to SVG and PDF: the files are made and hold what
// was drawn.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <vector>

#include "render/qt/qt_surface.h"
#include "sample_drawing.h"
#include "svg_capture.h"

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
    const QByteArray data =
        testing::SvgOf(QSize(100, 60), QRect(0, 0, 10000, 6000), [](QtSurface& s) { DrawTiny(s); });
    ASSERT_GT(data.size(), 0);
    EXPECT_TRUE(data.contains("<svg"));
    EXPECT_TRUE(data.contains("<polyline") || data.contains("<path"));
    EXPECT_TRUE(data.contains("<polygon") || data.contains("<rect") || data.contains("<path"));
    EXPECT_TRUE(data.contains(">Tiny<"));
    EXPECT_TRUE(data.contains("#ff0000"));  // the pen, 0x0000FF, is red
}

// A 400 × 300 pixel SVG showing 200 mm × 150 mm: 50 page units a pixel.
QByteArray PageSvg(const std::function<void(Surface&)>& draw) {
    return testing::SvgOf(QSize(400, 300), QRect(0, 0, 400, 300), [&](QtSurface& s) {
        s.SetWindowExt(20000, 15000);
        s.SetViewportExt(400, 300);
        draw(s);
    });
}

// A stroked group of an SVG: its stroke's width and dashes in user units and
// the scale of its transform (the square root of the matrix's determinant).
struct SvgStroke {
    double width = 0;
    QList<double> dashes;
    double scale = 1;
};

std::vector<SvgStroke> StrokesOf(const QByteArray& svg) {
    // Groups that draw something: the generator also writes empty ones.
    static const QRegularExpression kGroup(
        R"re(<g ([^>]*)>\s*<(?:path|polyline|polygon|line|rect|circle|ellipse) )re");
    static const QRegularExpression kWidth(R"re(stroke-width="([-0-9.e]+)")re");
    static const QRegularExpression kDashes(R"re(stroke-dasharray="([^"]*)")re");
    static const QRegularExpression kMatrix(
        R"re(transform="matrix\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),)re");
    std::vector<SvgStroke> strokes;
    QRegularExpressionMatchIterator groups = kGroup.globalMatch(QString::fromUtf8(svg));
    while (groups.hasNext()) {
        const QString attributes = groups.next().captured(1);
        if (!attributes.contains("stroke=\"#")) continue;
        SvgStroke stroke;
        stroke.width = kWidth.match(attributes).captured(1).toDouble();
        for (const QString& dash :
             kDashes.match(attributes).captured(1).split(',', Qt::SkipEmptyParts))
            stroke.dashes.append(dash.toDouble());
        const QRegularExpressionMatch m = kMatrix.match(attributes);
        if (m.hasMatch()) {
            stroke.scale = std::sqrt(std::abs(m.captured(1).toDouble() * m.captured(4).toDouble() -
                                              m.captured(2).toDouble() * m.captured(3).toDouble()));
        }
        strokes.push_back(stroke);
    }
    return strokes;
}

TEST(QtExport, SvgStrokesAreNeverThinnerThanADevicePixel) {
    // Dashed and zero-width pens are one device pixel wide with the platform's
    // dash lengths in device pixels, as on images and paper; so is a pen whose
    // width maps to a fraction of a pixel. Wider pens keep their width.
    const QByteArray data = PageSvg([](Surface& s) {
        s.SetBackgroundMode(BackgroundMode::Transparent);
        const SurfacePen pens[] = {{PenStyle::Dash, 0, 0x0000FF},
                                   {PenStyle::DashDot, 0, 0x0000FF},
                                   {PenStyle::Solid, 0, 0x0000FF},
                                   {PenStyle::Solid, 5, 0x0000FF},
                                   {PenStyle::Solid, 200, 0x0000FF}};
        int y = 2000;
        for (const SurfacePen& pen : pens) {
            s.SelectPen(pen);
            s.MoveTo(2000, y);
            s.LineTo(18000, y);
            y += 2000;
        }
    });
    const std::vector<SvgStroke> strokes = StrokesOf(data);
    ASSERT_EQ(strokes.size(), 5u) << data.toStdString();
    const double widths[] = {1, 1, 1, 1, 4};
    const QList<double> dashes[] = {{18, 6}, {9, 6, 3, 6}, {}, {}, {}};
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(strokes[i].width * strokes[i].scale, widths[i], 0.01);
        ASSERT_EQ(strokes[i].dashes.size(), dashes[i].size());
        for (qsizetype k = 0; k < dashes[i].size(); ++k)
            EXPECT_NEAR(strokes[i].dashes[k] * strokes[i].scale, dashes[i][k], 0.05);
    }
}

TEST(QtExport, SvgHatchesKeepTheirDevicePixelSpacing) {
    // The hatch's cells are 8 pixels of the picture whatever the mapping, as on
    // images: its pattern is filled in the picture's own units.
    const QByteArray data = PageSvg([](Surface& s) {
        s.SelectPen({PenStyle::Solid, 0, 0});
        s.SelectBrush({BrushStyle::Hatched, 0x008000, HatchStyle::DiagCross});
        s.Rectangle({2000, 2000, 10000, 8000});
        s.Ellipse({11000, 2000, 18000, 8000});
    });
    static const QRegularExpression kPatternPattern(
        R"re(<pattern [^>]*width="([0-9.]+)"[^>]*patternUnits="userSpaceOnUse")re");
    const QRegularExpressionMatch pattern = kPatternPattern.match(QString::fromUtf8(data));
    ASSERT_TRUE(pattern.hasMatch()) << data.toStdString();
    const double cell = pattern.captured(1).toDouble();
    static const QRegularExpression kFilled(
        R"re(<g fill="url\(#fillpattern[^"]*\)"[^>]*transform="matrix\(([-0-9.e]+),[^>]*>\s*<path )re");
    QRegularExpressionMatchIterator fills = kFilled.globalMatch(QString::fromUtf8(data));
    int count = 0;
    while (fills.hasNext()) {
        const double scale = fills.next().captured(1).toDouble();
        EXPECT_NEAR(cell * scale, 8.0, 0.01);
        ++count;
    }
    EXPECT_EQ(count, 2) << "the rectangle and the ellipse";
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
