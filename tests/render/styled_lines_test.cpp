// Dash patterns and dashed segments: the intervals of each line type, the
// enlarged period, the phase carried across segments, and a zero period.
#include "render/styled_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "surface/recording_surface.h"

namespace vexo {
namespace {

// Works in two stages: MakeDashPattern turns a period, line type and width into "on" intervals
// within one period, and the drawing functions walk a segment through those intervals. The drawing
// tests run against a RecordingSurface, and Lines reduces the recording to the arguments of its
// MoveTo and LineTo calls, so each dash shows up as a start point followed by an end point. The
// phase returned for one segment is handed to the next, which lets a pattern run on through a
// chain of segments.
struct PatternCase {
    int period, lineType, width;
    int expectedPeriod;
    std::vector<std::pair<int, int>> on;
};

TEST(DashPatternTest, IntervalsOfEachLineType) {
    // Dashes cover the first half of the period and dots are one width long, centred in the gap.
    // For type 4 the gap 600 to 1200 has its middle at 900, giving 880 to 920. For type 5 the dots
    // sit at the thirds of the gap, 800 and 1000, each 20 to either side.
    const PatternCase cases[] = {
        {1200, 2, 40, 1200, {{0, 600}}},
        {1200, 3, 40, 1200, {{0, 40}}},
        {1200, 4, 40, 1200, {{0, 600}, {880, 920}}},
        {1200, 5, 40, 1200, {{0, 600}, {780, 820}, {980, 1020}}},
        // 1 mm wide with a 2 mm pitch: the period becomes five widths.
        {200, 2, 100, 500, {{0, 250}}},
    };
    for (const auto& c : cases) {
        const DashPattern p = MakeDashPattern(c.period, c.lineType, c.width);
        EXPECT_FALSE(p.solid);
        EXPECT_EQ(p.period, c.expectedPeriod);
        // A wrong count has to stop the test here, because the loop below indexes the expected
        // intervals up to p.count.
        ASSERT_EQ(p.count, static_cast<int>(c.on.size())) << c.lineType;
        for (int k = 0; k < p.count; ++k) {
            EXPECT_EQ(p.on[static_cast<std::size_t>(k)].start,
                      c.on[static_cast<std::size_t>(k)].first);
            EXPECT_EQ(p.on[static_cast<std::size_t>(k)].end,
                      c.on[static_cast<std::size_t>(k)].second);
        }
    }
    EXPECT_TRUE(MakeDashPattern(300, 1, 40).solid);
}

std::vector<std::vector<int>> Lines(const RecordingSurface& s) {
    std::vector<std::vector<int>> out;
    for (std::size_t i = 0; i < s.Size(); ++i) {
        const RecordedCall c = s.Call(i);
        if (c.kind == SurfaceCall::MoveTo || c.kind == SurfaceCall::LineTo) out.push_back(c.args);
    }
    return out;
}

TEST(DashedSegmentTest, PhaseRunsOnAcrossSegments) {
    RecordingSurface s;
    const DashPattern p = MakeDashPattern(1000, 2, 0);  // on [0, 500) of 1000
    int phase = DrawDashedSegment(s, p, 0, 0, 300, 0, 0);
    EXPECT_EQ(phase, 300);
    // Starting at phase 300, 200 units of the dash remain, so it ends at x = 500. The other 500
    // units are gap and bring the phase to 1000, which wraps to 0.
    phase = DrawDashedSegment(s, p, 300, 0, 1000, 0, phase);
    EXPECT_EQ(phase, 0);
    phase = DrawDashedSegment(s, p, 1000, 0, 1700, 0, phase);
    EXPECT_EQ(phase, 700);
    EXPECT_EQ(Lines(s), (std::vector<std::vector<int>>{
                            {0, 0}, {300, 0}, {300, 0}, {500, 0}, {1000, 0}, {1500, 0}}));
}

TEST(DashedSegmentTest, DiagonalPiecesUseIntegerSteps) {
    RecordingSurface s;
    const DashPattern p = MakeDashPattern(400, 2, 0);
    // The dashes cover 0 to 200 and 400 to 500 along the length. Distance 200 of 500 is (120, 160)
    // and distance 400 is (240, 320).
    DrawDashedSegment(s, p, 0, 0, 300, 400, 0);  // length 500
    EXPECT_EQ(Lines(s),
              (std::vector<std::vector<int>>{{0, 0}, {120, 160}, {240, 320}, {300, 400}}));
}

TEST(DashedSegmentTest, EmptySegmentKeepsThePhase) {
    RecordingSurface s;
    // A segment without length adds nothing to the phase and records no call, not even a MoveTo.
    EXPECT_EQ(DrawDashedSegment(s, MakeDashPattern(1000, 2, 0), 5, 5, 5, 5, 123), 123);
    EXPECT_TRUE(s.Empty());
}

// Pitch and width both 0: the line is drawn solid, once, instead of stepping
// through a zero period.
TEST(DashedSegmentTest, ZeroPeriodDrawsASolidLine) {
    for (int type = 2; type <= 5; ++type) {
        RecordingSurface s;
        const DashPattern p = MakeDashPattern(0, type, 0);
        EXPECT_TRUE(p.solid);
        DrawStyledLine(s, 0, 0, 20000, 0, 0, 0, type);
        EXPECT_EQ(Lines(s), (std::vector<std::vector<int>>{{0, 0}, {20000, 0}}));
    }
}

// A pattern finer than the segment can show (over 10000 periods) is drawn whole.
TEST(DashedSegmentTest, TooFinePatternIsDrawnSolid) {
    RecordingSurface s;
    // 30000 / 2 is 15000 periods, above the limit. The period of 4 below gives 7500, which is
    // still dashed with one LineTo per period.
    DrawDashedSegment(s, MakeDashPattern(2, 2, 0), 0, 0, 30000, 0, 0);
    EXPECT_EQ(Lines(s), (std::vector<std::vector<int>>{{0, 0}, {30000, 0}}));
    RecordingSurface t;
    DrawDashedSegment(t, MakeDashPattern(4, 2, 0), 0, 0, 30000, 0, 0);
    EXPECT_EQ(t.Count(SurfaceCall::LineTo), 7500u);
}

TEST(StyledLineTest, LineTypeZeroDrawsNothingAndSolidIsOneLine) {
    RecordingSurface s;
    DrawStyledLine(s, 0, 0, 100, 0, 40, 300, 0);
    EXPECT_TRUE(s.Empty());
    DrawStyledLine(s, 0, 0, 100, 0, 40, 300, 1);
    EXPECT_EQ(Lines(s), (std::vector<std::vector<int>>{{0, 0}, {100, 0}}));
}

}  // namespace
}  // namespace vexo
