// Groups: what touches a rectangle moves, is deleted or is collected; the
// texts of a group are aligned.
#include "edit/group_move.h"

#include <gtest/gtest.h>

#include "tests/edit/annotated_graph.h"

namespace vexo {
namespace {

TEST(MoveGroup, MovesWhatTouchesAndCollectsTheirBoxes) {
    auto graph = test::AnnotatedGraph();
    graph->magnification = 200;  // displacements are halved into the graph's units
    // Holds dot 0's first point, now at (6000, 3500), and touches text 2's box.
    const PageRect group{5900, 3400, 6100, 3600};
    PageRect output{};
    ASSERT_TRUE(MoveGroup(*graph, group, output, true, {400, -200}, false));
    EXPECT_EQ(graph->titles[2].x, 2200);
    EXPECT_EQ(graph->titles[2].y, 1400);
    EXPECT_EQ(graph->dots[0].points[0], (DotPoint{1200, 900}));  // every point moves
    EXPECT_EQ(graph->dots[0].points[1], (DotPoint{3200, 1600}));
    EXPECT_EQ(graph->dots[1].points[0], (DotPoint{5200, 1700}));  // not touched
    EXPECT_DOUBLE_EQ(graph->arrows[0].x1, 60.0);
    // The union of text 2's box and dot 0's two points as they lay before the move.
    EXPECT_EQ(output, (PageRect{6000, 3000, 10000, 4900}));
}

TEST(MoveGroup, AxisReferencedArrowsMoveOnlyAlongTheFreeAxis) {
    auto graph = test::AnnotatedGraph();
    graph->arrows[0].xReference = 1;
    PageRect output{};
    ASSERT_TRUE(MoveGroup(*graph, {9900, 4900, 10100, 5100}, output, true, {500, 500}, false));
    EXPECT_DOUBLE_EQ(graph->arrows[0].x1, 60.0);
    EXPECT_DOUBLE_EQ(graph->arrows[0].y1, 40.0);
    EXPECT_DOUBLE_EQ(graph->arrows[0].y2, 40.0);
}

TEST(MoveGroup, ANarrowGroupIsWidenedOnEachSide) {
    auto graph = test::AnnotatedGraph();
    graph->titles[3].inUse = 0;
    PageRect output{};
    // Arrow 0 is flat: its box is 2000 wide and 0 high.
    ASSERT_TRUE(MoveGroup(*graph, {11000, 4990, 11001, 5010}, output, true, {0, 0}, false));
    EXPECT_EQ(output, (PageRect{10000, 4900, 12000, 5100}));
}

TEST(MoveGroup, DeletesWhatTouchesAndSaysWhenNothingDid) {
    auto graph = test::AnnotatedGraph();
    PageRect output{};
    ASSERT_TRUE(MoveGroup(*graph, {12900, 5900, 16100, 10100}, output, true, {0, 0}, true));
    EXPECT_EQ(graph->arrows[2].inUse, 0);
    EXPECT_EQ(graph->arrows[3].inUse, 1);
    EXPECT_FALSE(MoveGroup(*graph, {1000, 1000, 1100, 1100}, output, false, {0, 0}, true));
}

TEST(MoveGroup, ALaterGraphWidensTheOutput) {
    auto graph = test::AnnotatedGraph();
    PageRect output{0, 0, 500, 500};
    ASSERT_TRUE(MoveGroup(*graph, {9000, 3000, 9100, 3100}, output, false, {0, 0}, false));
    EXPECT_EQ(output, (PageRect{0, 0, 9400, 3400}));
}

TEST(AlignTextsInGroup, LinesTheBoxesUpWithTheGroup) {
    const struct {
        TextAlignment how;
        int x2;
    } cases[] = {{TextAlignment::Left, 2000 - 1000},
                 {TextAlignment::Centre, 2000 + 500},
                 {TextAlignment::Right, 2000 + 2000}};
    for (const auto& c : cases) {
        auto graph = test::AnnotatedGraph();
        graph->titles[3].x = 3000;
        // Text 2 spans 6000 … 8000, text 3 10800 … 11500; the group 5000 … 10000.
        EXPECT_TRUE(AlignTextsInGroup(*graph, {5000, 3000, 10000, 5000}, c.how));
        EXPECT_EQ(graph->titles[2].x, c.x2);
        EXPECT_EQ(graph->titles[3].x, 3000) << "text 3 does not touch the group";
    }
}

}  // namespace
}  // namespace vexo
