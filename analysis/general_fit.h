// The least-squares fit of a user-written function f(x) with parameters a … i
// (kind 128) by the Levenberg–Marquardt method, with the derivatives the user
// typed in or numerical ones.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "document/graph_model.h"

namespace vexo {

class Services;

// The most Levenberg–Marquardt steps of one fit.
constexpr int kMaxFitSteps = 100;

// The curve of entry `entryIndex` of `graph` (kind 128, its settings in a
// GeneralFitBlock) at the next paint. While recomputePending is set the
// function is fitted afresh to the points (x[i], y[i]): the parameters that
// are free and that f refers to are fitted from the block's initial values,
// each step's χ² shown as "%d: chi^2= %g" in status field 1, until a step
// lowers χ² by less than the tolerance (percent, at least 0.01) or 100 steps
// have passed. Success stores a … i in coefficients 0 … 8 (−1e301 for those f
// does not refer to), σ and |r|, and sets resultValid; a failure shows
// "%sの最小二乗に失敗しました" once and clears recomputePending. Without a pending
// fit the curve is rebuilt from the coefficients when resultValid is set.
// Evaluation errors of the curve itself are shown by the evaluator.
// Returns the curve block (P abscissae in data units, then P ordinates),
// owned by the caller, or nothing. The evaluator's constants a … i hold the
// coefficients afterwards.
std::optional<std::vector<double>> FitGeneralFunction(Graph& graph, int entryIndex,
                                                      std::span<const double> x,
                                                      std::span<const double> y,
                                                      Services& services);

// The fitted function at one abscissa (f evaluated once with the
// coefficients as a … i); INVALID_LIMIT without a valid result, without a
// settings block, or when f fails there.
double EvaluateGeneralFunction(Graph& graph, int entryIndex, double x);

}  // namespace vexo
