// Shared pieces of the analysis tests: a graph with entries, data files the
// tests write, and the renderer's order of work for the derived entries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_curves.h"
#include "data/data_points.h"
#include "document/graph_model.h"
#include "platform/scripted_services.h"
#include "tests/data/temp_file.h"

namespace vexo::testing {

// A data file of "x y" lines with CR LF ends.
inline std::string PointLines(const std::vector<double>& x, const std::vector<double>& y) {
    std::string text;
    char line[80];
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::snprintf(line, sizeof line, "%.17g %.17g\r\n", x[i], y[i]);
        text += line;
    }
    return text;
}

// What the body renderer does for each visible derived entry at a paint: load
// the points, keep those inside the axes unless the entry asks otherwise,
// compute the curves and clear recomputePending.
inline std::vector<std::vector<double>> RenderCurves(Graph& graph, Services& services,
                                                     int entryIndex) {
    static AnalysisCurveProvider provider;
    DataEntry& entry = graph.entry(entryIndex);
    if (!HasComputedCurves(entry.kind)) return {};
    auto points = LoadDataPoints(graph, entryIndex, READ_XY, services);
    if (!points) return {};
    if (!entry.outsideRange) LimitToAxisRanges(graph, entryIndex, points->x, points->y);
    auto curves = provider.ComputeCurves(graph, entryIndex, points->x, points->y, services);
    entry.recomputePending = 0;
    return curves;
}

inline void RenderAllCurves(Graph& graph, Services& services) {
    for (int i = 0; i < graph.entryCount(); ++i)
        if (graph.entry(i).visible) RenderCurves(graph, services, i);
}

}  // namespace vexo::testing
