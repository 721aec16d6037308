// Drawing one axis's ticks (or grid lines) and labels: the set-up shared by the
// tick loops, the tick marks, the labels and the ×10ⁿ caption. Internal to the
// axis drawing; DrawAxes (axis_drawing.h) is the entry point.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "document/graph_model.h"
#include "render/axis_scaling.h"
#include "render/text_layout.h"
#include "surface/surface.h"

namespace vexo {

// Every tick loop (one pass of one axis) runs at most this many steps, so that
// a step that no correction caught (a file's 1e-300, a division of 32767)
// never hangs the render or draws an unbounded number of ticks.
constexpr int kMaxTickSteps = 20000;

// Drawn font heights beyond this magnitude (page units, 10 m) are taken as it.
constexpr int kMaxDrawnFontHeight = 1000000;

// A stored font height h drawn at magnification m: h·m/3, clamped as above.
int DrawnFontHeight(int storedHeight, int magnification);

// Where a label would lie along its axis (page units, low ≤ high), and the
// index that says whether it is kept when labels are left out: the tick's
// index k (value k·step) on linear axes, the decade on Log10(指数) axes,
// the label's count on the others.
struct LabelSpan {
    double index = 0;
    int low = 0;
    int high = 0;
};

// The state of drawing one axis: where it lies, how axis-space values map
// along it, the part that carries ticks, and the label settings.
struct AxisPainter {
    AxisPainter(Graph& graph, Surface& surface, int index, std::optional<int> forcedPosition,
                bool labels, bool skipZero, const SubscriptSetting& subscript);

    // The page coordinate along the axis of an axis-space value.
    int Position(double u) const { return TruncatePage(u * scale + offset); }
    bool Visible(int p) const { return p >= visibleLow && p <= visibleHigh; }
    // Whether the n-th label (from 0) falls in the label window and interval.
    bool LabelShown(int n) const;
    bool Vertical() const { return index == kAxisY || index == kAxisR; }

    Graph& graph;
    Surface& surface;
    int index;  // kAxisX … kAxisR
    const Axis& axis;
    FrameBox frame;
    int magnification;
    int position;  // y of a horizontal axis, x of a vertical one
    bool labels;
    bool skipZero;                   // the shared zero replaces the label of tick 0 (X and Y)
    int labelScale;                  // F: linear and reciprocal labels show value·10^F
    double lo = 0, hi = 0, tol = 0;  // the axis range in its space, lo ≤ hi
    double scale = 0, offset = 0;    // axis space → page along the axis
    int visibleLow = 0, visibleHigh = 0;
    int labelEdge;  // Y: leftmost left edge of the labels; R: rightmost right edge
    SubscriptSetting subscript;
    SurfaceFont labelFont;  // the label font at its drawn height
    // While the labels are measured before drawing, where they would lie;
    // nothing is drawn then.
    std::vector<LabelSpan>* measuring = nullptr;
    // Only labels whose index is a multiple of this are drawn (1: all).
    double labelEvery = 1;
};

// The span along the axis of the label of `value` at `position` along the
// axis, measured as DrawTickLabel would draw it (shifts left out: they move
// every label alike).
LabelSpan MeasureTickLabel(const AxisPainter& painter, double index, int position, double value,
                           int exponent, double step);

// The smallest of 1, 2, 5, 10, 20, 50, … such that the labels whose index is
// a multiple of it keep at least `gap` page units between neighbours (or no
// more than one label is left). Labels that would run together are left out
// this way, every k-th one kept, with the round values of the step kept.
double LabelThinning(std::vector<LabelSpan> spans, int gap);

// Draws the ticks and labels of the painter's axis, then its ×10ⁿ caption.
void DrawAxisTicks(AxisPainter& painter);

// One tick (frame types 1, 2, 3) or grid line (frame type 0) at the position
// `t` along the axis, with the tick style's pen already selected.
void DrawTickMark(AxisPainter& painter, const TickStyle& style, int t);

// One label at (x, y): a number for the linear and reciprocal types and for
// type 3, "10" with the exponent raised for type 1. `value` and `step` are
// unscaled; the label scale is applied here to all but the logarithmic types.
void DrawTickLabel(AxisPainter& painter, int x, int y, double value, int exponent, double step);

// The ×10ⁿ caption of a scaled axis, laid out as a text with markup.
void DrawScaleCaption(AxisPainter& painter);

// Draws `text` in the selected font with bottom alignment and the given
// horizontal alignment at (x, y), moving the current position, and widens the
// drawn extent by its box; returns the box's left and right edges.
struct LabelEdges {
    int left = 0;
    int right = 0;
};
LabelEdges DrawLabelText(AxisPainter& painter, int x, int y, TextHAlign align,
                         std::string_view text);

}  // namespace vexo
