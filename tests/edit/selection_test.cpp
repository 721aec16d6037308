// Selections worked out from the records, snapping, displacements and the
// status texts.
#include "edit/selection.h"

#include <gtest/gtest.h>

#include "tests/edit/annotated_graph.h"

namespace vexo {
namespace {

using K = SelectionKind;

// Negative values mirror positive ones, so dragging left and right by the same distance gives the
// same step: 150 becomes 200 and -150 becomes -200. A grid of 1 returns the value as it came.
TEST(SnapToGrid, RoundsHalvesAwayFromZero) {
    const struct {
        int v, grid, expected;
    } cases[] = {{149, 100, 100}, {150, 100, 200}, {-149, 100, -100}, {-150, 100, -200},
                 {0, 100, 0},     {249, 500, 0},   {250, 500, 500},   {1234, 1, 1234}};
    for (const auto& c : cases)
        EXPECT_EQ(SnapToGrid(c.v, c.grid), c.expected) << c.v << " " << c.grid;
}

// At 150 percent 300 becomes 300 × 100 / 150 = 200, and -301 gives -200.67, cut towards zero to
// -200. A group's displacement stays in page units even at 50 percent, because MoveGroup divides
// by the magnification itself; scaling here too would apply it twice.
TEST(ScaleDisplacement, AnnotationsMoveInUnmagnifiedUnitsTheFrameInPageUnits) {
    EXPECT_EQ(ScaleDisplacement(K::Text, {300, -301}, 150), (SurfacePoint{200, -200}));
    EXPECT_EQ(ScaleDisplacement(K::EdgeRight, {300, -301}, 150), (SurfacePoint{300, -301}));
    EXPECT_EQ(ScaleDisplacement(K::Group, {300, 0}, 50), (SurfacePoint{300, 0}));
}

TEST(ClampDisplacement, NoMovingCoordinateLeavesThePage) {
    EditState s;
    s.marker = {31000, -31500, 31800, 100};
    // The flags stand for x1, y1, x2 and y2 in that order. With a limit of 32000 either way, x2
    // allows 32000 - 31800 = 200 and y1 allows -32000 + 31500 = -500; y2 stays where it is and
    // sets no limit.
    s.edgeFlags = {kEdgeMovesAndShown, kEdgeMovesAndShown, kEdgeMovesAndShown, kEdgeShown};
    // x: the larger of 31000 + d and 31800 + d decides; y: only y1 moves.
    EXPECT_EQ(ClampDisplacement(s, {1000, -1000}), (SurfacePoint{200, -500}));
    EXPECT_EQ(ClampDisplacement(s, {-100, 100}), (SurfacePoint{-100, 100}));
    // With no coordinate moving there is nothing to keep on the page, so the displacement passes
    // through whole.
    s.edgeFlags = {kEdgeShown, kEdgeShown, kEdgeShown, kEdgeShown};  // nothing moves
    EXPECT_EQ(ClampDisplacement(s, {5000, 5000}), (SurfacePoint{5000, 5000}));
}

// The marker is in page units, as recorded when drawn, while the item holds the text's own
// position in the graph's units. A text has one point, so the second pair repeats the first and
// carries 1 where the first carries 3.
TEST(ComputeSelection, TextMarkerIsItsBoxAndItsAnchorMoves) {
    const auto graph = test::AnnotatedGraph();
    EditState s;
    s.kind = K::Text;
    s.index = 2;
    ASSERT_TRUE(ComputeSelection(s, *graph));
    EXPECT_EQ(s.marker, (PageRect{6000, 3000, 8000, 3600}));
    EXPECT_EQ(s.item, (PageRect{2000, 1500, 2000, 1500}));
    EXPECT_EQ(s.edgeFlags, (std::array<int, 4>{3, 3, 1, 1}));
    EXPECT_EQ(s.label, "title:");
    EXPECT_EQ(s.shape, OutlineShape::Rectangle);
}

// Read the flags as x1, y1, x2, y2: 3 marks a coordinate that follows the drag, 2 one that is
// shown but stays. Corner 21 is thus {2, 3, 3, 2}, as x2 and y1 move. The top edge differs from
// the other edges: all four move, since it carries the whole frame.
TEST(ComputeSelection, EdgeFlagsByKind) {
    const auto graph = test::AnnotatedGraph();
    const struct {
        K kind;
        int index;
        std::array<int, 4> flags;
        const char* label;
    } cases[] = {
        {K::ArrowStart, 0, {3, 3, 2, 2}, "arrow:"},
        {K::ArrowEnd, 0, {2, 2, 3, 3}, "arrow:"},
        {K::ArrowWhole, 0, {3, 3, 3, 3}, "arrow:"},
        {K::ShapeCorner11, 2, {3, 3, 2, 2}, "枠:"},
        {K::ShapeCorner21, 2, {2, 3, 3, 2}, "枠:"},
        {K::ShapeCorner12, 2, {3, 2, 2, 3}, "枠:"},
        {K::ShapeCorner22, 2, {2, 2, 3, 3}, "枠:"},
        {K::ShapeWhole, 3, {3, 3, 3, 3}, "図:"},
        {K::Graph, 0, {3, 3, 3, 3}, "Graph:"},
        {K::CornerTopLeft, 0, {3, 3, 2, 2}, "Graph:"},
        {K::CornerBottomLeft, 0, {3, 2, 2, 3}, "Graph:"},
        {K::CornerTopRight, 0, {2, 3, 3, 2}, "Graph:"},
        {K::CornerBottomRight, 0, {2, 2, 3, 3}, "Graph:"},
        {K::EdgeBottom, 0, {2, 2, 2, 3}, "Graph:"},
        {K::EdgeLeft, 0, {3, 2, 2, 2}, "Graph:"},
        {K::EdgeTop, 0, {3, 3, 3, 3}, "Graph:"},
        {K::EdgeRight, 0, {2, 2, 3, 2}, "Graph:"},
    };
    for (const auto& c : cases) {
        EditState s;
        s.kind = c.kind;
        s.index = c.index;
        ASSERT_TRUE(ComputeSelection(s, *graph)) << static_cast<int>(c.kind);
        EXPECT_EQ(s.edgeFlags, c.flags) << static_cast<int>(c.kind);
        EXPECT_EQ(s.label, c.label) << static_cast<int>(c.kind);
    }
}

// The item is the marker less the frame's corner (4000, 1500): 10000 - 4000 = 6000, the arrow's
// 60.0 mm in hundredths.
TEST(ComputeSelection, ArrowEndsInHundredthsOfAMillimetreAndALineOutline) {
    const auto graph = test::AnnotatedGraph();
    EditState s;
    s.kind = K::ArrowWhole;
    s.index = 0;
    ASSERT_TRUE(ComputeSelection(s, *graph));
    EXPECT_EQ(s.marker, (PageRect{10000, 5000, 12000, 5000}));
    EXPECT_EQ(s.item, (PageRect{6000, 3500, 8000, 3500}));
    EXPECT_EQ(s.shape, OutlineShape::Line);
}

// The marker has to match what is on the screen, 4000 + 14000 / 2 = 11000, whereas the item keeps
// the full width that editing changes, 4000 + 14000 = 18000.
TEST(ComputeSelection, FrameMarkerIsTheDrawnFrameItsItemTheUnmagnifiedOne) {
    auto graph = test::AnnotatedGraph();
    graph->magnification = 50;
    EditState s;
    s.kind = K::EdgeRight;
    ASSERT_TRUE(ComputeSelection(s, *graph));
    EXPECT_EQ(s.marker, (PageRect{4000, 1500, 11000, 6500}));
    EXPECT_EQ(s.item, (PageRect{4000, 1500, 18000, 11500}));
}

TEST(ComputeSelection, DotsByTheirPoints) {
    auto graph = test::AnnotatedGraph();
    EditState s;
    s.kind = K::Dot;
    s.index = 0;
    s.pointIndex = 1;
    ASSERT_TRUE(ComputeSelection(s, *graph));
    EXPECT_EQ(s.marker, (PageRect{6850, 3050, 7150, 3350}));  // 3 mm around (7000, 3200)
    EXPECT_EQ(s.item, (PageRect{3000, 1700, 3000, 1700}));
    EXPECT_EQ(s.label, "point:");

    s.index = 1;  // one point: its box; a point index it does not have becomes 0
    // The state keeps the point picked on another dot. The selection corrects it in place, so
    // later steps do not read past this dot's only point.
    s.pointIndex = 4;
    ASSERT_TRUE(ComputeSelection(s, *graph));
    EXPECT_EQ(s.marker, (PageRect{9000, 3000, 9400, 3400}));
    EXPECT_EQ(s.pointIndex, 0);

    graph->dots[0].plotType = 27;  // a rectangle by two points: the picked end moves
    s.index = 0;
    s.pointIndex = 1;
    ASSERT_TRUE(ComputeSelection(s, *graph));
    EXPECT_EQ(s.marker, (PageRect{5000, 2500, 7000, 3200}));
    EXPECT_EQ(s.item, (PageRect{1000, 1000, 3000, 1700}));
    EXPECT_EQ(s.edgeFlags, (std::array<int, 4>{2, 2, 3, 3}));
}

// Besides returning false the function resets the kind, so a caller that ignores the result still
// finds nothing selected. The inside of a frame is a hit but not a selection, and an index outside
// its table is refused, not read.
TEST(ComputeSelection, DropsWhatSelectsNothing) {
    const auto graph = test::AnnotatedGraph();
    for (auto [kind, index] : {std::pair{K::InsideFrame, 0}, std::pair{K::Text, 52},
                               std::pair{K::Dot, -1}, std::pair{K::ArrowWhole, 50}}) {
        EditState s;
        s.kind = kind;
        s.index = index;
        EXPECT_FALSE(ComputeSelection(s, *graph));
        EXPECT_EQ(s.kind, K::Nothing);
    }
}

TEST(SelectionStatusText, TextFrameAndAxisReferencedArrow) {
    auto graph = test::AnnotatedGraph();
    EditState s;
    s.kind = K::Text;
    s.index = 2;
    // Set before the selection is computed, because that copies the position into the state. The
    // text then shows the place a drop would give: 3450 + 40 = 3490 snaps to 35.00.
    graph->titles[2].x = 1200;
    graph->titles[2].y = 3450;
    ComputeSelection(s, *graph);
    EXPECT_EQ(SelectionStatusText(s, *graph, {0, 40}, 100, {}), "title: (12.00, 35.00)");

    s.kind = K::Graph;
    ComputeSelection(s, *graph);
    EXPECT_EQ(SelectionStatusText(s, *graph, {0, 0}, 100, {}),
              "Graph: (40.00, 15.00)-( 180.00, 115.00)");

    // The displacement of 120 gives 35.00 + 1.20 = 36.20, snapped to 36.00 for both ends. While
    // the first point is awaited only that one is shown.
    graph->arrows[0].xReference = 1;  // on the X axis: the x values are not shown
    s.kind = K::ArrowWhole;
    s.index = 0;
    ComputeSelection(s, *graph);
    EXPECT_EQ(SelectionStatusText(s, *graph, {0, 120}, 100, {}), "arrow: (x1, 36.00)-( x2, 36.00)");
    s.mode = EditMode::AwaitFirstPoint;
    EXPECT_EQ(SelectionStatusText(s, *graph, {0, 0}, 100, {}), "arrow: (x1, 35.00)");
}

// Data values grow upwards while page units grow downwards. The start is (11000 - 4000) / 14000 =
// 0.5 of the width and (11500 - 6500) / 10000 = 0.5 of the height, so 50 on both axes; the pointer
// at the frame's top-right corner gives 100 and 100.
TEST(SelectionStatusText, AreaShowsDataValues) {
    auto graph = test::AnnotatedGraph();  // axes 0 … 100 over the frame
    EditState s;
    s.index = -2;
    s.item = {11000, 6500, 0, 0};
    EXPECT_EQ(SelectionStatusText(s, *graph, {}, 100, {18000, 1500}),
              "T: (5.00e+01, 5.00e+01)-(1.00e+02, 1.00e+02)");
    EXPECT_EQ(PointerDataText(*graph, {11000, 6500}), "座標 (5.00e+01, 5.00e+01)");
    // Whole millimetres, cut and not rounded: 678 is 6.78 mm and shows as 6, padded to three
    // places.
    EXPECT_EQ(PointerPositionText({12345, 678}), "(123,  6)");
}

}  // namespace
}  // namespace vexo
