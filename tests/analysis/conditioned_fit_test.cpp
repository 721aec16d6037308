// Tests of fitted curves far from zero: every sample of a polynomial fit's
// curve and its evaluation against an independent least-squares solution
// (modified Gram-Schmidt in long double on a scaled
// variable), the other linear kinds in their transformed space, the fixed
// point, and the guard against a coefficient table changed after the fit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/fit_evaluation.h"
#include "analysis/linear_fit.h"
#include "data/data_values.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

using Values = std::vector<double>;
using Real = long double;

struct Domain {
    double low, high;
};

// Smooth data with a deterministic noise, of order 1 over the domain.
void MakeNoisyData(Domain d, int count, Values& x, Values& y) {
    x.clear();
    y.clear();
    const double mid = (d.low + d.high) / 2, half = (d.high - d.low) / 2;
    for (int i = 0; i < count; ++i) {
        const double xi = d.low + (d.high - d.low) * i / (count - 1);
        const double s = (xi - mid) / half;
        x.push_back(xi);
        y.push_back(std::sin(3 * s) + 0.5 * s * s + 0.01 * std::sin(1000.0 * i));
    }
}

// The least-squares polynomial of `degree` through (x, y), solved by modified
// Gram-Schmidt on the columns (s^k), s = (x − mid)/half, in long double, and
// evaluated at `at`: no normal equations, no power conversion.
class ReferenceFit {
  public:
    ReferenceFit(const Values& x, const Values& y, int degree, Domain d)
        : mid_((Real{d.low} + d.high) / 2), half_((Real{d.high} - d.low) / 2), m_(degree + 1) {
        const std::size_t n = x.size();
        std::vector<std::vector<Real>> q(m_, std::vector<Real>(n));
        r_.assign(m_, std::vector<Real>(m_, 0));
        for (std::size_t i = 0; i < n; ++i) {
            Real s = Scaled(x[i]), power = 1;
            for (int k = 0; k < m_; ++k, power *= s) q[k][i] = power;
        }
        std::vector<Real> rhs(y.begin(), y.end());
        qty_.assign(m_, 0);
        for (int k = 0; k < m_; ++k) {
            for (int j = 0; j < k; ++j) {
                Real dot = 0;
                for (std::size_t i = 0; i < n; ++i) dot += q[j][i] * q[k][i];
                r_[j][k] = dot;
                for (std::size_t i = 0; i < n; ++i) q[k][i] -= dot * q[j][i];
            }
            Real norm = 0;
            for (std::size_t i = 0; i < n; ++i) norm += q[k][i] * q[k][i];
            norm = std::sqrt(norm);
            r_[k][k] = norm;
            for (std::size_t i = 0; i < n; ++i) q[k][i] /= norm;
            Real dot = 0;
            for (std::size_t i = 0; i < n; ++i) dot += q[k][i] * rhs[i];
            qty_[k] = dot;
            for (std::size_t i = 0; i < n; ++i) rhs[i] -= dot * q[k][i];
        }
        coefficients_.assign(m_, 0);
        for (int k = m_ - 1; k >= 0; --k) {
            Real sum = qty_[k];
            for (int j = k + 1; j < m_; ++j) sum -= r_[k][j] * coefficients_[j];
            coefficients_[k] = sum / r_[k][k];
        }
    }

    double At(double x) const {
        Real s = Scaled(x), value = 0;
        for (int k = m_ - 1; k >= 0; --k) value = value * s + coefficients_[k];
        return static_cast<double>(value);
    }

  private:
    Real Scaled(double x) const { return (Real{x} - mid_) / half_; }

    Real mid_, half_;
    int m_;
    std::vector<std::vector<Real>> r_;
    std::vector<Real> qty_, coefficients_;
};

DataEntry PendingPolynomial(int degree, Domain d) {
    DataEntry entry;
    entry.fileName.assign("/tmp/data.dat");
    entry.kind = Kind::Polynomial;
    entry.degree = static_cast<std::int16_t>(degree);
    entry.recomputePending = 1;
    entry.curveFrom = d.low;
    entry.curveTo = d.high;
    entry.curvePoints = 101;
    return entry;
}

TEST(ConditionedFit, CurveAndEvaluationMatchAnIndependentSolution) {
    const Domain domains[] = {{0, 20}, {400, 700}, {1990, 2020}};
    Values x, y;
    for (int count : {100, 32000}) {
        for (Domain d : domains) {
            MakeNoisyData(d, count, x, y);
            for (int degree : {1, 3, 5, 7, 9}) {
                const std::string where = std::to_string(count) + " points over " +
                                          std::to_string(d.low) + " … " + std::to_string(d.high) +
                                          ", degree " + std::to_string(degree);
                ScriptedServices services;
                Graph graph;
                graph.entries.push_back(std::make_unique<DataEntry>(PendingPolynomial(degree, d)));
                DataEntry& entry = graph.entry(0);
                auto curve = FitLinearModel(entry, x, y, services);
                ASSERT_TRUE(curve) << where;
                const ReferenceFit reference(x, y, degree, d);
                const std::size_t p = curve->size() / 2;
                double worst = 0;
                for (std::size_t i = 0; i < p; ++i)
                    worst = std::max(worst, std::fabs((*curve)[p + i] - reference.At((*curve)[i])));
                EXPECT_LT(worst, 1e-8) << where;
                for (double at : {d.low, (d.low + d.high) / 2, d.high})
                    EXPECT_NEAR(EvaluateFit(graph, 0, at), reference.At(at), 1e-8)
                        << where << " at " << at;
            }
        }
    }
}

TEST(ConditionedFit, FixedPointHoldsFarFromZero) {
    Values x, y;
    MakeNoisyData({1990, 2020}, 31, x, y);
    for (int degree : {3, 9}) {
        ScriptedServices services;
        DataEntry entry = PendingPolynomial(degree, {1990, 2020});
        entry.fitFlags = kFitThroughFixedPoint;
        entry.fixedX = 2003;
        entry.fixedY = 0.75;
        ASSERT_TRUE(FitLinearModel(entry, x, y, services)) << degree;
        EXPECT_NEAR(EvaluateLinearModel(entry, 2003), 0.75, 1e-9) << degree;
    }
}

// The exponential and power kinds fit a polynomial in x or ln x; a narrow
// band far from zero cancels just as badly there.
TEST(ConditionedFit, TransformedKindsStayExact) {
    struct Case {
        Kind kind;
        double low, high;
        double (*model)(double);
    };
    const Case cases[] = {
        {Kind::Exponential, 1990, 2020, [](double x) { return 3 * std::exp(0.04 * (x - 2000)); }},
        {Kind::Logarithmic, 1e6, 1.001e6, [](double x) { return 2 + 5000 * std::log(x / 1e6); }},
        {Kind::Power, 1e6, 1.001e6, [](double x) { return 7 * std::pow(x / 1e6, 300.0); }},
    };
    for (const Case& c : cases) {
        Values x, y;
        for (int i = 0; i <= 200; ++i) {
            x.push_back(c.low + (c.high - c.low) * i / 200);
            y.push_back(c.model(x.back()));
        }
        ScriptedServices services;
        DataEntry entry = PendingPolynomial(1, {c.low, c.high});
        entry.kind = c.kind;
        auto curve = FitLinearModel(entry, x, y, services);
        ASSERT_TRUE(curve) << static_cast<int>(c.kind);
        const std::size_t p = curve->size() / 2;
        for (std::size_t i = 0; i < p; i += 10) {
            const double expected = c.model((*curve)[i]);
            EXPECT_NEAR((*curve)[p + i], expected, 1e-9 * std::fabs(expected))
                << static_cast<int>(c.kind) << " at " << (*curve)[i];
        }
    }
}

// A table written after the fit (as the results dialog's callers may) is
// evaluated as it stands, never through the form of the earlier fit.
TEST(ConditionedFit, ChangedTableIsEvaluatedAsItStands) {
    Values x, y;
    MakeNoisyData({1990, 2020}, 50, x, y);
    ScriptedServices services;
    DataEntry entry = PendingPolynomial(1, {1990, 2020});
    ASSERT_TRUE(FitLinearModel(entry, x, y, services));
    entry.coefficients[0] = 1;
    entry.coefficients[1] = 2;
    EXPECT_DOUBLE_EQ(EvaluateLinearModel(entry, 3), 7);
}

}  // namespace
}  // namespace vexo
