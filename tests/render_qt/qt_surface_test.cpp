// QtSurface on images and pictures: shapes, Japanese and Greek texts, XOR,
// clipping, the Qt measurer, and pictures replayed at other scales.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QPicture>

#include "qt_image_helpers.h"
#include "render/qt/qt_surface.h"
#include "render/qt/qt_text_measurer.h"
#include "sample_drawing.h"
#include "surface/recording_surface.h"

namespace vexo {
namespace {

using testing::DifferentPixels;
using testing::DrawSampleBody;
using testing::InkBox;
using testing::WhiteImage;

// 50 page units per pixel: a 400 × 300 image shows 200 mm × 150 mm.
void SetPageMapping(Surface& s) {
    s.SetWindowExt(20000, 15000);
    s.SetViewportExt(400, 300);
}

// The face name is taken as raw bytes, with Japanese names in code page 932. A negative height
// gives the character height (one em) rather than the cell height.
SurfaceFont Font(int height, std::uint8_t charSet, const char* face, int escapement = 0) {
    SurfaceFont f;
    f.lfHeight = height;
    f.lfCharSet = charSet;
    f.lfEscapement = f.lfOrientation = escapement;
    f.lfFaceName.assign(face);
    return f;
}

TEST(QtSurface, FilledShapesLandInsideTheirRectangle) {
    QImage image = WhiteImage(400, 300);
    {
        QPainter painter(&image);
        QtSurface s(painter);
        SetPageMapping(s);
        // Without a pen no outline widens the shape, so the ink box can be compared exactly: 1000
        // to 5000 units are pixels 20 to 100, and 1000 to 4000 are 20 to 80.
        s.SelectPen({PenStyle::Null, 0, 0});
        s.SelectBrush({BrushStyle::Solid, 0x0000FF, HatchStyle::Horizontal});  // red
        s.Rectangle({1000, 1000, 5000, 4000});
        s.SelectBrush({BrushStyle::Solid, 0xFF0000, HatchStyle::Horizontal});  // blue
        // The arc runs counterclockwise from the first radial point (right) to the second (top).
        // Swapping the two would fill the other three quarters instead.
        s.Pie({10000, 5000, 14000, 9000}, {14000, 7000}, {12000, 5000});
    }
    // Cropped to the left 150 pixels because the pie, which starts at pixel 200, would otherwise
    // enlarge the box.
    EXPECT_EQ(InkBox(image.copy(0, 0, 150, 300)), QRect(20, 20, 80, 60));
    EXPECT_EQ(image.pixelColor(50, 50), QColor(255, 0, 0));
    // The pie is the upper right quarter of the circle around (240, 140).
    EXPECT_EQ(image.pixelColor(260, 120), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(220, 120), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(260, 160), QColor(Qt::white));
}

TEST(QtSurface, JapaneseTextIsDrawnInsideItsMeasuredBox) {
    QImage image = WhiteImage(400, 300);
    // The first two characters end in 0x5C, the backslash byte, so the string has to be decoded in
    // byte pairs.
    const std::string text = "\x95\x5c\x83\x5c\x93\xfa\x96\x7b\x8c\xea";  // 表ソ日本語
    TextExtent extent;
    {
        QPainter painter(&image);
        QtSurface s(painter);
        SetPageMapping(s);
        s.SelectFont(
            Font(-1000, kShiftJisCharSet, "\x82\x6c\x82\x72 \x96\xbe\x92\xa9"));  // ＭＳ 明朝
        s.SetBackgroundMode(BackgroundMode::Transparent);
        s.TextOut(2000, 3000, text);
        extent = s.MeasureText(text);
    }
    EXPECT_EQ(extent.width, 5000);  // five full-width characters of one em
    QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    // Top-left alignment at (40, 60) px; 20 px high, 100 px wide.
    EXPECT_GE(ink.left(), 40);
    EXPECT_GE(ink.top(), 60);
    EXPECT_LE(ink.right(), 140);
    EXPECT_LE(ink.bottom(), 60 + extent.height / 50);
    // The full text is 100 pixels wide, so ink wider than 80 shows that the characters spread over
    // the line and did not collapse onto each other.
    EXPECT_GT(ink.width(), 80);
}

TEST(QtSurface, SymbolFontDrawsTheGreekLettersOfItsCodes) {
    auto draw = [](const SurfaceFont& font, const std::string& text) {
        QImage image = WhiteImage(200, 100);
        QPainter painter(&image);
        QtSurface s(painter);
        SetPageMapping(s);
        s.SelectFont(font);
        s.TextOut(1000, 1000, text);
        return image;
    };
    // "abg" in the symbol set and αβγ of code page 932 in the serif stand-in.
    QImage symbol = draw(Font(-1200, kSymbolCharSet, "Symbol"), "abg");
    QImage greek =
        draw(Font(-1200, kShiftJisCharSet, "Times New Roman"), "\x83\xbf\x83\xc0\x83\xc1");
    QImage latin = draw(Font(-1200, kAnsiCharSet, "Times New Roman"), "abg");
    EXPECT_FALSE(InkBox(symbol).isEmpty());
    // No tolerance: the codes a, b and g must select the very same glyphs at the same size and
    // position as α, β and γ.
    EXPECT_EQ(DifferentPixels(symbol, greek, 0), 0);
    // Guards against the symbol set falling back to plain Latin letters, which would still leave
    // ink.
    EXPECT_GT(DifferentPixels(symbol, latin, 64), 20);
}

TEST(QtSurface, XorDrawnTwiceLeavesTheImageAsItWas) {
    QImage image = WhiteImage(100, 100);
    {
        QPainter painter(&image);
        QtSurface s(painter);
        s.SelectBrush({BrushStyle::Solid, 0x00FF00, HatchStyle::Horizontal});
        s.Rectangle({10, 10, 60, 60});
    }
    const QImage before = image.copy();
    // Every call makes its own painter and surface, so the XOR mode ends with the call and the
    // image is free to be compared afterwards.
    auto xorLine = [&image] {
        QPainter painter(&image);
        QtSurface s(painter);
        s.SetRasterOp(RasterOp::XorPen);
        // XOR with white inverts each colour channel, so a second pass restores it. Width 0 is a
        // line one device pixel wide at any mapping.
        s.SelectPen({PenStyle::Solid, 0, 0xFFFFFF});
        s.MoveTo(0, 30);
        s.LineTo(100, 30);
    };
    xorLine();
    EXPECT_EQ(image.pixelColor(5, 30), QColor(Qt::black));     // white XOR white
    EXPECT_EQ(image.pixelColor(30, 30), QColor(255, 0, 255));  // green XOR white
    xorLine();
    EXPECT_EQ(image, before);
}

TEST(QtSurface, ClipRectangleLimitsDrawing) {
    QImage image = WhiteImage(100, 100);
    {
        QPainter painter(&image);
        QtSurface s(painter);
        s.SetWindowExt(1000, 1000);
        s.SetViewportExt(100, 100);
        s.SelectClipRect(SurfaceRect{0, 0, 50, 50});  // device pixels
        // The mapping is 10 units per pixel, so this cuts off everything left of pixel 10.
        // Together with the device clip of 50 × 50 pixels it leaves columns 10 to 49 and rows 0 to
        // 49.
        s.IntersectClipRect({100, 0, 1000, 1000});    // page units
        s.FillSolidRect({0, 0, 1000, 1000}, 0x000000);
        // Removes both clips at once. The next fill, at pixels 90 to 99, would be invisible if
        // either were still in force.
        s.SelectClipRect(std::nullopt);
        s.FillSolidRect({900, 900, 1000, 1000}, 0x000000);
    }
    // The crop keeps the second fill out of the box, so only the clipped fill is measured.
    EXPECT_EQ(InkBox(image.copy(0, 0, 80, 80)), QRect(10, 0, 40, 50));
    EXPECT_EQ(image.pixelColor(95, 95), QColor(Qt::black));
}

TEST(QtSurface, ClipOfThePainterStaysInForce) {
    QImage image = WhiteImage(100, 100);
    {
        QPainter painter(&image);
        painter.setClipRect(QRect(0, 0, 30, 100));  // e.g. the exposed part of a window
        QtSurface s(painter);
        s.FillSolidRect({0, 0, 100, 100}, 0x000000);
        // The new clip is combined with the painter's own instead of replacing it: red reaches
        // only columns 20 to 29 in the upper half.
        s.SelectClipRect(SurfaceRect{20, 0, 100, 50});
        s.FillSolidRect({0, 0, 100, 100}, 0x0000FF);
        s.SelectClipRect(std::nullopt);
    }
    // Both fills ask for the full 100 pixels, yet nothing passes the painter's limit at column 30.
    EXPECT_EQ(InkBox(image), QRect(0, 0, 30, 100));
    EXPECT_EQ(image.pixelColor(25, 25), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(10, 25), QColor(Qt::black));
}

TEST(QtTextMeasurer, MeasuresInLogicalUnitsWithTheStandInFonts) {
    const TextMeasurer& m = QtReferenceMeasurer();
    // The Latin stand-ins keep the widths of the faces they replace: digits are
    // half an em, so "20" at a character height of 800 is 800 wide.
    EXPECT_EQ(m.Measure(Font(-800, kAnsiCharSet, "Times New Roman"), "20").width, 800);
    // Arial digits are 556/1000 em wide: 2 × 0.556 × 800 rounds to 890. Courier New gives every
    // character 600/1000 em, so two take 960.
    EXPECT_EQ(m.Measure(Font(-800, kAnsiCharSet, "Arial"), "20").width, 890);
    EXPECT_EQ(m.Measure(Font(-800, kAnsiCharSet, "Courier New"), "20").width, 960);
    SurfaceFont mincho = Font(-800, kShiftJisCharSet, "\x82\x6c\x82\x72 \x96\xbe\x92\xa9");
    EXPECT_EQ(m.Measure(mincho, "\x95\x5c").width, 800);
    TextExtent e = m.Measure(Font(-800, kAnsiCharSet, "Times New Roman"), "x");
    EXPECT_GT(e.ascent, 600);
    EXPECT_GT(e.descent, 100);
    EXPECT_EQ(e.height, e.ascent + e.descent);
    SurfaceFont twice = Font(-1600, kAnsiCharSet, "Times New Roman");
    // Doubling the height doubles the width exactly, so no pixel rounding enters the measure.
    EXPECT_EQ(m.Measure(twice, "20").width, 1600);
}

TEST(QtSurface, ReplayedRecordingDrawsLikeTheDirectDrawing) {
    QImage direct = WhiteImage(400, 300);
    {
        QPainter painter(&direct);
        QtSurface s(painter);
        SetPageMapping(s);
        DrawSampleBody(s);
    }
    // Recording with the Qt measurer means that a text measured while recording gets the widths
    // QtSurface itself would report.
    RecordingSurface recording(QtReferenceMeasurer());
    DrawSampleBody(recording);
    QImage replayed = WhiteImage(400, 300);
    {
        QPainter painter(&replayed);
        QtSurface s(painter);
        // The recording holds page units without a mapping, so the target needs its mapping before
        // the replay.
        SetPageMapping(s);
        recording.Replay(s);
    }
    // Two blank images would also be equal, so the direct drawing has to contain something first.
    EXPECT_FALSE(InkBox(direct).isEmpty());
    EXPECT_EQ(DifferentPixels(direct, replayed, 0), 0);
}

// The body drawn into a picture in page units and played on an image at some
// scale looks as the body drawn directly at that scale.
TEST(QtSurface, PictureReplaysAtAnyScaleLikeDirectDrawing) {
    QPicture picture;
    {
        // The picture may be played only after this painter has ended, hence the inner block.
        QPainter painter(&picture);
        QtSurface s(painter);
        DrawSampleBody(s);
    }
    // The scales give images of 400 × 300 and 900 × 675 pixels.
    for (double scale : {0.02, 0.045}) {
        const int width = static_cast<int>(20000 * scale);
        const int height = static_cast<int>(15000 * scale);
        QImage direct = WhiteImage(width, height);
        {
            QPainter painter(&direct);
            painter.scale(scale, scale);
            QtSurface s(painter);
            DrawSampleBody(s);
        }
        QImage played = WhiteImage(width, height);
        {
            QPainter painter(&played);
            painter.scale(scale, scale);
            painter.drawPicture(0, 0, picture);
        }
        QRect ink = InkBox(direct);
        EXPECT_EQ(InkBox(played), ink) << scale;
        // Anti-aliased edges may differ by a shade; nothing else may.
        EXPECT_LT(DifferentPixels(direct, played, 48), width * height / 500) << scale;
    }
}

TEST(QtSurface, RendersTheSampleForALook) {
    QImage image = WhiteImage(800, 600);
    {
        QPainter painter(&image);
        QtSurface s(painter);
        s.SetWindowExt(20000, 15000);
        s.SetViewportExt(800, 600);
        DrawSampleBody(s);
    }
    EXPECT_FALSE(InkBox(image).isEmpty());
    // Leaves the picture in the temporary directory for viewing, replacing that of an earlier run.
    // The test itself checks only that something was drawn and that saving worked.
    EXPECT_TRUE(image.save(QDir::temp().filePath("vexo_surface_sample.png")));
}

}  // namespace
}  // namespace vexo
