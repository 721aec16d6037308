// The selection marker and the rubber outline, both drawn with XOR so that
// drawing them a second time at the same place removes them.
#pragma once

#include "edit/edit_state.h"

namespace vexo {

class Surface;

// The marker around `rect`: a solid white one-pixel pen; for the rectangle
// shape two rectangles, one grown and one shrunk by one device pixel, for the
// line shape the line between the two corners.
void DrawSelectionMarker(Surface& surface, const PageRect& rect, OutlineShape shape);

// The rubber outline: a dotted one-pixel line inverting every other few
// pixels, one rectangle exactly on `rect`, or the line.
void DrawRubberOutline(Surface& surface, const PageRect& rect, OutlineShape shape);

}  // namespace vexo
