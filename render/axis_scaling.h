// Axis scaling and the data-to-page mapping: the per-render correction of the
// four axes, scaling them to the data, mapping values to page units (0.01 mm)
// and back, and the graph's drawn extent.
#pragma once

#include <cstdint>

#include "data/data_values.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// The frame as drawn on the page: x1 = left … x2 = left + width·m/100,
// y1 = top … y2 = top + height·m/100 (page units, m the magnification).
struct FrameBox {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const FrameBox&) const = default;
};

FrameBox GetFrameBox(const Graph& graph);

// The mapping of a pair of axes: a pair (u, w) of axis-space values lands on
// the page point (TruncatePage(u·sx + ox), TruncatePage(w·sy + oy)); ox and oy
// already hold the +0.5 of the rounding.
struct AxisTransform {
    FrameBox frame;
    double sx = 0;
    double ox = 0;
    double sy = 0;
    double oy = 0;
};

// Converts a page coordinate computed in doubles to an integer, dropping the
// fraction. Values beyond ±1e9 (and NaN, taken as 0) are clamped so that a
// far-off value never overflows.
int TruncatePage(double value);

// `length`·m/100 and, for pen widths (taken as unsigned 16-bit values), the
// same never below 0. 64-bit intermediates.
int MagnifyLength(int length, int magnification);
int MagnifyWidth(std::int16_t width, int magnification);

// The divisor for "·100/m": the magnification, or 1 when it is 0, so that a
// graph read with a zero magnification never divides by zero.
int MagnificationDivisor(int magnification);

// The axis-space value of a data value: v (type 0), log10 v (1, 3; valid when
// v > 1e-300), 1/v (2, 4; valid when |v| > 1e-100). Invalid values give
// MISSING_VALUE. Unknown types are taken as linear.
double ToAxisSpace(double value, int scaleType);

// The axis range in its space: from … to for types 0 and 2, their log10 for
// 1 and 3, their reciprocals for 4 (in that order, not sorted).
void AxisSpaceRange(const Axis& axis, double& from, double& to);

// The mapping of one axis along a page span: the axis-space value u lands on
// TruncatePage(u·scale + offset), `from` on `start` and `to` on `end`; offset
// holds the +0.5 of the rounding. An empty or non-finite range gives scale 0
// and every value on `start`.
struct SpanMapping {
    double scale = 0;
    double offset = 0;
};

SpanMapping MapSpan(double from, double to, int start, int end);

// The mapping of the axes `xAxis` (X 0 or U 2) and `yAxis` (Y 1 or R 3),
// 0 … 3: from lands on the left (bottom) frame edge and to on the right (top)
// one. An axis whose range is empty or not finite in its space maps every
// value onto its from edge.
AxisTransform GetAxisTransform(const Graph& graph, int xAxis, int yAxis);

struct DataValuePair {
    double x = 0;
    double y = 0;
};

// The inverse of GetAxisTransform for a page point, mapped back through each
// axis's scale type: logarithmic types give 10^u, type 4 gives 1/u (1e100 when
// |u| ≤ 1e-100), types 0 and 2 give u (reciprocal units for type 2).
DataValuePair PageToData(const Graph& graph, int pageX, int pageY, int xAxis, int yAxis);

// Corrects one axis in place before drawing: tick range, label interval, a
// reciprocal range across zero, an empty range, the step and division for
// each scale type (see axis_scaling.cpp).
void NormalizeAxis(Axis& axis);

// A rounded axis range: two significant digits, low rounded down and high up,
// with the corrections of the scale type.
struct AxisRange {
    double low = 0;
    double high = 0;
    bool operator==(const AxisRange&) const = default;
};

AxisRange RoundAxisRange(double low, double high, int scaleType);

// Scales all four axes to the data of the graph's entries when its scale-set
// flag is clear and it has entries, then sets the flag and marks every entry
// for recomputation. Reads every entry's data file (GetDataExtent: no message
// is shown); the graph's user constants are loaded into the installed
// evaluator first. `services` (not null) owns what the reader may show.
void AutoScaleGraph(Graph& graph, Services* services);

// The per-render preparation: same-as flags, copying the X (Y) scaling to U
// (R), AutoScaleGraph, then NormalizeAxis on all four axes. `services` as for
// AutoScaleGraph.
void PrepareAxes(Graph& graph, Services* services);

// The first data point, in entry order and then file order, strictly within
// 300 page units (3 mm) of the page point in both directions, which must lie in
// the frame box. Points are read with LoadDataPoints (READ_XY), which may show
// a transformation error through `services`. `entry` is −1 when there is none.
struct NearDataPoint {
    int entry = -1;
    double x = 0;
    double y = 0;
    int point = -1;
};

NearDataPoint FindDataPointNear(Graph& graph, Services& services, int pageX, int pageY);

// Widens the graph's drawn extent to include the page point (clamped to the
// 16-bit range of the record).
void ExtendDrawnExtent(Graph& graph, int x, int y);

// Widens the drawn extent by the recorded boxes of the in-use arrows (their two
// ends), dots (their box) and texts with a non-empty string (their box), and
// returns it.
Box GetGraphExtent(Graph& graph);

}  // namespace vexo
