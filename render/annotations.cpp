// The annotation pass over a graph and the axis-referenced positions.
#include "render/annotations.h"

#include <algorithm>
#include <cmath>

#include "render/arrows.h"
#include "render/dots.h"

namespace vexo {

void DrawAnnotations(Graph& graph, Surface& surface, const SubscriptSetting& subscript) {
    // Arrows, dots and titles are drawn in that order, so texts land on top where they overlap.
    for (Arrow& arrow : graph.arrows) {
        if (arrow.inUse) DrawArrowItem(graph, surface, arrow, false);
    }
    for (Dot& dot : graph.dots) {
        if (dot.inUse) DrawDotItem(graph, surface, dot, false, true);
    }
    for (Title& title : graph.titles) {
        if (title.inUse) LayoutText(graph, surface, title, false, true, subscript);
    }
}

double AxisValueToFramePosition(const Graph& graph, double value, int axisIndex) {
    // Keeps the array index valid: -1 is treated as axis 0 and 7 as axis 3.
    const int index = std::clamp(axisIndex, 0, 3);
    const Axis& axis = graph.axes[static_cast<std::size_t>(index)];
    const bool vertical = index == 1 || index == 3;
    const double size = vertical ? graph.frameHeight : graph.frameWidth;
    double f = axis.from;
    double t = axis.to;
    double v = value;
    switch (axis.scaleType) {
        case 1:
        case 3:
            f = std::log10(f);
            t = std::log10(t);
            // f is already a logarithm here, so a tiny, zero or negative value lands on the from
            // edge.
            v = v <= 1e-30 ? f : std::log10(v);
            break;
        case 4:
            f = 1 / f;
            t = 1 / t;
            v = std::fabs(v) <= 1e-30 ? f : 1 / v;
            break;
        case 2:
            // Only the value is inverted; from and to are used as they stand, unlike in case 4.
            v = std::fabs(v) <= 1e-30 ? f : 1 / v;
            break;
        default:
            break;
    }
    const double fromEdge = vertical ? size : 0;
    double position = fromEdge;
    // A logarithmic axis from 0 gives an infinite f and stays on the from edge.
    if (std::isfinite(f) && std::isfinite(t) && t != f) {
        // Vertical positions count down from the to value: from 0, to 10, value 2 and height 1000
        // give 800.5.
        position = vertical ? size * (t - v) / (t - f) + 0.5 : size * (v - f) / (t - f) + 0.5;
    }
    // Needed because std::clamp would pass NaN through.
    if (std::isnan(position)) position = fromEdge;  // a value that is not a number
    return std::clamp(position, std::min(0.0, size), std::max(0.0, size));
}

}  // namespace vexo
