// Drawing a graph's axes: axis lines, major and minor ticks or grid lines, tick
// labels with their number formats, the ×10ⁿ caption and the shared "0".
// Lengths are page units of 0.01 mm; a graph's content scales with its
// magnification m.
#pragma once

#include "document/graph_model.h"
#include "render/text_layout.h"

namespace vexo {

class Surface;

// Where the other axis crosses a linear axis (types 0 and 2), as a page
// coordinate along it (x for X and U, y for Y and R), and whether the axis's
// zero is the point shared with the other axis.
struct AxisCrossing {
    int position = 0;
    bool zero = false;
    bool operator==(const AxisCrossing&) const = default;
};

// The crossing on axis `axisIndex` (0 … 3) for the crossing position
// `position`: −1 the tick of value 0 (else the lower end), or the index of the
// labelled tick from the lower end. Logarithmic and reciprocal axes (types 1,
// 3, 4) have no crossing value: the other axis lies at their from end (the
// left or bottom frame edge, where the other frame types draw it), zero clear.
AxisCrossing FindAxisCrossing(const Graph& graph, int axisIndex, int position);

// Draws all axes of the graph onto `surface` for the graph's frame type; texts
// are measured on the surface's reference measurer. Without `labels` no tick
// label, caption or shared zero is drawn. Every label widens the graph's drawn
// extent. The surface's state is restored afterwards. Expects axes corrected by
// PrepareAxes, but draws any settings without hanging: each tick loop is bounded
// (kMaxTickSteps in axis_ticks.h).
void DrawAxes(Graph& graph, Surface& surface, bool labels, const SubscriptSetting& subscript = {});

}  // namespace vexo
