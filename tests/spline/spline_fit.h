// A spline under test: the knots and coefficient arrays the caller owns, with the library's
// calls on them, and the derivatives at the last knot (from the end of the last interval).
#pragma once

#include <vector>

#include "spline/knotwork.h"

namespace vexo::test {

struct SplineFit {
    std::vector<double> x, y, c1, c2, c3;

    SplineFit(std::vector<double> xs, std::vector<double> ys)
        : x(std::move(xs)), y(std::move(ys)), c1(x.size()), c2(x.size()), c3(x.size()) {}

    int n() const { return static_cast<int>(x.size()); }
    int Build(int start, int end, double startValue = 0.0, double endValue = 0.0) {
        return SPLINE(x.data(), y.data(), c1.data(), c2.data(), c3.data(), n(), start, end,
                      startValue, endValue);
    }
    double At(double t) const {
        return SPLINEX(x.data(), y.data(), c1.data(), c2.data(), c3.data(), n(), t);
    }
    double Slope(double t) const {
        return SPLINEDX(x.data(), y.data(), c1.data(), c2.data(), c3.data(), n(), t);
    }
    double Curvature(double t) const {
        return SPLINEDDX(x.data(), y.data(), c1.data(), c2.data(), c3.data(), n(), t);
    }
    double Integral(double a, double b) const {
        return SPLINEINTEG(x.data(), y.data(), c1.data(), c2.data(), c3.data(), n(), a, b);
    }

    // Value, slope and second derivative of interval k's polynomial at its far end x[k+1].
    double ValueAtEndOf(int k) const {
        double h = x[k + 1] - x[k];
        return y[k] + h * (c1[k] + h * (c2[k] + h * c3[k]));
    }
    double SlopeAtEndOf(int k) const {
        double h = x[k + 1] - x[k];
        return c1[k] + h * (2.0 * c2[k] + 3.0 * c3[k] * h);
    }
    double CurvatureAtEndOf(int k) const {
        double h = x[k + 1] - x[k];
        return 2.0 * c2[k] + 6.0 * c3[k] * h;
    }
    double EndSlope() const { return SlopeAtEndOf(n() - 2); }
    double EndCurvature() const { return CurvatureAtEndOf(n() - 2); }
};

// The same knots in reverse order.
inline SplineFit Reversed(const SplineFit& s) {
    return SplineFit({s.x.rbegin(), s.x.rend()}, {s.y.rbegin(), s.y.rend()});
}

}  // namespace vexo::test
