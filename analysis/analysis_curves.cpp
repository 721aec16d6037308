// The curve provider of the analyses.
#include "analysis/analysis_curves.h"

#include "analysis/external_analysis.h"
#include "analysis/general_fit.h"
#include "analysis/linear_fit.h"
#include "analysis/spline_curve.h"

namespace vexo {

std::vector<CurveBlock> AnalysisCurveProvider::ComputeCurves(Graph& graph, int entryIndex,
                                                             std::vector<double>& x,
                                                             std::vector<double>& y,
                                                             Services& services) {
    DataEntry& entry = graph.entry(entryIndex);
    std::optional<std::vector<double>> curve;
    switch (entry.kind) {
        case Kind::Polynomial:
        case Kind::Exponential:
        case Kind::Logarithmic:
        case Kind::Power:
            curve = FitLinearModel(entry, x, y, services);
            break;
        case Kind::General:
            curve = FitGeneralFunction(graph, entryIndex, x, y, services);
            break;
        case Kind::Spline: {
            const Axis& xAxis = graph.axes[entry.xOnU ? kAxisU : kAxisX];
            const Axis& yAxis = graph.axes[entry.yOnR ? kAxisR : kAxisY];
            curve = ComputeSplineCurve(entry, x, y, xAxis, yAxis, entry.degree, services);
            break;
        }
        case Kind::ExternalDrawn:
        case Kind::ExternalHidden:
            return ComputeExternalCurves(services, entry, x, y);
        default:
            break;
    }
    std::vector<CurveBlock> curves;
    if (curve) curves.push_back(std::move(*curve));
    return curves;
}

}  // namespace vexo
