// The axis operations that read the data files: the per-render preparation,
// scaling the axes to the data, and finding the data point near a page point.
#include <algorithm>
#include <array>
#include <cmath>

#include "data/data_hooks.h"
#include "data/data_points.h"
#include "render/axis_scaling.h"

namespace vexo {

namespace {

// The low and high values an axis received from the data, if any.
struct ReceivedRange {
    bool any = false;
    double low = 0;
    double high = 0;

    void Widen(double lo, double hi) {
        if (!any) {
            any = true;
            low = lo;
            high = hi;
            return;
        }
        low = std::min(low, lo);
        high = std::max(high, hi);
    }
};

// An axis and its partner (X and U, Y and R) share what only one of them received.
void ShareWithPartner(ReceivedRange& axis, ReceivedRange& partner) {
    if (axis.any && !partner.any) {
        partner = axis;
    } else if (!axis.any && partner.any) {
        axis = partner;
    } else if (!axis.any) {
        axis = {true, -1, 1};
        partner = axis;
    }
}

void CopyScaling(const Axis& source, Axis& target) {
    target.autoStep = source.autoStep;
    target.from = source.from;
    target.to = source.to;
    target.increment = source.increment;
    target.division = source.division;
    target.scaleType = source.scaleType;
    target.majorTicks = source.majorTicks;
    target.minorTicks = source.minorTicks;
}

// A page coordinate back to a data value for comparing with the file's values:
// as PageToData, but both reciprocal types give 1/u (±1e100 near zero).
double PageToValue(double page, double scale, double offset, double from, int scaleType) {
    double u = scale == 0 ? from : (page - offset) / scale;
    if (scaleType == 1 || scaleType == 3) return std::pow(10.0, u);
    if (scaleType == 2 || scaleType == 4) {
        if (std::fabs(u) <= 1e-100) return u < 0 ? -1e100 : 1e100;
        return 1 / u;
    }
    return u;
}

// The data values of page x − 300 … x + 300 along axis `xAxis` (and likewise
// for y), each pair in increasing order.
void SearchWindow(const Graph& graph, int xAxis, int yAxis, int pageX, int pageY,
                  std::array<double, 2>& xs, std::array<double, 2>& ys) {
    const AxisTransform t = GetAxisTransform(graph, xAxis, yAxis);
    const Axis& ax = graph.axes[static_cast<std::size_t>(xAxis)];
    const Axis& ay = graph.axes[static_cast<std::size_t>(yAxis)];
    double fx = 0, tx = 0, fy = 0, ty = 0;
    AxisSpaceRange(ax, fx, tx);
    AxisSpaceRange(ay, fy, ty);
    for (int i = 0; i < 2; ++i) {
        const int d = i == 0 ? -300 : 300;
        xs[static_cast<std::size_t>(i)] = PageToValue(pageX + d, t.sx, t.ox, fx, ax.scaleType);
        ys[static_cast<std::size_t>(i)] = PageToValue(pageY + d, t.sy, t.oy, fy, ay.scaleType);
    }
    if (xs[1] < xs[0]) std::swap(xs[0], xs[1]);
    if (ys[1] < ys[0]) std::swap(ys[0], ys[1]);
}

}  // namespace

void AutoScaleGraph(Graph& graph, Services* services) {
    if (graph.scaleSet || graph.entries.empty()) return;
    const ValueTransformer& evaluator = InstalledValueTransformer();
    if (evaluator.setUserConstants) evaluator.setUserConstants(graph.constants);
    std::array<ReceivedRange, 4> received;
    const bool xShared = graph.axes[kAxisX].sameAs != 0;
    const bool yShared = graph.axes[kAxisY].sameAs != 0;
    for (int i = 0; i < graph.entryCount(); ++i) {
        const DataExtent e = GetDataExtent(*services, graph, i);
        const DataEntry& entry = graph.entry(i);
        received[entry.xOnU && !xShared ? kAxisU : kAxisX].Widen(e.xMin, e.xMax);
        received[entry.yOnR && !yShared ? kAxisR : kAxisY].Widen(e.yMin, e.yMax);
    }
    graph.scaleSet = 1;
    ShareWithPartner(received[kAxisX], received[kAxisU]);
    ShareWithPartner(received[kAxisY], received[kAxisR]);
    for (std::size_t a = 0; a < graph.axes.size(); ++a) {
        Axis& axis = graph.axes[a];
        const AxisRange r = RoundAxisRange(received[a].low, received[a].high, axis.scaleType);
        axis.from = r.low;
        axis.to = r.high;
    }
    for (auto& entry : graph.entries) entry->recomputePending = 1;
}

void PrepareAxes(Graph& graph, Services* services) {
    Axis& x = graph.axes[kAxisX];
    Axis& y = graph.axes[kAxisY];
    if (graph.frameType != 1) {
        x.sameAs = 1;
        y.sameAs = 1;
    }
    graph.axes[kAxisU].sameAs = x.sameAs;
    graph.axes[kAxisR].sameAs = y.sameAs;
    if (x.sameAs) CopyScaling(x, graph.axes[kAxisU]);
    if (y.sameAs) CopyScaling(y, graph.axes[kAxisR]);
    AutoScaleGraph(graph, services);
    for (Axis& axis : graph.axes) NormalizeAxis(axis);
}

NearDataPoint FindDataPointNear(Graph& graph, Services& services, int pageX, int pageY) {
    const FrameBox f = GetFrameBox(graph);
    if (pageX < f.x1 || pageX > f.x2 || pageY < f.y1 || pageY > f.y2) return {};
    for (int i = 0; i < graph.entryCount(); ++i) {
        DataEntry& entry = graph.entry(i);
        // The search shows no message: the reader reports only while the
        // entry's recompute flag is set, so the flag is held clear meanwhile.
        const Flag pending = entry.recomputePending;
        entry.recomputePending = 0;
        std::optional<DataPoints> points = LoadDataPoints(graph, i, READ_XY, services);
        entry.recomputePending = pending;
        if (!points) continue;
        std::array<double, 2> xs{}, ys{};
        SearchWindow(graph, entry.xOnU ? kAxisU : kAxisX, entry.yOnR ? kAxisR : kAxisY, pageX,
                     pageY, xs, ys);
        const std::size_t count = std::min(points->x.size(), points->y.size());
        for (std::size_t p = 0; p < count; ++p) {
            const double vx = points->x[p];
            const double vy = points->y[p];
            if (!IsValidValue(vx) || !IsValidValue(vy)) continue;
            if (xs[0] < vx && vx < xs[1] && ys[0] < vy && vy < ys[1])
                return {i, vx, vy, static_cast<int>(p)};
        }
    }
    return {};
}

}  // namespace vexo
