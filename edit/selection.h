// The selection of the image window worked out from the records: its marker,
// item coordinates, edge flags and label; the snap grid, the clamping and
// scaling of a drag's displacement; and the status texts of the selection and
// of the pointer. Page units are 0.01 mm.
#pragma once

#include <string>

#include "document/graph_model.h"
#include "edit/edit_state.h"

namespace vexo {

// The per-kind part of SetupSelection: marker rectangle, item coordinates,
// edge flags, outline shape and label for state.kind and state.index on
// `graph` (the current graph). A group keeps its marker; an area starts
// degenerate at the anchor. False, with the selection dropped (kind Nothing),
// for a kind that selects nothing or an index outside its table.
bool ComputeSelection(EditState& state, const Graph& graph);

// Rounds `v` to the nearest multiple of `grid`, halves away from zero, with
// integer division (a grid of 1 or less leaves it as it is).
int SnapToGrid(int v, int grid);

// Reduces displacement `d` (page units) so that no moving coordinate of the
// marker rectangle leaves −32000 … 32000; of the two moving x (y) coordinates
// the one of larger magnitude decides.
SurfacePoint ClampDisplacement(const EditState& state, SurfacePoint d);

// A page displacement in the item's own units: as it is for the frame,
// groups and areas; d·100/m for every other kind.
SurfacePoint ScaleDisplacement(SelectionKind kind, SurfacePoint d, int magnification);

// A rectangle with displacement `d` added to the coordinates whose edge flag
// moves (`flags` for x1, y1, x2, y2).
PageRect Displaced(const PageRect& rect, const std::array<int, 4>& flags, SurfacePoint d);

// The status text of the selection for the scaled displacement `d`:
// « title: (12.00, 35.00) », « Graph: (40.00, 15.00)-( 180.00, 115.00) », with
// "x1" … "y2" for coordinates that are not shown, and no second pair while a
// first point is awaited. While an area is picked (index −2): "T: (%4.2e,
// %4.2e)-(%4.2e, %4.2e)", the data values at the area's start and under
// `pointer`. UTF-8.
std::string SelectionStatusText(const EditState& state, const Graph& graph, SurfacePoint d,
                                int grid, SurfacePoint pointer);

// "座標 (%4.2e, %4.2e)": the X and Y axis values under page point `p`. UTF-8.
std::string PointerDataText(const Graph& graph, SurfacePoint p);

// "(%3d,%3d)": the page point in whole millimetres.
std::string PointerPositionText(SurfacePoint p);

}  // namespace vexo
