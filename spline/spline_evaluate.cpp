// SPLINEX, SPLINEDX, SPLINEDDX and SPLINEINTEG: the spline, its derivatives and its integral
// from the coefficients SPLINE filled.
#include <limits>

#include "spline/knotwork.h"

namespace {

struct Spline {
    const double* x;
    const double* y;
    const double* c1;
    const double* c2;
    const double* c3;
    int n;

    bool IsUsable() const {
        return n >= 2 && x != nullptr && y != nullptr && c1 != nullptr && c2 != nullptr &&
               c3 != nullptr;
    }

    // The first interval k with x_k <= t < x_(k+1), or x_k >= t > x_(k+1) where the knots
    // decrease; outside the knots, the end interval nearer t.
    int IntervalOf(double t) const {
        for (int k = 0; k + 1 < n; ++k) {
            if ((x[k] <= t && t < x[k + 1]) || (x[k] >= t && t > x[k + 1])) return k;
        }
        bool increasing = x[n - 1] > x[0];
        bool beforeStart = increasing ? t < x[0] : t > x[0];
        return beforeStart ? 0 : n - 2;
    }

    // The integral over interval k from x_k to x_k + u.
    double PartialIntegral(int k, double u) const {
        return u * (y[k] + u * (c1[k] / 2.0 + u * (c2[k] / 3.0 + u * c3[k] / 4.0)));
    }

    // The integral over the whole interval k.
    double IntervalIntegral(int k) const {
        double h = x[k + 1] - x[k];
        return h * (y[k] + y[k + 1]) / 2.0 - h * h * h * (c2[k] + c2[k + 1]) / 12.0;
    }

    // The integral from a to b for a <= b, summing the whole intervals between theirs.
    double IntegralUpward(double a, double b) const {
        int i = IntervalOf(a);
        int j = IntervalOf(b);
        double sum = 0.0;
        for (int k = i; k < j; ++k) sum += IntervalIntegral(k);
        // Decreasing knots put b in an interval before a's.
        for (int k = j; k < i; ++k) sum -= IntervalIntegral(k);
        return sum - PartialIntegral(i, a - x[i]) + PartialIntegral(j, b - x[j]);
    }
};

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

}  // namespace

extern "C" KNOTWORK_API double SPLINEX(const double* x, const double* y, const double* c1,
                                       const double* c2, const double* c3, int n,
                                       double t) noexcept {
    Spline s{x, y, c1, c2, c3, n};
    if (!s.IsUsable()) return kNoValue;
    int k = s.IntervalOf(t);
    double u = t - x[k];
    return y[k] + u * (c1[k] + u * (c2[k] + u * c3[k]));
}

extern "C" KNOTWORK_API double SPLINEDX(const double* x, const double* y, const double* c1,
                                        const double* c2, const double* c3, int n,
                                        double t) noexcept {
    Spline s{x, y, c1, c2, c3, n};
    if (!s.IsUsable()) return kNoValue;
    int k = s.IntervalOf(t);
    double u = t - x[k];
    return c1[k] + u * (2.0 * c2[k] + 3.0 * c3[k] * u);
}

extern "C" KNOTWORK_API double SPLINEDDX(const double* x, const double* y, const double* c1,
                                         const double* c2, const double* c3, int n,
                                         double t) noexcept {
    Spline s{x, y, c1, c2, c3, n};
    if (!s.IsUsable()) return kNoValue;
    int k = s.IntervalOf(t);
    double u = t - x[k];
    return 2.0 * c2[k] + 6.0 * c3[k] * u;
}

extern "C" KNOTWORK_API double SPLINEINTEG(const double* x, const double* y, const double* c1,
                                           const double* c2, const double* c3, int n, double a,
                                           double b) noexcept {
    Spline s{x, y, c1, c2, c3, n};
    if (!s.IsUsable()) return kNoValue;
    return a > b ? -s.IntegralUpward(b, a) : s.IntegralUpward(a, b);
}
