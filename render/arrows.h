// Drawing one Arrow record: an arrow with one of its three head shapes, a
// rectangle with its shadow, or a placed GRA figure. Page units of 0.01 mm.
#pragma once

#include "document/graph_model.h"

namespace vexo {

class Surface;

// Draws `arrow` (a record of `graph`) onto `surface` when it is in use, and
// records its drawn ends in `arrow.box` and their midpoint (for a figure, the
// rectangle the GRA player covered and its centre), as absolute page
// coordinates. A rectangle's corners are first put in order in the record
// (lesser x and y first). With `erase` every colour is white, to take the item
// off a white background; a figure, whose colours are the file's own, is then
// covered by a white fill of its last recorded rectangle instead of played.
// Texts of a figure are measured on the surface's reference measurer. The
// surface's state is restored afterwards.
void DrawArrowItem(Graph& graph, Surface& surface, Arrow& arrow, bool erase);

// Where an arrow's ends lie, in unmagnified page units relative to the frame
// corner: millimetres ×100, or through AxisValueToFramePosition for the axis
// references (X 1 → X axis, 2 → U; Y 1 → Y axis, 2 → R).
struct ArrowEnds {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
ArrowEnds ArrowFramePositions(const Graph& graph, const Arrow& arrow);

}  // namespace vexo
