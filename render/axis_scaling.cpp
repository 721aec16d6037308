// Axis correction, range rounding and the data-to-page mapping; the parts that
// read data files (scaling to the data, finding a point) are in axis_autoscale.cpp.
#include "render/axis_scaling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "gra/pictor.h"

namespace vexo {

namespace {

constexpr double kPageLimit = 1e9;

bool IsLogarithmic(int type) {
    return type == 1 || type == 3;
}

// 10^e for an integral e, exact where the power is (|e| ≤ 22).
double PowerOfTen(double e) {
    return std::pow(10.0, e);
}

void ReplaceNonFinite(Axis& axis) {
    if (!std::isfinite(axis.from)) axis.from = 0;
    if (!std::isfinite(axis.to)) axis.to = axis.from + 1;
    if (!std::isfinite(axis.increment)) axis.increment = 0;
}

// A range whose span overflows (±1.7e308 typed as from and to) would give an
// infinite step and put every value on one edge: both ends are held within
// ±1e300, whose span stays finite, in their order.
void KeepSpanFinite(Axis& axis) {
    constexpr double kLimit = 1e300;
    if (std::isfinite(axis.to - axis.from)) return;
    axis.from = std::clamp(axis.from, -kLimit, kLimit);
    axis.to = std::clamp(axis.to, -kLimit, kLimit);
}

// Linear in their own space: types 0 and 2.
void NormalizeLinear(Axis& axis) {
    double range = std::fabs(axis.to - axis.from);
    if (range < 1e-100) {
        axis.to = axis.from + 1;
        range = std::fabs(axis.to - axis.from);
    }
    if (axis.increment <= 1e-100) axis.increment = range;
    if (axis.division <= 0) axis.division = 1;
    if (axis.autoStep) axis.division = 2;
    double e = std::floor(std::log10(range));
    double h = PowerOfTen(e);
    if (!axis.autoStep && axis.increment * 20 >= h) return;
    double d = range / h;
    double factor = 2;
    if (d <= 1.1) {
        factor = 0.2;
    } else if (d < 2) {
        factor = 0.5;
        axis.division = 5;
    } else if (d <= 6) {
        factor = 1;
    }
    axis.increment = factor * h;
}

// Types 1 and 3: the increment is a step code 1, 2, 3, 4, 5 or 10.
void NormalizeLogarithmic(Axis& axis) {
    double& inc = axis.increment;
    inc = inc >= 10 ? 10 : inc >= 5 ? 5 : inc >= 4 ? 4 : inc >= 3 ? 3 : inc >= 2 ? 2 : 1;
    if (axis.division != 10 && axis.division != 1) axis.division = 10;
    if (axis.to <= 1e-100) axis.to = 1;
    if (axis.from <= 1e-100) axis.from = 1;
    double ratio = axis.to / axis.from;
    if (ratio >= 0.99 && ratio <= 1.01) axis.to = axis.from * 10;
    if (axis.autoStep) {
        axis.division = 10;
        if (std::log10(axis.to / axis.from) > 3) {
            inc = 10;
            axis.division = 1;
        } else {
            inc = 5;
        }
    }
}

// Type 4: the increment is the decade of the larger magnitude.
void NormalizeReciprocal(Axis& axis) {
    if (axis.increment <= 1e-100 || axis.autoStep) {
        double p = std::max(std::fabs(axis.from), std::fabs(axis.to));
        axis.increment = p > 1e-100 ? PowerOfTen(std::floor(std::log10(p))) : 1e-100;
    }
    if (axis.division <= 0) axis.division = 1;
    if (axis.autoStep) axis.division = 1;
}

// The exponent and mantissa of two significant digits: e = trunc(log10 |v|) − 1
// (− 2 below 1), M = |v| / 10^e, so that 10 ≤ M < 100.
void SplitTwoDigits(double v, double& e, double& mantissa) {
    double l = std::log10(std::fabs(v));
    e = std::trunc(l) - (l >= 0 ? 1 : 2);
    // Multiplying by an exact 10^−e keeps 0.5 at 50 rather than 50.000000001.
    mantissa = e < 0 ? std::fabs(v) * PowerOfTen(-e) : std::fabs(v) / PowerOfTen(e);
}

// 10^e · digits, dividing by an exact 10^−e where e is negative.
double ScaleDigits(double digits, double e) {
    return e < 0 ? digits / PowerOfTen(-e) : digits * PowerOfTen(e);
}

double RoundLowDown(double l) {
    if (std::fabs(l) < 1e-300) return 0;
    double e = 0;
    double m = 0;
    SplitTwoDigits(l, e, m);
    return l > 0 ? ScaleDigits(std::trunc(m), e) : ScaleDigits(std::floor(-m), e);
}

double RoundHighUp(double h) {
    if (std::fabs(h) < 1e-300) return 0;
    double e = 0;
    double m = 0;
    SplitTwoDigits(h, e, m);
    return h > 0 ? ScaleDigits(std::ceil(m), e) : -ScaleDigits(std::trunc(m), e);
}

double ReciprocalOrLarge(double v) {
    return std::fabs(v) < 1e-100 ? 10000 : 1 / v;
}

}  // namespace

SpanMapping MapSpan(double from, double to, int start, int end) {
    SpanMapping m;
    double span = to - from;
    if (span == 0 || !std::isfinite(span)) {
        m.offset = start + 0.5;
        return m;
    }
    m.scale = (end - start) / span;
    m.offset = (from * end - to * start) / (from - to) + 0.5;
    if (!std::isfinite(m.scale) || !std::isfinite(m.offset)) m = {0, start + 0.5};
    return m;
}

FrameBox GetFrameBox(const Graph& graph) {
    std::int64_t m = graph.magnification;
    FrameBox box;
    box.x1 = graph.frameLeft;
    box.y1 = graph.frameTop;
    box.x2 = static_cast<int>(graph.frameLeft + graph.frameWidth * m / 100);
    box.y2 = static_cast<int>(graph.frameTop + graph.frameHeight * m / 100);
    return box;
}

int TruncatePage(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -kPageLimit, kPageLimit));
}

int MagnifyLength(int length, int magnification) {
    return static_cast<int>(std::int64_t{length} * magnification / 100);
}

int MagnifyWidth(std::int16_t width, int magnification) {
    std::int64_t w = std::int64_t{static_cast<std::uint16_t>(width)} * magnification / 100;
    return static_cast<int>(std::max<std::int64_t>(w, 0));
}

int MagnificationDivisor(int magnification) {
    return magnification == 0 ? 1 : magnification;
}

double ToAxisSpace(double value, int scaleType) {
    switch (scaleType) {
        case 1:
        case 3:
            return value > 1e-300 ? std::log10(value) : MISSING_VALUE;
        case 2:
        case 4:
            return std::fabs(value) > 1e-100 ? 1 / value : MISSING_VALUE;
        default:
            return value;
    }
}

void AxisSpaceRange(const Axis& axis, double& from, double& to) {
    from = axis.from;
    to = axis.to;
    if (IsLogarithmic(axis.scaleType)) {
        from = std::log10(from);
        to = std::log10(to);
    } else if (axis.scaleType == 4) {
        from = 1 / from;
        to = 1 / to;
    }
}

AxisTransform GetAxisTransform(const Graph& graph, int xAxis, int yAxis) {
    AxisTransform t;
    t.frame = GetFrameBox(graph);
    double fx = 0, tx = 0, fy = 0, ty = 0;
    AxisSpaceRange(graph.axes[static_cast<std::size_t>(xAxis)], fx, tx);
    AxisSpaceRange(graph.axes[static_cast<std::size_t>(yAxis)], fy, ty);
    SpanMapping mx = MapSpan(fx, tx, t.frame.x1, t.frame.x2);
    SpanMapping my = MapSpan(fy, ty, t.frame.y2, t.frame.y1);
    t.sx = mx.scale;
    t.ox = mx.offset;
    t.sy = my.scale;
    t.oy = my.offset;
    return t;
}

namespace {

// One page coordinate back to the axis space; the from value when the axis
// maps everything onto one edge.
double PageToAxisSpace(double page, double scale, double offset, double from) {
    return scale == 0 ? from : (page - offset) / scale;
}

double FromAxisSpace(double u, int scaleType) {
    if (IsLogarithmic(scaleType)) return std::pow(10.0, u);
    if (scaleType == 4) return std::fabs(u) <= 1e-100 ? 1e100 : 1 / u;
    return u;
}

}  // namespace

DataValuePair PageToData(const Graph& graph, int pageX, int pageY, int xAxis, int yAxis) {
    AxisTransform t = GetAxisTransform(graph, xAxis, yAxis);
    const Axis& ax = graph.axes[static_cast<std::size_t>(xAxis)];
    const Axis& ay = graph.axes[static_cast<std::size_t>(yAxis)];
    double fx = 0, tx = 0, fy = 0, ty = 0;
    AxisSpaceRange(ax, fx, tx);
    AxisSpaceRange(ay, fy, ty);
    double u = PageToAxisSpace(pageX, t.sx, t.ox, fx);
    double w = PageToAxisSpace(pageY, t.sy, t.oy, fy);
    return {FromAxisSpace(u, ax.scaleType), FromAxisSpace(w, ay.scaleType)};
}

void NormalizeAxis(Axis& axis) {
    axis.rangeStart = std::min<std::int16_t>(axis.rangeStart, 10000);
    axis.rangeEnd = std::max<std::int16_t>(axis.rangeEnd, 0);
    if (axis.rangeStart > axis.rangeEnd) std::swap(axis.rangeStart, axis.rangeEnd);
    if (axis.labelInterval <= 0) axis.labelInterval = 1;
    // Settings from files may hold types no dialog offers, or NaN and infinite
    // values that no rule below could correct; they become linear, 0 and from + 1.
    if (axis.scaleType < 0 || axis.scaleType > 4) axis.scaleType = 0;
    ReplaceNonFinite(axis);
    KeepSpanFinite(axis);
    if (axis.scaleType == 4 && axis.from * axis.to <= 0) axis.scaleType = 0;
    switch (axis.scaleType) {
        case 1:
        case 3:
            NormalizeLogarithmic(axis);
            break;
        case 4:
            NormalizeReciprocal(axis);
            break;
        default:
            NormalizeLinear(axis);
            break;
    }
}

AxisRange RoundAxisRange(double low, double high, int scaleType) {
    double l = RoundLowDown(low);
    double h = RoundHighUp(high);
    if (IsLogarithmic(scaleType)) {
        if (h <= 1e-100) h = 1e-100;
        if (l < h * 0.001) l = h * 0.001;
        return {l, h};
    }
    if (scaleType == 4) {
        if (l * h <= 0) {
            if (h > 0) {
                l = h / 100;
            } else if (l > 0) {
                h = l * 100;
            } else {
                l = 0.1;
                h = 1;
            }
        }
        return {l, h};
    }
    if (scaleType == 2) {
        l = ReciprocalOrLarge(l);
        h = ReciprocalOrLarge(h);
        if (h < l) std::swap(l, h);
    }
    if (l == h) return {l, l + 1};
    // An entirely positive range that spans more than a decade starts at zero;
    // an entirely negative one is treated alike and ends at zero, so that the
    // two signs of the same data get mirrored axes.
    if (l > 0 && h > 0 && h > 10 * l) l = 0;
    if (l < 0 && h < 0 && l < 10 * h) h = 0;
    return {l, h};
}

void ExtendDrawnExtent(Graph& graph, int x, int y) {
    auto clamp16 = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
    Box& e = graph.drawnExtent;
    e.x1 = std::min(e.x1, clamp16(x));
    e.y1 = std::min(e.y1, clamp16(y));
    e.x2 = std::max(e.x2, clamp16(x));
    e.y2 = std::max(e.y2, clamp16(y));
}

Box GetGraphExtent(Graph& graph) {
    auto addBox = [&graph](const Box& b) {
        ExtendDrawnExtent(graph, b.x1, b.y1);
        ExtendDrawnExtent(graph, b.x2, b.y2);
    };
    // A figure that drew nothing records the player's inverted "empty" rectangle;
    // taken as two points it would widen the extent over the whole page.
    const Box nothingCovered{PICTOR_EMPTY_LOW, PICTOR_EMPTY_LOW, PICTOR_EMPTY_HIGH,
                             PICTOR_EMPTY_HIGH};
    for (const Arrow& arrow : graph.arrows)
        if (arrow.inUse && !(arrow.shape == kShapeGra && arrow.box == nothingCovered))
            addBox(arrow.box);
    for (const Dot& dot : graph.dots)
        if (dot.inUse) addBox(dot.box);
    for (const Title& title : graph.titles)
        if (title.inUse && !title.text.empty()) addBox(title.box);
    return graph.drawnExtent;
}

}  // namespace vexo
