// The curve provider of the analyses.
#include "analysis/analysis_curves.h"

#include "analysis/external_analysis.h"
#include "analysis/general_fit.h"
#include "analysis/linear_fit.h"
#include "analysis/spline_curve.h"

namespace vexo {

// Turns an entry's data into the curve blocks the renderer draws, by dispatching on the entry's
// kind. AnalysisCurveProvider sends the external kinds to the extension library and passes the
// others to ComputeFittedCurve, which picks the fit or spline routine; plain data and drawn
// functions fall to the default and give no curve. Of the three routines only the spline is handed
// axes, picked by the entry's U and R flags.
std::optional<std::vector<double>> ComputeFittedCurve(Graph& graph, int entryIndex,
                                                      std::vector<double>& x,
                                                      std::vector<double>& y, Services& services) {
    DataEntry& entry = graph.entry(entryIndex);
    switch (entry.kind) {
        case Kind::Polynomial:
        case Kind::Exponential:
        case Kind::Logarithmic:
        case Kind::Power:
            return FitLinearModel(entry, x, y, services);
        case Kind::General:
            return FitGeneralFunction(graph, entryIndex, x, y, services);
        case Kind::Spline: {
            const Axis& xAxis = graph.axes[entry.xOnU ? kAxisU : kAxisX];
            const Axis& yAxis = graph.axes[entry.yOnR ? kAxisR : kAxisY];
            return ComputeSplineCurve(entry, x, y, xAxis, yAxis, entry.degree, services);
        }
        default:
            return std::nullopt;
    }
}

std::vector<CurveBlock> AnalysisCurveProvider::ComputeCurves(Graph& graph, int entryIndex,
                                                             std::vector<double>& x,
                                                             std::vector<double>& y,
                                                             Services& services) {
    DataEntry& entry = graph.entry(entryIndex);
    if (entry.kind == Kind::ExternalDrawn || entry.kind == Kind::ExternalHidden)
        return ComputeExternalCurves(services, entry, x, y);
    std::vector<CurveBlock> curves;
    // A failed computation and a kind without a curve both arrive as nullopt and leave the list
    // empty, so the caller gets no block rather than an error.
    if (auto curve = ComputeFittedCurve(graph, entryIndex, x, y, services))
        curves.push_back(std::move(*curve));
    return curves;
}

}  // namespace vexo
