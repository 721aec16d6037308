// The tick loops of one axis for the linear, logarithmic and reciprocal scale
// types, and the tick marks and grid lines they draw.
#include "render/axis_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "render/number_format.h"
#include "render/styled_lines.h"

namespace vexo {

namespace {

bool IsLogarithmic(int type) {
    return type == 1 || type == 3;
}

// The visible part along the axis: `from` … `to` of 10000 of the frame side.
int PartOf(int start, int end, int part) {
    // The product is formed in 64 bits, and an `end` below `start` simply counts backwards: 2000 …
    // 12000 with part 2500 gives 4500, and 12000 … 2000 gives 9500.
    return static_cast<int>(start + std::int64_t{end - start} * part / 10000);
}

// A tick loop index: integral, finite and small enough to step by one.
bool SteppableIndex(double k) {
    // The limit lies just under 2^53, beyond which adding 1 to a double can leave it unchanged and
    // the loop would stand still.
    return std::isfinite(k) && std::fabs(k) < 9e15;
}

SurfacePen TickPen(const TickStyle& style, int magnification) {
    return {PenStyle::Solid, MagnifyWidth(style.line.width, magnification), style.line.color};
}

// A tick of a pass, unless the labels are only being measured.
void Tick(AxisPainter& p, const TickStyle& style, int position) {
    if (!p.measuring) DrawTickMark(p, style, position);
}

// A label of a pass at `position` along the axis: measured, or drawn when its
// index is one of those kept.
void Label(AxisPainter& p, double index, int position, double value, int exponent, double step) {
    if (p.measuring) {
        p.measuring->push_back(MeasureTickLabel(p, index, position, value, exponent, step));
        return;
    }
    if (std::fmod(index, p.labelEvery) != 0) return;
    const int x = p.Vertical() ? p.position : position;
    const int y = p.Vertical() ? position : p.position;
    DrawTickLabel(p, x + p.axis.labelShiftX, y + p.axis.labelShiftY, value, exponent, step);
}

// One pass of a linear axis (types 0, 2) with the step d; the minor pass leaves
// out every division-th tick, where a major one is.
void DrawLinearPass(AxisPainter& p, const TickStyle& style, double d, bool minor) {
    if (!(d > 0) || !std::isfinite(d)) return;
    double k = std::trunc(p.lo / d - 3);
    if (!SteppableIndex(k)) return;
    const double division = p.axis.division;
    int n = -1;
    for (int step = 0; step < kMaxTickSteps && k * d < p.hi + p.tol; ++step, k += 1) {
        double t = k * d;
        int position = p.Position(t);
        if (t <= p.lo - p.tol || !p.Visible(position)) {
            n = -1;
            continue;
        }
        if (minor && std::fmod(k, division) == 0) continue;
        Tick(p, style, position);
        if (minor || !p.labels) continue;
        if (p.skipZero && k == 0) continue;
        ++n;
        if (!p.LabelShown(n)) continue;
        Label(p, k, position, t, 0, d);
    }
}

// The multipliers of one decade for a step code, 0-terminated.
std::array<int, 10> DecadeMultipliers(double code, bool minor) {
    // The code is matched by range, not equality: for major ticks 2 up to 3 gives 1, 2, 4, and 5
    // up to 10 gives 1, 5. The minor pass ignores it and takes all nine multipliers.
    if (minor || code < 2) return {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    if (code >= 10) return {1, 0};
    if (code >= 5) return {1, 5, 0};
    if (code >= 4) return {1, 2, 5, 0};
    if (code >= 3) return {1, 3, 0};
    return {1, 2, 4, 0};
}

// One pass of a logarithmic axis (types 1, 3): decades k, multipliers c.
void DrawLogarithmicPass(AxisPainter& p, const TickStyle& style, bool minor) {
    double k = std::trunc(p.lo - 3);
    if (!SteppableIndex(k)) return;
    const std::array<int, 10> multipliers = DecadeMultipliers(p.axis.increment, minor);
    int n = -1;
    int labelCount = 0;  // the labels' own count, for the kept ones of type 3
    int steps = 0;
    for (; k < p.hi + p.tol && steps < kMaxTickSteps; k += 1) {
        for (std::size_t i = 0; multipliers[i] != 0 && steps < kMaxTickSteps; ++i, ++steps) {
            int c = multipliers[i];
            double u = std::log10(c) + k;
            if (u > p.hi + p.tol) break;
            int position = p.Position(u);
            if (u <= p.lo - p.tol || !p.Visible(position)) {
                n = -1;
                continue;
            }
            Tick(p, style, position);
            if (minor || !p.labels || (p.axis.scaleType == 1 && c != 1)) continue;
            ++n;
            if (!p.LabelShown(n)) continue;
            const double index = p.axis.scaleType == 1 ? k : labelCount++;
            Label(p, index, position, c * std::pow(10.0, k), static_cast<int>(k), 0);
        }
    }
}

// The reciprocal axis with normal labels (type 4): decades of D from the
// increment downwards, multipliers 9 … 1, minor ticks between c·D and (c+1)·D.
void DrawReciprocalTicks(AxisPainter& p) {
    double low = std::fabs(p.axis.from);
    double high = std::fabs(p.axis.to);
    if (high < low) std::swap(low, high);
    const double sign = p.axis.to < 0 ? -1 : 1;
    const int division = p.axis.division;
    const SurfacePen minorPen = TickPen(p.axis.minorTicks, p.magnification);
    const SurfacePen majorPen = TickPen(p.axis.majorTicks, p.magnification);
    double d = std::fabs(p.axis.increment);
    int n = -1;
    int labelCount = 0;
    int steps = 0;
    while (d > 0 && std::isfinite(d) && steps < kMaxTickSteps) {
        for (int c = 9; c >= 1 && steps < kMaxTickSteps; --c, ++steps) {
            double value = c * d;
            if (value > high) continue;
            if (value < low) break;
            if (!p.measuring) p.surface.SelectPen(minorPen);
            for (int j = 1; j < division && steps < kMaxTickSteps && !p.measuring; ++j, ++steps) {
                double minorValue = value + j * d / division;
                int position = p.Position(sign / minorValue);
                if (p.Visible(position) && minorValue >= low && minorValue <= high)
                    DrawTickMark(p, p.axis.minorTicks, position);
            }
            if (!p.measuring) p.surface.SelectPen(majorPen);
            int position = p.Position(sign / value);
            if (!p.Visible(position)) {
                n = -1;
                continue;
            }
            Tick(p, p.axis.majorTicks, position);
            if (!p.labels || !p.LabelShown(++n)) continue;
            Label(p, labelCount++, position, sign * value, 0, d);
        }
        d *= 0.1;
        if (!(d >= low * 0.1)) break;
    }
}

}  // namespace

int DrawnFontHeight(int storedHeight, int magnification) {
    // The sign of the height is kept: −12 at magnification 100 gives −400.
    std::int64_t h = std::int64_t{storedHeight} * magnification / 3;
    return static_cast<int>(std::clamp<std::int64_t>(h, -kMaxDrawnFontHeight, kMaxDrawnFontHeight));
}

AxisPainter::AxisPainter(Graph& g, Surface& s, int axisIndex, std::optional<int> forcedPosition,
                         bool drawLabels, bool skipZeroLabel, const SubscriptSetting& sub)
    : graph(g),
      surface(s),
      index(axisIndex),
      axis(g.axes[static_cast<std::size_t>(axisIndex)]),
      frame(GetFrameBox(g)),
      magnification(g.magnification),
      labels(drawLabels && axis.drawLabels),
      skipZero(skipZeroLabel && (axisIndex == kAxisX || axisIndex == kAxisY)),
      labelScale(LabelScale(axis.increment, axis.intDigits, axis.decDigits)),
      subscript(sub) {
    // Indexed by axis: X lies on the bottom edge, Y on the left, U on the top and R on the right.
    const std::array<int, 4> edges = {frame.y2, frame.x1, frame.y1, frame.x2};
    position = forcedPosition.value_or(edges[static_cast<std::size_t>(index)]);
    labelEdge = position;
    double from = 0, to = 0;
    AxisSpaceRange(axis, from, to);
    // The tick loops need a sorted range, while MapSpan below must get from and to unsorted, or a
    // descending axis would be mirrored.
    lo = std::min(from, to);
    hi = std::max(from, to);
    tol = (hi - lo) * 1e-7;
    // Ticks follow the data mapping of GetAxisTransform (from at the left or
    // bottom edge), so that they agree with the data also where the range runs
    // downwards in its space, as every reciprocal axis with normal labels does.
    int start = Vertical() ? frame.y2 : frame.x1;
    int end = Vertical() ? frame.y1 : frame.x2;
    SpanMapping along = MapSpan(from, to, start, end);
    scale = along.scale;
    offset = along.offset;
    if (Vertical()) {
        // Page y grows downwards, so the end of the range gives the smaller coordinate. Visible
        // relies on visibleLow ≤ visibleHigh.
        visibleLow = PartOf(frame.y2, frame.y1, axis.rangeEnd);
        visibleHigh = PartOf(frame.y2, frame.y1, axis.rangeStart);
    } else {
        visibleLow = PartOf(frame.x1, frame.x2, axis.rangeStart);
        visibleHigh = PartOf(frame.x1, frame.x2, axis.rangeEnd);
    }
    labelFont = ToSurfaceFont(axis.labelFont);
    labelFont.lfHeight = DrawnFontHeight(axis.labelFont.lfHeight, magnification);
}

bool AxisPainter::LabelShown(int n) const {
    const int first = axis.firstLabel;
    if (n < first) return false;
    if (axis.labelCount != -1 && n >= first + axis.labelCount) return false;
    // The interval counts from label 0, not from the first label shown: first 1, count 4 and
    // interval 2 show labels 2 and 4. The max keeps a zero interval from dividing by zero.
    return n % std::max<int>(axis.labelInterval, 1) == 0;
}

void DrawTickMark(AxisPainter& p, const TickStyle& style, int t) {
    const FrameBox& f = p.frame;
    if (p.graph.frameType == 0) {
        // Grid lines cross the whole frame, so the `inside` flag alone switches them and `outside`
        // has no effect.
        if (!style.inside) return;
        int width = MagnifyWidth(style.line.width, p.magnification);
        int period = MagnifyLength(style.line.pitch, p.magnification);
        if (p.Vertical())
            DrawStyledLine(p.surface, f.x1, t, f.x2, t, width, period, style.lineType);
        else
            DrawStyledLine(p.surface, t, f.y1, t, f.y2, width, period, style.lineType);
        return;
    }
    // The sign that takes a tick inside the frame, across the axis.
    static constexpr std::array<int, 4> kInward = {-1, +1, +1, -1};
    const int length = MagnifyLength(style.length, p.magnification);
    const int inward = kInward[static_cast<std::size_t>(p.index)] * length;
    auto tick = [&p, t](int across) {
        if (p.Vertical()) {
            p.surface.MoveTo(p.position, t);
            p.surface.LineTo(p.position + across, t);
        } else {
            p.surface.MoveTo(t, p.position);
            p.surface.LineTo(t, p.position + across);
        }
    };
    // With both flags set, two strokes leave the axis line in opposite directions and form one
    // crossing tick.
    if (style.inside) tick(inward);
    if (style.outside) tick(-inward);
}

namespace {

// Neighbouring labels keep half the label height (about one digit) apart,
// so that they never read as one number.
int LabelGap(const AxisPainter& p) {
    return static_cast<int>(std::abs(std::int64_t{p.labelFont.lfHeight}) / 2);
}

// The labels of the major ticks, measured: the pass run once without drawing.
std::vector<LabelSpan> MeasureLabels(AxisPainter& p) {
    std::vector<LabelSpan> spans;
    p.measuring = &spans;
    if (p.axis.scaleType == 4)
        DrawReciprocalTicks(p);
    else if (IsLogarithmic(p.axis.scaleType))
        DrawLogarithmicPass(p, p.axis.majorTicks, false);
    else
        DrawLinearPass(p, p.axis.majorTicks, p.axis.increment, false);
    p.measuring = nullptr;
    return spans;
}

}  // namespace

void DrawAxisTicks(AxisPainter& p) {
    Surface& s = p.surface;
    s.SetBackgroundMode(BackgroundMode::Transparent);
    s.SetTextColour(p.axis.labelColor);
    // Labels that the stored step would put on top of each other (a range
    // grown under live data, a step kept from a smaller range) are left out:
    // every k-th one is drawn, the ticks all stay and the step is not changed.
    if (p.labels) p.labelEvery = LabelThinning(MeasureLabels(p), LabelGap(p));
    const int type = p.axis.scaleType;
    if (type == 4) {
        DrawReciprocalTicks(p);
    } else {
        const bool logarithmic = IsLogarithmic(type);
        if (p.axis.division > 1 || (logarithmic && p.axis.division != 1)) {
            s.SelectPen(TickPen(p.axis.minorTicks, p.magnification));
            if (logarithmic)
                DrawLogarithmicPass(p, p.axis.minorTicks, true);
            else
                DrawLinearPass(p, p.axis.minorTicks, p.axis.increment / p.axis.division, true);
        }
        s.SelectPen(TickPen(p.axis.majorTicks, p.magnification));
        if (logarithmic)
            DrawLogarithmicPass(p, p.axis.majorTicks, false);
        else
            DrawLinearPass(p, p.axis.majorTicks, p.axis.increment, false);
    }
    DrawScaleCaption(p);
}

}  // namespace vexo
