// Dots: a marker with its line sample, or a figure through several points
// drawn as a rectangle, polygon, polyline or smoothed curve.
#include "render/dots.h"

#include <algorithm>
#include <vector>

#include "render/polyline_smoothing.h"
#include "render/annotation_geometry.h"
#include "render/markers.h"
#include "render/styled_lines.h"
#include "surface/surface.h"

namespace vexo {

namespace {

// Draws one dot record in page units and keeps the record's box up to date. DrawDotItem scales the
// sizes and positions, then hands a dot of one point to the marker code and a dot of several
// points to DrawFigure. DrawFigure fills the shape and returns its outline, which DrawDotLine
// strokes on top in the line colour. The helpers select pens and brushes without putting the old
// ones back, so they rely on the SaveState and RestoreState pair in DrawDotItem.
constexpr int kPlotRectangle = 27;
constexpr int kPlotPolygon = 30;
constexpr int kPlotCurve = 31;
constexpr int kPlotClosedCurve = 32;

// The result is held in the signed 16-bit range, the same limits that DrawDotItem sets for the
// half-size.
int Magnify(int length, int magnification) {
    return std::clamp(MagnifyLength(length, magnification), -32768, 32767);
}

SurfacePoint PagePoint(const Graph& graph, const DotPoint& p) {
    return {FramePageX(graph, p.x), FramePageY(graph, p.y)};
}

// The dot's own fill: its brush mode and hatch style in the dot colour.
SurfaceBrush DotBrush(const Dot& dot, Colour colour) {
    // The brush starts out solid, so a style other than 1 or 2 gives a plain fill.
    SurfaceBrush brush{BrushStyle::Solid, colour, HatchStyle::Horizontal};
    if (dot.brush.style == 1) brush.style = BrushStyle::Null;
    if (dot.brush.style == 2) {
        brush.style = BrushStyle::Hatched;
        // Clamping before the cast keeps a stray hatch number within 0 to 5; a stored 9, for
        // instance, becomes 5.
        brush.hatch = static_cast<HatchStyle>(std::clamp<int>(dot.brush.hatch, 0, 5));
    }
    return brush;
}

// Fills the figure of a dot of several points and returns the line along it.
std::vector<SurfacePoint> DrawFigure(Surface& surface, const Dot& dot,
                                     const std::vector<SurfacePoint>& points, Colour dotColour) {
    // Both reads need at least two points, which DrawDotItem ensures by sending a single point to
    // the marker code.
    const SurfacePoint a = points[0];
    const SurfacePoint b = points[1];
    switch (dot.plotType) {
        case kPlotRectangle:
            surface.SelectPen({PenStyle::Solid, 1, dotColour});
            surface.SelectBrush(DotBrush(dot, dotColour));
            surface.Rectangle({a.x, a.y, b.x, b.y});
            // The corners run round the rectangle and end at the start: (10,20) and (50,40) give
            // (10,20), (50,20), (50,40), (10,40), (10,20). Points after the second play no part.
            return {a, {b.x, a.y}, b, {a.x, b.y}, a};
        case kPlotPolygon: {
            surface.SelectPen({PenStyle::Solid, 1, dotColour});
            surface.SelectBrush(DotBrush(dot, dotColour));
            surface.Polygon(points);
            // DrawDotLine joins neighbouring points and does not close a shape itself, so the copy
            // gets the first point again at its end.
            std::vector<SurfacePoint> closed = points;
            closed.push_back(a);
            return closed;
        }
        case kPlotCurve:
        case kPlotClosedCurve: {
            std::vector<PolylinePoint> knots;
            for (const SurfacePoint& p : points) knots.push_back({p.x, p.y});
            const bool closedCurve = dot.plotType == kPlotClosedCurve;
            // The first knot is repeated before smoothing so that the knots themselves form a
            // closed ring.
            if (closedCurve) knots.push_back(knots.front());
            std::vector<PolylinePoint> smooth;
            // A result of 0 gives an empty line, which DrawDotLine turns away, so nothing is drawn
            // for the curve.
            if (SmoothPolyline(knots, closedCurve, smooth) == 0) return {};
            std::vector<SurfacePoint> line;
            line.reserve(smooth.size());
            for (const PolylinePoint& p : smooth) line.push_back({p.x, p.y});
            return line;
        }
        default:  // the polyline, and any other type through several points
            return points;
    }
}

void DrawDotLine(Surface& surface, const Dot& dot, const std::vector<SurfacePoint>& line, int width,
                 int pitch, Colour lineColour) {
    // Without a line type the fill from DrawFigure still stands; just the stroke along it is left
    // out.
    if (line.size() < 2 || dot.lineType == kLineNone) return;
    surface.SelectPen({PenStyle::Solid, width, lineColour});
    const DashPattern pattern = MakeDashPattern(pitch, dot.lineType, width);
    // The phase returned by one segment starts the next, so dashes run on round corners and along
    // the short pieces of a smoothed curve instead of restarting.
    int phase = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        phase = DrawDashedSegment(surface, pattern, line[i - 1].x, line[i - 1].y, line[i].x,
                                  line[i].y, phase);
    }
}

}  // namespace

void DrawDotItem(Graph& graph, Surface& surface, Dot& dot, bool erase, bool draw) {
    if (!dot.inUse) return;
    const int m = graph.magnification;
    const SurfacePoint first = PagePoint(graph, dot.points[0]);
    // The product is formed in 64 bits before dividing, so a large size times the magnification
    // cannot overflow an int. Size 300 at magnification 100 gives a half-size of 150.
    const int half =
        std::clamp<int>(static_cast<int>(std::int64_t{dot.size} * m / 200), -32768, 32767);
    const int lineHalf = Magnify(dot.lineLength, m);
    const int width = MagnifyWidth(dot.lineWidth, m);
    const int pitch = Magnify(dot.pitch, m);
    if (draw) {
        const Colour lineColour = erase ? kWhite : dot.lineColor;
        const Colour dotColour = erase ? kWhite : dot.dotColor;
        surface.SaveState();
        surface.SetBackgroundMode(erase ? BackgroundMode::Transparent : BackgroundMode::Opaque);
        // A stored count of 0 or less is drawn as a single marker, and a count above kDotPoints is
        // cut to that number.
        const int count = std::clamp<int>(dot.pointCount, 1, kDotPoints);
        if (count == 1) {
            DrawMarkerSample(surface, dot.plotType, first.x, first.y, half, dotColour,
                             dot.brush.style, dot.brush.hatch, width, dot.lineType, lineHalf, pitch,
                             lineColour);
        } else {
            std::vector<SurfacePoint> points;
            for (int i = 0; i < count; ++i) {
                points.push_back(PagePoint(graph, dot.points[static_cast<std::size_t>(i)]));
            }
            DrawDotLine(surface, dot, DrawFigure(surface, dot, points, dotColour), width, pitch,
                        lineColour);
        }
        surface.RestoreState();
    }
    // With half 100, g is 140; a line half-length of 200 then widens the box to 200 left and
    // right, while it stays 140 up and down.
    const int g = half * 7 / 5;
    int left = first.x - g;
    int right = first.x + g;
    if (dot.lineType != kLineNone && lineHalf > g) {
        left = first.x - lineHalf;
        right = first.x + lineHalf;
    }
    dot.box = {PageWord(left), PageWord(first.y - g), PageWord(right), PageWord(first.y + g)};
}

}  // namespace vexo
