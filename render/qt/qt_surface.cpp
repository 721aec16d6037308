// QtSurface: the surface state carried onto QPainter pens, brushes, fonts,
// transforms, clips and composition modes, and the primitives drawn with it.
#include "render/qt/qt_surface.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPoint>
#include <QVector>

#include <array>
#include <cmath>

#include "render/qt/qt_fonts.h"
#include "render/qt/qt_text_measurer.h"

namespace vexo {

namespace {

// The red byte is lowest: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is ignored and
// the colour is opaque.
QColor ColourOf(SurfaceColour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The platform's dash lengths in device pixels.
QList<qreal> DashesOf(PenStyle style) {
    // QPen counts dash lengths in multiples of the pen width. SyncPen gives dashed pens width 0,
    // which Qt draws one pixel wide, so {18, 6} comes out as 18 pixels on and 6 off.
    switch (style) {
        case PenStyle::Dash:
            return {18, 6};
        case PenStyle::Dot:
            return {3, 3};
        case PenStyle::DashDot:
            return {9, 6, 3, 6};
        case PenStyle::DashDotDot:
            return {9, 3, 3, 3, 3, 3};
        default:
            return {};
    }
}

Qt::BrushStyle PatternOf(HatchStyle hatch) {
    switch (hatch) {
        case HatchStyle::Horizontal:
            return Qt::HorPattern;
        case HatchStyle::Vertical:
            return Qt::VerPattern;
        case HatchStyle::FDiagonal:
            return Qt::FDiagPattern;
        case HatchStyle::BDiagonal:
            return Qt::BDiagPattern;
        case HatchStyle::Cross:
            return Qt::CrossPattern;
        case HatchStyle::DiagCross:
            return Qt::DiagCrossPattern;
    }
    return Qt::HorPattern;
}

// The cast keeps the division in floating point, and the window extents must be non-zero. With
// window origin 100, window extent 200, viewport origin 10 and viewport extent 400, the scale is 2
// and the offset 10 - 100 * 2 = -190, so x = 100 lands on 10 and x = 300 on 410.
QTransform MappingTransform(const SurfaceMapping& m) {
    double sx = static_cast<double>(m.viewportExt.cx) / m.windowExt.cx;
    double sy = static_cast<double>(m.viewportExt.cy) / m.windowExt.cy;
    return QTransform(sx, 0, 0, sy, m.viewportOrg.x - m.windowOrg.x * sx,
                      m.viewportOrg.y - m.windowOrg.y * sy);
}

// Solid lines thinner than this many device pixels stay with QPainter: they
// would fall between the rasteriser's samples.
constexpr double kThinLinePixels = 0.25;

// Polygons of up to this many points may be stamped from sprites (markers).
constexpr std::size_t kSpritePoints = 16;

// 0x00BBGGRR as 0xRRGGBB.
std::uint32_t RgbOf(SurfaceColour c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// The image behind the painter when its 32-bit pixels can be written directly.
QImage* WritableImage(QPainter& painter) {
    QPaintDevice* device = painter.device();
    // The type has to be checked before the cast below, since a QPaintDevice may be a picture,
    // printer or other device.
    if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    // The sprite and line code writes opaque or premultiplied 32-bit words, so plain ARGB32 is
    // refused along with other depths.
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    // With a pixel ratio other than 1, painter coordinates would no longer be pixel indices.
    if (image->devicePixelRatio() != 1.0 || image->isNull()) return nullptr;
    return image;
}

// The buffer aliases the image's memory and owns nothing, so callers build it for the one draw and
// do not keep it.
PixelBuffer BufferOf(QImage& image) {
    // constBits: the painter has detached the image already; bits() must not
    // detach it again under the painter.
    return {const_cast<std::uint8_t*>(image.constBits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine())};
}

// Points as QPoints, on the stack for the short runs that dominate.
class QPoints {
  public:
    explicit QPoints(std::span<const SurfacePoint> points)
        : size_(static_cast<int>(points.size())) {
        // Up to 64 points fit the array inside the object; a run of 65 goes to the vector.
        QPoint* out =
            points.size() <= small_.size() ? small_.data() : (large_.resize(size_), large_.data());
        for (std::size_t i = 0; i < points.size(); ++i) out[i] = QPoint(points[i].x, points[i].y);
        data_ = out;
    }
    const QPoint* data() const { return data_; }
    int size() const { return size_; }

  private:
    std::array<QPoint, 64> small_;
    QVector<QPoint> large_;
    // For short runs this points into the object's own array, so a copied QPoints would still
    // refer to the source object. Use it as a local and do not copy or return it.
    const QPoint* data_;
    int size_;
};

}  // namespace

QtSurface::QtSurface(QPainter& painter, const TextMeasurer& measurer)
    : Surface(measurer),
      painter_(painter),
      device_(painter.transform()),
      rasterOps_(painter.paintEngine() != nullptr &&
                 painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)),
      svg_(painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::SVG) {
    // clipRegion() answers in the painter's logical coordinates at this moment, which are the
    // units of device_. SyncClip and PixelClip both rely on that when they apply the region again.
    if (painter.hasClipping()) deviceClip_ = painter.clipRegion();
    image_ = WritableImage(painter);
    // Pairs with the restore() in the destructor; other saves made while drawing must be balanced
    // in between, or that restore would undo the wrong level.
    painter_.save();
}

QtSurface::QtSurface(QPainter& painter) : QtSurface(painter, QtReferenceMeasurer()) {}

QtSurface::~QtSurface() {
    painter_.restore();
}

SurfaceRect QtSurface::DeviceBounds() const {
    const QPaintDevice* device = painter_.device();
    // Without a usable size, or on a picture, the base class's bounds are the answer.
    if (device == nullptr || device->width() <= 0 || device->height() <= 0 ||
        device->devType() == QInternal::Picture) {
        return Surface::DeviceBounds();
    }
    return {0, 0, device->width(), device->height()};
}

SurfaceSize QtSurface::DeviceDpi() const {
    const QPaintDevice* device = painter_.device();
    if (device == nullptr) return {0, 0};
    return {device->logicalDpiX(), device->logicalDpiY()};
}

void QtSurface::SyncPen() {
    const SurfacePen& pen = State().pen;
    if (pen.style == PenStyle::Null) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen qpen(ColourOf(pen.colour));
    if (pen.style == PenStyle::Solid) {
        qpen.setWidth(pen.width);
        // A pen of width 0 is cosmetic in Qt: one pixel whatever the transform. Its flat cap keeps
        // the line from growing past its end point, where a round cap would add to it.
        qpen.setCapStyle(pen.width == 0 ? Qt::FlatCap : Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
    } else {
        qpen.setWidth(0);
        qpen.setCapStyle(Qt::FlatCap);
        qpen.setDashPattern(DashesOf(pen.style));
    }
    // This comes after both branches because it compares the width they have set.
    if (svg_) WidenForSvg(qpen);
    painter_.setPen(qpen);
}

// An SVG has no device pixel of its own: the generator writes a pen of one
// device pixel as one user unit with a non-scaling stroke, which many renderers
// do not know, drawing a hairline a fraction of a pixel wide, and a pen
// narrower than a pixel is drawn as narrow as it is. Both get one device pixel
// in logical units, and a dashed pen's dashes (multiples of its width) with it.
void QtSurface::WidenForSvg(QPen& pen) const {
    // The root of the determinant is the geometric mean of the two scales. At 0.1 pixels per unit
    // on both axes one pixel is 10 units, so a pen of width 3 becomes 10 and one of width 25
    // stays.
    const double pixelsPerUnit =
        std::sqrt(std::abs(MappingTransform(State().mapping).determinant()));
    // Written as a negation so that NaN is turned away as well as zero.
    if (!(pixelsPerUnit > 0)) return;
    const double onePixel = 1.0 / pixelsPerUnit;
    if (pen.widthF() < onePixel) pen.setWidthF(onePixel);
}

// The generator writes a hatch as a pattern in the user units of the shape and
// leaves out the brush's transform, so that its cells would shrink with the
// mapping; in device units they keep their pixel spacing, as on images.
bool QtSurface::DrawHatchedOnSvg(const QPainterPath& shape) {
    const SurfaceBrush& brush = State().brush;
    // False means nothing was drawn and the caller goes on with its usual path.
    if (!svg_ || brush.style != BrushStyle::Hatched) return false;
    painter_.save();
    // The fill and the outline need different coordinates: the hatch is laid out in device units,
    // while the pen's width is in logical units. The shape is therefore mapped by hand and filled
    // without a pen here, then stroked unmapped with the synced pen and no brush. The fill comes
    // first so that it does not cover the outline.
    painter_.setWorldTransform(device_);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QBrush(ColourOf(brush.colour), PatternOf(brush.hatch)));
    painter_.drawPath(MappingTransform(State().mapping).map(shape));
    painter_.restore();
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(shape);
    painter_.restore();
    return true;
}

void QtSurface::SyncBrush() {
    const SurfaceBrush& brush = State().brush;
    switch (brush.style) {
        case BrushStyle::Null:
            painter_.setBrush(Qt::NoBrush);
            return;
        case BrushStyle::Solid:
            painter_.setBrush(ColourOf(brush.colour));
            return;
        case BrushStyle::Hatched: {
            // Hatches keep their device-pixel spacing whatever the mapping.
            QBrush hatch(ColourOf(brush.colour), PatternOf(brush.hatch));
            // Qt applies the brush's transform and then the world transform. Multiplying by the
            // inverse world cancels the mapping and leaves device_, so the world transform must be
            // current before this runs, and the brush is set again when the mapping changes.
            hatch.setTransform(device_ * painter_.worldTransform().inverted());
            painter_.setBrush(hatch);
            return;
        }
    }
}

void QtSurface::SyncClip() {
    const std::optional<SurfaceRect>& clip = State().clip;
    QTransform world = painter_.worldTransform();
    // Both clips are in device units, so the mapping is taken off while they are set and put back
    // at the end.
    painter_.setWorldTransform(device_);
    // Start again from the construction clip or none. Intersecting with the clip left from the
    // previous state could only shrink it, never widen it again.
    if (deviceClip_) {
        painter_.setClipRegion(*deviceClip_);
    } else {
        painter_.setClipping(false);
    }
    if (clip) {
        // Right and bottom are exclusive: left 10 and right 110 give a width of 100, covering 10
        // to 109.
        QRect rect(clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
        painter_.setClipRect(rect, deviceClip_ ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    painter_.setWorldTransform(world);
}

// Compares the state with applied_, the state last pushed to the painter. Code that changes the
// painter elsewhere must save and restore it, or this comparison would skip a setting that is no
// longer in force.
void QtSurface::Sync() {
    const SurfaceState& s = State();
    const bool mapping = first_ || !(s.mapping == applied_.mapping);
    // The world transform goes first because the hatched brush and the brush origin are computed
    // from it below.
    if (mapping) painter_.setWorldTransform(MappingTransform(s.mapping) * device_);
    // An SVG's pens are widened by the mapping's scale.
    if (first_ || !(s.pen == applied_.pen) || (svg_ && mapping)) SyncPen();
    if (mapping || !(s.brush == applied_.brush)) SyncBrush();
    if (first_ || s.rasterOp != applied_.rasterOp) {
        // Without raster operations in the engine, XOR falls back to plain source-over with
        // antialiasing.
        bool xorPen = s.rasterOp == RasterOp::XorPen && rasterOps_;
        painter_.setCompositionMode(xorPen ? QPainter::RasterOp_SourceXorDestination
                                           : QPainter::CompositionMode_SourceOver);
        // Blended edges would not XOR back to the original.
        painter_.setRenderHint(QPainter::Antialiasing, !xorPen);
    }
    if (first_ || s.backgroundColour != applied_.backgroundColour ||
        s.backgroundMode != applied_.backgroundMode) {
        painter_.setBackground(ColourOf(s.backgroundColour));
        painter_.setBackgroundMode(
            s.backgroundMode == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    }
    if (first_ || !(s.clip == applied_.clip)) SyncClip();
    if (first_ || !(s.brushOrigin == applied_.brushOrigin)) {
        painter_.setBrushOrigin(QPointF(s.brushOrigin.x, s.brushOrigin.y) * device_ *
                                painter_.worldTransform().inverted());
    }
    // The font is kept here and not set on the painter; PaintText sets it inside its own save and
    // restore.
    if (first_ || !(s.font == applied_.font)) font_ = MakeQFont(s.font);
    applied_ = s;
    first_ = false;
}

const std::optional<PixelRect>& QtSurface::PixelClip() {
    const std::optional<SurfaceRect>& clip = State().clip;
    // The outer optional tells "never computed" from the inner "no clip", so the first call
    // computes even when the state has no clip.
    if (pixelClipFor_ && *pixelClipFor_ == clip) return pixelClip_;
    QRegion region(0, 0, image_->width(), image_->height());
    if (deviceClip_) region &= device_.map(*deviceClip_);
    if (clip) {
        region &= device_.mapRect(
            QRect(clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top));
    }
    pixelClipFor_ = clip;
    pixelClip_.reset();
    // An empty region counts as zero rectangles and yields an empty PixelRect. The pixel paths
    // then still apply and write nothing, whereas a region of several rectangles leaves no value
    // and sends the drawing to QPainter.
    if (region.rectCount() <= 1) {
        const QRect r = region.boundingRect();
        // QRect::right() is left + width - 1, so the exclusive edge is computed from the width:
        // left 10 and width 5 give 15, not 14.
        pixelClip_ = PixelRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    return pixelClip_;
}

// After Sync: copy mode on a writable image, a mapping that only scales and
// translates, a rectangular clip.
bool QtSurface::PixelPathReady() {
    // The image test comes first because PixelClip() dereferences image_.
    if (image_ == nullptr || !rasterPaths_ || State().rasterOp != RasterOp::CopyPen) return false;
    // Types above TxScale rotate, shear or project, which the per-axis arithmetic of the pixel
    // paths cannot express.
    if (painter_.worldTransform().type() > QTransform::TxScale) return false;
    return PixelClip().has_value();
}

bool QtSurface::DrawWideLine(std::span<const SurfacePoint> points) {
    const SurfacePen& pen = State().pen;
    if (pen.style != PenStyle::Solid || pen.width <= 0 || !PixelPathReady()) return false;
    const QTransform& t = painter_.worldTransform();
    const double sx = std::abs(t.m11()), sy = std::abs(t.m22());
    // QPainter widens a pen by the mapping; a clearly anisotropic one stays there.
    if (std::abs(sx - sy) > 0.05 * std::max(sx, sy)) return false;
    // A pen of width 3 at scale 0.5 is 1.5 pixels wide, and the rasteriser receives the half width
    // 0.75. At scale 0.2 a pen of width 1 is 0.2 pixels, under the limit, and goes to QPainter.
    const double width = pen.width * std::sqrt(sx * sy);
    if (width < kThinLinePixels) return false;
    pixelPoints_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The signed factors are used here, unlike in the width, so that a mirrored axis stays
        // mirrored.
        pixelPoints_[i] = {points[i].x * t.m11() + t.dx(), points[i].y * t.m22() + t.dy()};
    }
    lines_.Draw(BufferOf(*image_), pixelPoints_, width / 2, RgbOf(pen.colour), *PixelClip());
    return true;
}

// Keys are compared byte by byte, so T must be a plain value without padding; stray padding bytes
// would make equal shapes miss each other.
template <typename T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

bool QtSurface::StampShape(char kind, std::span<const SurfacePoint> geometry, SurfacePoint anchor,
                           const QRectF& bounds, const std::function<void(QPainter&)>& paint) {
    const SurfacePen& pen = State().pen;
    const SurfaceBrush& brush = State().brush;
    if (pen.style != PenStyle::Solid && pen.style != PenStyle::Null) return false;
    // A hatch is fixed to the device and not to the shape, so its lines would fall differently at
    // each position and a sprite could not be reused.
    if (brush.style == BrushStyle::Hatched || !PixelPathReady()) return false;
    const QTransform& t = painter_.worldTransform();
    const double sx = t.m11(), sy = t.m22();
    // Pens are counted as at least one pixel wide: width 3 at scale 0.2 would be 0.6 and is taken
    // as 1.
    const double penPixels =
        pen.style == PenStyle::Null ? 0 : std::max(1.0, pen.width * std::max(sx, sy));
    const QPointF at = t.map(QPointF(anchor.x, anchor.y));
    const QRectF box = t.mapRect(bounds).normalized();
    // Half the pen lies outside the shape, and one more pixel leaves room for blended edges. A
    // one-pixel pen grows the box by 1.5 on each side, so a box 10 wide becomes 13.
    const double grow = penPixels / 2 + 1;
    const QRectF extent(box.left() - at.x() - grow, box.top() - at.y() - grow,
                        box.width() + 2 * grow, box.height() + 2 * grow);
    // Whatever changes the look of the sprite must go into this key, or a shape would be stamped
    // with another's image. The position stays out, since Stamp adds the sub-pixel phase itself.
    // The hatch is left out because hatched brushes have been refused above.
    spriteKey_.assign(1, kind);
    for (const SurfacePoint& p : geometry) AppendBytes(spriteKey_, p);
    AppendBytes(spriteKey_, sx);
    AppendBytes(spriteKey_, sy);
    AppendBytes(spriteKey_, pen.style);
    AppendBytes(spriteKey_, pen.width);
    AppendBytes(spriteKey_, pen.colour);
    AppendBytes(spriteKey_, brush.style);
    AppendBytes(spriteKey_, brush.colour);
    return sprites_.Stamp(BufferOf(*image_), *PixelClip(), spriteKey_, QPointF(anchor.x, anchor.y),
                          t, extent, [&](QPainter& sprite) {
                              sprite.setPen(painter_.pen());
                              sprite.setBrush(painter_.brush());
                              paint(sprite);
                          });
}

void QtSurface::PaintPolyline(std::span<const SurfacePoint> points) {
    Sync();
    if (DrawWideLine(points)) return;
    // Only wide solid pens: the generator writes cosmetic and dashed ones as
    // paths, which the placeholders do not stand for.
    const SurfacePen& pen = State().pen;
    if (svgPolylines_ && points.size() >= SvgPolylines::kDeferredPoints &&
        pen.style == PenStyle::Solid && pen.width > 0) {
        // The placeholder must be drawn right after Defer, because Resolve looks for the
        // placeholders in the order they were handed out. It is drawn with the synced pen, so the
        // real points later inherit that stroke.
        const std::array<QPoint, 2> placeholder = svgPolylines_->Defer(points);
        painter_.drawPolyline(placeholder.data(), 2);
        return;
    }
    QPoints q(points);
    painter_.drawPolyline(q.data(), q.size());
}

void QtSurface::PaintPolygon(std::span<const SurfacePoint> points) {
    Sync();
    QPoints q(points);
    if (svg_ && State().brush.style == BrushStyle::Hatched) {
        QPainterPath shape;
        shape.setFillRule(Qt::OddEvenFill);
        shape.addPolygon(QPolygonF(QPolygon(QList<QPoint>(q.data(), q.data() + q.size()))));
        // addPolygon leaves the path open, and without this the outline would lack its last edge.
        shape.closeSubpath();
        DrawHatchedOnSvg(shape);
        return;
    }
    auto draw = [&](QPainter& painter) {
        painter.drawPolygon(q.data(), q.size(), Qt::OddEvenFill);
    };
    if (points.size() <= kSpritePoints) {
        std::array<SurfacePoint, kSpritePoints> relative;
        int x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Taking the first point as origin makes equal markers share a key: (100,50),
            // (110,50), (105,60) becomes (0,0), (10,0), (5,10) wherever it is drawn. The bounds
            // stay absolute, as StampShape subtracts the anchor itself.
            relative[i] = {points[i].x - points[0].x, points[i].y - points[0].y};
            x0 = std::min(x0, points[i].x), x1 = std::max(x1, points[i].x);
            y0 = std::min(y0, points[i].y), y1 = std::max(y1, points[i].y);
        }
        const QRectF bounds(x0, y0, x1 - x0, y1 - y0);
        if (StampShape('p', std::span(relative.data(), points.size()), points[0], bounds, draw))
            return;
    }
    draw(painter_);
}

void QtSurface::Ellipse(const SurfaceRect& r) {
    Sync();
    const QRectF rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    QPainterPath shape;
    shape.addEllipse(rect);
    if (DrawHatchedOnSvg(shape)) return;
    auto draw = [&](QPainter& painter) { painter.drawEllipse(rect); };
    // The size alone describes an ellipse, so it is passed as a single point and equal ellipses
    // share a sprite; the kind 'e' keeps it apart from a polygon's key.
    const SurfacePoint size[1] = {{r.right - r.left, r.bottom - r.top}};
    if (StampShape('e', size, {r.left, r.top}, rect, draw)) return;
    draw(painter_);
}

void QtSurface::SetPixel(int x, int y, SurfaceColour colour) {
    Sync();
    QPointF device = QPointF(x, y) * MappingTransform(State().mapping);
    painter_.save();
    painter_.setWorldTransform(device_);
    // Filling under device_ keeps the mark one device unit large whatever the mapping. Rounding
    // down picks the unit that holds the point: x = 7 at scale 0.5 maps to 3.5 and fills 3 to 4.
    painter_.fillRect(QRectF(std::floor(device.x()), std::floor(device.y()), 1, 1),
                      ColourOf(colour));
    painter_.restore();
}

void QtSurface::PaintText(SurfacePoint origin, std::string_view text, const TextExtent& extent) {
    Sync();
    const SurfaceState& s = State();
    QString qtext = SurfaceTextToQString(s.font, text);
    double dx = 0;
    // The offsets apply in the rotated frame set up below, so alignment follows the direction of
    // the text. Left alignment keeps 0.
    if (s.textAlign.horizontal == TextHAlign::Center) dx = -extent.width / 2.0;
    if (s.textAlign.horizontal == TextHAlign::Right) dx = -extent.width;
    double baseline = 0;  // from the reference point down to the baseline
    // Y grows downwards: with ascent 12 and descent 3, Top puts the baseline 12 below the
    // reference point and Bottom 3 above it. Other alignments leave it on the point.
    if (s.textAlign.vertical == TextVAlign::Top) baseline = extent.ascent;
    if (s.textAlign.vertical == TextVAlign::Bottom) baseline = -extent.descent;
    painter_.save();
    // Moving before turning makes the text rotate about its reference point and not about the
    // origin.
    painter_.translate(origin.x, origin.y);
    // The escapement is in tenths of a degree counter-clockwise while QPainter turns clockwise,
    // hence the sign: 900 becomes -90 and the text runs upwards.
    painter_.rotate(-s.font.lfEscapement / 10.0);
    if (s.backgroundMode == BackgroundMode::Opaque) {
        painter_.fillRect(QRectF(dx, baseline - extent.ascent, extent.width, extent.height),
                          ColourOf(s.backgroundColour));
    }
    // The box above already covers the measured extent; in opaque mode Qt would paint another one
    // from its own metrics.
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setFont(font_);
    painter_.setPen(ColourOf(s.textColour));
    painter_.drawText(QPointF(dx, baseline), qtext);
    // Brings back the synced pen, transform and background mode, so that applied_ still describes
    // the painter.
    painter_.restore();
}

}  // namespace vexo
