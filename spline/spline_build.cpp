// SPLINE: the second derivatives M_k of the interpolating cubic spline from a tridiagonal
// system with the chosen end conditions, then the polynomial coefficients of every interval.
#include <algorithm>
#include <cmath>

#include "spline/end_slope_estimate.h"
#include "spline/knotwork.h"

namespace {

using vexo::knotwork::EstimateEndSlope;

struct Knots {
    const double* x;
    const double* y;
    int n;
    double Width(int k) const { return x[k + 1] - x[k]; }
    double Gradient(int k) const { return (y[k + 1] - y[k]) / Width(k); }
};

// The first or last row of the system: mu_0 = 0 and lambda_(n-1) = 0 always, so a row is its
// one off-diagonal coefficient (lambda_0 or mu_(n-1)) and its right-hand side.
struct EndRow {
    double offDiagonal;
    double rhs;
};

EndRow StartSlopeRow(const Knots& k, double slope) {
    double h = k.Width(0);
    return {1.0, 6.0 / h * (k.Gradient(0) - slope)};
}

EndRow EndSlopeRow(const Knots& k, double slope) {
    double h = k.Width(k.n - 2);
    return {1.0, 6.0 / h * (slope - k.Gradient(k.n - 2))};
}

EndRow SecondDerivativeRow(double m) {
    return {0.0, 2.0 * m};
}

bool IsConditionCode(int code) {
    return code >= 0 && code <= KNOTWORK_END_PERIODIC;
}

// Every knot and value finite, no interval 0, no two neighbouring intervals equal with
// opposite signs (their sum divides the inner rows).
bool KnotsAreUsable(const Knots& k) {
    for (int i = 0; i < k.n; ++i) {
        if (!std::isfinite(k.x[i]) || !std::isfinite(k.y[i])) return false;
    }
    for (int i = 0; i + 1 < k.n; ++i) {
        if (k.Width(i) == 0.0) return false;
        if (i + 2 < k.n && k.Width(i) == -k.Width(i + 1)) return false;
    }
    return true;
}

// Solves mu_k M_(k-1) + 2 M_k + lambda_k M_(k+1) = d_k by elimination without pivoting.
// M lands in `m`; `scratch` holds the reduced lambda'_k. False on a zero pivot.
bool SolveSecondDerivatives(const Knots& k, EndRow start, EndRow end, double* m, double* scratch) {
    scratch[0] = start.offDiagonal / 2.0;
    m[0] = start.rhs / 2.0;
    for (int i = 1; i < k.n; ++i) {
        double lambda = 0.0;
        double mu = end.offDiagonal;
        double d = end.rhs;
        if (i < k.n - 1) {
            double span = k.Width(i - 1) + k.Width(i);
            lambda = k.Width(i) / span;
            mu = 1.0 - lambda;
            d = 6.0 / span * (k.Gradient(i) - k.Gradient(i - 1));
        }
        double q = 2.0 - mu * scratch[i - 1];
        if (q == 0.0) return false;
        scratch[i] = lambda / q;
        m[i] = (d - mu * m[i - 1]) / q;
    }
    for (int i = k.n - 2; i >= 0; --i) m[i] -= scratch[i] * m[i + 1];
    return true;
}

// Slopes of the spline at its first and last knot, from the second derivatives.
double StartSlope(const Knots& k, const double* m) {
    return k.Gradient(0) - k.Width(0) * (2.0 * m[0] + m[1]) / 6.0;
}

double EndSlope(const Knots& k, const double* m) {
    int e = k.n - 2;
    return k.Gradient(e) + k.Width(e) * (m[e] + 2.0 * m[e + 1]) / 6.0;
}

// Periodic ends: both end second derivatives equal one M chosen so that the end slopes agree.
// The slope difference is affine in M, so two trial solutions fix it by linear interpolation.
bool SolvePeriodic(const Knots& k, double* m, double* scratch) {
    auto slopeDifference = [&](double endM, double& difference) {
        EndRow row = SecondDerivativeRow(endM);
        if (!SolveSecondDerivatives(k, row, row, m, scratch)) return false;
        difference = EndSlope(k, m) - StartSlope(k, m);
        return true;
    };
    double d0 = 0.0;
    if (!slopeDifference(0.0, d0)) return false;
    // The second trial at the scale of the data's own curvature keeps the interpolation exact.
    double trial = 0.0;
    for (int i = 0; i < k.n; ++i) trial = std::max(trial, std::fabs(m[i]));
    if (trial == 0.0 || !std::isfinite(trial)) trial = 1.0;
    double d1 = 0.0;
    if (!slopeDifference(trial, d1)) return false;
    if (d1 == d0) return false;
    double endM = -d0 * trial / (d1 - d0);
    EndRow row = SecondDerivativeRow(endM);
    return SolveSecondDerivatives(k, row, row, m, scratch);
}

enum class End { Start, Finish };

// The first or last row of the system for an end condition other than periodic.
bool ConditionRow(const Knots& k, End end, int code, double value, EndRow& row) {
    if (code == KNOTWORK_END_SECOND_DERIVATIVE) {
        row = SecondDerivativeRow(value);
        return true;
    }
    double slope = value;
    if (code == KNOTWORK_END_SLOPE_ESTIMATED) {
        int first = end == End::Start ? 0 : k.n - 4;
        double origin = end == End::Start ? k.x[0] : k.x[k.n - 1];
        if (!EstimateEndSlope(k.x + first, k.y + first, origin, slope)) return false;
    }
    row = end == End::Start ? StartSlopeRow(k, slope) : EndSlopeRow(k, slope);
    return true;
}

// Turns the second derivatives held in c2 into the coefficients, in place (c3 is free).
// Element n-1 keeps the end slope, half the end second derivative and 0.
bool StoreCoefficients(const Knots& k, double* c1, double* c2, double* c3) {
    for (int i = 0; i + 1 < k.n; ++i) {
        double h = k.Width(i);
        c3[i] = (c2[i + 1] - c2[i]) / 6.0 / h;
        c2[i] /= 2.0;
        c1[i] = k.Gradient(i) - h * c2[i] - h * h * c3[i];
    }
    int e = k.n - 2;
    double h = k.Width(e);
    c2[k.n - 1] /= 2.0;
    c3[k.n - 1] = 0.0;
    c1[k.n - 1] = c1[e] + h * (2.0 * c2[e] + 3.0 * c3[e] * h);
    for (int i = 0; i < k.n; ++i) {
        if (!std::isfinite(c1[i]) || !std::isfinite(c2[i]) || !std::isfinite(c3[i])) return false;
    }
    return true;
}

bool ConditionsAreUsable(int n, int startCondition, int endCondition) {
    if (n < 2 || !IsConditionCode(startCondition)) return false;
    if (startCondition == KNOTWORK_END_PERIODIC) return true;
    if (!IsConditionCode(endCondition) || endCondition == KNOTWORK_END_PERIODIC) return false;
    bool estimated = startCondition == KNOTWORK_END_SLOPE_ESTIMATED ||
                     endCondition == KNOTWORK_END_SLOPE_ESTIMATED;
    return !estimated || n >= 4;
}

}  // namespace

extern "C" KNOTWORK_API int SPLINE(const double* x, const double* y, double* c1, double* c2,
                                   double* c3, int n, int startCondition, int endCondition,
                                   double startValue, double endValue) noexcept {
    if (x == nullptr || y == nullptr || c1 == nullptr || c2 == nullptr || c3 == nullptr) return 0;
    if (!ConditionsAreUsable(n, startCondition, endCondition)) return 0;
    Knots k{x, y, n};
    if (!KnotsAreUsable(k)) return 0;
    if (startCondition == KNOTWORK_END_PERIODIC) {
        if (!SolvePeriodic(k, c2, c3)) return 0;
    } else {
        EndRow start{};
        EndRow end{};
        if (!ConditionRow(k, End::Start, startCondition, startValue, start)) return 0;
        if (!ConditionRow(k, End::Finish, endCondition, endValue, end)) return 0;
        if (!SolveSecondDerivatives(k, start, end, c2, c3)) return 0;
    }
    return StoreCoefficients(k, c1, c2, c3) ? 1 : 0;
}
