// The pixel paths of QtSurface on images: wide solid lines as the exact union
// of their round-capped segments (inked once where they overlap), within the
// clip, and looking like QPainter's line where nothing overlaps.
#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <vector>

#include "qt_image_helpers.h"
#include "render/qt/qt_surface.h"

namespace vexo {
namespace {

using testing::Ink;
using testing::InkBox;
using testing::WhiteImage;

// One device pixel per logical unit times `scale`.
QImage DrawLine(const std::vector<SurfacePoint>& points, int width, bool pixelPaths, int size = 60,
                int scale = 1) {
    QImage image = WhiteImage(size, size);
    QPainter painter(&image);
    QtSurface s(painter);
    s.SetRasterPaths(pixelPaths);
    s.SetWindowExt(scale, scale);
    s.SetViewportExt(1, 1);
    s.SelectPen({PenStyle::Solid, width, 0x000000});
    s.Polyline(points);
    return image;
}

double DistanceToSegment(double px, double py, SurfacePoint a, SurfacePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

// The darkness of the exact union of the capsules, 8 × 8 samples per pixel.
double ReferenceInk(const std::vector<SurfacePoint>& points, double halfWidth, int size) {
    int inside = 0;
    for (int sy = 0; sy < size * 8; ++sy) {
        for (int sx = 0; sx < size * 8; ++sx) {
            const double x = (sx + 0.5) / 8, y = (sy + 0.5) / 8;
            for (std::size_t i = 1; i < points.size(); ++i) {
                if (DistanceToSegment(x, y, points[i - 1], points[i]) <= halfWidth) {
                    ++inside;
                    break;
                }
            }
        }
    }
    return inside / 64.0;
}

TEST(QtSurfacePixelPaths, ALineOverlappingItselfInksItsUnionOnce) {
    // A dense zigzag: 120 segments back and forth over the same 30 × 20 pixels,
    // 4, 0.6, 1.1 and 1.6 pixels wide.
    std::vector<SurfacePoint> zigzag, zigzag10;
    for (int i = 0; i <= 120; ++i) {
        zigzag.push_back({15 + (i * 7) % 30, i % 2 ? 20 : 40});
        zigzag10.push_back({10 * zigzag.back().x, 10 * zigzag.back().y});
    }
    for (auto [width, scale] : {std::pair{4, 1}, {6, 10}, {11, 10}, {16, 10}}) {
        const auto& points = scale == 1 ? zigzag : zigzag10;
        const double reference = ReferenceInk(zigzag, width / 2.0 / scale, 60);
        const double pixels = Ink(DrawLine(points, width, true, 60, scale));
        EXPECT_NEAR(pixels, reference, 0.02 * reference) << width;
        // Stroked by QPainter every overlap adds its edges' ink again.
        EXPECT_GT(Ink(DrawLine(points, width, false, 60, scale)), pixels) << width;
    }
}

TEST(QtSurfacePixelPaths, ASimpleLineLooksAsQPainterDrawsIt) {
    // Round caps and a round join, 3 pixels wide.
    const std::vector<SurfacePoint> bend = {{10, 10}, {45, 22}, {20, 50}};
    const QImage pixels = DrawLine(bend, 3, true);
    const QImage painted = DrawLine(bend, 3, false);
    EXPECT_NEAR(Ink(pixels), Ink(painted), 0.02 * Ink(painted));
    EXPECT_NEAR(Ink(pixels), ReferenceInk(bend, 1.5, 60), 0.02 * Ink(pixels));
    EXPECT_LE(testing::DifferentPixels(pixels, painted, 64), 6);
    // One device pixel wide and less still have the exact ink (QPainter's thin
    // lines have less); below a quarter of a pixel, and cosmetic lines (0),
    // stay QPainter's.
    const std::vector<SurfacePoint> bend10 = {{100, 100}, {450, 220}, {200, 500}};
    for (int width : {10, 7, 3}) {
        const double reference = ReferenceInk(bend, width / 20.0, 60);
        EXPECT_NEAR(Ink(DrawLine(bend10, width, true, 60, 10)), reference, 0.03 * reference)
            << width;
    }
    EXPECT_EQ(DrawLine(bend10, 2, true, 60, 10), DrawLine(bend10, 2, false, 60, 10));
    EXPECT_EQ(DrawLine(bend, 0, true), DrawLine(bend, 0, false));
}

// Thin lines along the axes and nearly vertical ones, as dense data draws
// them: horizontal and vertical runs, a spike and a point drawn twice.
TEST(QtSurfacePixelPaths, ThinLinesAlongTheAxesHaveTheirExactInk) {
    const std::vector<SurfacePoint> steps = {{50, 50},   {450, 50},  {450, 450}, {451, 100},
                                             {452, 450}, {452, 450}, {300, 300}, {100, 500}};
    for (int width : {9, 6, 3}) {
        const double reference = [&] {
            // The reference needs the fractional pixel positions: 8 × 8 samples
            // of the union at a tenth of a pixel per unit.
            int inside = 0;
            for (int sy = 0; sy < 60 * 8; ++sy)
                for (int sx = 0; sx < 60 * 8; ++sx) {
                    const double x = (sx + 0.5) / 8 * 10, y = (sy + 0.5) / 8 * 10;
                    for (std::size_t i = 1; i < steps.size(); ++i)
                        if (DistanceToSegment(x, y, steps[i - 1], steps[i]) <= width / 2.0) {
                            ++inside;
                            break;
                        }
                }
            return inside / 64.0;
        }();
        EXPECT_NEAR(Ink(DrawLine(steps, width, true, 60, 10)), reference, 0.03 * reference)
            << width;
    }
}

TEST(QtSurfacePixelPaths, TheWidthFollowsTheMapping) {
    // 40 logical units at 1/10 pixel each: 4 pixels wide, 40 long.
    const QImage image = DrawLine({{100, 300}, {500, 300}}, 40, true, 60, 10);
    EXPECT_EQ(InkBox(image), QRect(8, 28, 44, 4));
    EXPECT_NEAR(Ink(image), 40 * 4 + M_PI * 4, 1.0);
}

TEST(QtSurfacePixelPaths, NothingIsDrawnOutsideTheClip) {
    QImage image = WhiteImage(60, 60);
    {
        QPainter painter(&image);
        painter.setClipRect(QRect(0, 0, 40, 60));
        QtSurface s(painter);
        s.SelectClipRect(SurfaceRect{10, 0, 60, 30});
        s.SelectPen({PenStyle::Solid, 6, 0x000000});
        const std::vector<SurfacePoint> line = {{0, 5}, {59, 25}, {0, 45}};
        s.Polyline(line);
    }
    const QRect box = InkBox(image);
    EXPECT_GE(box.left(), 10);
    EXPECT_LE(box.right(), 39);
    EXPECT_LE(box.bottom(), 29);
    EXPECT_FALSE(box.isEmpty());
}

// Markers as the renderer draws them: circles, squares and triangles in a
// solid pen and brush, at positions that fall between pixels.
QImage DrawMarkers(bool pixelPaths, SurfaceBrush brush) {
    QImage image = WhiteImage(120, 120);
    QPainter painter(&image);
    QtSurface s(painter);
    s.SetRasterPaths(pixelPaths);
    s.SetWindowExt(1000, 1000);
    s.SetViewportExt(117, 117);  // 8.55 units per pixel: every phase occurs
    s.SelectPen({PenStyle::Solid, 20, 0x0000C0});
    s.SelectBrush(brush);
    for (int i = 0; i < 90; ++i) {
        const int x = 40 + (i * 97) % 920, y = 40 + (i * 263) % 920, r = 30;
        if (i % 3 == 0) s.Ellipse({x - r, y - r, x + r, y + r});
        if (i % 3 == 1) s.Rectangle({x - r, y - r, x + r, y + r});
        const std::vector<SurfacePoint> up = {{x, y - r}, {x + r, y + r / 2}, {x - r, y + r / 2}};
        if (i % 3 == 2) s.Polygon(up);
    }
    return image;
}

TEST(QtSurfacePixelPaths, StampedMarkersLookAsQPainterDrawsThem) {
    for (const SurfaceBrush& brush :
         {SurfaceBrush{BrushStyle::Solid, 0x00C000, HatchStyle::Horizontal},
          SurfaceBrush{BrushStyle::Null, 0, HatchStyle::Horizontal}}) {
        const QImage stamped = DrawMarkers(true, brush);
        const QImage painted = DrawMarkers(false, brush);
        EXPECT_NEAR(Ink(stamped), Ink(painted), 0.01 * Ink(painted));
        EXPECT_LE(testing::DifferentPixels(stamped, painted, 64), 10);
    }
    // Hatches are laid out on the device's pixel grid: drawn by QPainter.
    const SurfaceBrush hatched{BrushStyle::Hatched, 0x00C000, HatchStyle::Cross};
    EXPECT_EQ(DrawMarkers(true, hatched), DrawMarkers(false, hatched));
}

}  // namespace
}  // namespace vexo
