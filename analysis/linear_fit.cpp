// Normal equations of the linear model families, solved with the extension
// library's Gauss-Jordan solver on centred and scaled abscissae and refined in
// extended precision; the fit is evaluated in that well-conditioned form.
#include "analysis/linear_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "analysis/curve_sampler.h"
#include "analysis/fit_messages.h"
#include "analysis/fit_quality.h"
#include "data/data_values.h"
#include "ext/vexoext.h"

namespace vexo {
namespace {

constexpr int kMaxTerms = 10;
constexpr int kMatrixCells = kMaxTerms * kMaxTerms;
constexpr double kLogLimit = 1e-300;

bool UsesLogOfY(Kind kind) {
    return kind == Kind::Exponential || kind == Kind::Power;
}
bool UsesLogOfX(Kind kind) {
    return kind == Kind::Logarithmic || kind == Kind::Power;
}

// The solution and the residuals it is refined with are carried in extended
// precision: the normal equations square the condition of the data.
using Real = long double;
using RealTerms = std::array<Real, kMaxTerms>;

// The points a fit uses, in the model's space (ln x, ln y where the kind says),
// with the abscissae centred and scaled: t = (u − centre)/scale, |t| ≤ 1.
struct FitPoints {
    std::vector<Real> t;
    std::vector<double> roundedT;  // t in doubles, for the first solve
    std::vector<double> y;
    double centre = 0;
    double scale = 1;
};

// A power of two at least `half`, so that dividing by it is exact.
double ScaleFor(double half) {
    if (!(half > 0) || !std::isfinite(half)) return 1;
    int exponent = 0;
    const double mantissa = std::frexp(half, &exponent);
    return std::ldexp(1.0, mantissa == 0.5 ? exponent - 1 : exponent);
}

FitPoints SelectPoints(Kind kind, std::span<const double> x, std::span<const double> y) {
    FitPoints points;
    std::vector<double> u;
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        double xi = x[i];
        double yi = y[i];
        if (!IsValidValue(xi) || !IsValidValue(yi)) continue;
        if (UsesLogOfY(kind)) {
            if (!(yi > kLogLimit)) continue;
            yi = std::log(yi);
        }
        if (UsesLogOfX(kind)) {
            if (!(xi > kLogLimit)) continue;
            xi = std::log(xi);
        }
        u.push_back(xi);
        points.y.push_back(yi);
    }
    if (u.empty()) return points;
    // Raw powers of abscissae far from zero lose every digit in the sums;
    // powers of t within −1 … 1 keep the normal equations well conditioned.
    auto [low, high] = std::minmax_element(u.begin(), u.end());
    points.centre = *low / 2 + *high / 2;
    points.scale = ScaleFor(std::max(*high - points.centre, points.centre - *low));
    const Real inverseScale = Real{1} / points.scale;  // exact: a power of two
    points.t.reserve(u.size());
    points.roundedT.reserve(u.size());
    for (double v : u) {
        points.t.push_back((Real{v} - points.centre) * inverseScale);
        points.roundedT.push_back(static_cast<double>(points.t.back()));
    }
    return points;
}

// q(t) = Σ d_k t^k by Horner's rule.
template <typename T, std::size_t N>
T Polynomial(const std::array<T, N>& d, int m, T t) {
    T q = 0;
    for (int k = m - 1; k >= 0; --k) q = q * t + d[static_cast<std::size_t>(k)];
    return q;
}

// The normal equations of the fit to (t, y); with a fixed point (t0, y0) the
// system also carries the constraint Σ d_k t0^k = y0, c0 among the unknowns.
// The extension library's solver works in doubles; `a` keeps its input.
struct NormalEquations {
    int m = 0;
    std::array<double, kMatrixCells> a{};
    RealTerms b{};
};

// Powers of t0, the fixed point's abscissa (1, t0, t0², …).
RealTerms FixedPowers(const Real* t0, int m) {
    RealTerms f{};
    f[0] = 1;
    for (int k = 1; k < m && t0 != nullptr; ++k) f[k] = f[k - 1] * *t0;
    return f;
}

// The matrix, from the power sums S_k = Σ t^k. It only steers the solver:
// the refinement's corrections come from extended-precision residuals, so the
// sums are taken in doubles.
NormalEquations BuildMatrix(const FitPoints& points, int m, const Real* t0) {
    NormalEquations eq;
    eq.m = m;
    std::array<double, 2 * kMaxTerms> sums{};
    for (double t : points.roundedT) {
        double power = 1;
        for (int k = 0; k < 2 * m - 1; ++k) {
            sums[k] += power;
            power *= t;
        }
    }
    const RealTerms f = FixedPowers(t0, m);
    const double n = sums[0];
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            const double fi = static_cast<double>(f[i]), fj = static_cast<double>(f[j]);
            double& cell = eq.a[static_cast<std::size_t>(i * m + j)];
            if (t0 == nullptr)
                cell = sums[i + j];
            else if (i == 0 || j == 0)
                cell = -n *
                       static_cast<double>(f[i + j]);  // −N at (0, 0), −N·t0^k on row and column 0
            else
                cell = sums[i + j] - fi * sums[j] - fj * sums[i];
        }
    }
    return eq;
}

// Σ t^k over the points (for the fixed point's constraint).
Real PowerSum(const FitPoints& points, int k) {
    Real sum = 0;
    for (Real t : points.t) {
        Real power = 1;
        for (int j = 0; j < k; ++j) power *= t;
        sum += power;
    }
    return sum;
}

// The right side from the moments Σ t^k r of the residuals r, with the fixed
// point's constraint for its residual r0 where there is one.
void SetRightSide(NormalEquations& eq, const FitPoints& points, const RealTerms& moments,
                  const Real* t0, Real r0) {
    if (t0 == nullptr) {
        eq.b = moments;
        return;
    }
    const RealTerms f = FixedPowers(t0, eq.m);
    eq.b[0] = -static_cast<Real>(points.t.size()) * r0;
    for (int k = 1; k < eq.m; ++k)
        eq.b[k] = moments[k] - f[k] * moments[0] - r0 * PowerSum(points, k);
}

// The right side for y itself, in doubles: the first solve only has to come
// close enough for the refinement to reach full precision.
void FirstRightSide(NormalEquations& eq, const FitPoints& points, const Real* t0, Real y0) {
    std::array<double, kMaxTerms> weighted{};  // Σ t^k y
    for (std::size_t i = 0; i < points.roundedT.size(); ++i) {
        const double t = points.roundedT[i];
        double power = 1;
        for (int k = 0; k < eq.m; ++k) {
            weighted[k] += power * points.y[i];
            power *= t;
        }
    }
    RealTerms moments{};
    for (int k = 0; k < eq.m; ++k) moments[k] = weighted[k];
    SetRightSide(eq, points, moments, t0, y0);
}

// Σ t^k r for the residuals r = y − q(t) of the solution d so far, in
// extended precision; M is the term count, fixed so that the loops unroll.
template <int M>
RealTerms ResidualMoments(const FitPoints& points, const RealTerms& d) {
    std::array<Real, M> moments{}, coefficients{};
    for (int k = 0; k < M; ++k) coefficients[k] = d[k];
    for (std::size_t i = 0; i < points.t.size(); ++i) {
        const Real t = points.t[i];
        Real q = coefficients[M - 1];
        for (int k = M - 2; k >= 0; --k) q = q * t + coefficients[k];
        const Real r = points.y[i] - q;
        Real power = r;
        for (int k = 0; k < M; ++k) {
            moments[k] += power;
            power *= t;
        }
    }
    RealTerms out{};
    for (int k = 0; k < M; ++k) out[k] = moments[k];
    return out;
}

template <int... M>
RealTerms ResidualMomentsOf(int m, const FitPoints& points, const RealTerms& d,
                            std::integer_sequence<int, M...>) {
    RealTerms out{};
    // The fold stops at the degree that matches; its value is not needed.
    static_cast<void>(((m == M + 1 ? (out = ResidualMoments<M + 1>(points, d), true) : false) || ...));
    return out;
}

// The right side for the residuals of the solution d so far: at a good fit
// they are small differences of large values.
void ResidualRightSide(NormalEquations& eq, const FitPoints& points, const RealTerms& d,
                       const Real* t0, Real y0) {
    const int m = eq.m;
    const RealTerms moments =
        ResidualMomentsOf(m, points, d, std::make_integer_sequence<int, kMaxTerms>{});
    SetRightSide(eq, points, moments, t0, t0 != nullptr ? y0 - Polynomial(d, m, *t0) : 0);
}

// One solve of the system for its current right side; false when singular.
bool SolveOnce(const NormalEquations& eq, RealTerms& solution) {
    std::array<double, kMatrixCells> a = eq.a;
    std::array<double, kMaxTerms> b{}, s{};
    for (int k = 0; k < eq.m; ++k) b[k] = static_cast<double>(eq.b[k]);
    if (GAUSSJORDAN(eq.m, a.data(), b.data(), s.data()) != 1) return false;
    for (int k = 0; k < eq.m; ++k) solution[k] = s[k];
    return true;
}

// Solves for d in doubles, then for the extended-precision residuals of that
// solution, and adds the correction: one refinement wins back the digits the
// double sums and solver lost, the scaled powers being well conditioned.
bool SolveCoefficients(const FitPoints& points, int m, const Real* t0, Real y0, RealTerms& d) {
    NormalEquations eq = BuildMatrix(points, m, t0);
    FirstRightSide(eq, points, t0, y0);
    if (!SolveOnce(eq, d)) return false;
    ResidualRightSide(eq, points, d, t0, y0);
    RealTerms correction{};
    if (!SolveOnce(eq, correction)) return false;
    for (int k = 0; k < m; ++k) d[k] += correction[k];
    return true;
}

// The coefficients of Σ d_k ((u − c)/s)^k as powers of u (Horner's rule on
// polynomials: multiply by (u − c)/s, add the next d_k).
RealTerms ToPowersOfU(const RealTerms& d, int m, Real c, Real s) {
    RealTerms a{};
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

// Stores both forms of the solution and the quality figures.
void StoreFit(DataEntry& entry, const FitPoints& points, const RealTerms& d, int m) {
    const RealTerms a = ToPowersOfU(d, m, points.centre, points.scale);
    ScaledFit form;
    form.centre = points.centre;
    form.scale = points.scale;
    for (int k = 0; k < m; ++k) {
        form.coefficients[k] = static_cast<double>(d[k]);
        form.powers[k] = static_cast<double>(a[k]);
        entry.coefficients[k] = form.powers[k];
    }
    entry.scaledFit = form;
    FitQuality quality;
    for (std::size_t i = 0; i < points.t.size(); ++i)
        quality.Add(Polynomial(form.coefficients, m, points.roundedT[i]), points.y[i]);
    entry.coefficients[10] = quality.Sigma();
    entry.coefficients[11] = quality.Correlation();
}

bool Fit(DataEntry& entry, std::span<const double> x, std::span<const double> y) {
    const int m = LinearModelTerms(entry);
    entry.scaledFit = ScaledFit{};
    FitPoints points = SelectPoints(entry.kind, x, y);
    if (points.t.empty()) return false;
    double x0 = 0, y0 = 0;
    bool fixed = (entry.fitFlags & kFitThroughFixedPoint) != 0;
    if (fixed && !FixedPointInModelSpace(entry, x0, y0)) {
        entry.fitFlags = static_cast<std::int16_t>(entry.fitFlags & ~kFitThroughFixedPoint);
        fixed = false;
    }
    const Real t0 = (Real{x0} - points.centre) / points.scale;
    RealTerms d{};
    if (!SolveCoefficients(points, m, fixed ? &t0 : nullptr, y0, d)) return false;
    StoreFit(entry, points, d, m);
    return true;
}

// The model's polynomial at u (x, or ln x for kinds 32 and 64): through the
// well-conditioned form when it belongs to the coefficient table, else from
// the table's powers of u.
double ModelPolynomial(const DataEntry& entry, int m, double u) {
    if (const ScaledFit* form = CurrentScaledFit(entry))
        return Polynomial(form->coefficients, m, (u - form->centre) / form->scale);
    return Polynomial(entry.coefficients, m, u);
}

// The fitted model at x: the curve's ordinate and the evaluation of a fit,
// which differ only in what a power law gives outside its domain.
double ModelValue(const DataEntry& entry, double x, double powerOutsideDomain) {
    const int m = LinearModelTerms(entry);
    switch (entry.kind) {
        case Kind::Polynomial:
            return ModelPolynomial(entry, m, x);
        case Kind::Exponential:
            return std::exp(ModelPolynomial(entry, m, x));
        case Kind::Logarithmic:
            return x > kLogLimit ? ModelPolynomial(entry, m, std::log(x)) : INVALID_LIMIT;
        case Kind::Power:
            return x > kLogLimit ? std::exp(ModelPolynomial(entry, m, std::log(x)))
                                 : powerOutsideDomain;
        default:
            return MISSING_VALUE;
    }
}

}  // namespace

int LinearModelTerms(const DataEntry& entry) {
    if (entry.kind == Kind::Polynomial) return std::clamp<int>(entry.degree, 0, 9) + 1;
    return 2;
}

const ScaledFit* CurrentScaledFit(const DataEntry& entry) {
    const ScaledFit& form = entry.scaledFit;
    const auto m = static_cast<std::ptrdiff_t>(LinearModelTerms(entry));
    const bool matches = form.scale > 0 && std::equal(form.powers.begin(), form.powers.begin() + m,
                                                      entry.coefficients.begin());
    return matches ? &form : nullptr;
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
    std::vector<double> block = MakeCurveBlock(entry, 0);
    const std::size_t p = block.size() / 2;
    for (std::size_t i = 0; i < p; ++i) block[p + i] = ModelValue(entry, block[i], 0);
    return block;
}

double EvaluateLinearModel(const DataEntry& entry, double x) {
    if (!entry.resultValid) return INVALID_LIMIT;
    switch (entry.kind) {
        case Kind::Polynomial:
        case Kind::Exponential:
        case Kind::Logarithmic:
        case Kind::Power:
            return ModelValue(entry, x, INVALID_LIMIT);
        default:
            return INVALID_LIMIT;
    }
}

}  // namespace vexo
