// Evaluating a fitted model at one abscissa.
#include "analysis/fit_evaluation.h"

#include "analysis/general_fit.h"
#include "analysis/linear_fit.h"

namespace vexo {

double EvaluateFit(Graph& graph, int entryIndex, double x) {
    const DataEntry& entry = graph.entry(entryIndex);
    if (entry.kind == Kind::General) return EvaluateGeneralFunction(graph, entryIndex, x);
    return EvaluateLinearModel(entry, x);
}

}  // namespace vexo
