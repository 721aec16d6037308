// Finding what lies under a page point on one graph: its dots, texts, arrows,
// rectangles and figures by the positions their last drawing recorded, then
// the frame's corners, edges and inside. Page units are 0.01 mm.
#pragma once

#include "document/graph_model.h"
#include "edit/edit_state.h"

namespace vexo {

// How close a point must be to count as on a target: 3 mm, strictly.
constexpr int kHitTolerance = 300;

struct HitResult {
    SelectionKind kind = SelectionKind::Nothing;
    int index = 0;       // record index within its table (0 for the frame)
    int pointIndex = 0;  // for a dot: the point picked
    bool operator==(const HitResult&) const = default;
};

// The target under page point `p` on `graph`. Tables are scanned in order and
// the first table with a hit decides: dots (a point near p, or for one-point
// dots strictly inside the recorded box), texts (strictly inside the box),
// arrows, rectangles and figures (for arrows the middle before the end before
// the start; for rectangles and figures a corner before the inside), then the
// frame with its L-shaped corner zones (a fifth of each adjoining side, 3 mm on
// both sides of the edge), its edges and its inside.
HitResult HitTestGraph(const Graph& graph, SurfacePoint p);

}  // namespace vexo
