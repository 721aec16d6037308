// SPLINE: each end condition against independent results (a textbook natural spline, exact
// cubics, the four-knot cubic's slope, a closed form for periodic data) and every failure.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <vector>

#include "tests/spline/spline_fit.h"

namespace vexo::test {
namespace {

// The natural spline's coefficients b, c, d (slope, half curvature, cubic term) by the
// textbook algorithm in terms of c_j, solved with its own tridiagonal sweep.
struct Textbook {
    // b and d have one entry per interval, while c has one per knot; its last entry stays 0, the
    // natural end.
    std::vector<double> b, c, d;
};

// A forward sweep reduces the tridiagonal system for c, and the backward loop then solves it and
// derives b and d. Needs at least two knots, with no two neighbours equal. For x = 0, 1, 2 and a =
// 0, 1, 0: alpha[1] = -6, l[1] = 4, z[1] = -1.5, so c[1] = -1.5, b[0] = 1.5 and d[0] = -0.5, which
// is 1.5 t - 0.5 t^3 on the first interval.
Textbook NaturalSplineByTextbook(const std::vector<double>& x, const std::vector<double>& a) {
    std::size_t n = x.size() - 1;
    // The starting values l = 1, mu = 0 and z = 0 stand for the first row, c[0] = 0, so the sweep
    // can begin at 1.
    std::vector<double> h(n), alpha(n + 1, 0.0), l(n + 1, 1.0), mu(n + 1, 0.0), z(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) h[i] = x[i + 1] - x[i];
    for (std::size_t i = 1; i < n; ++i) {
        alpha[i] = 3.0 / h[i] * (a[i + 1] - a[i]) - 3.0 / h[i - 1] * (a[i] - a[i - 1]);
    }
    for (std::size_t i = 1; i < n; ++i) {
        l[i] = 2.0 * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
        mu[i] = h[i] / l[i];
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
    }
    Textbook t{std::vector<double>(n), std::vector<double>(n + 1, 0.0), std::vector<double>(n)};
    // Runs from n - 1 down to 0, since c[j] needs c[j + 1]; testing before the decrement keeps the
    // unsigned index from wrapping.
    for (std::size_t j = n; j-- > 0;) {
        t.c[j] = z[j] - mu[j] * t.c[j + 1];
        t.b[j] = (a[j + 1] - a[j]) / h[j] - h[j] * (t.c[j + 1] + 2.0 * t.c[j]) / 3.0;
        t.d[j] = (t.c[j + 1] - t.c[j]) / (3.0 * h[j]);
    }
    return t;
}

TEST(Spline, NaturalEndsThroughThreeKnots) {
    SplineFit s({0, 1, 2}, {0, 1, 0});
    ASSERT_EQ(s.Build(2, 2, 0, 0), 1);
    // 1.5 * 0.5 - 0.5 * 0.125 = 0.6875, and the symmetric data give the same value at 1.5.
    EXPECT_DOUBLE_EQ(s.At(0.5), 0.6875);
    EXPECT_DOUBLE_EQ(s.At(1.0), 1.0);
    EXPECT_DOUBLE_EQ(s.At(1.5), 0.6875);
    EXPECT_DOUBLE_EQ(s.Curvature(1.0), -3.0);
}

TEST(Spline, NaturalEndsMatchTheTextbookSpline) {
    SplineFit s({-2.0, -1.1, 0.0, 0.4, 1.7, 2.0, 3.5, 5.0},
                {1.0, -0.5, 2.0, 2.5, 0.1, -1.0, 0.7, 3.0});
    ASSERT_EQ(s.Build(2, 2, 0, 0), 1);
    Textbook t = NaturalSplineByTextbook(s.x, s.y);
    // The last knot starts no interval, so the loop stops one short of it.
    for (int k = 0; k + 1 < s.n(); ++k) {
        EXPECT_NEAR(s.c1[k], t.b[k], 1e-12) << k;
        EXPECT_NEAR(s.c2[k], t.c[k], 1e-12) << k;
        EXPECT_NEAR(s.c3[k], t.d[k], 1e-12) << k;
        // A point 30% into the interval, because at the knots a wrong cubic could still give the
        // right value.
        double u = 0.3 * (s.x[k + 1] - s.x[k]);
        double expected = s.y[k] + u * (t.b[k] + u * (t.c[k] + u * t.d[k]));
        EXPECT_NEAR(s.At(s.x[k] + u), expected, 1e-12) << k;
    }
    EXPECT_NEAR(s.Curvature(s.x[0]), 0.0, 1e-12);
    EXPECT_NEAR(s.EndCurvature(), 0.0, 1e-12);
}

// p(x) = 2 - x + x^2/2 - x^3/4: every end condition given its exact value reproduces it.
double P(double x) {
    return 2.0 - x + 0.5 * x * x - 0.25 * x * x * x;
}
double Dp(double x) {
    return -1.0 + x - 0.75 * x * x;
}
double Ddp(double x) {
    return 1.0 - 1.5 * x;
}
double IntegralP(double x) {
    // The antiderivative that is 0 at x = 0; the constant cancels, as only differences are used.
    return 2.0 * x - x * x / 2.0 + x * x * x / 6.0 - x * x * x * x / 16.0;
}

// Unevenly spaced, and more than the four knots that an estimated slope needs.
const std::vector<double> kCubicKnots = {-1.0, -0.4, 0.3, 1.1, 1.5, 2.6, 3.0};

struct CubicCase {
    const char* what;
    int start, end;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const CubicCase& c, std::ostream* os) {
    *os << c.what;
}

// An estimated end gets 0.0, so such a case can pass only if the slope comes from the data.
double ExactValueFor(int code, double x) {
    return code == KNOTWORK_END_SLOPE               ? Dp(x)
           : code == KNOTWORK_END_SECOND_DERIVATIVE ? Ddp(x)
                                                    : 0.0;
}

SplineFit CubicSamples(bool decreasing) {
    std::vector<double> x = kCubicKnots, y;
    if (decreasing) x.assign(kCubicKnots.rbegin(), kCubicKnots.rend());
    // Sampled after the knots are put in order, so each y stays with its x.
    for (double v : x) y.push_back(P(v));
    return SplineFit(x, y);
}

class SplineReproducesCubic : public testing::TestWithParam<CubicCase> {
  protected:
    void Check(bool decreasing) {
        SplineFit s = CubicSamples(decreasing);
        // The start condition belongs to the first knot in array order. With decreasing knots that
        // is x = 3, so a given second derivative there is 1 - 4.5 = -3.5.
        double first = s.x.front(), last = s.x.back();
        const CubicCase& c = GetParam();
        // A failed ASSERT returns from Check only, which is enough because the tests do nothing
        // after calling it.
        ASSERT_EQ(
            s.Build(c.start, c.end, ExactValueFor(c.start, first), ExactValueFor(c.end, last)), 1);
        // The step is 1/16, exact in binary, so t gathers no rounding error. The tolerance grows
        // tenfold with each derivative.
        for (double t = -1.0; t < 3.0; t += 0.0625) {
            EXPECT_NEAR(s.At(t), P(t), 1e-12) << t;
            EXPECT_NEAR(s.Slope(t), Dp(t), 1e-11) << t;
            EXPECT_NEAR(s.Curvature(t), Ddp(t), 1e-10) << t;
        }
        // The whole range, a part of one interval, a span over several, reversed bounds and an
        // empty range.
        const double bounds[][2] = {{-1.0, 3.0}, {-0.9, -0.5}, {0.0, 2.7}, {2.9, -0.7}, {1.2, 1.2}};
        for (const auto& ab : bounds) {
            EXPECT_NEAR(s.Integral(ab[0], ab[1]), IntegralP(ab[1]) - IntegralP(ab[0]), 1e-12)
                << ab[0] << " " << ab[1];
        }
    }
};

TEST_P(SplineReproducesCubic, IncreasingKnots) {
    Check(false);
}
TEST_P(SplineReproducesCubic, DecreasingKnots) {
    Check(true);
}

// Codes are 0 for an estimated slope, 1 for a given slope and 2 for a given second derivative.
// Estimates also reproduce P exactly, because the cubic through four points of a cubic is that
// cubic.
INSTANTIATE_TEST_SUITE_P(EndConditions, SplineReproducesCubic,
                         testing::Values(CubicCase{"slopes given", 1, 1},
                                         CubicCase{"second derivatives given", 2, 2},
                                         CubicCase{"slopes estimated", 0, 0},
                                         CubicCase{"estimated then given", 0, 1},
                                         CubicCase{"second derivative then estimated", 2, 0}));

// The slope at x[0] of the cubic through the four points, by Newton's divided differences.
double CubicSlopeAtFirst(const double* x, const double* y) {
    double d01 = (y[1] - y[0]) / (x[1] - x[0]), d12 = (y[2] - y[1]) / (x[2] - x[1]);
    double d23 = (y[3] - y[2]) / (x[3] - x[2]);
    double d012 = (d12 - d01) / (x[2] - x[0]), d123 = (d23 - d12) / (x[3] - x[1]);
    double d0123 = (d123 - d012) / (x[3] - x[0]);
    // This is the derivative of Newton's form at x[0], where only the terms that lose their factor
    // (x - x[0]) remain. For y = x^2 at 0, 1, 2, 3 it gives 1 + 1 * (0 - 1) + 0 = 0.
    return d01 + d012 * (x[0] - x[1]) + d0123 * (x[0] - x[1]) * (x[0] - x[2]);
}

TEST(Spline, EstimatedSlopesAreThoseOfTheFourKnotCubics) {
    // The constructor sizes the coefficient arrays from x, so y can be filled in afterwards. The
    // exponential is no cubic, so the estimate depends on which four knots are used.
    SplineFit s({0.0, 0.3, 0.9, 1.4, 2.0, 2.2}, {});
    for (double v : s.x) s.y.push_back(std::exp(v));
    ASSERT_EQ(s.Build(0, 0), 1);
    EXPECT_NEAR(s.Slope(s.x[0]), CubicSlopeAtFirst(s.x.data(), s.y.data()), 1e-12);
    // The last four knots taken backwards, so that the helper's first point is the last knot.
    std::vector<double> tailX(s.x.rbegin(), s.x.rbegin() + 4),
        tailY(s.y.rbegin(), s.y.rbegin() + 4);
    EXPECT_NEAR(s.EndSlope(), CubicSlopeAtFirst(tailX.data(), tailY.data()), 1e-12);
}

TEST(Spline, GivenEndValuesHold) {
    SplineFit s({0.0, 0.5, 1.5, 2.0, 3.5}, {1.0, 3.0, -2.0, 0.5, 4.0});
    ASSERT_EQ(s.Build(1, 1, 0.0, 0.0), 1);
    EXPECT_NEAR(s.Slope(0.0), 0.0, 1e-12);
    EXPECT_NEAR(s.EndSlope(), 0.0, 1e-12);
    // Building again on the same arrays must replace the earlier coefficients completely.
    ASSERT_EQ(s.Build(1, 1, -2.5, 7.0), 1);
    EXPECT_NEAR(s.Slope(0.0), -2.5, 1e-12);
    EXPECT_NEAR(s.EndSlope(), 7.0, 1e-12);
    ASSERT_EQ(s.Build(2, 2, 3.0, -4.0), 1);
    EXPECT_NEAR(s.Curvature(0.0), 3.0, 1e-12);
    EXPECT_NEAR(s.EndCurvature(), -4.0, 1e-12);
}

// A spline interpolates, and is continuous in slope and curvature at every inner knot.
void ExpectInterpolatingC2(const SplineFit& s) {
    for (int k = 0; k < s.n(); ++k) EXPECT_NEAR(s.At(s.x[k]), s.y[k], 1e-12) << k;
    // Compares the end of interval k - 1 with the start of interval k, where the slope is c1[k]
    // and the second derivative 2 * c2[k].
    for (int k = 1; k + 1 < s.n(); ++k) {
        EXPECT_NEAR(s.ValueAtEndOf(k - 1), s.y[k], 1e-12) << k;
        EXPECT_NEAR(s.SlopeAtEndOf(k - 1), s.c1[k], 1e-11) << k;
        EXPECT_NEAR(s.CurvatureAtEndOf(k - 1), 2.0 * s.c2[k], 1e-10) << k;
    }
}

// Uniform knots through y_k = cos(k theta): the periodic spline's second derivatives are
// m cos(k theta), m = 6 (cos theta - 1) / (h^2 (2 + cos theta)).
TEST(SplinePeriodic, MatchesTheClosedFormForACosineMode) {
    const int intervals = 12;
    const double theta = 2.0 * std::numbers::pi / intervals, h = 0.5;
    SplineFit s({}, {});
    for (int k = 0; k <= intervals; ++k) {
        s.x.push_back(k * h);
        // Writes the last value as exactly 1.0, so that rounding in the cosine cannot make it
        // differ from the first.
        s.y.push_back(k == intervals ? 1.0 : std::cos(k * theta));
    }
    // The fit was made with no knots, so its coefficient arrays are empty and must grow before
    // SPLINE writes to them.
    s.c1.resize(s.x.size()), s.c2.resize(s.x.size()), s.c3.resize(s.x.size());
    ASSERT_EQ(s.Build(3, 3), 1);
    // About -1.122 here, close to the cosine's own -(theta / h)^2, about -1.097.
    double m = 6.0 * (std::cos(theta) - 1.0) / (h * h * (2.0 + std::cos(theta)));
    for (int k = 0; k < intervals; ++k) {
        EXPECT_NEAR(s.Curvature(s.x[k]), m * std::cos(k * theta), 1e-12) << k;
    }
    EXPECT_NEAR(s.EndCurvature(), m, 1e-12);
    EXPECT_NEAR(s.Slope(0.0), 0.0, 1e-12);
    EXPECT_NEAR(s.EndSlope(), 0.0, 1e-12);
}

SplineFit PeriodicSamples() {
    SplineFit s({0.0, 0.7, 1.5, 2.1, 3.4, 4.0, 5.2, 2.0 * std::numbers::pi}, {});
    for (double v : s.x) s.y.push_back(std::sin(v) + 0.5 * std::cos(2.0 * v) + 0.3);
    // Rounding at 2 pi could leave the last value slightly off the first, which is 0.5 + 0.3 =
    // 0.8.
    s.y.back() = s.y.front();
    s.c1.resize(s.x.size()), s.c2.resize(s.x.size()), s.c3.resize(s.x.size());
    return s;
}

TEST(SplinePeriodic, MatchesSlopeAndCurvatureAcrossTheEnds) {
    SplineFit s = PeriodicSamples();
    // The end condition is not read when the start is periodic.
    ASSERT_EQ(s.Build(3, 99), 1);
    ExpectInterpolatingC2(s);
    EXPECT_NEAR(s.EndSlope(), s.Slope(s.x[0]), 1e-12);
    EXPECT_NEAR(s.EndCurvature(), s.Curvature(s.x[0]), 1e-12);
    EXPECT_GT(std::fabs(s.Slope(s.x[0])), 0.1);  // a real condition, not a trivially flat end

    // Reversed copies only the knots, so r has to be built itself before it is evaluated.
    SplineFit r = Reversed(s);
    ASSERT_EQ(r.Build(3, 3), 1);
    for (double t = 0.05; t < 6.2; t += 0.1) {
        EXPECT_NEAR(r.At(t), s.At(t), 1e-12) << t;
        EXPECT_NEAR(r.Slope(t), s.Slope(t), 1e-11) << t;
    }
}

TEST(SplinePeriodic, FollowsSineSamples) {
    const int intervals = 32;
    SplineFit s({}, {});
    for (int k = 0; k <= intervals; ++k) {
        s.x.push_back(2.0 * std::numbers::pi * k / intervals);
        // The sine of the rounded 2 pi is tiny but not zero, so the closing value is set to match
        // the first.
        s.y.push_back(k == intervals ? 0.0 : std::sin(s.x.back()));
    }
    s.c1.resize(s.x.size()), s.c2.resize(s.x.size()), s.c3.resize(s.x.size());
    ASSERT_EQ(s.Build(3, 3), 1);
    for (double t = 0.0; t < 2.0 * std::numbers::pi; t += 0.01) {
        // The spline only approximates the sine between knots, hence tolerances far wider than in
        // the exact tests.
        EXPECT_NEAR(s.At(t), std::sin(t), 5e-5) << t;
        EXPECT_NEAR(s.Slope(t), std::cos(t), 1e-3) << t;
    }
    EXPECT_NEAR(s.Integral(0.0, 2.0 * std::numbers::pi), 0.0, 1e-12);
    EXPECT_NEAR(s.Integral(0.0, std::numbers::pi), 2.0, 1e-4);
}

TEST(Spline, EveryConditionGivesAC2Interpolant) {
    // Covers the nine pairs of non-periodic codes. The same two end values are passed each time,
    // and only interpolation and smoothness are checked, as these hold whatever the ends.
    for (int start = 0; start <= 2; ++start) {
        for (int end = 0; end <= 2; ++end) {
            SplineFit s({1.0, 1.2, 2.0, 2.5, 4.0, 4.1}, {0.0, 2.0, -1.0, 0.5, 0.5, 3.0});
            ASSERT_EQ(s.Build(start, end, 0.7, -0.3), 1) << start << end;
            ExpectInterpolatingC2(s);
        }
    }
}

struct FailureCase {
    const char* what;
    std::vector<double> x, y;
    int start, end;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

class SplineFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SplineFailure, ReturnsZero) {
    const FailureCase& c = GetParam();
    SplineFit s(c.x, c.y);
    // Both end values are finite, so they give no reason of their own to refuse the build.
    EXPECT_EQ(s.Build(c.start, c.end, 1.0, 1.0), 0);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The knots are chosen to reach particular failures. With 0, -1, 1, 0 the steps are -1, 2, -1: the
// first pivot is 2 * (-1 + 2) = 2 and the second 2 * (2 - 1) - 2 * 2 / 2 = 0. With 0, 2, 3, 0 no
// step is zero, but the first and fourth knots coincide, so no single cubic fits the four points.
// Steps of 1e-300 give slopes near 1e300, and dividing by the step again overflows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplineFailure,
    testing::Values(
        FailureCase{"zero interval", {0, 1, 1, 2}, {0, 1, 2, 3}, 2, 2},
        FailureCase{"equal and opposite intervals", {0, 1, 0}, {0, 1, 2}, 2, 2},
        FailureCase{"two equal knots", {1, 1}, {0, 1}, 1, 1},
        FailureCase{"one knot", {1}, {1}, 2, 2}, FailureCase{"no knot", {}, {}, 2, 2},
        FailureCase{"start code 4", {0, 1, 2, 3}, {0, 1, 0, 1}, 4, 2},
        FailureCase{"start code -1", {0, 1, 2, 3}, {0, 1, 0, 1}, -1, 2},
        FailureCase{"end code 4", {0, 1, 2, 3}, {0, 1, 0, 1}, 2, 4},
        FailureCase{"periodic at the end only", {0, 1, 2, 3}, {0, 1, 0, 0}, 2, 3},
        FailureCase{"estimate at the start with three knots", {0, 1, 2}, {0, 1, 0}, 0, 2},
        FailureCase{"estimate at the end with three knots", {0, 1, 2}, {0, 1, 0}, 2, 0},
        FailureCase{"zero pivot", {0, -1, 1, 0}, {0, 1, 2, 3}, 2, 2},
        FailureCase{"zero determinant at the start", {0, 2, 3, 0}, {0, 1, 2, 3}, 0, 2},
        FailureCase{"zero determinant at the end", {0, 2, 3, 0}, {0, 1, 2, 3}, 2, 0},
        FailureCase{
            "end slopes independent of the periodic M", {0, -4, -8, -6}, {0, 1, 1, 0}, 3, 3},
        FailureCase{"knot not a number", {0, kNaN, 2}, {0, 1, 0}, 2, 2},
        FailureCase{"infinite value", {0, 1, 2}, {0, kInf, 0}, 2, 2},
        FailureCase{"coefficients overflow", {0, 1e-300, 2e-300}, {0, 1, 0}, 2, 2}));

// The knots of the determinant and periodic failures are fine with natural ends: those
// failures come from the end conditions, not the knots.
TEST(SplineFailure, KnotsOfEndConditionFailuresBuildWithNaturalEnds) {
    SplineFit a({0, 2, 3, 0}, {0, 1, 2, 3});
    EXPECT_EQ(a.Build(2, 2), 1);
    // The steps are -4, -4 and 2, so the natural system has pivots -16 and -4 + 1 = -3, neither of
    // them zero.
    SplineFit b({0, -4, -8, -6}, {0, 1, 1, 0});
    EXPECT_EQ(b.Build(2, 2), 1);
}

TEST(SplineFailure, RejectsNullArrays) {
    // The rows of c serve as the three coefficient arrays.
    double x[3] = {0, 1, 2}, y[3] = {0, 1, 0}, c[3][3] = {};
    EXPECT_EQ(SPLINE(nullptr, y, c[0], c[1], c[2], 3, 2, 2, 0, 0), 0);
    EXPECT_EQ(SPLINE(x, nullptr, c[0], c[1], c[2], 3, 2, 2, 0, 0), 0);
    EXPECT_EQ(SPLINE(x, y, nullptr, c[1], c[2], 3, 2, 2, 0, 0), 0);
    EXPECT_EQ(SPLINE(x, y, c[0], nullptr, c[2], 3, 2, 2, 0, 0), 0);
    EXPECT_EQ(SPLINE(x, y, c[0], c[1], nullptr, 3, 2, 2, 0, 0), 0);
    // The control: the same arguments without a null succeed, so each 0 above is due to its null
    // pointer alone.
    EXPECT_EQ(SPLINE(x, y, c[0], c[1], c[2], 3, 2, 2, 0, 0), 1);
}

}  // namespace
}  // namespace vexo::test
