// Least-squares fits of the linear model families: a polynomial of degree
// 0 … 9 (kind 2), an exponential ln y = a + b x (16), a logarithmic
// y = a + b ln x (32) and a power law ln y = a + b ln x (64), each optionally
// forced through the entry's fixed point.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "document/graph_model.h"

namespace vexo {

class Services;

// The number of coefficients the entry's model has: degree + 1 (0 … 9) for
// kind 2, 2 for kinds 16, 32 and 64.
int LinearModelTerms(const DataEntry& entry);

// The curve of a linear-model entry at the next paint. While recomputePending
// is set the model is fitted afresh to the points (x[i], y[i]) (invalid values
// and points outside the model's domain are passed over): coefficients 0 … m−1,
// σ (index 10) and |r| (index 11) are stored and resultValid set; a failure
// (no usable point, singular normal equations) shows "%sの最小二乗に失敗しました"
// once and clears recomputePending. Without a pending fit the curve is rebuilt
// from the stored coefficients when resultValid is set.
// Returns the curve block (P abscissae in data units, then P ordinates; P is
// corrected and stored), owned by the caller, or nothing.
std::optional<std::vector<double>> FitLinearModel(DataEntry& entry, std::span<const double> x,
                                                  std::span<const double> y, Services& services);

// The well-conditioned form of the entry's last fit (its polynomial in
// t = (u − centre)/scale, u = x, or ln x for kinds 32 and 64), or null when
// there is none or the coefficient table no longer holds what it gave.
const ScaledFit* CurrentScaledFit(const DataEntry& entry);

// The fitted linear model at one abscissa, through the well-conditioned form
// where there is one: the polynomial (kind 2),
// exp(c0 + c1 x) (16), c0 + c1 ln x (32), exp(c0 + c1 ln x) (64); for 32 and
// 64 x must exceed 1e-300. INVALID_LIMIT without a valid result or outside the
// domain, or for any other kind.
double EvaluateLinearModel(const DataEntry& entry, double x);

}  // namespace vexo
