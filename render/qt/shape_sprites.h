// Small shapes stamped from sprites: a marker drawn thousands of times is
// rendered by QPainter once per shape, size, pen, brush and eighth of a pixel
// of position, then copied into the pixels wherever it appears again.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "render/qt/wide_lines.h"

class QPainter;

namespace vexo {

class ShapeSprites {
  public:
    // Draws a shape at its place by stamping its sprite. `key` names everything
    // about the shape but its position (relative geometry, scale, pen, brush);
    // `anchor` is its logical reference point, `toPixels` the logical-to-pixel
    // mapping (scale and translation only), `extent` the pixel box of its ink
    // around the anchor's pixel position. `paint` draws the shape on a painter
    // set up with the sprite's mapping, pen and brush. False when the shape is
    // not stamped (too large, or shapes here rarely repeat): draw it directly.
    bool Stamp(PixelBuffer target, PixelRect clip, std::string_view key, QPointF anchor,
               const QTransform& toPixels, QRectF extent,
               const std::function<void(QPainter&)>& paint);

  private:
    struct Sprite {
        QImage image;  // premultiplied ARGB
        int left = 0;  // of the sprite's top-left pixel relative to the anchor's pixel
        int top = 0;
    };
    const Sprite& Make(const std::string& key, QPointF anchor, const QTransform& toPixels,
                       QPointF shift, QRectF extent, const std::function<void(QPainter&)>& paint);

    std::unordered_map<std::string, Sprite> sprites_;
    std::string lookup_;
    long lookups_ = 0;
    long misses_ = 0;
};

}  // namespace vexo
