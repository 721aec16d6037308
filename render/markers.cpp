// Marker shapes: circles, triangles, squares and diamonds (plain, with an inner
// shape, or half painted white), lines and bars, drawn with the current pen and brush.
#include "render/markers.h"

#include <array>

#include "render/styled_lines.h"
#include "surface/surface.h"

namespace vexo {

namespace {

using Points3 = std::array<SurfacePoint, 3>;
using Points4 = std::array<SurfacePoint, 4>;

// Types 1 … 10 come in pairs with the same outline (1 and 2 are both circles), so this list is
// what tells the filled member from the open one. MarkerBrush uses it twice: to choose the colour
// and to decide whether a hatch is allowed.
bool IsFilledType(int type) {
    switch (type) {
        case 2:
        case 4:
        case 6:
        case 8:
        case 10:
        case 13:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 26:
        case 27:
            return true;
        default:
            return false;
    }
}

// Triangle pointing up (dir −1) or down (dir +1), half-size s divided by `k`
// (1 for the outer, 2 for the inner triangle).
Points3 Triangle(int x, int y, int s, int dir, int k = 1) {
    // The order is tip, right base corner, left base corner, and DrawLeftHalf relies on it. The
    // tip lies twice as far from y as the base, so the centroid is at (x, y): s = 100 and dir −1
    // give the tip at y − 124, the base at y + 62 and corners at x ± 108. Multiplying before
    // dividing keeps the precision of the integers.
    return {SurfacePoint{x, y + dir * (31 * s / (25 * k))},
            SurfacePoint{x + 27 * s / (25 * k), y - dir * (31 * s / (50 * k))},
            SurfacePoint{x - 27 * s / (25 * k), y - dir * (31 * s / (50 * k))}};
}

// `b` is half the diagonal, not the marker's half-size s; callers convert first.
Points4 Diamond(int x, int y, int b) {
    return {SurfacePoint{x - b, y}, SurfacePoint{x, y - b}, SurfacePoint{x + b, y},
            SurfacePoint{x, y + b}};
}

void Line(Surface& surface, int x0, int y0, int x1, int y1) {
    surface.MoveTo(x0, y0);
    surface.LineTo(x1, y1);
}

void Circle(Surface& surface, int x, int y, int s) {
    surface.Ellipse({x - s, y - s, x + s, y + s});
}

// The outline shapes 1 … 10 by family: circle, up, square, down, diamond.
void DrawBasic(Surface& surface, int family, int x, int y, int s) {
    switch (family) {
        case 0:
            Circle(surface, x, y, s);
            break;
        case 1:
            surface.Polygon(Triangle(x, y, s, -1));
            break;
        case 2:
            surface.Rectangle({x - s, y - s, x + s, y + s});
            break;
        case 3:
            surface.Polygon(Triangle(x, y, s, +1));
            break;
        default:
            // 10/7 approximates √2, which gives the diamond about the area of the square: s = 70
            // gives b = 100, so 20000 against 19600.
            surface.Polygon(Diamond(x, y, 10 * s / 7));
            break;
    }
}

// The inner shape of types 14 … 18: the same family at half the size.
void DrawInner(Surface& surface, int family, int x, int y, int s) {
    switch (family) {
        case 1:
        case 3:
            // The triangle gets the full s, since the divisor 2 already halves it; passing s / 2
            // as well would quarter it.
            surface.Polygon(Triangle(x, y, s, family == 1 ? -1 : 1, 2));
            break;
        case 4:
            // Half of the outer diamond's 10 * s / 7.
            surface.Polygon(Diamond(x, y, 5 * s / 7));
            break;
        default:
            DrawBasic(surface, family, x, y, s / 2);
            break;
    }
}

// The left half of types 19 … 23, painted with a white brush.
void DrawLeftHalf(Surface& surface, int family, int x, int y, int s) {
    // Only the brush changes here; the caller's pen stays selected. The half covers part of the
    // full shape, so DrawBasic must have run before.
    SurfaceBrush white;
    white.style = BrushStyle::Solid;
    white.colour = kWhite;
    const SurfaceBrush old = surface.SelectBrush(white);
    switch (family) {
        case 0:
            surface.Chord({x - s, y - s, x + s, y + s}, {x, y - s}, {x, y + s});
            break;
        case 1:
        case 3: {
            const int dir = family == 1 ? -1 : 1;
            const Points3 t = Triangle(x, y, s, dir);
            // Tip, middle of the base and left corner: with s = 100, pointing up at (0, 0), these
            // are (0, −124), (0, 62) and (−108, 62).
            surface.Polygon(Points3{t[0], SurfacePoint{x, t[2].y}, t[2]});
            break;
        }
        case 2:
            surface.Rectangle({x - s, y - s, x, y + s});
            break;
        default: {
            // Must stay the same expression as in DrawBasic, or the white half would not meet the
            // outline.
            const int b = 10 * s / 7;
            surface.Polygon(
                Points3{SurfacePoint{x - b, y}, SurfacePoint{x, y - b}, SurfacePoint{x, y + b}});
            break;
        }
    }
    surface.SelectBrush(old);
}

}  // namespace

SurfaceBrush MarkerBrush(int plotType, Colour markerColour, int brushStyle, int hatch,
                         Colour fillColour) {
    SurfaceBrush brush;
    const bool filled = IsFilledType(plotType);
    brush.colour = filled ? markerColour : fillColour;
    // Tested before the type, so hollow applies to filled and open types alike. A mode other than
    // 1 or 2 ends as solid.
    if (brushStyle == 1) {
        brush.style = BrushStyle::Null;
    } else if (brushStyle == 2 && filled) {
        brush.style = BrushStyle::Hatched;
        // Keeps the cast within 0 … 5; both −1 and 7 become 5.
        brush.hatch = static_cast<HatchStyle>(hatch >= 0 && hatch <= 5 ? hatch : 5);
    } else {
        brush.style = BrushStyle::Solid;
    }
    return brush;
}

void DrawMarker(Surface& surface, int plotType, int x, int y, int s) {
    if (plotType >= 1 && plotType <= 10) {
        // Integer division maps each pair to one family: 1 and 2 give 0 (circle), 7 and 8 give 3
        // (down), 9 and 10 give 4 (diamond).
        DrawBasic(surface, (plotType - 1) / 2, x, y, s);
        return;
    }
    if (plotType >= 14 && plotType <= 18) {
        DrawBasic(surface, plotType - 14, x, y, s);
        // The inner shape comes second, because the outer one's interior would paint over it.
        DrawInner(surface, plotType - 14, x, y, s);
        return;
    }
    if (plotType >= 19 && plotType <= 23) {
        DrawBasic(surface, plotType - 19, x, y, s);
        DrawLeftHalf(surface, plotType - 19, x, y, s);
        return;
    }
    switch (plotType) {
        case 11:
            Line(surface, x, y - s, x, y + s);
            Line(surface, x - s, y, x + s, y);
            break;
        case 12:
            Line(surface, x - s, y + s, x + s, y - s);
            Line(surface, x - s, y - s, x + s, y + s);
            break;
        case 13:
            // A third of the half-size across: s = 100 gives a bar 66 wide and 200 high. Type 26
            // is the same bar lying down.
            surface.Rectangle({x - s / 3, y - s, x + s / 3, y + s});
            break;
        case 24:
        case 28:
            Line(surface, x - s, y + s, x + s, y - s);
            break;
        case 25:
            Line(surface, x - s, y - s, x + s, y + s);
            break;
        case 26:
            surface.Rectangle({x - s, y - s / 3, x + s, y + s / 3});
            break;
        case 27:
            surface.Rectangle({x - s, y - s, x + s, y + s});
            break;
        default:
            break;
    }
}

void DrawMarkerSample(Surface& surface, int plotType, int x, int y, int halfSize,
                      Colour markerColour, int brushStyle, int hatch, int lineWidth, int lineType,
                      int halfLength, int linePitch, Colour lineColour) {
    // Both are saved before the tests, so the restore at the end is right even when the line, the
    // marker or both are left out.
    const SurfacePen oldPen = surface.Pen();
    const SurfaceBrush oldBrush = surface.Brush();
    if (lineType != 0) {
        surface.SelectPen({PenStyle::Solid, lineWidth, lineColour});
        // The line goes first so that the marker lies over it. With the white fill an open marker
        // hides the line inside it; with the hollow brush style the line shows through.
        DrawStyledLine(surface, x - halfLength, y, x + halfLength, y, lineWidth, linePitch,
                       lineType);
    }
    if (plotType != 0) {
        surface.SelectPen({PenStyle::Solid, lineWidth, markerColour});
        surface.SelectBrush(MarkerBrush(plotType, markerColour, brushStyle, hatch, kWhite));
        DrawMarker(surface, plotType, x, y, halfSize);
    }
    surface.SelectPen(oldPen);
    surface.SelectBrush(oldBrush);
}

}  // namespace vexo
