// Recording the bodies, making their device images and copying them to the screen.
#include "app/picture_cache.h"

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "render/qt/qt_surface.h"
#include "render/qt/qt_text_measurer.h"
#include "surface/surface.h"

namespace vexo {
namespace {

// Larger device images (a graph at a very large screen size) are not kept.
constexpr double kMaxImagePixels = 64.0 * 1024 * 1024;
// Room around the recorded bounds for antialiased edges, in device pixels.
constexpr int kImageMargin = 3;
constexpr int kHatchPeriod = 16;  // a multiple of every hatch pattern's size

// The mapping an image is made for: the viewport origin is the scroll.
SurfaceMapping Unscrolled(SurfaceMapping m) {
    m.viewportOrg = {0, 0};
    return m;
}

// Measures what a replay draws: the logical box of every line (with half its
// pen), shape and text box (aligned and turned as it is drawn).
class BoundsSurface final : public Surface {
  public:
    using Surface::Surface;
    QRectF bounds;
    bool Seen() const { return seen_; }

    // Curved shapes lie within their rectangles: no outline to compute.
    void Ellipse(const SurfaceRect& r) override { AddRect(r); }
    void Arc(const SurfaceRect& r, SurfacePoint, SurfacePoint) override { AddRect(r); }
    void Chord(const SurfaceRect& r, SurfacePoint, SurfacePoint) override { AddRect(r); }
    void Pie(const SurfaceRect& r, SurfacePoint, SurfacePoint) override { AddRect(r); }

  protected:
    void PaintPolyline(std::span<const SurfacePoint> points) override { Add(points); }
    void PaintPolygon(std::span<const SurfacePoint> points) override { Add(points); }
    void PaintText(SurfacePoint origin, std::string_view, const TextExtent& extent) override {
        const TextAlign& align = State().textAlign;
        double dx = 0;
        if (align.horizontal == TextHAlign::Center) dx = -extent.width / 2.0;
        if (align.horizontal == TextHAlign::Right) dx = -extent.width;
        double baseline = 0;
        if (align.vertical == TextVAlign::Top) baseline = extent.ascent;
        if (align.vertical == TextVAlign::Bottom) baseline = -extent.descent;
        // Glyphs may reach a little past their measured box (italics, accents).
        const double slack = extent.height / 4.0;
        const QRectF box(dx - slack, baseline - extent.ascent - slack, extent.width + 2 * slack,
                         extent.height + 2 * slack);
        QTransform turn;
        turn.translate(origin.x, origin.y);
        turn.rotate(-State().font.lfEscapement / 10.0);
        Unite(turn.mapRect(box));
    }

  private:
    void AddRect(const SurfaceRect& r) {
        const SurfacePoint corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        Add(corners);
    }
    void Add(std::span<const SurfacePoint> points) {
        if (points.empty()) return;
        int x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
        for (const SurfacePoint& p : points) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        const SurfacePen& pen = State().pen;
        const double half = pen.style != PenStyle::Null ? pen.width / 2.0 : 0;
        Unite(QRectF(x0 - half, y0 - half, x1 - x0 + 2 * half, y1 - y0 + 2 * half));
    }
    // Unlike QRectF::united, an empty box (a horizontal line) still counts.
    void Unite(const QRectF& r) {
        if (!seen_) {
            bounds = r;
            seen_ = true;
            return;
        }
        bounds = QRectF(
            QPointF(std::min(bounds.left(), r.left()), std::min(bounds.top(), r.top())),
            QPointF(std::max(bounds.right(), r.right()), std::max(bounds.bottom(), r.bottom())));
    }
    bool seen_ = false;
};

// The page-unit box of everything the recording draws; none when it draws nothing.
std::optional<QRectF> RecordedBounds(const RecordingSurface& recording) {
    BoundsSurface measure(QtReferenceMeasurer());
    recording.Replay(measure);
    if (!measure.Seen()) return std::nullopt;
    return measure.bounds;
}

}  // namespace

QtCachedPicture::QtCachedPicture() : recording(QtReferenceMeasurer()) {}

bool MakeDeviceImage(QtCachedPicture& picture, const SurfaceMapping& mapping) {
    const SurfaceMapping m = Unscrolled(mapping);
    picture.imageMapping = m;
    picture.imageFits = true;
    picture.image = QImage();
    const std::optional<QRectF> recorded = RecordedBounds(picture.recording);
    if (!recorded) return true;
    const QRectF bounds = *recorded;
    const double sx = double(m.viewportExt.cx) / m.windowExt.cx;
    const double sy = double(m.viewportExt.cy) / m.windowExt.cy;
    const QRectF device =
        QRectF(
            QPointF((bounds.left() - m.windowOrg.x) * sx, (bounds.top() - m.windowOrg.y) * sy),
            QPointF((bounds.right() - m.windowOrg.x) * sx, (bounds.bottom() - m.windowOrg.y) * sy))
            .normalized();
    if (device.width() * device.height() > kMaxImagePixels) {
        picture.imageFits = false;
        return false;
    }
    // On a multiple of the hatch period, so that hatches keep to the page's grid.
    auto snap = [](double v) {
        return static_cast<int>(std::floor((v - kImageMargin) / kHatchPeriod)) * kHatchPeriod;
    };
    const QPoint origin(snap(device.left()), snap(device.top()));
    const QSize size(static_cast<int>(std::ceil(device.right())) + kImageMargin - origin.x(),
                     static_cast<int>(std::ceil(device.bottom())) + kImageMargin - origin.y());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QtSurface surface(painter, QtReferenceMeasurer());
        SurfaceMapping shifted = m;
        shifted.viewportOrg = {-origin.x(), -origin.y()};
        surface.SetMapping(shifted);
        picture.recording.Replay(surface);
    }
    picture.image = std::move(image);
    picture.imageOrigin = origin;
    return true;
}

QtPictureRecorder::QtPictureRecorder(QPainter& screen)
    : screen_(screen), device_(screen.transform()) {}

std::unique_ptr<CachedPicture> QtPictureRecorder::Record(
    const std::function<void(Surface& picture)>& draw) {
    auto cached = std::make_unique<QtCachedPicture>();
    draw(cached->recording);
    ++recordings_;
    return cached;
}

void QtPictureRecorder::Replay(const CachedPicture& picture, Surface& target) {
    // Every picture of the shell comes from this recorder; its device image is a
    // cache of its recording, made here on demand.
    auto* cached = const_cast<QtCachedPicture*>(dynamic_cast<const QtCachedPicture*>(&picture));
    if (!cached) return;
    const SurfaceMapping& mapping = target.Mapping();
    if (cached->imageMapping != Unscrolled(mapping)) {
        // A body of long data takes a moment to draw at a new scale.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        MakeDeviceImage(*cached, mapping);
        QGuiApplication::restoreOverrideCursor();
        ++imagesMade_;
    }
    screen_.save();
    screen_.setWorldTransform(device_);
    if (const std::optional<SurfaceRect>& clip = target.State().clip) {
        screen_.setClipRect(
            QRect(clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top),
            screen_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    screen_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (cached->imageFits) {
        if (!cached->image.isNull()) {
            screen_.drawImage(
                cached->imageOrigin + QPoint(mapping.viewportOrg.x, mapping.viewportOrg.y),
                cached->image);
        }
        screen_.restore();
        return;
    }
    screen_.restore();
    // Too large for an image: the recording straight onto the target.
    cached->recording.Replay(target);
}

}  // namespace vexo
