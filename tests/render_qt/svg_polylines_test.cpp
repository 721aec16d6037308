// Long polylines written by the program into QSvgGenerator's picture: the
// file is the one the generator writes by itself, byte for byte, and a
// placeholder that cannot be found makes the caller draw again.
#include "render/qt/svg_polylines.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "render/qt/qt_surface.h"
#include "svg_capture.h"

namespace vexo {
namespace {

// A noisy line of `count` points across the 16-bit range, in logical units.
std::vector<SurfacePoint> NoisyLine(int count, int seed) {
    std::vector<SurfacePoint> points;
    unsigned state = 12345u + static_cast<unsigned>(seed);
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        points.push_back(
            {-32000 + i * 64000 / count, static_cast<int>(state >> 16) % 20000 - 10000});
    }
    return points;
}

void DrawLines(Surface& s) {
    s.SetWindowExt(70000, 50000);
    s.SetViewportExt(700, 500);
    s.SetWindowOrg(-35000, -25000);
    s.SelectPen({PenStyle::Solid, 40, 0x0000FF});
    s.Polyline(NoisyLine(5000, 1));
    s.SelectPen({PenStyle::Dash, 0, 0x00A000});  // drawn as a path by the generator
    s.Polyline(NoisyLine(SvgPolylines::kDeferredPoints, 2));
    s.SelectPen({PenStyle::Solid, 20, 0x00A000});
    s.Polyline(NoisyLine(SvgPolylines::kDeferredPoints, 5));
    s.Polyline(NoisyLine(3, 3));  // short: drawn by the generator itself
    s.SelectPen({PenStyle::Solid, 10, 0xFF0000});
    s.Polyline(NoisyLine(700, 4));
}

QByteArray Generate(SvgPolylines* deferred) {
    return testing::SvgOf(QSize(700, 500), QRect(0, 0, 700, 500), [&](QtSurface& surface) {
        surface.DeferLongPolylines(deferred);
        DrawLines(surface);
    });
}

TEST(SvgPolylines, ResolvedPictureIsTheGeneratorsOwn) {
    SvgPolylines deferred;
    const QByteArray withPlaceholders = Generate(&deferred);
    ASSERT_FALSE(deferred.empty());
    EXPECT_LT(withPlaceholders.size(), 10000);  // the points are not in it yet
    const std::optional<QByteArray> resolved = deferred.Resolve(withPlaceholders);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, Generate(nullptr));
}

TEST(SvgPolylines, AMissingOrRepeatedPlaceholderIsRefused) {
    SvgPolylines deferred;
    const QByteArray svg = Generate(&deferred);
    const qsizetype at = svg.indexOf("points=\"-999999,1 ");
    ASSERT_GE(at, 0);
    QByteArray damaged = svg;
    damaged[at + 9] = '8';
    EXPECT_FALSE(deferred.Resolve(damaged));
    const qsizetype first = svg.indexOf("<polyline");
    const qsizetype firstEnd = svg.indexOf("/>", first) + 2;
    QByteArray repeated = svg;
    repeated.append(svg.mid(first, firstEnd - first));
    EXPECT_FALSE(deferred.Resolve(repeated));
}

}  // namespace
}  // namespace vexo
