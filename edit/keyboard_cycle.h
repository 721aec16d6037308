// Cycling through the items of the current graph with Tab and Shift+Tab:
// the graph, its texts, its dots, its arrows, rectangles and figures, nothing.
#pragma once

#include "document/graph_model.h"
#include "edit/hit_test.h"

namespace vexo {

// The item after the selection `kind`/`index`: from nothing the graph; from
// the graph the first text, after the last text the first dot, after the last
// dot the first arrow, rectangle or figure, after the last of those nothing.
// Texts count when in use with a non-empty string, dots and arrows when in
// use; an arrow is selected whole (5), a rectangle or figure whole (18).
// `lastPoint` is the dot point index last picked with the mouse (0 when not
// below the dot's point count).
HitResult NextItem(const Graph& graph, SelectionKind kind, int index, int lastPoint);

// The item before it, the same order backwards: from nothing or the graph the
// last arrow, rectangle or figure; after text 0 the graph.
HitResult PreviousItem(const Graph& graph, SelectionKind kind, int index, int lastPoint);

}  // namespace vexo
