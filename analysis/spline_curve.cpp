// Spline curves through the knots of an entry, by the spline library.
#include "analysis/spline_curve.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/axis_space.h"
#include "analysis/curve_sampler.h"
#include "analysis/fit_messages.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "spline/knot_spline.h"

namespace vexo {
namespace {

// Turns an entry's points into a sampled spline curve in the spaces of its axes.
// ComputeSplineCurve decides from the entry's flags whether to work and calls ComputeCurve, which
// collects the knots, checks their number and lets CubicCurve or ParametricCurve fill the block of
// P abscissae followed by P ordinates. The cubic form evaluates at the abscissae already in the
// block, while the parametric form overwrites them.
struct Knots {
    std::vector<double> x, y;
};

Knots CollectKnots(std::span<const double> x, std::span<const double> y, const Axis& xAxis,
                   const Axis& yAxis) {
    Knots knots;
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!IsValidValue(x[i]) || !IsValidValue(y[i])) continue;
        double u = ToAxisSpaceOf(x[i], xAxis.scaleType);
        double w = ToAxisSpaceOf(y[i], yAxis.scaleType);
        // The first test drops points invalid as data, this one those with no place on the axis,
        // such as a negative value on a logarithmic axis. x and y are dropped together, so the two
        // vectors stay parallel.
        if (!IsValidValue(u) || !IsValidValue(w)) continue;
        knots.x.push_back(u);
        knots.y.push_back(w);
    }
    return knots;
}

// Equal abscissae stay in; the spline library then refuses the zero interval.
void SortByX(Knots& knots) {
    // Sorting indices instead of values keeps each ordinate with its abscissa: x = 3, 1, 2 gives
    // the order 1, 2, 0, which is then applied to both vectors.
    std::vector<std::size_t> order(knots.x.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return knots.x[a] < knots.x[b]; });
    Knots sorted;
    for (std::size_t k : order) {
        sorted.x.push_back(knots.x[k]);
        sorted.y.push_back(knots.y[k]);
    }
    knots = std::move(sorted);
}

// y(x) through the sorted knots; ordinates only strictly between the end
// knots, and at an abscissa that is an end knot exactly.
bool CubicCurve(Knots knots, std::vector<double>& block) {
    SortByX(knots);
    // The end knots are copied now because the vectors are moved into Build below and can't be
    // relied on afterwards.
    const double firstX = knots.x.front(), firstY = knots.y.front();
    const double lastX = knots.x.back(), lastY = knots.y.back();
    KnotSpline spline;
    if (!spline.Build(std::move(knots.x), std::move(knots.y), KNOTWORK_END_SECOND_DERIVATIVE))
        return false;
    const std::size_t p = block.size() / 2;
    for (std::size_t i = 0; i < p; ++i) {
        const double a = block[i];
        // Nothing is extrapolated: with knots from 1 to 5, an abscissa of 0.5 gets MISSING_VALUE.
        // So does 5 itself, until the loop below gives it the knot's ordinate.
        block[p + i] = firstX < a && a < lastX ? spline.At(a) : MISSING_VALUE;
    }
    // The end abscissae fall on the end knots; on a reciprocal axis the
    // abscissae run the other way, so either end may meet either knot.
    for (std::size_t i : {std::size_t{0}, p - 1}) {
        if (block[i] == firstX) block[p + i] = firstY;
        if (block[i] == lastX) block[p + i] = lastY;
    }
    return true;
}

// x(t), y(t) over t = 0 … m−1; the sampled abscissae are replaced.
bool ParametricCurve(Knots knots, bool closed, std::vector<double>& block) {
    if (closed) {
        // Repeating the first knot gives the periodic spline equal values at both ends. It must
        // happen before m and the last knot are read: four points become m = 5 with t from 0 to 4.
        knots.x.push_back(knots.x.front());
        knots.y.push_back(knots.y.front());
    }
    const int m = static_cast<int>(knots.x.size());
    std::vector<double> t(static_cast<std::size_t>(m));
    // The parameter is the knot's index, so the intervals are all 1 and x may turn back or repeat
    // without producing a zero interval. The knots therefore stay in the entry's order, unsorted.
    std::iota(t.begin(), t.end(), 0.0);
    const int condition = closed ? KNOTWORK_END_PERIODIC : KNOTWORK_END_SECOND_DERIVATIVE;
    const double firstX = knots.x.front(), firstY = knots.y.front();
    const double lastX = knots.x.back(), lastY = knots.y.back();
    KnotSpline sx, sy;
    if (!sx.Build(t, std::move(knots.x), condition) || !sy.Build(t, std::move(knots.y), condition))
        return false;
    const std::size_t p = block.size() / 2;
    const int v = static_cast<int>(p) - 1;
    block[0] = firstX;
    block[p] = firstY;
    for (int i = 1; i < v; ++i) {
        // Maps sample i onto 0 … m−1: with m = 5 and P = 101, v is 100 and i = 50 gives t = 2,
        // exactly the third knot. The cast comes first so that the division is not an integer one.
        const double ti = static_cast<double>(i) * (m - 1) / v;
        block[static_cast<std::size_t>(i)] = sx.At(ti);
        block[p + static_cast<std::size_t>(i)] = sy.At(ti);
    }
    // Both ends are written from the knots, not evaluated, so the curve meets them without
    // rounding error.
    block[p - 1] = lastX;
    block[2 * p - 1] = lastY;
    return true;
}

bool ComputeCurve(DataEntry& entry, std::span<const double> x, std::span<const double> y,
                  const Axis& xAxis, const Axis& yAxis, int splineType, Services& services,
                  std::vector<double>& block) {
    Knots knots = CollectKnots(x, y, xAxis, yAxis);
    const int count = static_cast<int>(knots.x.size());
    if (count < kMinSplineKnots || count > kMaxSplineKnots) {
        // The caller adds its own message when this returns false, so a wrong number of knots is
        // reported twice, first with the cause and then with the entry's title.
        ShowError(services, "エラー", "Data Point Error (Spline 補間)");
        return false;
    }
    block = MakeCurveBlock(entry, xAxis.scaleType);
    switch (splineType) {
        case kSplineCubic:
            return CubicCurve(std::move(knots), block);
        case kSplineParametric:
        case kSplineClosed:
            return ParametricCurve(std::move(knots), splineType == kSplineClosed, block);
        default:
            return false;
    }
}

}  // namespace

std::optional<std::vector<double>> ComputeSplineCurve(DataEntry& entry, std::span<const double> x,
                                                      std::span<const double> y, const Axis& xAxis,
                                                      const Axis& yAxis, int splineType,
                                                      Services& services) {
    // No coefficients are kept for a spline, so resultValid alone also leads to a full
    // recomputation from the points.
    if (!entry.recomputePending && !entry.resultValid) return std::nullopt;
    // Both flags are cleared before the work, so after a failure the next call returns at the test
    // above and does not repeat the message until a flag is set again.
    entry.recomputePending = 0;
    entry.resultValid = 0;
    std::vector<double> block;
    if (!ComputeCurve(entry, x, y, xAxis, yAxis, splineType, services, block)) {
        ShowError(services, "エラー",
                  Arg(Tr("analysis", "%1のSpline補間に失敗しました(%2)"),
                      {EntryTitle(entry), std::to_string(splineType)}));
        return std::nullopt;
    }
    entry.resultValid = 1;
    return block;
}

}  // namespace vexo
