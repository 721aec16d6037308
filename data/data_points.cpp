// Loading an entry's points: the raw columns, the value transformations through
// the installed evaluator, the graph's masks; the extent and the axis limits.
#include "data/data_points.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/column_reader.h"
#include "data/data_hooks.h"
#include "platform/services.h"

namespace vexo {

namespace {

// Turns an entry's raw columns into points: they are read, replaced by evaluated expressions where
// a transformation is on, and then masked. The extent takes the same path without the masks, while
// the axis limiting works on arrays the caller already holds. Points that drop out are overwritten
// with sentinels and not erased, so an index keeps meaning the same point in both arrays. A bad
// entry index gives nullopt, the default extent or 0.
bool ValidIndex(const Graph& graph, int entryIndex) {
    return entryIndex >= 0 && entryIndex < graph.entryCount();
}

// Replaces the raw values by their transformations, each evaluated from the
// raw X and Y. False when the evaluator fails or none is installed.
bool ApplyTransformations(Services& services, Graph& graph, int entryIndex, DataPoints& points,
                          bool report) {
    DataEntry& entry = graph.entry(entryIndex);
    const ValueTransformer& transformer = InstalledValueTransformer();
    if (!transformer.evaluate) {
        if (report) ShowError(services, "エラー", "値変換の評価器が組み込まれていません");
        return false;
    }
    // The constants are handed over before the first evaluation, so both expressions can use them.
    if (transformer.setUserConstants) transformer.setUserConstants(graph.constants);
    const int count = static_cast<int>(std::min(points.x.size(), points.y.size()));
    if (count == 0) return true;  // nothing to transform
    // Results go into separate arrays: the Y expression still sees the raw X after X has been
    // evaluated, and a failure in either one leaves the points as they were read.
    std::vector<double> x, y;
    auto evaluate = [&](const ExpressionText& expression, std::vector<double>& result) {
        result.resize(static_cast<std::size_t>(count));
        return transformer.evaluate(services, graph, entryIndex, expression.view(), report, count,
                                    points.x.data(), points.y.data(), result.data());
    };
    if (entry.xTransformOn && !evaluate(entry.xTransform, x)) return false;
    if (entry.yTransformOn && !evaluate(entry.yTransform, y)) return false;
    if (entry.xTransformOn) points.x = std::move(x);
    if (entry.yTransformOn) points.y = std::move(y);
    return true;
}

// A point on the edge stays: with xMin 1 and xMax 3, x = 2.9 can be masked but x = 3 cannot. A
// mask whose minimum is not below its maximum therefore hides nothing.
bool StrictlyInside(const Mask& mask, double x, double y) {
    return mask.xMin < x && x < mask.xMax && mask.yMin < y && y < mask.yMax;
}

void ApplyMasks(const Graph& graph, int entryIndex, DataPoints& points) {
    const std::size_t count = std::min(points.x.size(), points.y.size());
    for (const Mask& mask : graph.masks) {
        // Target 0 addresses every entry; other targets count from 1, so target 3 means entryIndex
        // 2.
        if (mask.target != 0 && mask.target != entryIndex + 1) continue;
        for (std::size_t i = 0; i < count; ++i) {
            double x = points.x[i];
            double y = points.y[i];
            // The validity test comes first because a sentinel is an ordinary double: a mask with
            // a low enough xMin would otherwise turn a missing point into a masked one.
            if (IsValidValue(x) && IsValidValue(y) && StrictlyInside(mask, x, y)) {
                points.x[i] = MASKED_VALUE;
                points.y[i] = MASKED_VALUE;
            }
        }
    }
}

// The read returns its first column and leaves the second in entry.values, which is moved out
// here, so the entry holds no values afterwards.
std::optional<DataPoints> ReadPoints(DataEntry& entry, ReadMode mode) {
    std::optional<std::vector<double>> first = ReadDataColumns(entry, mode);
    if (!first) return std::nullopt;
    DataPoints points{std::move(*first), std::move(entry.values)};
    // A moved-from vector has unspecified contents; clearing it makes it reliably empty.
    entry.values.clear();
    return points;
}

// The first valid value replaces both bounds, so the start range 0 to 1 does not leak in: 5 and 7
// give 5 to 7, not 0 to 7. NaN fails the validity test and is skipped as well.
void Widen(double value, bool& seen, double& low, double& high) {
    if (!IsValidValue(value)) return;
    if (!seen) {
        low = high = value;
        seen = true;
    } else {
        low = std::min(low, value);
        high = std::max(high, value);
    }
}

// Whether `value` lies in the axis's stored range, bounds included.
bool InAxisRange(const Axis& axis, double value) {
    if (!IsValidValue(value)) return false;
    if (axis.scaleType == 2) {
        // Rejected before the division, which would give infinity for 0. Otherwise 4 is compared
        // as 0.25, which lies inside a stored range of 0.1 to 0.5.
        if (std::fabs(value) < 1e-100) return false;
        value = 1 / value;
    }
    // An axis may run backwards, for example from 10 to 0, so the bounds are ordered first.
    return std::min(axis.from, axis.to) <= value && value <= std::max(axis.from, axis.to);
}

}  // namespace

std::optional<DataPoints> LoadDataPoints(Graph& graph, int entryIndex, ReadMode mode,
                                         Services& services) {
    if (!ValidIndex(graph, entryIndex) || mode == READ_COLUMN) return std::nullopt;
    DataEntry& entry = graph.entry(entryIndex);
    std::optional<DataPoints> points = ReadPoints(entry, mode);
    if (!points) return std::nullopt;
    if (entry.xTransformOn || entry.yTransformOn) {
        if (!ApplyTransformations(services, graph, entryIndex, *points,
                                  entry.recomputePending != 0)) {
            // Cleared only on failure, so the next load that fails in the same way stays silent.
            entry.recomputePending = 0;
            return std::nullopt;
        }
    }
    // Masks come after the transformations, so their rectangles are compared with transformed
    // coordinates.
    ApplyMasks(graph, entryIndex, *points);
    return points;
}

DataExtent GetDataExtent(Services& services, Graph& graph, int entryIndex) {
    DataExtent extent;
    if (!ValidIndex(graph, entryIndex)) return extent;
    DataEntry& entry = graph.entry(entryIndex);
    std::optional<DataPoints> points = ReadPoints(entry, READ_XY);
    if (!points) return extent;
    if (entry.xTransformOn || entry.yTransformOn) {
        // Reporting is off and recomputePending stays untouched, so a later LoadDataPoints can
        // still show the error.
        if (!ApplyTransformations(services, graph, entryIndex, *points, false)) return extent;
    }
    bool xSeen = false;
    bool ySeen = false;
    // X and Y are widened independently: a point with a valid X and a missing Y still counts for
    // the X range.
    for (double x : points->x) Widen(x, xSeen, extent.xMin, extent.xMax);
    for (double y : points->y) Widen(y, ySeen, extent.yMin, extent.yMax);
    return extent;
}

int LimitToAxisRanges(const Graph& graph, int entryIndex, std::vector<double>& x,
                      std::vector<double>& y) {
    if (!ValidIndex(graph, entryIndex)) return 0;
    const DataEntry& entry = graph.entry(entryIndex);
    const Axis& xAxis = graph.axes[entry.xOnU ? kAxisU : kAxisX];
    const Axis& yAxis = graph.axes[entry.yOnR ? kAxisR : kAxisY];
    // A negative pointCount is raised to 0 before the cast, since -1 would become a huge unsigned
    // number. Elements past the count are left unchanged.
    const std::size_t count = std::min(
        {static_cast<std::size_t>(std::max<int>(entry.pointCount, 0)), x.size(), y.size()});
    int kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (InAxisRange(xAxis, x[i]) && InAxisRange(yAxis, y[i])) {
            ++kept;
        } else {
            x[i] = MISSING_VALUE;
            y[i] = MISSING_VALUE;
        }
    }
    return kept;
}

}  // namespace vexo
