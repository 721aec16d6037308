// The hit test over a graph with a text, a two-point and a one-point dot,
// arrows, a rectangle and a figure: priorities, zones and the frame.
#include "edit/hit_test.h"

#include <gtest/gtest.h>

#include "tests/edit/annotated_graph.h"

namespace vexo {
namespace {

using K = SelectionKind;

// One row of the table below. The expected result is compared whole, so a row pins the kind, the
// item's index and, for a dot, the index of the point that was hit; rows for other targets expect
// 0 there.
struct HitCase {
    const char* what;
    SurfacePoint p;
    HitResult expected;
};

class HitTestGraphTest : public ::testing::TestWithParam<HitCase> {};

// Each row gets a newly built graph, so no row depends on what another one did. The row's text is
// printed on failure, as the coordinates alone say little.
TEST_P(HitTestGraphTest, FindsTheTarget) {
    const auto graph = test::AnnotatedGraph();
    const HitCase& c = GetParam();
    EXPECT_EQ(HitTestGraph(*graph, c.p), c.expected) << c.what;
}

// Frame L 4000, T 1500, R 18000, B 11500: a fifth of the width is 2800, of the height 2000.
const HitCase kCases[] = {
    {"dot point before the text it lies in", {7000, 3200}, {K::Dot, 0, 1}},
    {"first point of the two-point dot", {5100, 2400}, {K::Dot, 0, 0}},
    {"one-point dot inside its box", {9200, 3200}, {K::Dot, 1, 0}},
    {"one-point dot: its box edge is not inside", {9000, 3200}, {K::InsideFrame, 0, 0}},
    {"text inside its box", {6500, 3300}, {K::Text, 2, 0}},
    {"text before the arrow under it", {11000, 5000}, {K::Text, 3, 0}},
    {"arrow start", {10100, 5000}, {K::ArrowStart, 0, 0}},
    {"arrow end", {11900, 5100}, {K::ArrowEnd, 0, 0}},
    {"middle wins over start", {10150, 7000}, {K::ArrowWhole, 1, 0}},
    {"middle wins over end", {10350, 7000}, {K::ArrowWhole, 1, 0}},
    {"end wins over start", {10600, 7000}, {K::ArrowEnd, 1, 0}},
    {"start alone", {9800, 7000}, {K::ArrowStart, 1, 0}},
    {"rectangle corner x1 y1", {13100, 6100}, {K::ShapeCorner11, 2, 0}},
    {"rectangle corner x2 y1", {15900, 6100}, {K::ShapeCorner21, 2, 0}},
    {"rectangle corner x1 y2", {13100, 8900}, {K::ShapeCorner12, 2, 0}},
    {"rectangle corner x2 y2", {15900, 8900}, {K::ShapeCorner22, 2, 0}},
    {"inside the rectangle", {14500, 7500}, {K::ShapeWhole, 2, 0}},
    {"inside the figure", {6000, 9000}, {K::ShapeWhole, 3, 0}},
    {"top-left corner", {4100, 1600}, {K::CornerTopLeft, 0, 0}},
    {"top-left zone along the top edge", {6700, 1300}, {K::CornerTopLeft, 0, 0}},
    {"top-left zone along the left edge", {3800, 3400}, {K::CornerTopLeft, 0, 0}},
    {"top edge beyond the zone", {6900, 1500}, {K::EdgeTop, 0, 0}},
    {"left edge beyond the zone", {4000, 3600}, {K::EdgeLeft, 0, 0}},
    {"bottom-right corner", {17900, 11400}, {K::CornerBottomRight, 0, 0}},
    {"top-right corner", {17900, 1600}, {K::CornerTopRight, 0, 0}},
    {"bottom-left corner", {4100, 11400}, {K::CornerBottomLeft, 0, 0}},
    {"bottom edge", {10000, 11500}, {K::EdgeBottom, 0, 0}},
    {"bottom edge, 2.99 mm below", {10000, 11799}, {K::EdgeBottom, 0, 0}},
    {"3 mm below the bottom edge is outside", {10000, 11800}, {K::Nothing, 0, 0}},
    {"right edge", {18200, 6000}, {K::EdgeRight, 0, 0}},
    {"left edge from outside", {3701, 6000}, {K::EdgeLeft, 0, 0}},
    {"inside on no item", {9000, 9500}, {K::InsideFrame, 0, 0}},
    {"outside", {2000, 2000}, {K::Nothing, 0, 0}},
};

// The rows bracket the limits from both sides. A corner zone ends a fifth along the edge: 4000 +
// 2800 = 6800, so x 6700 is still the corner and 6900 the edge; down the left edge 1500 + 2000 =
// 3500 separates 3400 from 3600. The distance to an edge must stay under 300: 11500 + 299 hits,
// 11500 + 300 does not.
INSTANTIATE_TEST_SUITE_P(Table, HitTestGraphTest, ::testing::ValuesIn(kCases));

TEST(HitTestGraph, ItemsOutOfUseAreNotHit) {
    auto graph = test::AnnotatedGraph();
    // The point lies in text 2's box and on dot 0's second point, so both must go out of use;
    // either one left in would be found before the frame.
    graph->titles[2].inUse = 0;
    graph->dots[0].inUse = 0;
    EXPECT_EQ(HitTestGraph(*graph, {7000, 3200}).kind, K::InsideFrame);
    graph->arrows[2].inUse = 0;
    EXPECT_EQ(HitTestGraph(*graph, {14500, 7500}).kind, K::InsideFrame);
}

// The frame's top-left corner stays put and distances from it scale: 4000 + 14000 / 2 = 11000 for
// the right edge, and 4000 + 3000 / 2 = 5500, 1500 + 1700 / 2 = 2350 for the dot's point.
TEST(HitTestGraph, MagnificationScalesTheFrameAndTheDotPoints) {
    auto graph = test::AnnotatedGraph();
    graph->magnification = 50;  // frame (4000, 1500)–(11000, 6500)
    EXPECT_EQ(HitTestGraph(*graph, {11000, 4000}).kind, K::EdgeRight);
    // Dot 0's second point (3000, 1700) lies at (5500, 2350) on the page.
    EXPECT_EQ(HitTestGraph(*graph, {5500, 2350}), (HitResult{K::Dot, 0, 1}));
}

}  // namespace
}  // namespace vexo
