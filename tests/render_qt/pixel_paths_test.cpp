// The pixel paths of QtSurface on images: wide solid lines as the exact union
// of their round-capped segments (inked once where they overlap), within the
// clip, and looking like QPainter's line where nothing overlaps.
#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <vector>

#include "qt_image_helpers.h"
#include "render/qt/qt_surface.h"
#include "render/qt/wide_lines.h"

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

double DistanceToPixelSegment(double px, double py, PixelPoint a, PixelPoint b) {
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

// Lines under two pixels wide straight from the rasteriser: every pixel takes
// the share of its 8 × 8 samples that lie within the half-width of some
// segment, wherever joints go straight on, turn back in a spike, repeat a
// point or join segments shorter than the half-width, and where the line
// leaves the clip.
TEST(QtSurfacePixelPaths, ThinLinesInkEachPixelByTheSamplesOfTheirUnion) {
    const int width = 48, height = 40;
    std::vector<PixelPoint> dense;  // data-like: up and down within a column or two
    for (int i = 0; i < 80; ++i)
        dense.push_back({20 + i * 0.04 + (i % 7) * 0.01, 20 + 9 * std::sin(i * 2.1) * (i % 5) / 4});
    const std::vector<std::vector<PixelPoint>> lines = {
        dense,
        {{5.3, 5.3}, {15.3, 10.3}, {25.3, 15.3}, {35.3, 20.3}},                 // straight on
        {{10.2, 30.1}, {10.9, 8.4}, {11.1, 30.3}, {11.15, 8.0}, {11.2, 30.2}},  // spikes
        {{30, 10}, {30, 10}, {30.2, 10.1}, {30.25, 10.1}, {40.5, 10.1}, {40.5, 10.1}},
        {{-3.3, 33.7}, {24.6, 37.2}, {51.2, 30.6}, {44.1, 2.5}, {30.4, -4}},  // leaves the clip
        {{17.5, 25.5}},  // a single point: a disc
    };
    for (const std::vector<PixelPoint>& points : lines) {
        for (double r : {0.13, 0.3, 0.53, 0.76, 0.99}) {
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height),
                                              0xFFFFFFFFu);
            const PixelRect clip{2, 3, width - 2, height - 3};
            WideLineRasteriser().Draw(
                {reinterpret_cast<std::uint8_t*>(pixels.data()), width, height, width * 4}, points,
                r, 0x000000, clip);
            int worst = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    int inside = 0;
                    for (int s = 0; s < 64; ++s) {
                        const double sx = x + (s % 8 + 0.5) / 8, sy = y + (s / 8 + 0.5) / 8;
                        for (std::size_t i = 0; i < points.size(); ++i) {
                            if (DistanceToPixelSegment(sx, sy, points[i ? i - 1 : 0], points[i]) <=
                                r) {
                                ++inside;
                                break;
                            }
                        }
                    }
                    const bool inClip =
                        x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                    const int expected = inClip ? 255 - (inside * 255 + 32) / 64 : 255;
                    const int drawn = static_cast<int>(pixels[std::size_t(y * width + x)] & 0xFF);
                    worst = std::max(worst, std::abs(drawn - expected));
                }
            }
            // One sample of 64 may fall either way on a boundary.
            EXPECT_LE(worst, 4) << "r " << r << ", first point " << points[0].x;
        }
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
