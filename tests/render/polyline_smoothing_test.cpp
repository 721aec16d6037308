// Tests of the smoothing of polyline annotations: the point counts, the ends,
// truncation toward zero and the splines that cannot be made.
#include "render/polyline_smoothing.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexo {
namespace {

TEST(SmoothPolyline, OpenAndClosedCurves) {
    std::vector<PolylinePoint> open{{0, 0}, {1000, 1000}, {2000, 0}};
    std::vector<PolylinePoint> out;
    ASSERT_EQ(SmoothPolyline(open, false, out), 30);
    EXPECT_EQ(out.size(), 30u);
    EXPECT_EQ(out.front(), (PolylinePoint{0, 0}));
    EXPECT_EQ(out.back(), (PolylinePoint{2000, 0}));
    // Symmetric about x = 1000, the middle samples straddle the peak.
    for (const PolylinePoint& p : out) EXPECT_LE(p.y, 1300);
    std::vector<PolylinePoint> closed{{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}};
    ASSERT_EQ(SmoothPolyline(closed, true, out), 40);
    EXPECT_EQ(out.front(), (PolylinePoint{0, 0}));
    EXPECT_EQ(out.back(), (PolylinePoint{0, 0}));
}

TEST(SmoothPolyline, TruncatesTowardZero) {
    // A straight line: x(t) = −1000 t … the samples are exact multiples less a fraction.
    std::vector<PolylinePoint> line{{0, 0}, {-1000, 7}};
    std::vector<PolylinePoint> out;
    ASSERT_EQ(SmoothPolyline(line, false, out), 20);
    // q = 1: t = 1/19, x = −52.63 → −52, y = 0.368 → 0.
    EXPECT_EQ(out[1], (PolylinePoint{-52, 0}));
}

TEST(SmoothPolyline, FailuresGiveNothing) {
    std::vector<PolylinePoint> out{{1, 1}};
    std::vector<PolylinePoint> one{{5, 5}};
    EXPECT_EQ(SmoothPolyline(one, false, out), 0);
    EXPECT_TRUE(out.empty());
    std::vector<PolylinePoint> none;
    EXPECT_EQ(SmoothPolyline(none, true, out), 0);
}

}  // namespace
}  // namespace vexo
