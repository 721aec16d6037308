// The analysis side of rendering a graph body: the curves of derived entries
// (least-squares fits, splines, external analyses) computed for the renderer.
#pragma once

#include <optional>
#include <vector>

#include "render/curve_provider.h"

namespace vexo {

// The curve block of an entry of a fitted or splined kind: kinds 2, 16, 32 and
// 64 by FitLinearModel, 128 by FitGeneralFunction (curves in data values), 4 by
// ComputeSplineCurve on the entry's axes (X or U, Y or R; the curve in their
// spaces). Nothing for the other kinds or when the computation fails.
std::optional<std::vector<double>> ComputeFittedCurve(Graph& graph, int entryIndex,
                                                      std::vector<double>& x,
                                                      std::vector<double>& y, Services& services);

// Computes the curve of a fitted or splined entry as the body renderer asks
// for it: kinds 2, 4, 16, 32, 64 and 128 by ComputeFittedCurve, 256 and 512 by
// the extension library (ComputeExternalCurves: for 256 its curves from the
// sum down to the first peak, for 512 the fit alone). The other kinds give
// no curve. Holds no state.
class AnalysisCurveProvider : public CurveProvider {
  public:
    std::vector<CurveBlock> ComputeCurves(Graph& graph, int entryIndex, std::vector<double>& x,
                                          std::vector<double>& y, Services& services) override;
};

}  // namespace vexo
