// Arrows with their heads, rectangles with their shadows, and GRA figures
// played by the GRA library.
#include "render/arrows.h"

#include <cmath>

#include "gra/pictor.h"
#include "render/annotation_geometry.h"
#include "render/annotations.h"
#include "render/styled_lines.h"
#include "surface/surface.h"

namespace vexo {

namespace {

// Draws one Arrow record: its ends become frame positions, the routine for its shape paints them,
// and the covered box and midpoint go back into the record. An arrow's geometry is worked out in
// unmagnified doubles and passes through ToPage only at the end, so rounding to whole page units
// does not skew the head. Erasing an arrow or rectangle repeats the current geometry in white, so
// it has to happen before the record or the graph's scaling changes; erasing a figure relies on
// the box left by its last drawing.
struct PageEnd {
    int x = 0;
    int y = 0;
};

PageEnd ToPage(const Graph& graph, double x, double y) {
    return {FramePageX(graph, x), FramePageY(graph, y)};
}

// The corners keep the order given: an arrow pointing left is stored with x1 greater than x2, so
// readers of the box must not take the first corner for the top left.
void Record(Arrow& arrow, int x1, int y1, int x2, int y2, int midX, int midY) {
    arrow.box = {PageWord(x1), PageWord(y1), PageWord(x2), PageWord(y2)};
    arrow.midpoint = {PageWord(midX), PageWord(midY)};
}

void DrawFigure(const Graph& graph, Surface& surface, Arrow& arrow, const ArrowEnds& ends,
                bool erase) {
    if (erase) {
        const Box& b = arrow.box;
        surface.FillSolidRect({std::min(b.x1, b.x2), std::min(b.y1, b.y2), std::max(b.x1, b.x2) + 1,
                               std::max(b.y1, b.y2) + 1},
                              kWhite);
        // Returns before Record, so the box of the last drawing survives and a second erase covers
        // the same area.
        return;
    }
    const PageEnd anchor = ToPage(graph, ends.x1, ends.y1);
    // For a figure, headLength is the scale handed to the player: 200 at magnification 50 gives
    // 100. The second end plays no part.
    const int scale = MagnifyLength(arrow.headLength, graph.magnification);
    PictorRect r{};
    GRA2WINDOWSDC(&surface, &surface, arrow.graFile.c_str(), 1, &r, anchor.x, anchor.y, scale);
    // Summed in 64 bits, since two large int edges could overflow before the halving. Edges 1000
    // and 4001 give 2500.
    const long long midX = (static_cast<long long>(r.left) + r.right) / 2;
    const long long midY = (static_cast<long long>(r.top) + r.bottom) / 2;
    Record(arrow, r.left, r.top, r.right, r.bottom, static_cast<int>(midX), static_cast<int>(midY));
}

void DrawRectangle(const Graph& graph, Surface& surface, Arrow& arrow, const ArrowEnds& ends,
                   bool erase) {
    const Colour shadow = erase ? kWhite : arrow.color;
    const Colour face = erase ? kWhite : arrow.faceColor;
    const PageEnd a = ToPage(graph, ends.x1, ends.y1);
    const PageEnd b = ToPage(graph, ends.x2, ends.y2);
    const int s = MagnifyLength(arrow.headLength, graph.magnification);
    surface.SelectPen({PenStyle::Solid, 1, shadow});
    // Here headLength is the shadow's offset to the right and down. A value that is negative, or
    // that magnifies to less than one page unit, gives no shadow.
    if (s >= 1) {
        surface.SelectBrush({BrushStyle::Solid, shadow, HatchStyle::Horizontal});
        surface.Rectangle({ClampPage(a.x + s), ClampPage(a.y + s),
                           ClampPage(b.x + static_cast<double>(s)),
                           ClampPage(b.y + static_cast<double>(s))});
    }
    // The face is painted after the shadow and hides all of it but a strip along the right and
    // bottom. The pen still has the shadow's colour and so outlines the face too.
    surface.SelectBrush({BrushStyle::Solid, face, HatchStyle::Horizontal});
    surface.Rectangle({a.x, a.y, b.x, b.y});
    const int grow = std::max(s, 0);
    // The recorded box takes in the shadow: corners 1000, 1000 and 3000, 2000 with an offset of 50
    // give 1000, 1000, 3050, 2050 and the midpoint 2025, 1525.
    const int x2 = ClampPage(b.x + static_cast<double>(grow));
    const int y2 = ClampPage(b.y + static_cast<double>(grow));
    Record(arrow, a.x, a.y, x2, y2, (a.x + x2) / 2, (a.y + y2) / 2);
}

void Line(Surface& surface, const Graph& graph, double x1, double y1, double x2, double y2) {
    const PageEnd a = ToPage(graph, x1, y1);
    const PageEnd b = ToPage(graph, x2, y2);
    surface.MoveTo(a.x, a.y);
    surface.LineTo(b.x, b.y);
}

// The head at the second end and the shaft; lengths in unmagnified page units.
void DrawArrow(const Graph& graph, Surface& surface, const Arrow& arrow, const ArrowEnds& e,
               bool erase) {
    const Colour colour = erase ? kWhite : arrow.color;
    const int m = graph.magnification;
    const double dx = e.x2 - e.x1;
    const double dy = e.y2 - e.y1;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.01)) return;  // degenerate (or not a number): recorded only
    // (ux, uy) is the unit vector from the first end to the second, and (-uy, ux) is perpendicular
    // to it. The check above keeps the division away from zero.
    const double ux = dx / length;
    const double uy = dy / length;
    const double h = arrow.headLength;
    const int width = MagnifyWidth(arrow.width, m);
    const SurfacePen pen{PenStyle::Solid, width, colour};
    surface.SelectPen(pen);
    // The shaft runs right up to the second end unless a filled head moves its start back below. A
    // head length of zero or less leaves a plain line.
    double shaftX = e.x2;
    double shaftY = e.y2;
    if (h > 0 && arrow.shape == kShapeErrorBarEnd) {
        // Each end gets a bar of full length h, centred on the end and square to the shaft. With h
        // = 200 on a horizontal arrow it runs from y - 100 to y + 100.
        for (const auto& [x, y] : {std::pair{e.x1, e.y1}, std::pair{e.x2, e.y2}}) {
            Line(surface, graph, x + h / 2 * uy, y - h / 2 * ux, x - h / 2 * uy, y + h / 2 * ux);
        }
    } else if (h > 0 && (arrow.shape == kShapeFilledHead || arrow.shape == kShapeOpenHead)) {
        // The base corners lie 0.3h to either side of the base, moved outward by
        // half the line width so that a thick shaft does not show beside the head.
        const double spread = 0.3 * h + static_cast<std::uint16_t>(arrow.width) / 2.0;
        // For an arrow from (0, 0) to (1000, 0) with h = 200 and width 20, the base centre is
        // (800, 0), spread is 60 + 10 = 70, and the corners are (800, 70) and (800, -70).
        const double bx = e.x2 - h * ux;
        const double by = e.y2 - h * uy;
        const PageEnd tip = ToPage(graph, e.x2, e.y2);
        const PageEnd b1 = ToPage(graph, bx - spread * uy, by + spread * ux);
        const PageEnd b2 = ToPage(graph, bx + spread * uy, by - spread * ux);
        if (arrow.shape == kShapeOpenHead) {
            surface.MoveTo(b1.x, b1.y);
            surface.LineTo(tip.x, tip.y);
            surface.LineTo(b2.x, b2.y);
        } else {
            // A one-unit outline keeps the head at its computed size; the shaft's pen would widen
            // it by half a line width all round and blunt the tip.
            surface.SelectPen({PenStyle::Solid, 1, colour});
            surface.SelectBrush({BrushStyle::Solid, colour, HatchStyle::Horizontal});
            const SurfacePoint head[3] = {{tip.x, tip.y}, {b1.x, b1.y}, {b2.x, b2.y}};
            surface.Polygon(head);
            // DrawStyledLine is passed a width and a line type but no colour, so the shaft's pen
            // has to be selected again before it runs.
            surface.SelectPen(pen);
            // The shaft stops at the head's base; a head longer than the arrow has none.
            if (h >= length) return;
            // Starting at the base keeps the blunt end of a thick shaft from showing beside the
            // tip.
            shaftX = bx;
            shaftY = by;
        }
    }
    const PageEnd from = ToPage(graph, shaftX, shaftY);
    const PageEnd to = ToPage(graph, e.x1, e.y1);
    DrawStyledLine(surface, from.x, from.y, to.x, to.y, width, MagnifyLength(arrow.pitch, m),
                   arrow.lineType);
}

double FramePosition(const Graph& graph, double value, int reference, int xAxis, int uAxis) {
    if (reference == 1) return AxisValueToFramePosition(graph, value, xAxis);
    if (reference == 2) return AxisValueToFramePosition(graph, value, uAxis);
    return value * 100;
}

}  // namespace

ArrowEnds ArrowFramePositions(const Graph& graph, const Arrow& arrow) {
    return {FramePosition(graph, arrow.x1, arrow.xReference, 0, 2),
            FramePosition(graph, arrow.y1, arrow.yReference, 1, 3),
            FramePosition(graph, arrow.x2, arrow.xReference, 0, 2),
            FramePosition(graph, arrow.y2, arrow.yReference, 1, 3)};
}

void DrawArrowItem(Graph& graph, Surface& surface, Arrow& arrow, bool erase) {
    if (!arrow.inUse) return;
    if (arrow.shape == kShapeRectangle) {
        // Both ends share one reference per direction, so swapping the values alone leaves the
        // same rectangle. An arrow must not be reordered, as that would turn its head round. The
        // swap stays in the record, even when erasing.
        if (arrow.x1 > arrow.x2) std::swap(arrow.x1, arrow.x2);
        if (arrow.y1 > arrow.y2) std::swap(arrow.y1, arrow.y2);
    }
    const ArrowEnds ends = ArrowFramePositions(graph, arrow);
    surface.SaveState();
    surface.SetRasterOp(RasterOp::CopyPen);
    if (arrow.shape == kShapeGra) {
        DrawFigure(graph, surface, arrow, ends, erase);
    } else if (arrow.shape == kShapeRectangle) {
        DrawRectangle(graph, surface, arrow, ends, erase);
    } else {
        DrawArrow(graph, surface, arrow, ends, erase);
        // Recorded even when DrawArrow returned early for a degenerate arrow, so the box always
        // follows the current ends.
        const PageEnd a = ToPage(graph, ends.x1, ends.y1);
        const PageEnd b = ToPage(graph, ends.x2, ends.y2);
        Record(arrow, a.x, a.y, b.x, b.y, (a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    surface.RestoreState();
}

}  // namespace vexo
