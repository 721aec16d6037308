// Axis correction, range rounding, the data-to-page mapping and back, scaling
// to the data of real files, the point search and the drawn extent.
#include "render/axis_scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "platform/scripted_services.h"
#include "tests/platform/temp_directory.h"
#include "tests/render/axis_test_support.h"

namespace vexo {
namespace {

using testing::NewGraph;

// Two tables of cases drive the axis correction and the rounding, while single tests pin the
// mapping to the page, its inverse, the page arithmetic and the drawn extent. The later tests
// write a small text file, attach it as an entry and let the scaling set the axes, and the point
// search then relies on those ranges. Page numbers expected here rest on the frame and the 0 to
// 100 axes of the default graph, so a change to those defaults changes them too.
struct NormalizeCase {
    const char* name;
    int type;
    double from, to, increment;
    int division;
    bool autoStep;
    // expected
    int wantType;
    double wantFrom, wantTo, wantIncrement;
    int wantDivision;
};

class NormalizeAxisTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeAxisTest, CorrectsTheAxis) {
    const NormalizeCase& c = GetParam();
    Axis a;
    a.scaleType = static_cast<std::int16_t>(c.type);
    a.from = c.from;
    a.to = c.to;
    a.increment = c.increment;
    a.division = static_cast<std::int16_t>(c.division);
    a.autoStep = c.autoStep;
    // Corrects the axis in place. EXPECT_DOUBLE_EQ never accepts NaN, so the cases with NaN input
    // also prove that the value was replaced.
    NormalizeAxis(a);
    EXPECT_EQ(a.scaleType, c.wantType);
    EXPECT_DOUBLE_EQ(a.from, c.wantFrom);
    EXPECT_DOUBLE_EQ(a.to, c.wantTo);
    EXPECT_DOUBLE_EQ(a.increment, c.wantIncrement);
    EXPECT_EQ(a.division, c.wantDivision);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Automatic linear steps leave three to five steps in these ranges: 700 gets 200, 300 gets 100,
// 1.5 gets 0.5 and 100 gets 20. A user step stands at 5 over 100, but 0.001 would make 100000
// steps and is replaced, while the user's division stays. Equal ends grow by 1 on a linear axis
// and by a decade on a logarithmic one. A reciprocal axis across zero turns linear. Reversed ends
// stay reversed, yet the step is positive.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeAxisTest,
    ::testing::Values(
        NormalizeCase{"linear_0_100_auto", 0, 0, 100, 7, 1, true, 0, 0, 100, 20, 2},
        NormalizeCase{"linear_0_1p5_auto", 0, 0, 1.5, 1, 1, true, 0, 0, 1.5, 0.5, 5},
        NormalizeCase{"fine_user_step_replaced", 0, 0, 100, 0.001, 1, false, 0, 0, 100, 20, 1},
        NormalizeCase{"coarse_user_step_stands", 0, 0, 100, 5, 3, false, 0, 0, 100, 5, 3},
        NormalizeCase{"zero_step_is_the_range", 0, 0, 100, 0, 0, false, 0, 0, 100, 100, 1},
        NormalizeCase{"empty_range_grows", 0, 5, 5, 1, 1, false, 0, 5, 6, 1, 1},
        NormalizeCase{"wide_range_step_2h", 0, 0, 700, 1, 1, true, 0, 0, 700, 200, 2},
        NormalizeCase{"middle_range_step_h", 0, 0, 300, 1, 1, true, 0, 0, 300, 100, 2},
        NormalizeCase{"log_six_decades", 1, 1, 1e6, 1, 10, true, 1, 1, 1e6, 10, 1},
        NormalizeCase{"log_three_decades", 3, 1, 1000, 1, 10, true, 3, 1, 1000, 5, 10},
        NormalizeCase{"log_from_zero", 1, 0, 1000, 3.5, 7, false, 1, 1, 1000, 3, 10},
        NormalizeCase{"log_negative_from", 3, -5, 100, 12, 1, false, 3, 1, 100, 10, 1},
        NormalizeCase{"log_equal_ends", 1, 100, 100, 1, 1, false, 1, 100, 1000, 1, 1},
        NormalizeCase{"reciprocal_across_zero", 4, -1, 1, 1, 1, true, 0, -1, 1, 1, 2},
        NormalizeCase{"reciprocal_auto", 4, 300, 1000, 1, 5, true, 4, 300, 1000, 1000, 1},
        NormalizeCase{"reciprocal_negative", 4, -0.5, -0.02, 0, 0, false, 4, -0.5, -0.02, 0.1, 1},
        NormalizeCase{"nan_from", 0, kNaN, 100, 20, 1, false, 0, 0, 100, 20, 1},
        NormalizeCase{"infinite_to", 0, 2, kInf, kNaN, 1, false, 0, 2, 3, 1, 1},
        NormalizeCase{"unknown_type_is_linear", 9, 0, 100, 20, 1, true, 0, 0, 100, 20, 2},
        // A span beyond the doubles would make the step infinite.
        NormalizeCase{"overflowing_span_auto", 0, -1.7e308, 1.7e308, 1, 1, true, 0, -1e300, 1e300,
                      1e300, 2},
        NormalizeCase{"overflowing_span_no_step", 0, 1.7e308, -1.7e308, 0, 1, false, 0, 1e300,
                      -1e300, 2e300, 1},
        NormalizeCase{"overflowing_span_reciprocal", 4, -1.7e308, 1.7e308, 0, 1, true, 0, -1e300,
                      1e300, 1e300, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The ends are both out of bounds and reversed, and come back as the full range 0 to 10000. The
// label interval may not drop below 1.
TEST(NormalizeAxis, TickRangeAndLabelInterval) {
    Axis a;
    a.autoStep = 0;
    a.rangeStart = 12000;
    a.rangeEnd = -5;
    a.labelInterval = -3;
    NormalizeAxis(a);
    EXPECT_EQ(a.rangeStart, 0);
    EXPECT_EQ(a.rangeEnd, 10000);
    EXPECT_EQ(a.labelInterval, 1);
}

struct RoundCase {
    const char* name;
    double low, high;
    int type;
    double wantLow, wantHigh;
};

class RoundAxisRangeTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundAxisRangeTest, TwoSignificantDigitsOutwards) {
    const RoundCase& c = GetParam();
    AxisRange r = RoundAxisRange(c.low, c.high, c.type);
    EXPECT_DOUBLE_EQ(r.low, c.wantLow);
    EXPECT_DOUBLE_EQ(r.high, c.wantHigh);
}

// 87.6 rounds up to 88; 31.4 rounds down to 31, but 3.14 is less than a tenth of the high end and
// drops to 0. Logarithmic types keep at most three decades below the high end, so 2000 gives 2,
// and a high end that is not positive becomes 1e-100. A reciprocal range across zero starts at a
// hundredth of its high end, 5 giving 0.05. Type 2 holds its ends in reciprocal units, so data
// from 2 to 4 become 0.25 to 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundAxisRangeTest,
    ::testing::Values(RoundCase{"positive_starts_at_zero", 3.14, 87.6, 0, 0, 88},
                      RoundCase{"across_zero", -0.0123, 0.5, 0, -0.013, 0.5},
                      RoundCase{"within_a_decade", 31.4, 87.6, 0, 31, 88},
                      // An entirely negative range ends at zero, as a positive one starts there.
                      RoundCase{"negative_ends_at_zero", -87.6, -3.14, 0, -88, 0},
                      RoundCase{"negative_within_a_decade", -87.6, -31.4, 0, -88, -31},
                      RoundCase{"equal_ends", 5, 5, 0, 5, 6}, RoundCase{"both_zero", 0, 0, 0, 0, 1},
                      RoundCase{"log_keeps_three_decades", 0.5, 2000, 1, 2, 2000},
                      RoundCase{"log_non_positive_high", -3, -1, 3, 1e-103, 1e-100},
                      RoundCase{"reciprocal_across_zero", -5, 5, 4, 0.05, 5},
                      RoundCase{"reciprocal_negative", -5, -0.2, 4, -5, -0.2},
                      RoundCase{"reciprocal_zero", 0, 0, 4, 0.1, 1},
                      RoundCase{"reciprocal_display", 2, 4, 2, 0.25, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetAxisTransform, FromOnTheLeftAndBottomToOnTheRightAndTop) {
    auto g = NewGraph();
    AxisTransform t = GetAxisTransform(*g, kAxisX, kAxisY);
    EXPECT_EQ(t.frame, (FrameBox{4000, 1500, 18000, 11500}));
    // Captures t by reference, so the same lambda uses the new transform once t is reassigned
    // below.
    auto page = [&t](double u, double w) {
        return std::pair{TruncatePage(u * t.sx + t.ox), TruncatePage(w * t.sy + t.oy)};
    };
    EXPECT_EQ(page(0, 0), std::pair(4000, 11500));
    EXPECT_EQ(page(100, 100), std::pair(18000, 1500));
    // A fifth of the way along: 4000 + 0.2 · 14000 = 6800, and 11500 - 0.2 · 10000 = 9500, since
    // page y grows downwards.
    EXPECT_EQ(page(20, 20), std::pair(6800, 9500));
    // Magnification shrinks the width and height but leaves the top left corner in place: 4000 +
    // 7000 = 11000 and 1500 + 5000 = 6500.
    g->magnification = 50;
    t = GetAxisTransform(*g, kAxisX, kAxisY);
    EXPECT_EQ(t.frame, (FrameBox{4000, 1500, 11000, 6500}));
    EXPECT_EQ(page(100, 100), std::pair(11000, 1500));
}

TEST(GetAxisTransform, EmptyRangeMapsOntoTheFromEdge) {
    auto g = NewGraph();
    g->axes[kAxisX].to = g->axes[kAxisX].from;
    AxisTransform t = GetAxisTransform(*g, kAxisX, kAxisY);
    // A factor of zero avoids dividing by the empty range and sends even 1e300 to the from edge.
    EXPECT_EQ(t.sx, 0);
    EXPECT_EQ(TruncatePage(1e300 * t.sx + t.ox), 4000);
}

TEST(PageToData, InvertsEachScaleType) {
    auto g = NewGraph();
    g->axes[kAxisX].scaleType = 1;
    g->axes[kAxisX].from = 1;
    g->axes[kAxisX].to = 1e6;
    // The mapping's +0.5 puts a page point half a unit off the exact value.
    DataValuePair v = PageToData(*g, 11000, 6500, kAxisX, kAxisY);
    // (11000, 6500) is the centre of the frame, halfway between the logarithms 0 and 6, hence
    // 10^3. Half a page unit is worth about 0.5 here, which the tolerance of 2 covers.
    EXPECT_NEAR(v.x, 1000, 2);
    EXPECT_NEAR(v.y, 50, 0.01);
    g->axes[kAxisX].scaleType = 4;
    g->axes[kAxisX].from = 1;
    g->axes[kAxisX].to = 10;
    // Halfway between 1/1 and 1/10 in axis space is 0.55, i.e. 1/0.55.
    v = PageToData(*g, 11000, 6500, kAxisX, kAxisY);
    EXPECT_NEAR(v.x, 1 / 0.55, 1e-3);
    g->axes[kAxisX].scaleType = 2;  // reports reciprocal units
    g->axes[kAxisX].from = 0;
    g->axes[kAxisX].to = 2;
    v = PageToData(*g, 11000, 6500, kAxisX, kAxisY);
    EXPECT_NEAR(v.x, 1, 1e-3);
}

// Types 1 and 3 take the decimal logarithm, 2 and 4 the reciprocal, and 0 leaves the value alone.
// Besides zero, a value as tiny as 1e-101 counts as missing for a reciprocal, whose result would
// be 1e101.
TEST(ToAxisSpace, InvalidValuesAreMissing) {
    EXPECT_EQ(ToAxisSpace(0, 1), MISSING_VALUE);
    EXPECT_EQ(ToAxisSpace(-1, 3), MISSING_VALUE);
    EXPECT_EQ(ToAxisSpace(0, 2), MISSING_VALUE);
    EXPECT_EQ(ToAxisSpace(1e-101, 4), MISSING_VALUE);
    EXPECT_DOUBLE_EQ(ToAxisSpace(100, 1), 2);
    EXPECT_DOUBLE_EQ(ToAxisSpace(4, 4), 0.25);
    EXPECT_DOUBLE_EQ(ToAxisSpace(-7, 0), -7);
}

// Converting a double outside the range of int is undefined in C++, so the value is limited to
// ±1e9 first and NaN becomes 0. A width of -1 wraps to 65535 as an unsigned 16-bit number, and the
// divisor is never 0 for a magnification of 0.
TEST(PageMath, GuardsAgainstOverflowAndZeroMagnification) {
    EXPECT_EQ(TruncatePage(1e300), 1000000000);
    EXPECT_EQ(TruncatePage(-1e300), -1000000000);
    EXPECT_EQ(TruncatePage(std::nan("")), 0);
    EXPECT_EQ(TruncatePage(-2.7), -2);
    EXPECT_EQ(MagnifyWidth(-1, 100), 65535);
    EXPECT_EQ(MagnifyWidth(40, -100), 0);
    EXPECT_EQ(MagnifyLength(-300, 50), -150);
    EXPECT_EQ(MagnificationDivisor(0), 1);
}

TEST(DrawnExtent, WidensByPointsAndRecordedBoxes) {
    auto g = NewGraph();
    g->drawnExtent = {4000, 1500, 18000, 11500};
    ExtendDrawnExtent(*g, 3000, 12000);
    ExtendDrawnExtent(*g, 100000, -100000);  // clamped to 16 bits
    EXPECT_EQ(g->drawnExtent, (Box{3000, -32768, 32767, 12000}));

    g->drawnExtent = {4000, 1500, 18000, 11500};
    g->arrows[3].inUse = 1;
    // Left and right are reversed on purpose; both must still count, giving 2000 and 19000.
    g->arrows[3].box = {19000, 5000, 2000, 6000};
    g->arrows[4].box = {0, 0, 30000, 30000};  // not in use
    g->dots[0].inUse = 1;
    g->dots[0].box = {5000, 1000, 5200, 1200};
    g->titles[0].box = {100, 100, 200, 200};  // in use but empty
    g->titles[5].inUse = 1;
    g->titles[5].text.assign("T");
    g->titles[5].box = {6000, 11000, 7000, 13000};
    // Left and right come from arrow 3, the top from dot 0 and the bottom from title 5. The result
    // is also stored in the graph, as the next check shows.
    EXPECT_EQ(GetGraphExtent(*g), (Box{2000, 1000, 19000, 13000}));
    EXPECT_EQ(g->drawnExtent, (Box{2000, 1000, 19000, 13000}));

    // A GRA figure whose file could not be played covers nothing and widens nothing.
    g->arrows[6].inUse = 1;
    g->arrows[6].shape = kShapeGra;
    // Putting these corners in order, as for arrow 3, would stretch the extent to 30000 on each
    // side.
    g->arrows[6].box = {30000, 30000, -30000, -30000};
    EXPECT_EQ(GetGraphExtent(*g), (Box{2000, 1000, 19000, 13000}));
}

// A graph whose one entry reads `lines` from a file in a fresh directory.
class DataScalingTest : public ::testing::Test {
  protected:
    // Binary mode keeps the line ends as given, and the temporary stream closes at the end of its
    // statement, so the file is complete before the entry is set up. The name is fixed: a second
    // call in one test would overwrite the first entry's file.
    void Attach(const std::string& lines) {
        std::string path = dir / "points.dat";
        std::ofstream(path, std::ios::binary) << lines;
        graph->entries.push_back(std::make_unique<DataEntry>());
        InitDataEntry(*graph->entries.back(), 0, path, 0, 0);
    }
    vexo::testing::TempDirectory dir;
    std::unique_ptr<Graph> graph = NewGraph();
    ScriptedServices services;
};

TEST_F(DataScalingTest, ScalesToTheDataAndSharesWithThePartners) {
    Attach("3.14 10\r\n50 20\r\n87.6 30\r\n");
    // Cleared so that the 1 expected below can only come from the scaling.
    graph->entry(0).recomputePending = 0;
    AutoScaleGraph(*graph, &services);
    EXPECT_EQ(graph->scaleSet, 1);
    EXPECT_DOUBLE_EQ(graph->axes[kAxisX].from, 0);
    EXPECT_DOUBLE_EQ(graph->axes[kAxisX].to, 88);
    // 10 is not below a tenth of 30, so it stays instead of dropping to 0.
    EXPECT_DOUBLE_EQ(graph->axes[kAxisY].from, 10);
    EXPECT_DOUBLE_EQ(graph->axes[kAxisY].to, 30);
    EXPECT_DOUBLE_EQ(graph->axes[kAxisU].to, 88);
    EXPECT_DOUBLE_EQ(graph->axes[kAxisR].from, 10);
    EXPECT_EQ(graph->entry(0).recomputePending, 1);
    // Once set, the scaling stays.
    graph->axes[kAxisX].to = 500;
    AutoScaleGraph(*graph, &services);
    EXPECT_DOUBLE_EQ(graph->axes[kAxisX].to, 500);
}

TEST_F(DataScalingTest, EntryOnUWithItsOwnScaling) {
    Attach("3.14 10\r\n87.6 30\r\n");
    graph->entry(0).xOnU = 1;
    // With sharing off, X can reach 88 only because it has no data of its own; its default end is
    // 100.
    graph->axes[kAxisX].sameAs = 0;
    AutoScaleGraph(*graph, &services);
    // U received the data; X received none and takes U's values.
    EXPECT_DOUBLE_EQ(graph->axes[kAxisU].to, 88);
    EXPECT_DOUBLE_EQ(graph->axes[kAxisX].to, 88);
}

TEST_F(DataScalingTest, PrepareAxesCopiesScalingThenCorrects) {
    graph->axes[kAxisX].scaleType = 3;
    graph->axes[kAxisX].from = 1;
    graph->axes[kAxisX].to = 1e6;
    graph->axes[kAxisX].majorTicks.length = 500;
    graph->axes[kAxisU].drawLabels = 1;
    graph->frameType = 1;
    // Frame type 1 honours this choice: R takes over the cleared flag and keeps its own 7.
    graph->axes[kAxisY].sameAs = 0;
    graph->axes[kAxisR].from = 7;
    PrepareAxes(*graph, &services);  // no entries: nothing is scaled
    const Axis& u = graph->axes[kAxisU];
    EXPECT_EQ(u.scaleType, 3);
    EXPECT_DOUBLE_EQ(u.to, 1e6);
    EXPECT_EQ(u.majorTicks.length, 500);
    EXPECT_DOUBLE_EQ(u.increment, 10);  // corrected after copying
    EXPECT_EQ(u.drawLabels, 1);         // labels are not copied
    EXPECT_EQ(graph->axes[kAxisR].sameAs, 0);
    EXPECT_DOUBLE_EQ(graph->axes[kAxisR].from, 7);
    // Other frame types always share.
    graph->frameType = 2;
    PrepareAxes(*graph, &services);
    EXPECT_EQ(graph->axes[kAxisR].sameAs, 1);
    EXPECT_DOUBLE_EQ(graph->axes[kAxisR].from, 0);
}

TEST_F(DataScalingTest, FindsTheFirstPointWithin3mm) {
    Attach("3.14 10\r\n50 20\r\n50.1 20\r\n87.6 30\r\n");
    // Must come first, since the search places the points by the axis ranges set here.
    PrepareAxes(*graph, &services);
    // X 0 … 88 over 14000, Y 10 … 30 over 10000: (50, 20) is at (11954, 6500).
    NearDataPoint p = FindDataPointNear(*graph, services, 12100, 6700);
    EXPECT_EQ(p.entry, 0);
    // (50, 20) lies about 247 units from the place searched and (50.1, 20) a little nearer, yet
    // the earlier point wins.
    EXPECT_EQ(p.point, 1);
    EXPECT_DOUBLE_EQ(p.x, 50);
    EXPECT_DOUBLE_EQ(p.y, 20);
    EXPECT_EQ(FindDataPointNear(*graph, services, 13000, 6500).entry, -1);
    EXPECT_EQ(FindDataPointNear(*graph, services, 3999, 6500).entry, -1);  // outside the frame
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace vexo
