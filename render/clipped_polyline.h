// The data line and curve drawer: a polyline in axis space cut at the frame,
// broken at invalid values, drawn solid, dashed or as a filled area.
#pragma once

#include "document/graph_model.h"

namespace vexo {

class Surface;

// Draws the `count` points (xs[i], ys[i]) against the axes `xAxis` (X 0 or U 2)
// and `yAxis` (Y 1 or R 3) with line type `lineType` (0 draws nothing), a
// solid pen of width·m/100 in `colour`, the dash period pitch·m/100 for types
// 2 … 5, and for type 6 the area between the line and the page y `baselineY`
// filled with `colour` (up to the top edge where the line leaves the range
// upwards). With `transform` the values are data values and are first mapped
// into their axes' space; otherwise they are axis-space values already. A value
// at or below −1e300, not finite, or outside an axis's domain breaks the line;
// every segment is cut at the axis ranges and nothing joins points across a
// gap. Lengths are page units. The pen and brush are put back afterwards.
void DrawClippedPolyline(const Graph& graph, Surface& surface, int xAxis, int yAxis, int lineType,
                         int width, Colour colour, int pitch, int count, const double* xs,
                         const double* ys, int baselineY, bool transform);

}  // namespace vexo
