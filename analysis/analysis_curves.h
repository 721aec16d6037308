// The analysis side of rendering a graph body: the curves of derived entries
// (least-squares fits, splines, external analyses) computed for the renderer.
#pragma once

#include <vector>

#include "render/curve_provider.h"

namespace vexo {

// Computes the curve of a fitted or splined entry as the body renderer asks
// for it: kinds 2, 16, 32 and 64 by FitLinearModel, 128 by
// FitGeneralFunction (curves in data values), 4 by ComputeSplineCurve on the
// entry's axes (X or U, Y or R; the curve in their spaces), 256 and 512 by
// the extension library (ComputeExternalCurves: for 256 its curves from the
// sum down to the first peak, for 512 the fit alone). The other kinds give
// no curve. Holds no state.
class AnalysisCurveProvider : public CurveProvider {
  public:
    std::vector<CurveBlock> ComputeCurves(Graph& graph, int entryIndex, std::vector<double>& x,
                                          std::vector<double>& y, Services& services) override;
};

}  // namespace vexo
