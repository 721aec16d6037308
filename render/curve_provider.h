// The analysis side of rendering a body: the one call that computes the curves
// of a derived data entry (fits, splines, external analyses), implemented by
// the analysis subsystem and handed to RenderGraphBody.
#pragma once

#include <vector>

#include "document/graph_model.h"

namespace vexo {

class Services;

// One curve: P abscissae, then P ordinates (2·P doubles), owned by the caller.
// Invalid values (at or below −1e300) break the drawn line.
using CurveBlock = std::vector<double>;

class CurveProvider {
  public:
    virtual ~CurveProvider() = default;

    // Computes every curve of entry `entryIndex` of `graph`, whose kind is one
    // of 2, 4, 16, 32, 64, 128 (one curve), 256 or 512 (as many curves as the
    // external analysis makes). `x` and `y` are the entry's points as loaded
    // for drawing (transformed and masked); unless the entry's outsideRange
    // flag is set, the points outside its axes' ranges are already invalid so
    // that only those inside are used. The arrays may be changed.
    // Returns the blocks in drawing order (the renderer draws them first to
    // last with the entry's curveLine and curveLineType). A computation that
    // fails returns none (its messages go through `services`); kind 512 runs
    // its analysis and returns none. The curves of kinds 2, 16, 32, 64, 128
    // and 256 are in data values; those of kind 4 already in axis space.
    // The renderer clears the entry's recomputePending flag afterwards.
    virtual std::vector<CurveBlock> ComputeCurves(Graph& graph, int entryIndex,
                                                  std::vector<double>& x, std::vector<double>& y,
                                                  Services& services) = 0;
};

// Whether entries of `kind` carry curves computed by a CurveProvider.
constexpr bool HasComputedCurves(Kind kind) {
    switch (kind) {
        case Kind::Polynomial:
        case Kind::Spline:
        case Kind::Exponential:
        case Kind::Logarithmic:
        case Kind::Power:
        case Kind::General:
        case Kind::ExternalDrawn:
        case Kind::ExternalHidden:
            return true;
        default:
            return false;
    }
}

}  // namespace vexo
