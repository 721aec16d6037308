// Tests of the linear model fits: the normal equations with and without the
// fixed point, the model families, σ and |r|, the curve, the failures, and
// the accuracy against NIST's certified values.
#include "analysis/linear_fit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/fit_evaluation.h"
#include "data/data_values.h"
#include "platform/scripted_services.h"
#include "tests/analysis/nist_data.h"

namespace vexo {
namespace {

using Values = std::vector<double>;
using ::testing::ElementsAre;

constexpr const char* kFailure = "data.datの最小二乗に失敗しました";

// An entry of `kind` about to be fitted: its results pending.
DataEntry PendingEntry(Kind kind, int degree) {
    DataEntry entry;
    entry.fileName.assign("/tmp/data.dat");
    entry.kind = kind;
    entry.degree = static_cast<std::int16_t>(degree);
    entry.recomputePending = 1;
    entry.curveFrom = 0;
    entry.curveTo = 2;
    entry.curvePoints = 3;
    return entry;
}

TEST(LinearFit, LineThroughThreePoints) {
    ScriptedServices services;
    DataEntry entry = PendingEntry(Kind::Polynomial, 1);
    auto curve = FitLinearModel(entry, Values{0, 1, 2}, Values{1, 3, 5}, services);
    ASSERT_TRUE(curve);
    EXPECT_TRUE(entry.resultValid);
    EXPECT_NEAR(entry.coefficients[0], 1, 1e-14);
    EXPECT_NEAR(entry.coefficients[1], 2, 1e-14);
    EXPECT_NEAR(entry.coefficients[10], 0, 1e-14);  // σ
    EXPECT_NEAR(entry.coefficients[11], 1, 1e-14);  // |r|
    ASSERT_EQ(curve->size(), 6u);
    EXPECT_THAT(Values(curve->begin(), curve->begin() + 3), ElementsAre(0, 1, 2));
    EXPECT_NEAR((*curve)[3], 1, 1e-14);
    EXPECT_NEAR((*curve)[5], 5, 1e-14);
    EXPECT_TRUE(services.messages.empty());
}

TEST(LinearFit, FixedPointIsOnTheCurve) {
    ScriptedServices services;
    DataEntry entry = PendingEntry(Kind::Polynomial, 1);
    entry.fitFlags = kFitThroughFixedPoint;
    entry.fixedX = 0;
    entry.fixedY = 2;
    ASSERT_TRUE(FitLinearModel(entry, Values{0, 1, 2}, Values{1, 3, 5}, services));
    EXPECT_NEAR(entry.coefficients[0], 2, 1e-13);
    // The constrained slope: Σ x (y − 2) / Σ x² = (1 + 6)/5.
    EXPECT_NEAR(entry.coefficients[1], 7.0 / 5, 1e-13);
    // A fixed point inside the data of a quadratic: the curve passes it exactly.
    entry = PendingEntry(Kind::Polynomial, 2);
    entry.fitFlags = kFitThroughFixedPoint;
    entry.fixedX = 1.5;
    entry.fixedY = 10;
    ASSERT_TRUE(FitLinearModel(entry, Values{0, 1, 2, 3, 4}, Values{1, 2, 5, 10, 17}, services));
    EXPECT_NEAR(EvaluateLinearModel(entry, 1.5), 10, 1e-12);
}

// Each family recovers its own exact model; points outside its domain are passed over.
struct FamilyCase {
    Kind kind;
    Values x, y;
    double c0, c1;
};

TEST(LinearFit, ModelFamilies) {
    const FamilyCase cases[] = {
        // ln y = ln 2 + 0.5 x; the point with y ≤ 0 is left out.
        {Kind::Exponential,
         {0, 1, 2, 3},
         {2, 2 * std::exp(0.5), 2 * std::exp(1.0), -1},
         std::log(2.0),
         0.5},
        // y = 1 + 3 ln x; the point with x ≤ 0 is left out.
        {Kind::Logarithmic,
         {1, 2, 4, 0},
         {1, 1 + 3 * std::log(2.0), 1 + 3 * std::log(4.0), 99},
         1,
         3},
        // y = 5 x^2; x ≤ 0 and y ≤ 0 are left out.
        {Kind::Power, {1, 2, 3, -1, 4}, {5, 20, 45, 5, 0}, std::log(5.0), 2},
    };
    for (const FamilyCase& c : cases) {
        ScriptedServices services;
        DataEntry entry = PendingEntry(c.kind, 1);
        ASSERT_TRUE(FitLinearModel(entry, c.x, c.y, services)) << static_cast<int>(c.kind);
        EXPECT_NEAR(entry.coefficients[0], c.c0, 1e-12);
        EXPECT_NEAR(entry.coefficients[1], c.c1, 1e-12);
        EXPECT_NEAR(entry.coefficients[10], 0, 1e-12);
    }
}

TEST(LinearFit, CurveOrdinatesByKind) {
    ScriptedServices services;
    DataEntry entry = PendingEntry(Kind::Logarithmic, 1);
    entry.curveFrom = -1;
    entry.curveTo = 1;
    ASSERT_TRUE(FitLinearModel(entry, Values{1, std::exp(1.0)}, Values{1, 3}, services));
    entry.recomputePending = 0;                            // as the renderer leaves it
    auto curve = FitLinearModel(entry, {}, {}, services);  // rebuilt from the coefficients
    ASSERT_TRUE(curve);
    EXPECT_EQ((*curve)[3], INVALID_LIMIT);  // x = −1
    EXPECT_EQ((*curve)[4], INVALID_LIMIT);  // x = 0
    EXPECT_NEAR((*curve)[5], 1, 1e-14);
    entry.kind = Kind::Power;
    curve = FitLinearModel(entry, {}, {}, services);
    EXPECT_EQ((*curve)[3], 0);  // the power curve is 0 outside its domain
    EXPECT_EQ(EvaluateLinearModel(entry, 0), INVALID_LIMIT);
}

TEST(LinearFit, QualityFigures) {
    ScriptedServices services;
    DataEntry entry = PendingEntry(Kind::Polynomial, 1);
    // Fit y = 1 + x to (0,0), (1,3), (2,2): residuals ±, SSE = 8/3·… computed by hand.
    ASSERT_TRUE(FitLinearModel(entry, Values{0, 1, 2}, Values{0, 3, 2}, services));
    EXPECT_NEAR(entry.coefficients[0], 2.0 / 3, 1e-14);
    EXPECT_NEAR(entry.coefficients[1], 1, 1e-14);
    // ŷ = 2/3, 5/3, 8/3; residuals −2/3, 4/3, −2/3: SSE = 24/9; SSR = 2.
    EXPECT_NEAR(entry.coefficients[10], std::sqrt(24.0 / 9 / 3), 1e-14);
    EXPECT_NEAR(entry.coefficients[11], std::sqrt(2 / (2 + 24.0 / 9)), 1e-14);
}

TEST(LinearFit, FailuresAreReportedOnce) {
    struct FailureCase {
        const char* what;
        Kind kind;
        Values x, y;
    };
    const FailureCase cases[] = {
        {"all abscissae equal", Kind::Polynomial, {2, 2, 2}, {1, 2, 3}},
        {"no point at all", Kind::Polynomial, {}, {}},
        {"only sentinels",
         Kind::Polynomial,
         {MISSING_VALUE, 1, MASKED_VALUE},
         {1, MISSING_VALUE, 2}},
        {"no positive y for ln y", Kind::Exponential, {1, 2}, {0, -1}},
    };
    for (const FailureCase& c : cases) {
        ScriptedServices services;
        DataEntry entry = PendingEntry(c.kind, 1);
        entry.resultValid = 1;
        EXPECT_FALSE(FitLinearModel(entry, c.x, c.y, services)) << c.what;
        EXPECT_FALSE(entry.resultValid) << c.what;
        EXPECT_FALSE(entry.recomputePending) << c.what;
        EXPECT_THAT(services.MessageTexts(), ElementsAre(kFailure)) << c.what;
        EXPECT_EQ(services.messages[0].caption, "エラー");
        EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
        // The next paint neither refits nor repeats the message.
        EXPECT_FALSE(FitLinearModel(entry, c.x, c.y, services)) << c.what;
        EXPECT_EQ(services.messages.size(), 1u) << c.what;
    }
}

TEST(LinearFit, FixedPointOutsideTheLogDomainIsDropped) {
    ScriptedServices services;
    DataEntry entry = PendingEntry(Kind::Exponential, 1);
    entry.fitFlags = kFitThroughFixedPoint;
    entry.fixedY = 0;
    ASSERT_TRUE(FitLinearModel(entry, Values{0, 1}, Values{1, std::exp(1.0)}, services));
    EXPECT_EQ(entry.fitFlags & kFitThroughFixedPoint, 0);
    EXPECT_NEAR(entry.coefficients[1], 1, 1e-14);
}

TEST(LinearFit, WithoutPendingFitTheStoredResultIsDrawn) {
    ScriptedServices services;
    DataEntry entry = PendingEntry(Kind::Polynomial, 1);
    entry.recomputePending = 0;
    EXPECT_FALSE(FitLinearModel(entry, Values{0, 1}, Values{0, 1}, services));
    entry.resultValid = 1;
    entry.coefficients[0] = 4;
    entry.coefficients[1] = -1;
    auto curve = FitLinearModel(entry, {}, {}, services);
    ASSERT_TRUE(curve);
    EXPECT_EQ((*curve)[5], 2);
    EXPECT_EQ(entry.coefficients[0], 4);
}

// Abscissae far from zero: the raw sums of x^(i+j) hold no digit of the answer.
TEST(LinearFit, CubicOverYearsReproducesNoiseFreeData) {
    ScriptedServices services;
    Values x, y;
    auto cubic = [](double t) {
        double u = t - 2005;
        return 3 + 0.5 * u - 0.02 * u * u + 0.001 * u * u * u;
    };
    for (int year = 1990; year <= 2020; ++year) {
        x.push_back(year);
        y.push_back(cubic(year));
    }
    DataEntry entry = PendingEntry(Kind::Polynomial, 3);
    ASSERT_TRUE(FitLinearModel(entry, x, y, services));
    for (double year : {1990.0, 1997.5, 2005.0, 2020.0})
        EXPECT_NEAR(EvaluateLinearModel(entry, year), cubic(year), 1e-6) << year;
    EXPECT_LT(entry.coefficients[10], 1e-6);
    EXPECT_NEAR(entry.coefficients[3], 0.001, 1e-12);
}

TEST(LinearFit, DegreeIsHeldToNine) {
    ScriptedServices services;
    DataEntry entry = PendingEntry(Kind::Polynomial, 15);
    EXPECT_EQ(LinearModelTerms(entry), 10);
    entry.degree = -3;
    EXPECT_EQ(LinearModelTerms(entry), 1);
    EXPECT_EQ(LinearModelTerms(PendingEntry(Kind::Exponential, 4)), 2);
}

// NIST StRD linear cases: the log relative error of every coefficient.
struct NistLinearCase {
    const char* name;
    int degree;
    bool throughOrigin;
    double minimumLre;
};

TEST(LinearFitNist, CertifiedCoefficients) {
    const NistLinearCase cases[] = {
        {"Norris", 1, false, 10},  {"Pontius", 2, false, 10}, {"NoInt1", 1, true, 10},
        {"NoInt2", 1, true, 10},   {"Wampler1", 5, false, 10}, {"Wampler2", 5, false, 10},
        {"Wampler3", 5, false, 10}, {"Wampler4", 5, false, 10}, {"Wampler5", 5, false, 10},
    };
    for (const NistLinearCase& c : cases) {
        testing::NistData data = testing::ReadNist(c.name);
        ASSERT_FALSE(data.x.empty()) << c.name;
        ScriptedServices services;
        DataEntry entry = PendingEntry(Kind::Polynomial, c.degree);
        if (c.throughOrigin) entry.fitFlags = kFitThroughFixedPoint;
        ASSERT_TRUE(FitLinearModel(entry, data.x, data.y, services)) << c.name;
        // Through the origin NIST certifies the slope alone; the intercept is 0.
        Values certified = data.certified;
        if (c.throughOrigin) certified.insert(certified.begin(), 0.0);
        ASSERT_EQ(certified.size(), static_cast<std::size_t>(c.degree + 1)) << c.name;
        for (int k = 0; k <= c.degree; ++k) {
            double lre = testing::LogRelativeError(entry.coefficients[k], certified[k]);
            EXPECT_GE(lre, c.minimumLre) << c.name << " B" << k << " = " << entry.coefficients[k];
            std::printf("%-9s B%d LRE %.1f\n", c.name, k, lre);
        }
    }
}

}  // namespace
}  // namespace vexo
