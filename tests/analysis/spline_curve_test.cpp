// Tests of the spline curves in the axes' spaces, their knot limits and
// messages.
#include "analysis/spline_curve.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "data/data_values.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

using Values = std::vector<double>;
using ::testing::ElementsAre;

constexpr const char* kKnotError = "Data Point Error (Spline 補間)";

DataEntry SplineEntry(double from, double to, int points) {
    DataEntry entry;
    entry.fileName.assign("c:\\data\\knots.dat");
    entry.kind = Kind::Spline;
    entry.recomputePending = 1;
    entry.curveFrom = from;
    entry.curveTo = to;
    entry.curvePoints = static_cast<std::int16_t>(points);
    return entry;
}

std::string Failure(int type) {
    return "knots.datのSpline補間に失敗しました(" + std::to_string(type) + ")";
}

TEST(SplineCurve, CubicThroughUnsortedKnots) {
    ScriptedServices services;
    Axis linear;
    // y = x² at 0, 1, 2 (given out of order), natural ends.
    DataEntry entry = SplineEntry(0, 2, 5);
    auto curve = ComputeSplineCurve(entry, Values{2, 0, 1}, Values{4, 0, 1}, linear, linear,
                                    kSplineCubic, services);
    ASSERT_TRUE(curve);
    EXPECT_TRUE(entry.resultValid);
    EXPECT_FALSE(entry.recomputePending);
    ASSERT_EQ(curve->size(), 10u);
    // The end abscissae lie on the end knots exactly and take their y.
    EXPECT_EQ((*curve)[5], 0);
    EXPECT_NEAR((*curve)[7], 1, 1e-12);
    EXPECT_EQ((*curve)[9], 4);
    // Abscissae outside the knots have no value.
    entry = SplineEntry(-1, 3, 9);
    curve = ComputeSplineCurve(entry, Values{2, 0, 1}, Values{4, 0, 1}, linear, linear,
                               kSplineCubic, services);
    ASSERT_TRUE(curve);
    EXPECT_EQ((*curve)[9 + 0], MISSING_VALUE);
    EXPECT_EQ((*curve)[9 + 1], MISSING_VALUE);
    EXPECT_EQ((*curve)[9 + 2], MISSING_VALUE);  // on the first knot, but not the curve's end
    EXPECT_NEAR((*curve)[9 + 4], 1, 1e-12);
    EXPECT_EQ((*curve)[9 + 7], MISSING_VALUE);
    EXPECT_TRUE(services.messages.empty());
}

TEST(SplineCurve, KnotLimits) {
    for (int count : {2, 501}) {
        ScriptedServices services;
        Values x, y;
        for (int i = 0; i < count; ++i) {
            x.push_back(i);
            y.push_back(i % 3);
        }
        DataEntry entry = SplineEntry(0, 1, 11);
        EXPECT_FALSE(ComputeSplineCurve(entry, x, y, Axis{}, Axis{}, kSplineCubic, services));
        EXPECT_THAT(services.MessageTexts(), ElementsAre(kKnotError, Failure(0))) << count;
        EXPECT_EQ(services.messages[0].caption, "エラー");
        EXPECT_EQ(services.messages[1].caption, "エラー");
        // A failed spline is not computed again until its settings change.
        EXPECT_FALSE(ComputeSplineCurve(entry, x, y, Axis{}, Axis{}, kSplineCubic, services));
        EXPECT_EQ(services.messages.size(), 2u);
    }
    for (int count : {3, 500}) {
        ScriptedServices services;
        Values x, y;
        for (int i = 0; i < count; ++i) {
            x.push_back(i);
            y.push_back(i % 3);
        }
        DataEntry entry = SplineEntry(0, 1, 11);
        EXPECT_TRUE(ComputeSplineCurve(entry, x, y, Axis{}, Axis{}, kSplineParametric, services))
            << count;
    }
}

TEST(SplineCurve, InvalidPointsAreNoKnots) {
    ScriptedServices services;
    DataEntry entry = SplineEntry(0, 1, 11);
    Values x{0, 1, MISSING_VALUE, 3};
    Values y{0, MASKED_VALUE, 5, 1};
    EXPECT_FALSE(ComputeSplineCurve(entry, x, y, Axis{}, Axis{}, kSplineCubic, services));
    EXPECT_THAT(services.MessageTexts(), ElementsAre(kKnotError, Failure(0)));
}

TEST(SplineCurve, EqualAbscissaeFailWithTheType) {
    ScriptedServices services;
    DataEntry entry = SplineEntry(0, 2, 11);
    EXPECT_FALSE(ComputeSplineCurve(entry, Values{0, 1, 1, 2}, Values{0, 1, 2, 3}, Axis{}, Axis{},
                                    kSplineCubic, services));
    EXPECT_THAT(services.MessageTexts(), ElementsAre(Failure(0)));
    EXPECT_FALSE(entry.resultValid);
}

TEST(SplineCurve, UnknownTypeFails) {
    ScriptedServices services;
    DataEntry entry = SplineEntry(0, 2, 11);
    EXPECT_FALSE(
        ComputeSplineCurve(entry, Values{0, 1, 2}, Values{0, 1, 0}, Axis{}, Axis{}, 7, services));
    EXPECT_THAT(services.MessageTexts(), ElementsAre(Failure(7)));
}

TEST(SplineCurve, LogarithmicAxesTakeKnotsInTheirSpace) {
    ScriptedServices services;
    Axis logAxis;
    logAxis.scaleType = 1;
    DataEntry entry = SplineEntry(1, 1000, 4);
    entry.spacing = 1;
    // x ≤ 0 cannot be on a logarithmic axis: it is no knot.
    auto curve = ComputeSplineCurve(entry, Values{-5, 0, 1, 10, 100, 1000},
                                    Values{7, 7, 10, 100, 1000, 10000}, logAxis, logAxis,
                                    kSplineCubic, services);
    ASSERT_TRUE(curve);
    // Abscissae and ordinates in log10 space: log y = log x + 1 along the knots.
    EXPECT_THAT(Values(curve->begin(), curve->begin() + 4), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ((*curve)[4], 1);
    EXPECT_NEAR((*curve)[5], 2, 1e-12);
    EXPECT_NEAR((*curve)[6], 3, 1e-12);
    EXPECT_EQ((*curve)[7], 4);
}

TEST(SplineCurve, ReciprocalAxisSpace) {
    ScriptedServices services;
    Axis reciprocal;
    reciprocal.scaleType = 4;
    DataEntry entry = SplineEntry(1, 4, 3);
    entry.spacing = 2;
    auto curve = ComputeSplineCurve(entry, Values{1, 2, 4}, Values{1, 2, 3}, reciprocal, Axis{},
                                    kSplineCubic, services);
    ASSERT_TRUE(curve);
    // Abscissae 1, 0.625, 0.25 in 1/x; the knots sorted there: 0.25, 0.5, 1.
    // The curve's ends meet the knots in reverse order and still take their y.
    EXPECT_THAT(Values(curve->begin(), curve->begin() + 3), ElementsAre(1, 0.625, 0.25));
    EXPECT_EQ((*curve)[3], 1);
    EXPECT_EQ((*curve)[5], 3);
}

TEST(SplineCurve, ParametricCurvesRunThroughTheirKnots) {
    ScriptedServices services;
    Values x{0, 1, 0, -1}, y{-1, 0, 1, 0};
    for (int type : {kSplineParametric, kSplineClosed}) {
        DataEntry entry = SplineEntry(0, 1, 41);
        auto curve = ComputeSplineCurve(entry, x, y, Axis{}, Axis{}, type, services);
        ASSERT_TRUE(curve) << type;
        const std::size_t p = 41;
        EXPECT_EQ((*curve)[0], 0);
        EXPECT_EQ((*curve)[p], -1);
        if (type == kSplineClosed) {
            // The closed curve ends exactly where it starts; t = 1 lands on knot 1.
            EXPECT_EQ((*curve)[p - 1], 0);
            EXPECT_EQ((*curve)[2 * p - 1], -1);
            EXPECT_NEAR((*curve)[10], 1, 1e-12);
            EXPECT_NEAR((*curve)[p + 10], 0, 1e-12);
        } else {
            EXPECT_EQ((*curve)[p - 1], -1);
            EXPECT_EQ((*curve)[2 * p - 1], 0);
            // t = 3·i/40: i = 40/3 is no sample, but t = 1.5 (i = 20) is between knots 1 and 2.
            EXPECT_GT((*curve)[20], 0);
        }
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST(SplineCurve, NothingWithoutPendingOrValidResult) {
    ScriptedServices services;
    DataEntry entry = SplineEntry(0, 2, 5);
    entry.recomputePending = 0;
    EXPECT_FALSE(ComputeSplineCurve(entry, Values{0, 1, 2}, Values{0, 1, 0}, Axis{}, Axis{},
                                    kSplineCubic, services));
    // A valid result is rebuilt at every paint.
    entry.resultValid = 1;
    EXPECT_TRUE(ComputeSplineCurve(entry, Values{0, 1, 2}, Values{0, 1, 0}, Axis{}, Axis{},
                                   kSplineCubic, services));
    EXPECT_TRUE(entry.resultValid);
}

}  // namespace
}  // namespace vexo
