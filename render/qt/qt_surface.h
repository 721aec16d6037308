// The drawing surface on a QPainter: the image window, a QPicture (the cached
// picture), QImage, QPdfWriter, QSvgGenerator and QPrinter.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <optional>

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
class QtSurface final : public Surface {
  public:
    // `painter` must be active and outlive the surface; so must `measurer`.
    explicit QtSurface(QPainter& painter, const TextMeasurer& measurer);
    // The same on the process-wide Qt reference measurer.
    explicit QtSurface(QPainter& painter);
    ~QtSurface() override;

    void Ellipse(const SurfaceRect& rect) override;
    void SetPixel(int x, int y, SurfaceColour colour) override;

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
    void SyncBrush();
    void SyncClip();

    QPainter& painter_;
    QTransform device_;                  // the painter's transform at construction
    std::optional<QRegion> deviceClip_;  // the painter's clip at construction
    bool rasterOps_;                     // the engine can XOR
    bool first_ = true;
    SurfaceState applied_;
    QFont font_;
};

}  // namespace vexo
