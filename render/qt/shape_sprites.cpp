// The sprite cache of small shapes and the premultiplied copy into the pixels.
#include "render/qt/shape_sprites.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vexo {

namespace {

constexpr int kPhases = 8;         // sub-pixel positions per pixel and axis
constexpr double kMaxPixels = 64;  // larger shapes are drawn directly
constexpr std::size_t kMaxSprites = 4096;
// Past this many lookups, shapes that mostly miss (each one different) are
// drawn directly: rendering a sprite costs more than drawing the shape once.
constexpr long kTrialLookups = 512;

// dst = src + dst · (255 − αsrc) / 255 per channel, premultiplied; two
// channels at a time in the lanes of one word.
std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t keep = 255 - (source >> 24);
    if (keep == 0) return source;
    std::uint32_t rb = (target & 0x00FF00FFu) * keep + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((target >> 8) & 0x00FF00FFu) * keep + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return source + (rb | ag);
}

void Copy(PixelBuffer target, PixelRect clip, const QImage& sprite, int x0, int y0) {
    const int left = std::max({clip.left, 0, x0});
    const int right = std::min({clip.right, target.width, x0 + sprite.width()});
    const int top = std::max({clip.top, 0, y0});
    const int bottom = std::min({clip.bottom, target.height, y0 + sprite.height()});
    for (int y = top; y < bottom; ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(sprite.constScanLine(y - y0));
        auto* pixels = reinterpret_cast<std::uint32_t*>(
            target.bits + static_cast<std::ptrdiff_t>(y) * target.stride);
        for (int x = left; x < right; ++x) {
            const std::uint32_t s = source[x - x0];
            if (s != 0) pixels[x] = Over(s, pixels[x]);
        }
    }
}

// The pixel of a coordinate and its phase, rounded to the nearest eighth.
std::pair<int, int> Quantise(double v) {
    int whole = static_cast<int>(std::floor(v));
    int phase = static_cast<int>(std::lround((v - whole) * kPhases));
    if (phase == kPhases) ++whole, phase = 0;
    return {whole, phase};
}

}  // namespace

const ShapeSprites::Sprite& ShapeSprites::Make(const std::string& key, QPointF anchor,
                                               const QTransform& toPixels, QPointF shift,
                                               QRectF extent,
                                               const std::function<void(QPainter&)>& paint) {
    if (sprites_.size() >= kMaxSprites) sprites_.clear();
    Sprite sprite;
    sprite.left = static_cast<int>(std::floor(extent.left())) - 1;
    sprite.top = static_cast<int>(std::floor(extent.top())) - 1;
    const int width = static_cast<int>(std::ceil(extent.right())) + 2 - sprite.left;
    const int height = static_cast<int>(std::ceil(extent.bottom())) + 2 - sprite.top;
    sprite.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    sprite.image.fill(Qt::transparent);
    {
        // The anchor lands at its phase within the pixel (0, 0) less the sprite's corner.
        const QPointF at = toPixels.map(anchor);
        QPainter painter(&sprite.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setWorldTransform(toPixels *
                                  QTransform::fromTranslate(shift.x() - at.x() - sprite.left,
                                                            shift.y() - at.y() - sprite.top));
        paint(painter);
    }
    return sprites_.emplace(key, std::move(sprite)).first->second;
}

bool ShapeSprites::Stamp(PixelBuffer target, PixelRect clip, std::string_view key, QPointF anchor,
                         const QTransform& toPixels, QRectF extent,
                         const std::function<void(QPainter&)>& paint) {
    if (extent.width() > kMaxPixels || extent.height() > kMaxPixels) return false;
    if (lookups_ >= kTrialLookups && misses_ * 2 > lookups_) return false;
    const QPointF at = toPixels.map(anchor);
    if (!std::isfinite(at.x()) || !std::isfinite(at.y()) || std::abs(at.x()) > 1e8 ||
        std::abs(at.y()) > 1e8)
        return false;
    const auto [x, phaseX] = Quantise(at.x());
    const auto [y, phaseY] = Quantise(at.y());
    lookup_.assign(key);
    lookup_.push_back(static_cast<char>(phaseX));
    lookup_.push_back(static_cast<char>(phaseY));
    ++lookups_;
    auto found = sprites_.find(lookup_);
    const Sprite* sprite = found != sprites_.end() ? &found->second : nullptr;
    if (sprite == nullptr) {
        ++misses_;
        const QPointF shift(double(phaseX) / kPhases, double(phaseY) / kPhases);
        sprite = &Make(lookup_, anchor, toPixels, shift, extent, paint);
    }
    Copy(target, clip, sprite->image, x + sprite->left, y + sprite->top);
    return true;
}

}  // namespace vexo
