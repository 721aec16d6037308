// Tests of the curve sampler: the point count, range and spacing corrections
// and the abscissae in data units and in the axes' spaces.
#include "analysis/curve_sampler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "data/data_values.h"

namespace vexo {
namespace {

using Values = std::vector<double>;
using ::testing::DoubleNear;
using ::testing::ElementsAre;

DataEntry Range(double from, double to, int points, int spacing) {
    DataEntry entry;
    entry.curveFrom = from;
    entry.curveTo = to;
    entry.curvePoints = static_cast<std::int16_t>(points);
    entry.spacing = static_cast<std::int16_t>(spacing);
    return entry;
}

TEST(CurveSampler, PointCountIsCorrected) {
    const std::pair<int, int> cases[] = {{1, 3},     {0, 3},       {-5, 3},      {3, 3},
                                         {101, 101}, {4000, 4000}, {4001, 4000}, {10000, 4000}};
    for (auto [given, corrected] : cases) {
        DataEntry entry = Range(0, 1, given, 0);
        Values x;
        SampleCurveAbscissae(entry, x, 0);
        EXPECT_EQ(x.size(), static_cast<std::size_t>(corrected)) << given;
        EXPECT_EQ(entry.curvePoints, corrected) << given;
    }
}

TEST(CurveSampler, EmptyRangeBecomesOneWide) {
    DataEntry entry = Range(5, 5, 3, 0);
    Values x;
    SampleCurveAbscissae(entry, x, 0);
    EXPECT_EQ(entry.curveTo, 6);
    EXPECT_THAT(x, ElementsAre(5, 5.5, 6));
}

TEST(CurveSampler, SpacingsInDataUnits) {
    DataEntry linear = Range(0, 4, 5, 0);
    DataEntry logarithmic = Range(1, 1000, 4, 1);
    DataEntry reciprocal = Range(1, 4, 3, 2);
    Values x;
    SampleCurveAbscissae(linear, x, 0);
    EXPECT_THAT(x, ElementsAre(0, 1, 2, 3, 4));
    SampleCurveAbscissae(logarithmic, x, 0);
    EXPECT_THAT(x, ElementsAre(1, DoubleNear(10, 1e-12), DoubleNear(100, 1e-10), 1000));
    SampleCurveAbscissae(reciprocal, x, 0);
    // 1/(1 + i·(1/4 − 1)/2): 1, 1/0.625, 4.
    EXPECT_THAT(x, ElementsAre(1, DoubleNear(1.6, 1e-14), 4));
}

TEST(CurveSampler, SpacingsTheRangeDoesNotAllowBecomeLinear) {
    struct Case {
        double from, to;
        int spacing, stored;
    };
    // 3 and 4 are the spacings of the axis types 3 and 4, kept as they are.
    const Case cases[] = {{0, 10, 1, 0}, {1e-101, 1, 3, 0}, {1e-100, 1, 3, 3},
                          {-1, 1, 2, 0}, {1, 2, 2, 2},      {1, 2, 4, 4},
                          {-1, 1, 4, 0}, {1, 2, 7, 0},      {1, 2, -1, 0}};
    for (const Case& c : cases) {
        DataEntry entry = Range(c.from, c.to, 3, c.spacing);
        Values x;
        SampleCurveAbscissae(entry, x, 0);
        EXPECT_EQ(entry.spacing, c.stored) << c.from << " " << c.spacing;
    }
}

TEST(CurveSampler, AbscissaeInAxisSpaces) {
    Values x;
    // Linear spacing on a logarithmic axis: log10 of the linear values.
    DataEntry entry = Range(-10, 10, 3, 0);
    SampleCurveAbscissae(entry, x, 1);
    EXPECT_THAT(x, ElementsAre(MISSING_VALUE, MISSING_VALUE, 1));
    // Logarithmic spacing on a logarithmic axis: evenly spaced in log10.
    entry = Range(1, 100, 3, 1);
    SampleCurveAbscissae(entry, x, 3);
    EXPECT_THAT(x, ElementsAre(0, 1, 2));
    // Reciprocal spacing on a reciprocal axis: evenly spaced reciprocals; the
    // spacing 4 a curve takes from an X axis of type 4 is reciprocal too.
    for (int spacing : {2, 4}) {
        entry = Range(1, 4, 3, spacing);
        SampleCurveAbscissae(entry, x, 4);
        EXPECT_THAT(x, ElementsAre(1, 0.625, 0.25)) << spacing;
        EXPECT_EQ(entry.spacing, spacing);
    }
    // Linear spacing on a reciprocal axis, zero left out.
    entry = Range(0, 2, 3, 0);
    SampleCurveAbscissae(entry, x, 2);
    EXPECT_THAT(x, ElementsAre(MISSING_VALUE, 1, 0.5));
    // A spacing that does not match the axis falls back to linear and is stored so.
    entry = Range(1, 3, 3, 1);
    SampleCurveAbscissae(entry, x, 2);
    EXPECT_EQ(entry.spacing, 0);
    EXPECT_THAT(x, ElementsAre(1, 0.5, DoubleNear(1.0 / 3, 1e-15)));
    entry = Range(1, 100, 3, 2);
    SampleCurveAbscissae(entry, x, 1);
    EXPECT_EQ(entry.spacing, 0);
    EXPECT_THAT(x, ElementsAre(0, DoubleNear(std::log10(50.5), 1e-15), 2));
}

TEST(CurveSampler, BlockHasRoomForBothHalves) {
    DataEntry entry = Range(0, 1, 1, 0);
    Values block = MakeCurveBlock(entry, 0);
    EXPECT_THAT(block, ElementsAre(0, 0.5, 1, MISSING_VALUE, MISSING_VALUE, MISSING_VALUE));
}

}  // namespace
}  // namespace vexo
