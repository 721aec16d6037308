// What the analysis commands need from the program around them once they
// have changed a graph.
#pragma once

#include <functional>

#include "document/graph_model.h"

namespace vexo {

struct AnalysisCommandHooks {
    // Marks the cached pictures stale and repaints the graph at once; the
    // repaint renders the body, which computes the pending analyses.
    std::function<void(Graph&)> repaint;
    // Marks the graph and the document modified.
    std::function<void(Graph&)> markModified;
};

}  // namespace vexo
