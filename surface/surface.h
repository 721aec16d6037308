// The drawing surface: the operations the renderer, the annotations and the GRA
// player draw with, in logical units (page units of 0.01 mm) after the caller's
// mapping, with the state model of the old platform's device context.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "surface/surface_types.h"
#include "surface/text_measurer.h"

namespace vexo {

// Everything SaveState saves and RestoreState brings back.
struct SurfaceState {
    SurfaceMapping mapping;
    SurfacePen pen;      // default: solid, one pixel, black
    SurfaceBrush brush;  // default: solid white
    SurfaceFont font;    // default: SurfaceFont{}
    RasterOp rasterOp = RasterOp::CopyPen;
    SurfaceColour textColour = 0x000000;
    SurfaceColour backgroundColour = 0xFFFFFF;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    TextAlign textAlign;              // default: left, top, no update
    SurfacePoint position;            // the current position, logical units
    std::optional<SurfaceRect> clip;  // device units; none = the whole device
    SurfacePoint brushOrigin;         // device units
};

// A drawing surface. Every public operation is virtual. The base class keeps the
// state and implements the drawing operations in terms of three primitives
// (PaintPolyline, PaintPolygon, PaintText); a backend overrides the primitives
// and may override any convenience call to draw it more exactly or faster.
// An override of a state call must call the base version.
class Surface {
  public:
    // `measurer` measures every text of this surface; it must outlive the surface.
    explicit Surface(const TextMeasurer& measurer = DefaultTextMeasurer());
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // --- State ---------------------------------------------------------------
    // Pushes the whole state; RestoreState pops it (no effect when nothing is saved).
    virtual void SaveState();
    virtual void RestoreState();

    // The anisotropic window-to-viewport mapping. An extent of 0 is taken as 1.
    virtual void SetWindowOrg(int x, int y);
    virtual void SetWindowExt(int cx, int cy);
    virtual void SetViewportOrg(int x, int y);  // device units
    virtual void SetViewportExt(int cx, int cy);
    virtual void SetMapping(const SurfaceMapping& mapping);
    const SurfaceMapping& Mapping() const { return state_.mapping; }

    // Selecting objects: the previous one is returned so that it can be put back.
    virtual SurfacePen SelectPen(const SurfacePen& pen);
    virtual SurfaceBrush SelectBrush(const SurfaceBrush& brush);
    virtual SurfaceFont SelectFont(const SurfaceFont& font);
    const SurfacePen& Pen() const { return state_.pen; }
    const SurfaceBrush& Brush() const { return state_.brush; }
    const SurfaceFont& Font() const { return state_.font; }

    virtual RasterOp SetRasterOp(RasterOp op);  // returns the previous mode
    virtual SurfaceColour SetTextColour(SurfaceColour colour);
    virtual SurfaceColour SetBackgroundColour(SurfaceColour colour);
    virtual BackgroundMode SetBackgroundMode(BackgroundMode mode);
    virtual TextAlign SetTextAlign(const TextAlign& align);
    virtual void SetBrushOrigin(int x, int y);  // device units

    // Clipping. SelectClipRect takes device units (none: no clipping);
    // IntersectClipRect takes logical units and narrows the current clip.
    virtual void SelectClipRect(const std::optional<SurfaceRect>& deviceRect);
    virtual void IntersectClipRect(const SurfaceRect& logicalRect);
    // The clip box in logical units (the whole device when nothing is clipped).
    SurfaceRect ClipBox() const;

    const SurfaceState& State() const { return state_; }
    SurfacePoint CurrentPosition() const { return state_.position; }

    // --- Drawing (current pen, brush, raster operation) ------------------------
    virtual void MoveTo(int x, int y);
    // A line from the current position to (x, y), the end pixel excluded; the
    // current position becomes (x, y).
    virtual void LineTo(int x, int y);
    virtual void Polyline(std::span<const SurfacePoint> points);
    // Filled with the brush (alternate fill) and outlined with the pen; closed.
    virtual void Polygon(std::span<const SurfacePoint> points);
    virtual void Rectangle(const SurfaceRect& rect);
    virtual void Ellipse(const SurfaceRect& rect);
    // The elliptic arc of the ellipse bounded by `rect`, counter-clockwise from
    // the ray towards `start` to the ray towards `end`: Arc strokes it, Chord
    // closes it with a straight line, Pie with two radii; Chord and Pie fill.
    virtual void Arc(const SurfaceRect& rect, SurfacePoint start, SurfacePoint end);
    virtual void Chord(const SurfaceRect& rect, SurfacePoint start, SurfacePoint end);
    virtual void Pie(const SurfaceRect& rect, SurfacePoint start, SurfacePoint end);
    // Fills `rect` (right and bottom edges excluded) with a brush, no outline.
    virtual void FillRect(const SurfaceRect& rect, const SurfaceBrush& brush);
    // FillRect with a solid brush of `colour`.
    void FillSolidRect(const SurfaceRect& rect, SurfaceColour colour);
    // Sets the pixel at logical (x, y) to `colour`.
    virtual void SetPixel(int x, int y, SurfaceColour colour);

    // --- Text -------------------------------------------------------------------
    // Draws `text` (code page 932 bytes, or Symbol-font codes when the selected
    // font's character set is 2) in the selected font and text colour, with an
    // opaque background box in opaque mode, aligned on (x, y) or, with the
    // update flag, on the current position, which then moves along the
    // escapement by the measured width.
    virtual void TextOut(int x, int y, std::string_view text);
    // The extent of `text` in the selected font, measured on the reference
    // measurer, in logical units.
    TextExtent MeasureText(std::string_view text) const;
    const TextMeasurer& Measurer() const { return *measurer_; }

    // --- Device -----------------------------------------------------------------
    // The device's drawable area in device units (for the clip box); a surface
    // without pixels answers a large square.
    virtual SurfaceRect DeviceBounds() const;
    // Device resolution in dots per inch (0 when the device has none).
    virtual SurfaceSize DeviceDpi() const { return {0, 0}; }

    // --- Mapping helpers --------------------------------------------------------
    SurfacePoint LogicalToDevice(SurfacePoint p) const;
    SurfacePoint DeviceToLogical(SurfacePoint p) const;

  protected:
    // The primitives, in logical units, with the state as it stands.
    // A polyline of the current pen (a null pen draws nothing).
    virtual void PaintPolyline(std::span<const SurfacePoint> points) = 0;
    // A closed polygon filled with the current brush and outlined with the pen.
    virtual void PaintPolygon(std::span<const SurfacePoint> points) = 0;
    // One text with its reference point at `origin`, aligned per the state;
    // `extent` is its measured extent.
    virtual void PaintText(SurfacePoint origin, std::string_view text,
                           const TextExtent& extent) = 0;

    SurfaceState& MutableState() { return state_; }
    // Points of the arc of a Chord, Pie or Arc call, for the default implementations.
    static std::vector<SurfacePoint> ArcPoints(const SurfaceRect& rect, SurfacePoint start,
                                               SurfacePoint end);

  private:
    const TextMeasurer* measurer_;
    SurfaceState state_;
    std::vector<SurfaceState> saved_;
};

// A surface that draws nothing but keeps the state and measures texts (the
// command-line report computes a render without output).
class NullSurface final : public Surface {
  public:
    using Surface::Surface;

    // Curved shapes would only compute their outlines to throw them away.
    void Ellipse(const SurfaceRect&) override {}
    void Arc(const SurfaceRect&, SurfacePoint, SurfacePoint) override {}
    void Chord(const SurfaceRect&, SurfacePoint, SurfacePoint) override {}
    void Pie(const SurfaceRect&, SurfacePoint, SurfacePoint) override {}

  protected:
    void PaintPolyline(std::span<const SurfacePoint>) override {}
    void PaintPolygon(std::span<const SurfacePoint>) override {}
    void PaintText(SurfacePoint, std::string_view, const TextExtent&) override {}
};

}  // namespace vexo
