// Normal equations of the linear model families, solved with the extension
// library's Gauss-Jordan solver on centred and scaled abscissae.
#include "analysis/linear_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/curve_sampler.h"
#include "analysis/fit_messages.h"
#include "analysis/fit_quality.h"
#include "data/data_values.h"
#include "ext/vexoext.h"

namespace vexo {
namespace {

constexpr int kMaxTerms = 10;
constexpr double kLogLimit = 1e-300;
using Terms = std::array<double, kMaxTerms>;

bool UsesLogOfY(Kind kind) {
    return kind == Kind::Exponential || kind == Kind::Power;
}
bool UsesLogOfX(Kind kind) {
    return kind == Kind::Logarithmic || kind == Kind::Power;
}

// The points a fit uses, in the model's space (ln x, ln y where the kind says),
// with the abscissae already centred and scaled: t = (x − centre)/scale.
struct FitPoints {
    std::vector<double> t;
    std::vector<double> y;
    double centre = 0;
    double scale = 1;
};

FitPoints SelectPoints(Kind kind, std::span<const double> x, std::span<const double> y) {
    FitPoints points;
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        double u = x[i];
        double v = y[i];
        if (!IsValidValue(u) || !IsValidValue(v)) continue;
        if (UsesLogOfY(kind)) {
            if (!(v > kLogLimit)) continue;
            v = std::log(v);
        }
        if (UsesLogOfX(kind)) {
            if (!(u > kLogLimit)) continue;
            u = std::log(u);
        }
        points.t.push_back(u);
        points.y.push_back(v);
    }
    if (points.t.empty()) return points;
    // Raw powers of abscissae far from zero lose every digit in the sums;
    // powers of t within −1 … 1 keep the normal equations well conditioned.
    auto [low, high] = std::minmax_element(points.t.begin(), points.t.end());
    points.centre = (*low + *high) / 2;
    double half = (*high - *low) / 2;
    points.scale = half > 0 && std::isfinite(half) ? half : 1;
    for (double& t : points.t) t = (t - points.centre) / points.scale;
    return points;
}

// q(t) = Σ d_k t^k by Horner's rule.
double Polynomial(const Terms& d, int m, double t) {
    double q = 0;
    for (int k = m - 1; k >= 0; --k) q = q * t + d[static_cast<std::size_t>(k)];
    return q;
}

// The normal equations of the fit to (t, y); with a fixed point (t0, y0) the
// system also carries the constraint Σ d_k t0^k = y0, c0 among the unknowns.
struct NormalEquations {
    int m = 0;
    std::array<double, kMaxTerms * kMaxTerms> a{};
    Terms b{};
};

// Powers of t0, the fixed point's abscissa (1, t0, t0², …).
Terms FixedPowers(const double* t0, int m) {
    Terms f{};
    f[0] = 1;
    for (int k = 1; k < m && t0 != nullptr; ++k) f[k] = f[k - 1] * *t0;
    return f;
}

// The matrix, from the power sums S_k = Σ t^k; its right side comes from
// RightSide, so that the same matrix can be solved again for the residuals.
NormalEquations BuildMatrix(const FitPoints& points, int m, const double* t0) {
    NormalEquations eq;
    eq.m = m;
    std::array<double, 2 * kMaxTerms> sums{};
    for (double t : points.t) {
        double power = 1;
        for (int k = 0; k < 2 * m - 1; ++k) {
            sums[k] += power;
            power *= t;
        }
    }
    const Terms f = FixedPowers(t0, m);
    const double n = sums[0];
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            double& cell = eq.a[static_cast<std::size_t>(i * m + j)];
            if (t0 == nullptr)
                cell = sums[i + j];
            else if (i == 0 || j == 0)
                cell = -n * f[i + j];  // −N at (0, 0), −N·t0^k along row and column 0
            else
                cell = sums[i + j] - f[i] * sums[j] - f[j] * sums[i];
        }
    }
    return eq;
}

void RightSide(NormalEquations& eq, const FitPoints& points, const std::vector<double>& y,
               const double* t0, double y0) {
    const int m = eq.m;
    Terms weighted{};  // Σ t^k y
    Terms sums{};      // Σ t^k
    for (std::size_t i = 0; i < points.t.size(); ++i) {
        double power = 1;
        for (int k = 0; k < m; ++k) {
            weighted[k] += power * y[i];
            sums[k] += power;
            power *= points.t[i];
        }
    }
    const Terms f = FixedPowers(t0, m);
    for (int k = 0; k < m; ++k) {
        if (t0 == nullptr)
            eq.b[k] = weighted[k];
        else if (k == 0)
            eq.b[0] = -sums[0] * y0;
        else
            eq.b[k] = weighted[k] - f[k] * weighted[0] - y0 * sums[k];
    }
}

// Solves for d, then once more for the residuals of that solution and adds
// the correction, which wins back the digits the elimination lost.
bool SolveCoefficients(const FitPoints& points, int m, const double* t0, double y0, Terms& d) {
    NormalEquations eq = BuildMatrix(points, m, t0);
    RightSide(eq, points, points.y, t0, y0);
    if (GAUSSJORDAN(m, eq.a.data(), eq.b.data(), d.data()) != 1) return false;
    std::vector<double> residuals(points.y.size());
    for (std::size_t i = 0; i < residuals.size(); ++i)
        residuals[i] = points.y[i] - Polynomial(d, m, points.t[i]);
    double y0Residual = t0 != nullptr ? y0 - Polynomial(d, m, *t0) : 0;
    RightSide(eq, points, residuals, t0, y0Residual);
    Terms correction{};
    if (GAUSSJORDAN(m, eq.a.data(), eq.b.data(), correction.data()) != 1) return false;
    for (int k = 0; k < m; ++k) d[k] += correction[k];
    return true;
}

// The coefficients of Σ d_k ((x − c)/s)^k as powers of x (Horner's rule on
// polynomials: multiply by (x − c)/s, add the next d_k).
Terms ToPowersOfX(const Terms& d, int m, double c, double s) {
    Terms a{};
    a[0] = d[static_cast<std::size_t>(m - 1)];
    for (int k = m - 2; k >= 0; --k) {
        for (int j = m - 1 - k; j >= 1; --j) a[j] = (a[j - 1] - c * a[j]) / s;
        a[0] = -c * a[0] / s + d[static_cast<std::size_t>(k)];
    }
    return a;
}

// The fixed point in the model's space; false (and the flag cleared in the
// entry) when a value to take the logarithm of is not above 1e-300.
bool FixedPointInModelSpace(DataEntry& entry, double& x0, double& y0) {
    x0 = entry.fixedX;
    y0 = entry.fixedY;
    if (UsesLogOfY(entry.kind)) {
        if (!(y0 > kLogLimit)) return false;
        y0 = std::log(y0);
    }
    if (UsesLogOfX(entry.kind)) {
        if (!(x0 > kLogLimit)) return false;
        x0 = std::log(x0);
    }
    return true;
}

bool Fit(DataEntry& entry, std::span<const double> x, std::span<const double> y) {
    const int m = LinearModelTerms(entry);
    FitPoints points = SelectPoints(entry.kind, x, y);
    if (points.t.empty()) return false;
    double x0 = 0, y0 = 0, t0 = 0;
    bool fixed = (entry.fitFlags & kFitThroughFixedPoint) != 0;
    if (fixed && !FixedPointInModelSpace(entry, x0, y0)) {
        entry.fitFlags = static_cast<std::int16_t>(entry.fitFlags & ~kFitThroughFixedPoint);
        fixed = false;
    }
    if (fixed) t0 = (x0 - points.centre) / points.scale;
    Terms d{};
    if (!SolveCoefficients(points, m, fixed ? &t0 : nullptr, y0, d)) return false;
    Terms a = ToPowersOfX(d, m, points.centre, points.scale);
    for (int k = 0; k < m; ++k) entry.coefficients[k] = a[k];
    FitQuality quality;
    for (std::size_t i = 0; i < points.t.size(); ++i)
        quality.Add(Polynomial(d, m, points.t[i]), points.y[i]);
    entry.coefficients[10] = quality.Sigma();
    entry.coefficients[11] = quality.Correlation();
    return true;
}

double StoredPolynomial(const DataEntry& entry, int m, double x) {
    double q = 0;
    for (int k = m - 1; k >= 0; --k) q = q * x + entry.coefficients[k];
    return q;
}

// The curve's ordinate of a fitted entry at x.
double CurveOrdinate(const DataEntry& entry, int m, double x) {
    switch (entry.kind) {
        case Kind::Polynomial:
            return StoredPolynomial(entry, m, x);
        case Kind::Exponential:
            return std::exp(StoredPolynomial(entry, m, x));
        case Kind::Logarithmic:
            return x > kLogLimit ? entry.coefficients[0] + entry.coefficients[1] * std::log(x)
                                 : INVALID_LIMIT;
        case Kind::Power:
            return x > kLogLimit
                       ? std::exp(entry.coefficients[0] + entry.coefficients[1] * std::log(x))
                       : 0;
        default:
            return MISSING_VALUE;
    }
}

}  // namespace

int LinearModelTerms(const DataEntry& entry) {
    if (entry.kind == Kind::Polynomial) return std::clamp<int>(entry.degree, 0, 9) + 1;
    return 2;
}

std::optional<std::vector<double>> FitLinearModel(DataEntry& entry, std::span<const double> x,
                                                  std::span<const double> y, Services& services) {
    if (entry.recomputePending) {
        entry.resultValid = 0;
        if (!Fit(entry, x, y)) {
            ReportFitFailure(entry, services);
            return std::nullopt;
        }
        entry.resultValid = 1;
    }
    if (!entry.resultValid) return std::nullopt;
    const int m = LinearModelTerms(entry);
    std::vector<double> block = MakeCurveBlock(entry, 0);
    const std::size_t p = block.size() / 2;
    for (std::size_t i = 0; i < p; ++i) block[p + i] = CurveOrdinate(entry, m, block[i]);
    return block;
}

double EvaluateLinearModel(const DataEntry& entry, double x) {
    if (!entry.resultValid) return INVALID_LIMIT;
    const double c0 = entry.coefficients[0];
    const double c1 = entry.coefficients[1];
    switch (entry.kind) {
        case Kind::Polynomial:
            return StoredPolynomial(entry, LinearModelTerms(entry), x);
        case Kind::Exponential:
            return std::exp(c0 + c1 * x);
        case Kind::Logarithmic:
            return x > kLogLimit ? c0 + c1 * std::log(x) : INVALID_LIMIT;
        case Kind::Power:
            return x > kLogLimit ? std::exp(c0 + c1 * std::log(x)) : INVALID_LIMIT;
        default:
            return INVALID_LIMIT;
    }
}

}  // namespace vexo
