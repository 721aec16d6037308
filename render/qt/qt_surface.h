// The drawing surface on a QPainter: the image window, a QPicture (the cached
// picture), QImage, QPdfWriter, QSvgGenerator and QPrinter.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "render/qt/shape_sprites.h"
#include "render/qt/svg_polylines.h"
#include "render/qt/wide_lines.h"
#include "surface/surface.h"

namespace vexo {

// Draws on an active QPainter. The painter's coordinates at construction are the
// surface's device units; the anisotropic mapping is applied on top of them as a
// QTransform. A clip the painter has at construction stays in force: the
// surface's clip rectangles narrow it. The painter's state is saved on
// construction and restored on destruction. Pens of width w are w logical units wide with round
// ends (0: one device pixel, the end pixel excluded); dashed and dotted pens are one device pixel
// wide with the platform's dash lengths. XOR is RasterOp_SourceXorDestination where the paint
// engine has raster operations (QImage; use Format_RGB32) and copy elsewhere. Texts are drawn in
// MakeQFont's fonts, aligned with the extents of the surface's measurer.
//
// On a QImage (Format_RGB32 or Format_ARGB32_Premultiplied) solid pens at
// least a quarter of a device pixel wide are drawn by the WideLineRasteriser, straight
// into the pixels, while the mapping only scales and the clip is a rectangle:
// the same round-capped, round-joined line, inked once where it overlaps
// itself. Small shapes with solid or no pens and brushes (the markers) are
// stamped from ShapeSprites there. Everything else, and every other device,
// goes through QPainter.
class QtSurface final : public Surface {
  public:
    // `painter` must be active and outlive the surface; so must `measurer`.
    explicit QtSurface(QPainter& painter, const TextMeasurer& measurer);
    // The same on the process-wide Qt reference measurer.
    explicit QtSurface(QPainter& painter);
    ~QtSurface() override;

    void Ellipse(const SurfaceRect& rect) override;
    void SetPixel(int x, int y, SurfaceColour colour) override;

    // Switches the pixel paths on images off (on by default): everything is then
    // drawn by QPainter, as on a vector device.
    void SetRasterPaths(bool on) { rasterPaths_ = on; }

    // On a QSvgGenerator: long polylines are handed to `deferred` and drawn
    // as its placeholders (none: drawn as they are). `deferred` must outlive
    // the surface.
    void DeferLongPolylines(SvgPolylines* deferred) { svgPolylines_ = deferred; }

    // The paint device's size in device units (a large square for a picture).
    SurfaceRect DeviceBounds() const override;
    SurfaceSize DeviceDpi() const override;

  protected:
    void PaintPolyline(std::span<const SurfacePoint> points) override;
    void PaintPolygon(std::span<const SurfacePoint> points) override;
    void PaintText(SurfacePoint origin, std::string_view text, const TextExtent& extent) override;

  private:
    // Brings the painter up to the surface's state (only what changed).
    void Sync();
    void SyncPen();
    // On an SVG: `pen` at least one device pixel wide.
    void WidenForSvg(QPen& pen) const;
    // On an SVG with a hatched brush: fills `shape` (logical units) in device
    // units, outlines it with the pen, and returns true.
    bool DrawHatchedOnSvg(const QPainterPath& shape);
    void SyncBrush();
    void SyncClip();
    // The pixel paths: true when the call was drawn there.
    bool PixelPathReady();
    const std::optional<PixelRect>& PixelClip();
    bool DrawWideLine(std::span<const SurfacePoint> points);
    // A small shape stamped from its sprite: `kind` and `geometry` (relative to
    // `anchor`, logical units) name it, `bounds` is its logical box.
    bool StampShape(char kind, std::span<const SurfacePoint> geometry, SurfacePoint anchor,
                    const QRectF& bounds, const std::function<void(QPainter&)>& paint);

    QPainter& painter_;
    QTransform device_;                  // the painter's transform at construction
    std::optional<QRegion> deviceClip_;  // the painter's clip at construction
    bool rasterOps_;                     // the engine can XOR
    bool svg_;                           // the engine writes SVG
    bool first_ = true;
    SurfaceState applied_;
    QFont font_;
    // The image painted on, when its pixels can be written directly.
    QImage* image_ = nullptr;
    bool rasterPaths_ = true;
    SvgPolylines* svgPolylines_ = nullptr;
    // The clip in image pixels for the state's clip it was computed from;
    // none when it is not one rectangle.
    std::optional<std::optional<SurfaceRect>> pixelClipFor_;
    std::optional<PixelRect> pixelClip_;
    WideLineRasteriser lines_;
    ShapeSprites sprites_;
    std::string spriteKey_;
    std::vector<PixelPoint> pixelPoints_;
};

}  // namespace vexo
