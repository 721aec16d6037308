// Tab and Shift+Tab order over the items of one graph.
#include "edit/keyboard_cycle.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/edit/annotated_graph.h"

namespace vexo {
namespace {

using K = SelectionKind;

// Walks the cycle by feeding each result back in as the next starting point, beginning with
// nothing selected. The picked point is passed as 0 throughout, so dots appear here with their
// first point.
std::vector<HitResult> Cycle(const Graph& graph, bool forward, int steps) {
    std::vector<HitResult> seen;
    HitResult at{K::Nothing, 0, 0};
    for (int i = 0; i < steps; ++i) {
        at = forward ? NextItem(graph, at.kind, at.index, 0)
                     : PreviousItem(graph, at.kind, at.index, 0);
        seen.push_back(at);
    }
    return seen;
}

// The two directions differ. Forward, the state with nothing selected is a stop of its own between
// two visits to the graph; backward, the step from the graph finds no item to go to and arrives at
// the graph again.
TEST(KeyboardCycle, WithoutAnnotationsGoesGraphNothingGraph) {
    // The axis titles of a new graph are in use but empty: they do not count.
    const auto graph = CreateGraph("empty.vxp");
    EXPECT_EQ(Cycle(*graph, true, 3),
              (std::vector<HitResult>{{K::Graph, 0, 0}, {K::Nothing, 0, 0}, {K::Graph, 0, 0}}));
    EXPECT_EQ(Cycle(*graph, false, 2),
              (std::vector<HitResult>{{K::Graph, 0, 0}, {K::Graph, 0, 0}}));
}

// Ten steps make one full round: the graph, two texts, two dots, four shapes and nothing. Arrows
// and shapes share one table, so their indices run on from 0 to 3 and only the kind changes at
// index 2. Texts begin at 2 because empty ones are passed over.
TEST(KeyboardCycle, ForwardGoesGraphTextsDotsShapesNothing) {
    const auto graph = test::AnnotatedGraph();
    EXPECT_EQ(Cycle(*graph, true, 10), (std::vector<HitResult>{{K::Graph, 0, 0},
                                                               {K::Text, 2, 0},
                                                               {K::Text, 3, 0},
                                                               {K::Dot, 0, 0},
                                                               {K::Dot, 1, 0},
                                                               {K::ArrowWhole, 0, 0},
                                                               {K::ArrowWhole, 1, 0},
                                                               {K::ShapeWhole, 2, 0},
                                                               {K::ShapeWhole, 3, 0},
                                                               {K::Nothing, 0, 0}}));
}

// From nothing the walk enters at the end of the last table and takes each table from its highest
// index down, reaching the graph as the ninth and last stop.
TEST(KeyboardCycle, BackwardGoesShapesDotsTextsGraph) {
    const auto graph = test::AnnotatedGraph();
    EXPECT_EQ(Cycle(*graph, false, 9), (std::vector<HitResult>{{K::ShapeWhole, 3, 0},
                                                               {K::ShapeWhole, 2, 0},
                                                               {K::ArrowWhole, 1, 0},
                                                               {K::ArrowWhole, 0, 0},
                                                               {K::Dot, 1, 0},
                                                               {K::Dot, 0, 0},
                                                               {K::Text, 3, 0},
                                                               {K::Text, 2, 0},
                                                               {K::Graph, 0, 0}}));
}

// A mouse selection may name an edge, an end or a corner. It counts as its whole item: an edge
// continues as the graph would, arrow 0's end leads to arrow 1, and the result always names the
// whole item, never a handle.
TEST(KeyboardCycle, MouseSelectionsContinueFromTheirTable) {
    const auto graph = test::AnnotatedGraph();
    EXPECT_EQ(NextItem(*graph, K::EdgeBottom, 0, 0), (HitResult{K::Text, 2, 0}));
    EXPECT_EQ(NextItem(*graph, K::ArrowEnd, 0, 0), (HitResult{K::ArrowWhole, 1, 0}));
    EXPECT_EQ(PreviousItem(*graph, K::ShapeCorner22, 2, 0), (HitResult{K::ArrowWhole, 1, 0}));
}

// The last argument is the point picked before. Dot 0 has two points, so index 1 is kept; dot 1
// has one, so the index falls back to 0 and cannot point past its end.
TEST(KeyboardCycle, DotTakesTheLastPickedPointWhileItHasIt) {
    const auto graph = test::AnnotatedGraph();
    EXPECT_EQ(NextItem(*graph, K::Text, 3, 1), (HitResult{K::Dot, 0, 1}));
    EXPECT_EQ(NextItem(*graph, K::Dot, 0, 1), (HitResult{K::Dot, 1, 0}));  // one point only
}

}  // namespace
}  // namespace vexo
