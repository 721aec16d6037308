// The graph body: frame background, axes, then each visible data entry with
// its curves, error bars, line, bars and markers, in the order that makes the
// markers lie on top.
#include "render/graph_body.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/column_reader.h"
#include "data/data_hooks.h"
#include "data/data_points.h"
#include "data/read_memo.h"
#include "render/axis_drawing.h"
#include "render/axis_scaling.h"
#include "render/clipped_polyline.h"
#include "render/markers.h"
#include "surface/surface.h"

namespace vexo {

namespace {

// A value in its axis's space, MISSING_VALUE when it cannot be drawn.
double AxisValue(double v, int scaleType) {
    // A NaN or infinite result becomes MISSING_VALUE here, so the range tests meet one agreed mark
    // rather than a number that cannot be turned into a page position.
    const double u = ToAxisSpace(v, scaleType);
    return std::isfinite(u) ? u : MISSING_VALUE;
}

// The two axes of an entry with their mapping and sorted ranges in axis space.
struct EntryAxes {
    // Indices into the graph's axes: a is X or U, b is Y or R. The scale types and the mapping
    // below belong to this pair.
    int a = kAxisX;
    int b = kAxisY;
    int typeA = 0;
    int typeB = 0;
    AxisTransform t;
    // Held low to high whatever the direction of the axis, because InX and InY compare against
    // them in that order.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;

    // Takes a value already in axis space, not a data value. With sx 50 and ox 1000, u = 2 lands
    // on page x 1100.
    int PageX(double u) const { return TruncatePage(u * t.sx + t.ox); }
    int PageY(double w) const { return TruncatePage(w * t.sy + t.oy); }
    // Both limits are inclusive, so a point lying exactly on the frame edge still counts as
    // inside.
    bool InX(double u) const { return IsValidValue(u) && u >= xmin && u <= xmax; }
    bool InY(double w) const { return IsValidValue(w) && w >= ymin && w <= ymax; }
};

// Must run after PrepareAxes, since the mapping and the ranges are copied from the axes as they
// stand at this moment.
EntryAxes MakeEntryAxes(const Graph& graph, const DataEntry& entry) {
    EntryAxes e;
    e.a = entry.xOnU ? kAxisU : kAxisX;
    e.b = entry.yOnR ? kAxisR : kAxisY;
    e.typeA = graph.axes[static_cast<std::size_t>(e.a)].scaleType;
    e.typeB = graph.axes[static_cast<std::size_t>(e.b)].scaleType;
    e.t = GetAxisTransform(graph, e.a, e.b);
    AxisSpaceRange(graph.axes[static_cast<std::size_t>(e.a)], e.xmin, e.xmax);
    AxisSpaceRange(graph.axes[static_cast<std::size_t>(e.b)], e.ymin, e.ymax);
    // An axis running from 10 down to 0 gets the range 0 to 10 here; its direction survives in the
    // mapping.
    if (e.xmin > e.xmax) std::swap(e.xmin, e.xmax);
    if (e.ymin > e.ymax) std::swap(e.ymin, e.ymax);
    return e;
}

// The page y that areas and bars start from: the value 0 of a linear axis whose
// range holds it, else the top edge when the axis's to value is not above 0,
// else the bottom edge.
int Baseline(const Graph& graph, const EntryAxes& e) {
    const Axis& axis = graph.axes[static_cast<std::size_t>(e.b)];
    // The product is negative just when 0 lies strictly between the limits. A range of 0 to 10
    // gives 0 and falls through to the edges, where a to value of 10 picks the bottom edge.
    if (axis.scaleType == 0 && e.ymin * e.ymax < 0) return e.PageY(0.0);
    // The range is fetched again because the sorted limits in e no longer tell which end is the to
    // value. An axis from -5 to -1 has a to value of -1 and so starts from the top edge.
    double from = 0, to = 0;
    AxisSpaceRange(axis, from, to);
    return to <= 0 ? e.t.frame.y1 : e.t.frame.y2;
}

// Draws a single entry. It keeps references to its arguments, including the options and the frame
// region, so it must not outlive them; DrawDataEntry uses it as a temporary. Draw has to fill
// axes_ and baseline_ before the other drawing methods run.
class EntryDrawer {
  public:
    EntryDrawer(Graph& graph, Services& services, Surface& surface, int index,
                const BodyRenderOptions& options, const std::optional<SurfaceRect>& frameRegion)
        : graph_(graph),
          services_(services),
          surface_(surface),
          index_(index),
          entry_(graph.entry(index)),
          options_(options),
          frameRegion_(frameRegion),
          m_(graph.magnification) {}

    void Draw();

  private:
    ReadMode PointMode() const {
        // Types 27 and 28 span two positions per marker. This mode reads the first position, and
        // DrawMarkers reads the second with READ_YNEXT.
        return entry_.plotType == 27 || entry_.plotType == 28 ? READ_XNEXT : READ_XY;
    }
    void SelectFrame() {
        if (!options_.metafileMode) surface_.SelectClipRect(frameRegion_);
    }
    void SelectDataClip() {
        if (!options_.metafileMode) {
            // With clipping off, markers and error bars near the edge may extend past the frame,
            // up to the caller's clip.
            surface_.SelectClipRect(options_.clipping ? frameRegion_ : options_.callerClip);
        }
    }
    void DrawCurves(DataPoints& points);
    std::optional<std::vector<double>> ErrorEnds(std::vector<double>& second, bool xBars);
    void DrawErrorBars(const DataPoints& points, bool xBars);
    SurfacePoint BarBase() const;
    void DrawMarkers(const DataPoints& points);

    Graph& graph_;
    Services& services_;
    Surface& surface_;
    const int index_;
    DataEntry& entry_;
    const BodyRenderOptions& options_;
    // Empty in metafile mode, where SelectFrame and SelectDataClip leave the clip alone.
    const std::optional<SurfaceRect>& frameRegion_;
    const int m_;
    EntryAxes axes_;
    // Page y handed to DrawClippedPolyline for both the curves and the data line.
    int baseline_ = 0;
};

// Draws from back to front: computed curves, error bars, the data line, then markers. The pen and
// brush found after the curves are put back at the end, but the clip is left as last selected, and
// RenderGraphBody resets it.
void EntryDrawer::Draw() {
    auto points = LoadDataPoints(graph_, index_, PointMode(), services_);
    // When the data cannot be loaded nothing of the entry is drawn, its curves included.
    if (!points) return;
    axes_ = MakeEntryAxes(graph_, entry_);
    baseline_ = Baseline(graph_, axes_);
    const bool restricted = HasComputedCurves(entry_.kind) && entry_.kind != Kind::ExternalHidden;
    // The arrays are cut down in place, so the curves are computed from points within the axis
    // ranges unless the entry asks for those outside too.
    if (restricted && !entry_.outsideRange) {
        LimitToAxisRanges(graph_, index_, points->x, points->y);
    }
    DrawCurves(*points);

    // This pen serves the error bars, which therefore share the data line's width and colour;
    // DrawMarkers later selects its own.
    const SurfacePen oldPen = surface_.SelectPen(
        {PenStyle::Solid, MagnifyWidth(entry_.line.width, m_), entry_.line.color});
    const SurfaceBrush oldBrush = surface_.Brush();
    SelectDataClip();
    // The arrays may have been reduced for the curves, so the points are loaded afresh for the
    // bars, line and markers. If this load fails those three are skipped, yet the pen and brush
    // are still restored.
    if (restricted) {
        points = LoadDataPoints(graph_, index_, PointMode(), services_);
    }
    if (points) {
        if (entry_.xErrorBar) DrawErrorBars(*points, true);
        if (entry_.yErrorBar) DrawErrorBars(*points, false);
        // The data line is cut at the frame even when clipping is off, so the frame clip is set
        // for it alone and the data clip comes back before the markers.
        SelectFrame();
        DrawClippedPolyline(graph_, surface_, axes_.a, axes_.b, entry_.lineType, entry_.line.width,
                            entry_.line.color, entry_.line.pitch,
                            static_cast<int>(std::min(points->x.size(), points->y.size())),
                            points->x.data(), points->y.data(), baseline_, true);
        SelectDataClip();
        DrawMarkers(*points);
    }
    surface_.SelectPen(oldPen);
    surface_.SelectBrush(oldBrush);
}

// The one call into the analysis subsystem per derived entry; its curves are
// drawn with the entry's curve line and cut at the frame.
void EntryDrawer::DrawCurves(DataPoints& points) {
    std::vector<CurveBlock> blocks;
    if (HasComputedCurves(entry_.kind)) {
        // Returning here leaves recomputePending set, so the request stays open when there is no
        // curve provider.
        if (!options_.curves) return;
        blocks = options_.curves->ComputeCurves(graph_, index_, points.x, points.y, services_);
    }
    entry_.recomputePending = 0;
    SelectFrame();
    // The curves of this kind are computed, so the call above still takes place, but they are not
    // drawn.
    if (entry_.kind == Kind::ExternalHidden) return;
    // Spline curves come in axis space already.
    const bool transform = entry_.kind != Kind::Spline;
    for (const CurveBlock& block : blocks) {
        // A block holds its x values in the first half and its y values in the second. Ten numbers
        // mean five points, with x at 0 to 4 and y at 5 to 9.
        const std::size_t p = block.size() / 2;
        if (p == 0) continue;
        DrawClippedPolyline(
            graph_, surface_, axes_.a, axes_.b, entry_.curveLineType, entry_.curveLine.width,
            entry_.curveLine.color, entry_.curveLine.pitch,
            static_cast<int>(std::min<std::size_t>(p, std::numeric_limits<int>::max())),
            block.data(), block.data() + p, baseline_, transform);
    }
}

// The two ends of the error bars of every point, in data values, after the
// entry's transformation of that coordinate: the first array is returned and
// the second left in `second`. Nothing when they cannot be read.
std::optional<std::vector<double>> EntryDrawer::ErrorEnds(std::vector<double>& second, bool xBars) {
    auto first = ReadDataColumns(entry_, xBars ? READ_XERROR : READ_YERROR);
    if (!first) return std::nullopt;
    // ReadDataColumns returns one column and leaves the other in entry_.values. It has to be moved
    // out now, because the READ_XY call below uses the same buffer.
    second = std::move(entry_.values);
    const bool on = xBars ? entry_.xTransformOn : entry_.yTransformOn;
    if (!on) return first;
    const auto& evaluate = InstalledValueTransformer().evaluate;
    auto raw = ReadDataColumns(entry_, READ_XY);
    // Without an evaluator or the raw columns the bars are dropped, rather than drawn
    // untransformed beside transformed points.
    if (!evaluate || !raw) return std::nullopt;
    // The raw read returns x and leaves y in entry_.values, so bars along x take the latter as
    // their other coordinate and bars along y take the former.
    std::vector<double> rawOther = xBars ? std::move(entry_.values) : std::move(*raw);
    const std::string_view expression = xBars ? entry_.xTransform.view() : entry_.yTransform.view();
    // The columns can differ in length, and the evaluator is given one count for them all, so the
    // shortest decides.
    const std::size_t n = std::min({first->size(), second.size(), rawOther.size()});
    if (n == 0) return first;
    const int count = static_cast<int>(n);
    std::vector<double> out1(n), out2(n);
    // Each end takes the place of its coordinate, the raw other value the other's.
    auto run = [&](const std::vector<double>& ends, std::vector<double>& out) {
        const double* x = xBars ? ends.data() : rawOther.data();
        const double* y = xBars ? rawOther.data() : ends.data();
        return evaluate(services_, graph_, index_, expression, true, count, x, y, out.data());
    };
    // Both ends must evaluate; if either fails, DrawErrorBars draws no bars in this direction.
    if (!run(*first, out1) || !run(second, out2)) return std::nullopt;
    second = std::move(out2);
    return out1;
}

void EntryDrawer::DrawErrorBars(const DataPoints& points, bool xBars) {
    std::vector<double> end2;
    auto end1 = ErrorEnds(end2, xBars);
    if (!end1) return;
    // Half the length of the cap across a bar's end, derived from the marker size: size 200 at
    // magnification 100 gives 100.
    const int c = entry_.markerSize * m_ / 200;
    const std::size_t n = std::min({points.x.size(), points.y.size(), end1->size(), end2.size()});
    const int endType = xBars ? axes_.typeA : axes_.typeB;
    const double lo = xBars ? axes_.xmin : axes_.ymin;
    const double hi = xBars ? axes_.xmax : axes_.ymax;
    for (std::size_t i = 0; i < n; ++i) {
        // The coordinate shared by both ends. If it lies off its axis the whole bar is skipped,
        // wherever the ends are.
        const double across =
            xBars ? AxisValue(points.y[i], axes_.typeB) : AxisValue(points.x[i], axes_.typeA);
        if (!(xBars ? axes_.InY(across) : axes_.InX(across))) continue;
        const double e1 = AxisValue((*end1)[i], endType);
        const double e2 = AxisValue(end2[i], endType);
        const bool in1 = IsValidValue(e1) && e1 >= lo && e1 <= hi;
        const bool in2 = IsValidValue(e2) && e2 >= lo && e2 <= hi;
        // One end in range is enough. On an axis from 0 to 10, ends at 4 and 12 give a line from 4
        // to the edge at 10, with a cap at 4 and none at the edge, which shows that the bar goes
        // on.
        if (!in1 && !in2) continue;
        if (xBars) {
            const int y = axes_.PageY(across);
            const int x1 = axes_.PageX(std::clamp(e1, lo, hi));
            const int x2 = axes_.PageX(std::clamp(e2, lo, hi));
            surface_.MoveTo(x1, y), surface_.LineTo(x2, y);
            if (in1) surface_.MoveTo(x1, y - c), surface_.LineTo(x1, y + c + 1);
            if (in2) surface_.MoveTo(x2, y - c), surface_.LineTo(x2, y + c + 1);
        } else {
            const int x = axes_.PageX(across);
            const int y1 = axes_.PageY(std::clamp(e1, lo, hi));
            const int y2 = axes_.PageY(std::clamp(e2, lo, hi));
            surface_.MoveTo(x, y1), surface_.LineTo(x, y2);
            if (in1) surface_.MoveTo(x - c, y1), surface_.LineTo(x + c + 1, y1);
            if (in2) surface_.MoveTo(x - c, y2), surface_.LineTo(x + c + 1, y2);
        }
    }
}

// The bar graph base value in one axis's space: a logarithmic axis takes a
// value ≤ 1e-300 as its low end, a reciprocal one a value near 0 as missing.
double BaseValue(double v, int scaleType, double low) {
    // On a logarithmic axis a base of 100 becomes 2, while 0 becomes the low end, since it has no
    // logarithm. On a reciprocal axis a base of 4 becomes 0.25.
    switch (scaleType) {
        case 1:
        case 3:
            return v <= 1e-300 ? low : std::log10(v);
        case 2:
        case 4:
            return std::abs(v) <= 1e-100 ? MISSING_VALUE : 1.0 / v;
        default:
            return std::isfinite(v) ? v : MISSING_VALUE;
    }
}

SurfacePoint EntryDrawer::BarBase() const {
    // The one stored base value is converted for both axes, though a bar needs just one result:
    // DrawMarkers takes y for type 13 and x for type 26.
    const double u =
        std::clamp(BaseValue(entry_.barBase, axes_.typeA, axes_.xmin), axes_.xmin, axes_.xmax);
    const double w =
        std::clamp(BaseValue(entry_.barBase, axes_.typeB, axes_.ymin), axes_.ymin, axes_.ymax);
    const FrameBox& f = axes_.t.frame;
    // The base is held within the frame a second time in page units; min and max are needed
    // because the frame's corners may come in either order.
    return {std::clamp(axes_.PageX(u), std::min(f.x1, f.x2), std::max(f.x1, f.x2)),
            std::clamp(axes_.PageY(w), std::min(f.y1, f.y2), std::max(f.y1, f.y2))};
}

void EntryDrawer::DrawMarkers(const DataPoints& points) {
    const int type = entry_.plotType;
    // Type 0 means no markers, and leaving here keeps the pen and brush untouched.
    if (type == 0) return;
    const SurfacePoint bar = BarBase();
    surface_.SelectPen({PenStyle::Solid, MagnifyWidth(entry_.line.width, m_), entry_.markerColor});
    surface_.SelectBrush(MarkerBrush(type, entry_.markerColor, entry_.markerBrush.style,
                                     entry_.markerBrush.hatch, entry_.markerBrush.color));
    const int s = entry_.markerSize * m_ / 200;
    std::optional<DataPoints> second;
    if (type == 27 || type == 28) second = LoadDataPoints(graph_, index_, READ_YNEXT, services_);
    std::size_t n = std::min(points.x.size(), points.y.size());
    // A marker of type 27 or 28 needs both of its positions, so the shorter of the two reads sets
    // the count.
    if (second) n = std::min({n, second->x.size(), second->y.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const double u = AxisValue(points.x[i], axes_.typeA);
        const double w = AxisValue(points.y[i], axes_.typeB);
        // A point off either axis gets no marker at all, whatever the clip would have let through.
        // This holds for bars too: one whose value lies beyond the axis is left out, not cut
        // short.
        if (!axes_.InX(u) || !axes_.InY(w)) continue;
        const int x = axes_.PageX(u), y = axes_.PageY(w);
        if (second) {
            const double u2 = AxisValue(second->x[i], axes_.typeA);
            const double w2 = AxisValue(second->y[i], axes_.typeB);
            // The second position must be in range as well, so a rectangle or line that leaves the
            // axes is dropped whole.
            if (!axes_.InX(u2) || !axes_.InY(w2)) continue;
            const int x2 = axes_.PageX(u2), y2 = axes_.PageY(w2);
            if (type == 27) {
                surface_.Rectangle({x, y, x2, y2});
            } else {
                surface_.MoveTo(x, y), surface_.LineTo(x2, y2);
            }
        } else if (type == 13) {
            // An upright bar from the point to the base, s to either side. With x = 1000 and s =
            // 50 it runs from 950 to 1051.
            surface_.Rectangle({x - s, y, x + s + 1, bar.y});
        } else if (type == 26) {
            // The same bar lying on its side, from the point's x to the base's x.
            surface_.Rectangle({x, y - s, bar.x, y + s + 1});
        } else {
            DrawMarker(surface_, type, x, y, s);
        }
    }
    // Leaves the surface in plain copy mode for the next entry, whatever mode the markers were
    // drawn in.
    surface_.SetRasterOp(RasterOp::CopyPen);
}

// Saturates instead of wrapping: 40000 becomes 32767, where a bare cast would give a negative
// number.
std::int16_t ToInt16(int v) {
    return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

// The frame region in device units: the clip box within the frame box, scaled
// by viewport over window extent, rounded, less the scroll offsets.
SurfaceRect FrameRegion(const Surface& surface, const FrameBox& f, const BodyRenderOptions& o) {
    const SurfaceRect clip = surface.ClipBox();
    // The overlap of two boxes: the larger of the left and top edges, the smaller of the right and
    // bottom ones. The frame's corners are sorted first, since they may be given in either order.
    const SurfaceRect r{
        std::max(clip.left, std::min(f.x1, f.x2)), std::max(clip.top, std::min(f.y1, f.y2)),
        std::min(clip.right, std::max(f.x1, f.x2)), std::min(clip.bottom, std::max(f.y1, f.y2))};
    const SurfaceMapping& map = surface.Mapping();
    // A window extent of 0 counts as 1, which avoids a division by zero.
    const double kx =
        static_cast<double>(map.viewportExt.cx) / (map.windowExt.cx ? map.windowExt.cx : 1);
    const double ky =
        static_cast<double>(map.viewportExt.cy) / (map.windowExt.cy ? map.windowExt.cy : 1);
    // With a viewport of 600 over a window of 3000 the factor is 0.2, so 1001 becomes 200.2,
    // rounds to 200, and a scroll offset of 50 leaves 150.
    auto dx = [&](int v) { return TruncatePage(v * kx + 0.5) - o.scrollX; };
    auto dy = [&](int v) { return TruncatePage(v * ky + 0.5) - o.scrollY; };
    return {dx(r.left), dy(r.top), dx(r.right), dy(r.bottom)};
}

}  // namespace

void DrawDataEntry(Graph& graph, Services& services, Surface& surface, int entryIndex,
                   const BodyRenderOptions& options,
                   const std::optional<SurfaceRect>& frameRegion) {
    // An index outside the entry list is ignored, so graph.entry is not reached with it.
    if (entryIndex < 0 || entryIndex >= graph.entryCount()) return;
    EntryDrawer(graph, services, surface, entryIndex, options, frameRegion).Draw();
}

void RenderGraphBody(Graph& graph, Services& services, Surface& surface,
                     const BodyRenderOptions& options) {
    // Autoscaling, the curves, the lines and the markers share one read of each file.
    const DataReadScope reads;
    surface.SetRasterOp(RasterOp::CopyPen);
    // The constants go in before the entries are drawn, because ErrorEnds evaluates the entries'
    // expressions. A transformer without this hook is passed over.
    if (const auto& transformer = InstalledValueTransformer(); transformer.setUserConstants) {
        transformer.setUserConstants(graph.constants);
    }
    const FrameBox frame = GetFrameBox(graph);
    graph.drawnExtent = {ToInt16(frame.x1), ToInt16(frame.y1), ToInt16(frame.x2),
                         ToInt16(frame.y2)};
    // A white background is not painted, so whatever already lies on the surface shows through.
    if (graph.frameBkColor != kWhite) {
        surface.FillRect({frame.x1, frame.y1, frame.x2, frame.y2},
                         {BrushStyle::Solid, graph.frameBkColor, HatchStyle::Horizontal});
    }
    // Has to come before DrawAxes and the entries, which take their scales and ranges from the
    // prepared axes.
    PrepareAxes(graph, &services);
    // The axes are drawn under the caller's clip, not the frame's, so parts of them outside the
    // frame are kept.
    if (!options.metafileMode) surface.SelectClipRect(options.callerClip);
    DrawAxes(graph, surface, true, options.subscript);
    std::optional<SurfaceRect> frameRegion;
    // Worked out once, while the caller's clip is still selected. Inside the loop the clip box
    // would already be narrowed by the entry drawn before.
    if (!options.metafileMode) frameRegion = FrameRegion(surface, frame, options);
    for (int i = 0; i < graph.entryCount(); ++i) {
        if (graph.entry(i).visible)
            DrawDataEntry(graph, services, surface, i, options, frameRegion);
    }
    // The last entry leaves its own clip behind, so the caller's is selected again for whatever is
    // drawn next.
    if (!options.metafileMode) surface.SelectClipRect(options.callerClip);
}

}  // namespace vexo
