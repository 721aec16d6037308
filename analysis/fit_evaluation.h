// The value of an entry's fitted model at one abscissa, for the value
// evaluation command and the results.
#pragma once

#include "document/graph_model.h"

namespace vexo {

// The fitted model of entry `entryIndex` at x: the linear models of kinds 2,
// 16, 32 and 64, or the general function (kind 128) evaluated once with its
// coefficients as a … i. INVALID_LIMIT (−1e300) when the entry has no valid
// result, the model is undefined there, or the kind is no least-squares kind.
double EvaluateFit(Graph& graph, int entryIndex, double x);

}  // namespace vexo
