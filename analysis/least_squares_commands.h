// The commands of the popup "最小二乗(&L)": least squares by model (661 … 664)
// and by general function (665).
#pragma once

#include "analysis/command_hooks.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// Least squares by model `kind` (2, 16, 32 or 64) on entries of `graph`
// chosen from "最小二乗するファイルの選択": "LSQ_DIALOG" then "SET_RENZOKU" for
// each, the repaint that fits them, and "InformationDialog" for each entry
// with a valid least-squares result.
void LeastSquaresByModel(Graph& graph, Services& services, Kind kind,
                         const AnalysisCommandHooks& hooks);

// Least squares by a general function: "SET_USERFUNCTION" (the settings
// block taken over from the graph's last general fit, or the defaults) then
// "SET_RENZOKU" for each chosen entry, the repaint that fits them, and the
// results of each entry of kind 128 with a valid result.
void LeastSquaresByFunction(Graph& graph, Services& services, const AnalysisCommandHooks& hooks);

}  // namespace vexo
