// Spline interpolation through an entry's points (kind 4), computed in the
// spaces of the entry's axes.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "document/graph_model.h"

namespace vexo {

class Services;

// The fewest and most knots of a spline.
constexpr int kMinSplineKnots = 3;
constexpr int kMaxSplineKnots = 500;

// Spline types (the entry's degree field for kind 4).
enum SplineType : int {
    kSplineCubic = 0,       // y(x), points sorted by x, natural ends
    kSplineParametric = 1,  // open x(t), y(t), natural ends
    kSplineClosed = 2,      // closed x(t), y(t), periodic ends
};

// The spline curve of an entry at a paint. Nothing is computed unless
// recomputePending or resultValid is set; both are cleared, and resultValid
// set again on success. The valid points (x[i], y[i]) are mapped into the
// spaces of `xAxis` and `yAxis` (log10 for logarithmic, 1/v for reciprocal
// axes; points outside a space are left out) and become the knots, 3 … 500
// of them (else "Data Point Error (Spline 補間)"). A failure shows
// "%sのSpline補間に失敗しました(%d)" with the spline type. Returns the curve block
// (P abscissae, then P ordinates, both in the axes' spaces; ordinates without
// a value MISSING_VALUE; P corrected and stored), owned by the caller, or nothing.
std::optional<std::vector<double>> ComputeSplineCurve(DataEntry& entry, std::span<const double> x,
                                                      std::span<const double> y, const Axis& xAxis,
                                                      const Axis& yAxis, int splineType,
                                                      Services& services);

}  // namespace vexo
