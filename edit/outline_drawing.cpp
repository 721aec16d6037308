// XOR drawing of the marker and the rubber outline.
#include "edit/outline_drawing.h"

#include "surface/surface.h"

namespace vexo {
namespace {

constexpr SurfaceColour kWhitePen = 0xFFFFFF;

// One device pixel in page units along each axis.
SurfacePoint PixelInPage(const Surface& surface) {
    const SurfaceMapping& m = surface.Mapping();
    const int vx = m.viewportExt.cx == 0 ? 1 : m.viewportExt.cx;
    const int vy = m.viewportExt.cy == 0 ? 1 : m.viewportExt.cy;
    return {m.windowExt.cx / vx, m.windowExt.cy / vy};
}

void Outline(Surface& surface, const PageRect& r, OutlineShape shape) {
    if (shape == OutlineShape::Line) {
        surface.MoveTo(r.x1, r.y1);
        surface.LineTo(r.x2, r.y2);
    } else {
        surface.Rectangle({r.x1, r.y1, r.x2, r.y2});
    }
}

// Draws `draw` in XOR with `pen`, a hollow brush and a transparent background,
// then puts the state back.
template <class Draw>
void InXor(Surface& surface, const SurfacePen& pen, Draw draw) {
    surface.SaveState();
    surface.SetRasterOp(RasterOp::XorPen);
    surface.SelectPen(pen);
    surface.SelectBrush({BrushStyle::Null, 0, HatchStyle::Horizontal});
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    draw();
    surface.SetRasterOp(RasterOp::CopyPen);
    surface.RestoreState();
}

}  // namespace

void DrawSelectionMarker(Surface& surface, const PageRect& r, OutlineShape shape) {
    InXor(surface, {PenStyle::Solid, 0, kWhitePen}, [&] {
        if (shape == OutlineShape::Line) {
            Outline(surface, r, shape);
            return;
        }
        const SurfacePoint px = PixelInPage(surface);
        Outline(surface, {r.x1 - px.x, r.y1 - px.y, r.x2 + px.x, r.y2 + px.y}, shape);
        Outline(surface, {r.x1 + px.x, r.y1 + px.y, r.x2 - px.x, r.y2 - px.y}, shape);
    });
}

// The platform drew a black dotted pen over an opaque white background: in XOR
// the dots leave the picture and the gaps invert it. A white dotted pen over a
// transparent background inverts the dots instead and leaves the gaps, which
// shows the same dotted line on every backend.
void DrawRubberOutline(Surface& surface, const PageRect& r, OutlineShape shape) {
    InXor(surface, {PenStyle::Dot, 0, kWhitePen}, [&] { Outline(surface, r, shape); });
}

}  // namespace vexo
