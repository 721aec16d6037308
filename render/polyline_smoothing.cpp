// Smoothed polylines by the spline library.
#include "render/polyline_smoothing.h"

#include "spline/knot_spline.h"

namespace vexo {
namespace {

// Casting a double outside the range of int is undefined, so such values are pinned first. The
// negated test catches NaN as well, which becomes 0, and the rest truncate toward zero: -3.7 gives
// -3.
int TruncateToInt(double v) {
    if (!(v > -2147483648.0)) return v != v ? 0 : -2147483647 - 1;
    if (v >= 2147483647.0) return 2147483647;
    return static_cast<int>(v);
}

}  // namespace

// The points must not view out's own storage, because out is cleared and resized while they are
// still being read.
int SmoothPolyline(std::span<const PolylinePoint> points, bool closed,
                   std::vector<PolylinePoint>& out) {
    out.clear();
    const int m = static_cast<int>(points.size());
    std::vector<double> t(points.size()), xs(points.size()), ys(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        t[k] = static_cast<double>(k);
        xs[k] = points[k].x;
        ys[k] = points[k].y;
    }
    const int condition = closed ? KNOTWORK_END_PERIODIC : KNOTWORK_END_SECOND_DERIVATIVE;
    KnotSpline sx, sy;
    if (m < 2 || !sx.Build(t, std::move(xs), condition) || !sy.Build(t, std::move(ys), condition))
        return 0;
    const int total = 10 * m;
    out.resize(static_cast<std::size_t>(total));
    out.front() = points.front();
    for (int q = 1; q < total - 1; ++q) {
        // With m = 3, total is 30 and q = 1 gives t = 2/29. The ends, t = 0 and t = 2, are copied
        // rather than evaluated.
        const double tq = static_cast<double>(q) * (m - 1) / (total - 1);
        out[static_cast<std::size_t>(q)] = {TruncateToInt(sx.At(tq)), TruncateToInt(sy.At(tq))};
    }
    out.back() = closed ? points.front() : points.back();
    return total;
}

}  // namespace vexo
