// The 29 marker shapes of the plot types, the marker brush, and the marker
// sample (a line of the entry's line type with its marker) that legends,
// annotations and dialogs show. Lengths are page units of 0.01 mm.
#pragma once

#include "document/graph_model.h"
#include "surface/surface_types.h"

namespace vexo {

class Surface;

constexpr int kPlotTypeCount = 29;  // plot types 0 … 28

// The brush of a marker's interior: brush mode `brushStyle` (0 filled, 1 hollow,
// 2 hatched) with `hatch`, in the marker colour for the filled plot types 2, 4,
// 6, 8, 10, 13, 19 … 23, 26 and 27, otherwise in `fillColour` with a hatched
// brush made solid.
SurfaceBrush MarkerBrush(int plotType, Colour markerColour, int brushStyle, int hatch,
                         Colour fillColour);

// Draws the shape of `plotType` centred at (x, y) with half-size `halfSize`
// using the pen and brush already selected. Type 0 and unknown types draw nothing.
void DrawMarker(Surface& surface, int plotType, int x, int y, int halfSize);

// A horizontal line of `lineType` from x − halfLength to x + halfLength through
// y (solid pen of `lineWidth` in `lineColour`, dashed with `linePitch`), then,
// for a plot type other than 0, the marker with the marker brush (fill colour
// white) and an outline pen of `lineWidth` in `markerColour`. The surface's pen
// and brush are put back afterwards.
void DrawMarkerSample(Surface& surface, int plotType, int x, int y, int halfSize,
                      Colour markerColour, int brushStyle, int hatch, int lineWidth, int lineType,
                      int halfLength, int linePitch, Colour lineColour);

}  // namespace vexo
