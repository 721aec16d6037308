// The per-graph cached picture as a QPicture: recorded once in page units and
// replayed under the screen's mapping on every paint while the cache is valid.
#pragma once

#include <QPainter>
#include <QPicture>
#include <QTransform>

#include "render/painting.h"

namespace vexo {

class QtCachedPicture final : public CachedPicture {
  public:
    QPicture picture;
};

// Records bodies into QPictures and replays them on one screen painter (the
// painter the target surface draws on). Counts the recordings, so that a paint
// can tell how many bodies it rendered.
class QtPictureRecorder final : public PictureRecorder {
  public:
    // `screen` is the active painter of the surface pictures are replayed onto;
    // its transform at construction is that surface's device transform.
    explicit QtPictureRecorder(QPainter& screen);

    std::unique_ptr<CachedPicture> Record(
        const std::function<void(Surface& picture)>& draw) override;
    // Plays the picture with the target's mapping and clip on the screen painter.
    void Replay(const CachedPicture& picture, Surface& target) override;

    int Recordings() const { return recordings_; }

  private:
    QPainter& screen_;
    QTransform device_;
    int recordings_ = 0;
};

}  // namespace vexo
