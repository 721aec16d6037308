// Groups of items: moving, deleting and collecting every text, arrow,
// rectangle, figure and dot of a graph that touches a rectangle, and aligning
// the texts of a group. Page units are 0.01 mm.
#pragma once

#include "document/graph_model.h"
#include "edit/edit_state.h"

namespace vexo {

// The smallest width and height of a group rectangle: a narrower one is
// widened by this much on each side.
constexpr int kGroupMinimum = 100;

// Moves every in-use item of `graph` whose page box touches `group` (edges
// count) by `displacement` (page units, converted to the graph's unmagnified
// units as d·100/m), or with `remove` takes it out of use. Arrows, rectangles
// and figures move by their two recorded ends, except along an axis their
// position refers to; texts with a non-empty string by their recorded box;
// dots of several points when any point lies in the group (all points move),
// one-point dots by their box. When anything touched, `output` becomes the
// union of the touching items' boxes (with `first`) or is widened by it, and
// is then widened to at least kGroupMinimum each way. True when anything touched.
bool MoveGroup(Graph& graph, const PageRect& group, PageRect& output, bool first,
               SurfacePoint displacement, bool remove);

enum class TextAlignment { Left = 0, Centre = 1, Right = 2 };

// Moves every in-use text of `graph` with a non-empty string whose recorded
// box touches `group` horizontally so that its box's left edge, centre or
// right edge lines up with the group's (by d·100/m). True when a text moved.
bool AlignTextsInGroup(Graph& graph, const PageRect& group, TextAlignment how);

}  // namespace vexo
