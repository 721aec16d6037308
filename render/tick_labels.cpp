// Tick labels: number labels with their formats, "10" with a raised exponent
// for the Log10(指数) type, and the ×10ⁿ caption of an axis whose labels were
// scaled, laid out as a text with markup.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "render/axis_ticks.h"
#include "render/number_format.h"
#include "render/text_layout.h"

namespace vexo {

namespace {

int ClampInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -1000000000, 1000000000));
}

std::int16_t Clamp16(std::int64_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, -32768, 32767));
}

bool IsLogarithmic(int type) {
    return type == 1 || type == 3;
}

// The text of a number label: value and step scaled by 10^F (not on the
// logarithmic types), in the axis's number format.
std::string NumberLabelText(const AxisPainter& p, double value, double step) {
    if (!IsLogarithmic(p.axis.scaleType) && p.labelScale != 0) {
        const double factor = std::pow(10.0, p.labelScale);
        value *= factor;
        step *= factor;
    }
    return FormatTickNumber(value, step, p.axis);
}

// The small font of a Log10(指数) label's exponent.
SurfaceFont ExponentFont(const AxisPainter& p) {
    SurfaceFont small = p.labelFont;
    small.lfHeight = ClampInt(std::int64_t{p.labelFont.lfHeight} * p.subscript.sizePercent / 100);
    return small;
}

// "10" and the exponent in a font S % of the label height, raised by P % of it.
LabelEdges DrawExponentLabel(AxisPainter& p, int x, int y, int exponent) {
    Surface& s = p.surface;
    const int width10 = s.MeasureText("10").width;
    int start = x;
    if (p.index == kAxisX || p.index == kAxisU) start = ClampInt(std::int64_t{x} - width10 / 2);
    if (p.index == kAxisY) start = ClampInt(std::int64_t{x} - std::int64_t{width10} * 3 / 2);
    LabelEdges ten = DrawLabelText(p, start, y, TextHAlign::Left, "10");
    const std::int64_t h = p.labelFont.lfHeight;
    s.SelectFont(ExponentFont(p));
    const int raised = ClampInt(y + h * p.subscript.superPercent / 100);
    LabelEdges power =
        DrawLabelText(p, ten.right, raised, TextHAlign::Left, std::to_string(exponent));
    s.SelectFont(p.labelFont);
    return {ten.left, power.right};
}

}  // namespace

LabelSpan MeasureTickLabel(const AxisPainter& p, double index, int position, double value,
                           int exponent, double step) {
    const TextMeasurer& measurer = p.surface.Measurer();
    std::int64_t width = 0, height = 0, start = 0;  // start: the left edge from the tick
    if (p.axis.scaleType == 1) {
        const TextExtent ten = measurer.Measure(p.labelFont, "10");
        const TextExtent power = measurer.Measure(ExponentFont(p), std::to_string(exponent));
        width = std::int64_t{ten.width} + power.width;
        height = ten.height;
        if (p.index == kAxisX || p.index == kAxisU) start = -ten.width / 2;
        if (p.index == kAxisY) start = -std::int64_t{ten.width} * 3 / 2;
    } else {
        const TextExtent e = measurer.Measure(p.labelFont, NumberLabelText(p, value, step));
        width = e.width;
        height = e.height;
        if (p.index == kAxisX || p.index == kAxisU) start = -width / 2;
        if (p.index == kAxisY) start = -width;
    }
    if (p.Vertical())
        return {index, ClampInt(position - height / 2), ClampInt(position - height / 2 + height)};
    return {index, ClampInt(position + start), ClampInt(position + start + width)};
}

double LabelThinning(std::vector<LabelSpan> spans, int gap) {
    std::sort(spans.begin(), spans.end(),
              [](const LabelSpan& a, const LabelSpan& b) { return a.low < b.low; });
    // 1, 2, 5, 10, 20, 50, …: kept labels stay on round multiples of the step.
    for (double decade = 1; decade < 1e300; decade *= 10) {
        for (double every : {decade, 2 * decade, 5 * decade}) {
            // A single label left is always apart, so the search ends.
            const LabelSpan* last = nullptr;
            bool apart = true;
            for (const LabelSpan& span : spans) {
                if (std::fmod(span.index, every) != 0) continue;
                if (last && std::int64_t{span.low} < std::int64_t{last->high} + gap) {
                    apart = false;
                    break;
                }
                last = &span;
            }
            if (apart) return every;
        }
    }
    return 1;
}

LabelEdges DrawLabelText(AxisPainter& p, int x, int y, TextHAlign align, std::string_view text) {
    Surface& s = p.surface;
    s.SetTextAlign({align, TextVAlign::Bottom, true});
    s.MoveTo(x, y);
    s.TextOut(x, y, text);
    const TextExtent e = s.MeasureText(text);
    std::int64_t left = x;
    if (align == TextHAlign::Right) left = std::int64_t{x} - e.width;
    if (align == TextHAlign::Center) left = std::int64_t{x} - e.width / 2;
    const std::int64_t right = left + e.width;
    ExtendDrawnExtent(p.graph, ClampInt(left), ClampInt(std::int64_t{y} - e.height));
    ExtendDrawnExtent(p.graph, ClampInt(right), y);
    return {ClampInt(left), ClampInt(right)};
}

void DrawTickLabel(AxisPainter& p, int x, int y, double value, int exponent, double step) {
    p.surface.SelectFont(p.labelFont);
    const int type = p.axis.scaleType;
    const std::int64_t h = p.labelFont.lfHeight;
    // Heights are negative: X labels hang below the axis, Y and R labels are
    // centred on their tick.
    if (p.index == kAxisX) y = ClampInt(y - h);
    if (p.Vertical()) y = ClampInt(y - h / 2);
    LabelEdges edges;
    if (type == 1) {
        edges = DrawExponentLabel(p, x, y, exponent);
    } else {
        TextHAlign align = TextHAlign::Center;
        if (p.index == kAxisY) align = TextHAlign::Right;
        if (p.index == kAxisR) align = TextHAlign::Left;
        edges = DrawLabelText(p, x, y, align, NumberLabelText(p, value, step));
    }
    if (p.index == kAxisY) p.labelEdge = std::min(p.labelEdge, edges.left);
    if (p.index == kAxisR) p.labelEdge = std::max(p.labelEdge, edges.right);
}

void DrawScaleCaption(AxisPainter& p) {
    const Axis& a = p.axis;
    const int f = p.labelScale;
    if (f == 0 || !a.overflowDigits || IsLogarithmic(a.scaleType) || !p.labels || a.labelCount == 0)
        return;
    Title title;
    title.inUse = 1;
    title.background = 1;
    title.latinFont = a.labelFont;
    // Drawn no taller than the labels themselves may be (kMaxDrawnFontHeight).
    const std::int64_t limit =
        std::int64_t{kMaxDrawnFontHeight} * 3 / std::max(1, std::abs(p.magnification));
    title.latinFont.lfHeight =
        Clamp16(std::clamp<std::int64_t>(a.labelFont.lfHeight, -limit, limit));
    title.japaneseFont = title.latinFont;
    title.color = a.labelColor;
    // %G selects the symbol font, whose 0xB4 is the multiplication sign.
    title.text.assign("[%G\xB4%A10^" + std::to_string(-f) + "@]");
    // The height of "10" at the unmagnified drawn size (33 times the stored
    // height), as a cell height.
    SurfaceFont tall = ToSurfaceFont(a.labelFont);
    tall.lfHeight = ClampInt(std::clamp<std::int64_t>(-std::int64_t{a.labelFont.lfHeight} * 33,
                                                      -kMaxDrawnFontHeight, kMaxDrawnFontHeight));
    const std::int64_t r = p.surface.Measurer().Measure(tall, "10").height;
    LayoutText(p.graph, p.surface, title, false, false, p.subscript);
    const std::int64_t m = MagnificationDivisor(p.magnification);
    const std::int64_t w = std::int64_t{title.box.x2 - title.box.x1} * 100 / m;
    const std::int64_t hc = std::int64_t{title.box.y2 - title.box.y1} * 100 / m;
    const std::int64_t edge = std::int64_t{p.labelEdge - p.frame.x1} * 100 / m;
    std::int64_t x = 0;
    std::int64_t y = 0;
    switch (p.index) {
        case kAxisX:
            x = p.graph.frameWidth - w;
            y = p.graph.frameHeight + hc + r * 5 / 6;
            break;
        case kAxisY:
            x = edge - w;
            y = hc / 2;
            break;
        case kAxisU:
            x = p.graph.frameWidth - w;
            y = -r - r / 6;
            break;
        default:
            x = edge;
            y = hc / 2;
            break;
    }
    title.x = Clamp16(x + 2 * std::int64_t{a.labelShiftX});
    title.y = Clamp16(y + 2 * std::int64_t{a.labelShiftY});
    LayoutText(p.graph, p.surface, title, false, true, p.subscript);
    // The caption belongs to the picture: exports and copies frame the drawn extent.
    ExtendDrawnExtent(p.graph, title.box.x1, title.box.y1);
    ExtendDrawnExtent(p.graph, title.box.x2, title.box.y2);
}

}  // namespace vexo
