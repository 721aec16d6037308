// Drawing a graph's annotations over its body: arrows, rectangles and GRA
// figures, dots and marker figures, then texts, each recording where it ended
// up on the page for the hit test, the selection and the picture bounds.
// Lengths are page units of 0.01 mm.
#pragma once

#include "document/graph_model.h"
#include "render/text_layout.h"

namespace vexo {

class Surface;

// Draws every in-use item of `graph` onto `surface`: the Arrow records 0 … 49
// (DrawArrowItem), the Dot records 0 … 49 (DrawDotItem), then the Title records
// 0 … 51 (LayoutText with the draw flag). Texts and GRA figures are measured on
// the surface's reference measurer. Writes every item's recorded box.
void DrawAnnotations(Graph& graph, Surface& surface, const SubscriptSetting& subscript = {});

// The position of `value` on axis `axisIndex` (0 X, 1 Y, 2 U, 3 R) along the
// frame, relative to the frame corner, in unmagnified page units: from the
// left edge for X and U, from the top edge for Y and R (the axis's to value at
// the top), limited to 0 … the frame's width (X, U) or height (Y, R).
// Logarithmic axes take a value ≤ 1e-30 as their from value, reciprocal ones a
// value of magnitude ≤ 1e-30; an axis whose range is empty or not finite in its
// space puts every value on its from edge.
double AxisValueToFramePosition(const Graph& graph, double value, int axisIndex);

}  // namespace vexo
