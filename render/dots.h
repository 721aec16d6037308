// Drawing one Dot record: a marker with its line sample, or a figure through
// its points (rectangle, polyline, polygon, smoothed curve). Page units of 0.01 mm.
#pragma once

#include "document/graph_model.h"

namespace vexo {

class Surface;

// With `draw`, draws `dot` (a record of `graph`) onto `surface` when it is in
// use; with or without it, records the box around its first point in
// `dot.box` (absolute page coordinates: the marker's half-size ·7/5 on each
// side, widened to the line sample's half-length when that is longer and the
// line type is not 0). With `erase` both colours are white and the background
// transparent; otherwise the background is opaque. The surface's state is
// restored afterwards.
void DrawDotItem(Graph& graph, Surface& surface, Dot& dot, bool erase, bool draw);

}  // namespace vexo
