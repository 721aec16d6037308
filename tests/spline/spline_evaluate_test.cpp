// SPLINEX, SPLINEDX, SPLINEDDX and SPLINEINTEG: interval search for increasing and
// decreasing knots, integrals worked out by hand, and calls without a usable spline.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/spline/spline_fit.h"

namespace vexo::test {
namespace {

// Natural spline through (0, 0), (1, 1), (2, 0): S = 1.5 t - 0.5 t^3 on [0, 1], mirrored.
SplineFit Hat() {
    SplineFit s({0, 1, 2}, {0, 1, 0});
    EXPECT_EQ(s.Build(2, 2), 1);
    return s;
}

TEST(SplineEvaluate, DerivativesOfTheHat) {
    SplineFit s = Hat();
    EXPECT_DOUBLE_EQ(s.Slope(0.0), 1.5);
    EXPECT_DOUBLE_EQ(s.Slope(0.5), 1.125);
    EXPECT_DOUBLE_EQ(s.Slope(1.5), -1.125);
    EXPECT_DOUBLE_EQ(s.Curvature(0.5), -1.5);
    EXPECT_DOUBLE_EQ(s.Curvature(1.5), -1.5);
}

TEST(SplineEvaluate, IntegralsOfTheHat) {
    SplineFit s = Hat();
    EXPECT_DOUBLE_EQ(s.Integral(0.0, 1.0), 0.625);
    EXPECT_DOUBLE_EQ(s.Integral(0.0, 2.0), 1.25);
    EXPECT_DOUBLE_EQ(s.Integral(0.0, 0.5), 0.1796875);
    EXPECT_DOUBLE_EQ(s.Integral(0.5, 1.5), 0.890625);
    EXPECT_DOUBLE_EQ(s.Integral(1.5, 0.5), -0.890625);
}

TEST(SplineEvaluate, IntegralIsAntisymmetricAndZeroOverNothing) {
    SplineFit s({0.0, 0.4, 1.1, 1.5, 3.0}, {1.0, -2.0, 0.5, 4.0, 1.0});
    ASSERT_EQ(s.Build(1, 2, 0.3, -1.0), 1);
    const double points[] = {0.0, 0.2, 0.4, 0.9, 1.5, 2.2, 2.999};
    for (double a : points) {
        EXPECT_EQ(s.Integral(a, a), 0.0) << a;
        for (double b : points) EXPECT_EQ(s.Integral(b, a), -s.Integral(a, b)) << a << " " << b;
    }
}

// Decreasing knots build the mirror image's spline: the same curve, with the start and end
// conditions trading places.
TEST(SplineEvaluate, DecreasingKnotsGiveTheMirrorImage) {
    SplineFit down({3, 2, 1}, {0.5, 2.0, -1.0});
    SplineFit up = Reversed(down);
    ASSERT_EQ(down.Build(2, 2), 1);
    ASSERT_EQ(up.Build(2, 2), 1);
    for (double t = 1.0; t < 3.0; t += 0.125) {
        EXPECT_NEAR(down.At(t), up.At(t), 1e-14) << t;
        EXPECT_NEAR(down.Slope(t), up.Slope(t), 1e-14) << t;
        EXPECT_NEAR(down.Curvature(t), up.Curvature(t), 1e-14) << t;
        EXPECT_NEAR(down.Integral(1.0, t), up.Integral(1.0, t), 1e-14) << t;
    }

    SplineFit sloped({4.0, 3.5, 2.0, 1.2, 0.0}, {1.0, 0.0, 2.0, -1.0, 0.5});
    SplineFit mirror = Reversed(sloped);
    ASSERT_EQ(sloped.Build(1, 2, 0.8, -2.0), 1);
    ASSERT_EQ(mirror.Build(2, 1, -2.0, 0.8), 1);
    for (double t = 0.0; t < 4.0; t += 0.1) {
        EXPECT_NEAR(sloped.At(t), mirror.At(t), 1e-13) << t;
        EXPECT_NEAR(sloped.Integral(0.3, t), mirror.Integral(0.3, t), 1e-13) << t;
    }
    EXPECT_NEAR(sloped.Slope(4.0), 0.8, 1e-13);
}

TEST(SplineEvaluate, TwoKnotsGiveAStraightLine) {
    SplineFit s({0, 2}, {1, 5});
    ASSERT_EQ(s.Build(2, 2), 1);
    EXPECT_DOUBLE_EQ(s.At(0.5), 2.0);
    EXPECT_DOUBLE_EQ(s.Slope(1.7), 2.0);
    EXPECT_DOUBLE_EQ(s.Integral(0.0, 2.0), 6.0);
}

// Outside the knots the end intervals' polynomials continue, so the last knot gives its value.
TEST(SplineEvaluate, LastKnotAndBeyondUseTheEndIntervals) {
    SplineFit s = Hat();
    EXPECT_DOUBLE_EQ(s.At(2.0), 0.0);
    EXPECT_DOUBLE_EQ(s.At(-1.0), -1.0);  // 1.5 t - 0.5 t^3 at t = -1
    SplineFit down({3, 2, 1}, {0, 1, 0});
    ASSERT_EQ(down.Build(2, 2), 1);
    EXPECT_DOUBLE_EQ(down.At(1.0), 0.0);
    EXPECT_DOUBLE_EQ(down.At(4.0), -1.0);
}

TEST(SplineEvaluate, NoValueWithoutASpline) {
    double x[1] = {0}, y[1] = {1}, c[1] = {0};
    EXPECT_TRUE(std::isnan(SPLINEX(x, y, c, c, c, 1, 0.0)));
    EXPECT_TRUE(std::isnan(SPLINEDX(x, y, c, c, c, 0, 0.0)));
    EXPECT_TRUE(std::isnan(SPLINEDDX(x, y, c, c, c, -3, 0.0)));
    EXPECT_TRUE(std::isnan(SPLINEINTEG(x, y, c, c, c, 1, 0.0, 1.0)));
    double x2[2] = {0, 1}, y2[2] = {0, 1};
    EXPECT_TRUE(std::isnan(SPLINEX(x2, y2, nullptr, c, c, 2, 0.5)));
}

}  // namespace
}  // namespace vexo::test
