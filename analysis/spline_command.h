// The spline interpolation commands 625 … 627.
#pragma once

#include "analysis/command_hooks.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// Spline interpolation of type `splineType` (0 cubic, 1 parametric, 2 closed
// parametric) on entries chosen from "スプライン補間するファイルの選択": a new
// spline's curve spans the entry's X extent with 101 points; "SET_RENZOKU"
// for each; on OK kind 4 with the type, pending. Then the repaint.
void SplineInterpolation(Graph& graph, Services& services, int splineType,
                         const AnalysisCommandHooks& hooks);

}  // namespace vexo
