// The per-graph cached picture: the body's drawing calls recorded once in page
// units (vectors, replayable at any scale) and, made from them, an image of the
// body at the screen's resolution that every paint while the cache is valid
// copies to the screen (scrolling, exposing, the overlays of selection and
// dragging). The image is made again only when the screen mapping's scale or
// window changes; the files are read again only when the body is recorded anew.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QTransform>
#include <optional>

#include "render/painting.h"
#include "surface/recording_surface.h"

namespace vexo {

class QtCachedPicture final : public CachedPicture {
  public:
    QtCachedPicture();

    RecordingSurface recording;  // the body in page units

    // The device image for `imageMapping` (its viewport origin taken as 0, 0):
    // premultiplied ARGB, transparent where the body draws nothing (null when it
    // draws nothing at all); its top-left pixel lies at `imageOrigin` in that
    // mapping's device units. `imageFits` is false when the body was too large
    // for an image at that scale: the recording is then replayed directly.
    QImage image;
    std::optional<SurfaceMapping> imageMapping;
    QPoint imageOrigin;
    bool imageFits = false;
};

// Records bodies and replays them on one screen painter (the painter the
// target surface draws on). Counts the recordings and the device images made,
// so that a paint can tell how much it rendered.
class QtPictureRecorder final : public PictureRecorder {
  public:
    // `screen` is the active painter of the surface pictures are replayed onto;
    // its transform at construction is that surface's device transform.
    explicit QtPictureRecorder(QPainter& screen);

    std::unique_ptr<CachedPicture> Record(
        const std::function<void(Surface& picture)>& draw) override;
    // Copies the picture's device image (made first when the target's mapping
    // differs from the image's) to the screen painter within the target's clip.
    void Replay(const CachedPicture& picture, Surface& target) override;

    int Recordings() const { return recordings_; }
    int ImagesMade() const { return imagesMade_; }

  private:
    QPainter& screen_;
    QTransform device_;
    int recordings_ = 0;
    int imagesMade_ = 0;
};

// Makes `picture`'s device image for `mapping` from its recording. False when
// the body is too large for an image at that scale (it is then replayed
// directly each time).
bool MakeDeviceImage(QtCachedPicture& picture, const SurfaceMapping& mapping);

}  // namespace vexo
