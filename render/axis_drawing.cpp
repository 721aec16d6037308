// Drawing a graph's axes for its frame type: where the axes cross, which axes
// carry ticks, the axis lines that make the frame, and the shared "0".
#include "render/axis_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "render/axis_scaling.h"
#include "render/axis_ticks.h"
#include "surface/surface.h"

namespace vexo {

namespace {

// Finds where the X and Y axes cross, then paints ticks and labels, the axis lines and the shared
// "0", in that order. Both crossings are needed before any painting, because in frame type 3 each
// axis is placed at the crossing found on the other one. They also decide whether the axes leave
// out their own zero labels in favour of a single digit. Pens and fonts changed on the way are
// undone by the state saved in DrawAxes, while the graph's drawn extent stays widened.
bool IsVertical(int index) {
    return index == kAxisY || index == kAxisR;
}

// Type 2 passes as linear because AxisSpaceRange leaves its ends unchanged, whereas types 1 and 3
// become logarithms and type 4 reciprocals.
bool HasCrossingValue(int scaleType) {
    return scaleType != 1 && scaleType != 3 && scaleType != 4;
}

// The page span along an axis: from at `start` (left or bottom), to at `end`.
void AxisSpan(const FrameBox& f, int index, int& start, int& end) {
    start = IsVertical(index) ? f.y2 : f.x1;
    end = IsVertical(index) ? f.y1 : f.x2;
}

// A point `part` ten-thousandths of the way from `start` to `end`.
int PartOf(int start, int end, int part) {
    // The product is formed in 64 bits because a span above about 214,000 times 10000 exceeds an
    // int. A vertical span from 12000 to 2000 with part 2500 gives 9500, a quarter of the way up.
    return static_cast<int>(start + std::int64_t{end - start} * part / 10000);
}

// The crossing value of a linear axis: the b-th labelled tick, or tick 0 for
// b < 0, else the lower end; `zero` as the crossing rules set it.
double CrossingValue(const Graph& graph, const Axis& axis, int b, double lo, double hi,
                     bool& zero) {
    // Tick values carry rounding errors, so they are compared with a slack relative to the range:
    // 1e-6 for a range of 10.
    const double tol = (hi - lo) * 1e-7;
    const bool crossingFrame = graph.frameType == 3;
    double v = lo;
    // Outside frame type 3 the zero counts as shared when the lower end itself is 0; in type 3 the
    // chosen crossing tick has to be 0.
    if (!crossingFrame && std::fabs(lo) < tol && axis.labelCount != 0) zero = true;
    const double inc = axis.increment;
    if (!(inc > 0) || !std::isfinite(inc)) return v;
    // Starts at least two steps below the lower end, since trunc rounds negative quotients
    // upwards. The surplus ticks are skipped in the loop.
    double k = std::trunc(lo / inc - 3);
    // Near 9e15 a double can no longer tell neighbouring whole numbers apart, so adding 1 to k
    // would stop advancing.
    if (!std::isfinite(k) || std::fabs(k) > 9e15) return v;
    int n = -1;
    for (int step = 0; step < kMaxTickSteps && k * inc < hi + tol; ++step, k += 1) {
        // Multiplying a whole k avoids the drift of repeated addition and lets k == 0 identify the
        // zero tick exactly.
        const double t = k * inc;
        if (t <= lo - tol) {
            // Keeps the count at -1 below the range, so the first tick in it gets index 0. From -4
            // to 6 in steps of 2, b = 1 gives -2, while b = -1 finds 0.
            n = -1;
            continue;
        }
        ++n;
        if (n < axis.firstLabel) continue;
        // A labelCount of -1 means no upper limit. Ticks outside the labelled run are still
        // counted in n but cannot be chosen; if b names one of them, the result stays at the lower
        // end.
        if (axis.labelCount != -1 && n >= axis.firstLabel + axis.labelCount) continue;
        if (b >= 0 && n == b) {
            v = t;
            if (crossingFrame && k == 0) zero = true;
        }
        if (b < 0 && k == 0) {
            v = 0;
            if (crossingFrame) zero = true;
        }
    }
    return v;
}

void DrawAxisLine(Graph& graph, Surface& surface, int index, int xc, int yc) {
    const Axis& axis = graph.axes[static_cast<std::size_t>(index)];
    const int frameType = graph.frameType;
    if (!axis.draw) return;
    if ((index == kAxisU || index == kAxisR) && frameType != 0 && frameType != 1) return;
    const FrameBox f = GetFrameBox(graph);
    // Across the axis: its page coordinate; along it: the span it covers.
    int across = 0;
    switch (index) {
        case kAxisX:
            across = frameType == 3 ? yc : f.y2;
            break;
        case kAxisY:
            across = frameType == 3 ? xc : f.x1;
            break;
        case kAxisU:
            across = f.y1;
            break;
        default:
            across = f.x2;
            break;
    }
    int a = IsVertical(index) ? f.y1 : f.x1;
    int b = IsVertical(index) ? f.y2 : f.x2;
    if (axis.lineLimited) {
        int start = 0, end = 0;
        AxisSpan(f, index, start, end);
        // A limited line is measured from the axis's start, which is the bottom for Y and R, so
        // 2500 to 7500 covers the middle half.
        a = PartOf(start, end, axis.rangeStart);
        b = PartOf(start, end, axis.rangeEnd);
    }
    surface.SelectPen({PenStyle::Solid, MagnifyWidth(graph.frameLine.width, graph.magnification),
                       graph.frameLine.color});
    if (IsVertical(index)) {
        surface.MoveTo(across, a);
        surface.LineTo(across, b);
    } else {
        surface.MoveTo(a, across);
        surface.LineTo(b, across);
    }
}

// The one "0" below the X axis and left of the Y axis where they cross.
void DrawSharedZero(Graph& graph, Surface& surface, int xc, int yc) {
    const Axis& x = graph.axes[kAxisX];
    SurfaceFont font = ToSurfaceFont(x.labelFont);
    font.lfHeight = DrawnFontHeight(x.labelFont.lfHeight, graph.magnification);
    surface.SelectFont(font);
    surface.SetTextColour(x.labelColor);
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.SetTextAlign({TextHAlign::Right, TextVAlign::Bottom, false});
    const std::int64_t px = std::int64_t{xc} + x.labelShiftX;
    // The text is aligned by its bottom edge, so a negative lfHeight, the form used for character
    // heights, pushes it below the axis: 5000 with height -400 gives 5400.
    const std::int64_t py = std::int64_t{yc} + x.labelShiftY - font.lfHeight;
    // With right alignment, left is in fact the digit's right edge, which is why the extent below
    // reaches from left - e.width to left.
    const int left = static_cast<int>(px), bottom = static_cast<int>(py);
    surface.TextOut(left, bottom, "0");
    const TextExtent e = surface.MeasureText("0");
    ExtendDrawnExtent(graph, left - e.width, bottom - e.height);
    ExtendDrawnExtent(graph, left, bottom);
}

void DrawOneAxis(Graph& graph, Surface& surface, int index, std::optional<int> forced, bool labels,
                 bool skipZero, const SubscriptSetting& subscript) {
    AxisPainter painter(graph, surface, index, forced, labels, skipZero, subscript);
    DrawAxisTicks(painter);
}

}  // namespace

AxisCrossing FindAxisCrossing(const Graph& graph, int axisIndex, int position) {
    const Axis& axis = graph.axes[static_cast<std::size_t>(axisIndex)];
    int start = 0, end = 0;
    AxisSpan(GetFrameBox(graph), axisIndex, start, end);
    if (!HasCrossingValue(axis.scaleType)) return {start, false};
    double from = 0, to = 0;
    AxisSpaceRange(axis, from, to);
    AxisCrossing c;
    // The search takes the ends in rising order even on a reversed axis, so positions count from
    // the lower value. The mapping below uses the original order, which puts the result on the
    // correct side.
    double v = CrossingValue(graph, axis, position, std::min(from, to), std::max(from, to), c.zero);
    SpanMapping along = MapSpan(from, to, start, end);
    // MapSpan's offset already holds an extra 0.5, so truncating rounds to the nearest unit. For 0
    // to 10 on 1000 to 11000, the value 4 gives 5000.5 and thus 5000.
    c.position = TruncatePage(v * along.scale + along.offset);
    if (axisIndex == kAxisU || axisIndex == kAxisR) c.zero = false;
    return c;
}

void DrawAxes(Graph& graph, Surface& surface, bool labels, const SubscriptSetting& subscript) {
    surface.SaveState();
    const AxisCrossing yc = FindAxisCrossing(graph, kAxisY, graph.axes[kAxisY].crossing);
    const AxisCrossing xc = FindAxisCrossing(graph, kAxisX, graph.axes[kAxisX].crossing);
    // Passed on as skipZero, so the flag that has the axes drop their own zero is the same one
    // that draws the shared digit at the end.
    const bool sharedZero = labels && graph.sharedZero && yc.zero && xc.zero;
    switch (graph.frameType) {
        case 3:
            // The positions are exchanged on purpose: the X axis lies at the height found on Y,
            // and the Y axis at the place found on X.
            DrawOneAxis(graph, surface, kAxisX, yc.position, labels, sharedZero, subscript);
            DrawOneAxis(graph, surface, kAxisY, xc.position, labels, sharedZero, subscript);
            break;
        case 1:
            for (int i = kAxisX; i <= kAxisR; ++i)
                if (graph.axes[static_cast<std::size_t>(i)].draw)
                    DrawOneAxis(graph, surface, i, std::nullopt, labels, sharedZero, subscript);
            break;
        case 0:
        case 2:
            for (int i = kAxisX; i <= kAxisY; ++i)
                if (graph.axes[static_cast<std::size_t>(i)].draw)
                    DrawOneAxis(graph, surface, i, std::nullopt, labels, sharedZero, subscript);
            break;
        default:
            break;
    }
    // Drawn after the ticks, so the lines lie on top. DrawAxisLine itself decides which axes get
    // one; an unknown frame type has no ticks but can still show its X and Y lines.
    for (int i = kAxisX; i <= kAxisR; ++i)
        DrawAxisLine(graph, surface, i, xc.position, yc.position);
    if (sharedZero) DrawSharedZero(graph, surface, xc.position, yc.position);
    surface.RestoreState();
}

}  // namespace vexo
