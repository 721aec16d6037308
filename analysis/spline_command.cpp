// The spline interpolation command.
#include "analysis/spline_command.h"

#include "analysis/curve_range_dialog.h"
#include "analysis/entry_choice.h"
#include "data/data_points.h"
#include "expr/expression.h"

namespace vexo {

// Turns chosen entries of a graph into splines by setting their fields; no curve is computed here.
// Each selected entry gets default range values unless it is a spline already, then goes through
// the range dialog, and on OK is marked with recomputePending, which ComputeSplineCurve looks for.
// The spline type travels in the degree field.
void SplineInterpolation(Graph& graph, Services& services, int splineType,
                         const AnalysisCommandHooks& hooks) {
    EntryChoice choice;
    choice.title = "スプライン補間するファイルの選択";
    choice.kindMask = 0x3F7;
    EntrySelection selection{};
    if (ChooseDataEntries(graph, services, choice, selection) <= 0) return;
    for (int i = 0; i < graph.entryCount() && i < kMaxEntries; ++i) {
        if (!selection[static_cast<std::size_t>(i)]) continue;
        DataEntry& entry = graph.entry(i);
        if (entry.kind != Kind::Spline) {
            SetUserConstants(graph.constants);
            DataExtent extent = GetDataExtent(services, graph, i);
            entry.curveFrom = extent.xMin;
            entry.curveTo = extent.xMax;
            entry.curvePoints = 101;
            entry.spacing = graph.axes[kAxisX].scaleType;
        }
        if (RunCurveRangeDialog(services, entry, true) != DialogEnding::Ok) continue;
        // An empty or reversed range becomes one unit long: 5 to 5 and 5 to 2 both end up as 5 to
        // 6.
        if (entry.curveFrom >= entry.curveTo) entry.curveTo = entry.curveFrom + 1;
        if (entry.curvePoints < 3) entry.curvePoints = 3;
        // The kind changes only after OK, so an entry whose dialog was cancelled keeps its former
        // analysis kind.
        entry.kind = Kind::Spline;
        entry.recomputePending = 1;
        entry.degree = static_cast<std::int16_t>(splineType);
    }
    if (hooks.repaint) hooks.repaint(graph);
    graph.unchanged = 0;
    if (hooks.markModified) hooks.markModified(graph);
}

}  // namespace vexo
