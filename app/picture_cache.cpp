// Recording and replaying the cached pictures.
#include "app/picture_cache.h"

#include "render/qt/qt_surface.h"
#include "surface/surface.h"

namespace vexo {
namespace {

QTransform MappingTransform(const SurfaceMapping& m) {
    double sx = static_cast<double>(m.viewportExt.cx) / m.windowExt.cx;
    double sy = static_cast<double>(m.viewportExt.cy) / m.windowExt.cy;
    return QTransform(sx, 0, 0, sy, m.viewportOrg.x - m.windowOrg.x * sx,
                      m.viewportOrg.y - m.windowOrg.y * sy);
}

}  // namespace

QtPictureRecorder::QtPictureRecorder(QPainter& screen)
    : screen_(screen), device_(screen.transform()) {}

std::unique_ptr<CachedPicture> QtPictureRecorder::Record(
    const std::function<void(Surface& picture)>& draw) {
    auto cached = std::make_unique<QtCachedPicture>();
    {
        QPainter painter(&cached->picture);
        QtSurface surface(painter);
        draw(surface);
    }
    ++recordings_;
    return cached;
}

void QtPictureRecorder::Replay(const CachedPicture& picture, Surface& target) {
    const auto* cached = dynamic_cast<const QtCachedPicture*>(&picture);
    if (!cached) return;  // every picture of the shell comes from this recorder
    screen_.save();
    screen_.setWorldTransform(device_);
    if (const std::optional<SurfaceRect>& clip = target.State().clip) {
        screen_.setClipRect(
            QRect(clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top),
            screen_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    screen_.setWorldTransform(MappingTransform(target.Mapping()) * device_);
    screen_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    screen_.drawPicture(0, 0, cached->picture);
    screen_.restore();
}

}  // namespace vexo
