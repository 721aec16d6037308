// The visible area of a GRA play, in logical units with a margin that holds the
// antialiased edge pixels, and the shapes drawn in the present drawing state.
#include "gra/gra_draw_filter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vexo {

namespace {

// The shapes remembered in one state before the memory is let go.
constexpr std::size_t kMaxRememberedValues = 1 << 16;

SurfaceRect Normalised(const SurfaceRect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

// Logical units of `device` device units, rounded up, plus one.
int LogicalMargin(int windowExt, int viewportExt, int device) {
    const double perDevice =
        std::abs(static_cast<double>(windowExt) / (viewportExt ? viewportExt : 1));
    return static_cast<int>(std::min(std::ceil(device * perDevice), 1e6)) + 1;
}

std::uint64_t HashOf(std::span<const int> values) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ values.size();
    for (const int v : values) {
        h ^= static_cast<std::uint32_t>(v);
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    return h;
}

int ClampTo(long long v, long long low, long long high) {
    return static_cast<int>(std::clamp(v, low, high));
}

}  // namespace

GraDrawFilter::GraDrawFilter(const Surface& surface)
    : copy_(surface.State().rasterOp == RasterOp::CopyPen) {
    const SurfaceMapping& m = surface.Mapping();
    marginX_ = LogicalMargin(m.windowExt.cx, m.viewportExt.cx, 2);
    marginY_ = LogicalMargin(m.windowExt.cy, m.viewportExt.cy, 2);
    ClipChanged(surface);
}

void GraDrawFilter::ClipChanged(const Surface& surface) {
    visible_ = Normalised(surface.ClipBox());
}

bool GraDrawFilter::Outside(const SurfaceRect& box, int reach) const {
    const SurfaceRect b = Normalised(box);
    const long long gx = static_cast<long long>(std::max(reach, 0)) + marginX_;
    const long long gy = static_cast<long long>(std::max(reach, 0)) + marginY_;
    return b.right + gx < visible_.left || b.left - gx > visible_.right ||
           b.bottom + gy < visible_.top || b.top - gy > visible_.bottom;
}

SurfaceRect GraDrawFilter::Clamped(const SurfaceRect& rect, int reach) const {
    const long long gx = static_cast<long long>(std::max(reach, 0)) + marginX_;
    const long long gy = static_cast<long long>(std::max(reach, 0)) + marginY_;
    const long long left = visible_.left - gx, right = visible_.right + gx;
    const long long top = visible_.top - gy, bottom = visible_.bottom + gy;
    return {ClampTo(rect.left, left, right), ClampTo(rect.top, top, bottom),
            ClampTo(rect.right, left, right), ClampTo(rect.bottom, top, bottom)};
}

bool GraDrawFilter::Covers(const SurfaceRect& rect) const {
    if (!copy_) return false;
    const SurfaceRect r = Normalised(rect);
    return static_cast<long long>(r.left) + marginX_ <= visible_.left &&
           static_cast<long long>(r.right) - marginX_ >= visible_.right &&
           static_cast<long long>(r.top) + marginY_ <= visible_.top &&
           static_cast<long long>(r.bottom) - marginY_ >= visible_.bottom;
}

void GraDrawFilter::Forget() {
    seen_.clear();
    shapes_.clear();
    last_.reset();
}

bool GraDrawFilter::Stored(std::uint32_t at, std::span<const int> shape) const {
    const int* stored = shapes_.data() + at;
    return static_cast<std::size_t>(stored[0]) == shape.size() &&
           std::equal(shape.begin(), shape.end(), stored + 1);
}

bool GraDrawFilter::Repeated(const Surface& surface, std::span<const int> shape) {
    if (!copy_ || surface.State().rasterOp != RasterOp::CopyPen) return false;
    const SurfaceState& s = surface.State();
    const DrawState now{s.pen, s.brush, s.clip, s.mapping};
    if (!state_ || !(*state_ == now)) {
        state_ = now;
        Forget();
    }
    // Junk repeats one shape over and over: the last one is looked at first.
    if (last_ && Stored(*last_, shape)) return true;
    const std::uint64_t hash = HashOf(shape);
    const auto found = seen_.find(hash);
    if (found != seen_.end()) {
        // A different shape of the same hash is drawn, and not remembered.
        if (!Stored(found->second, shape)) return false;
        last_ = found->second;
        return true;
    }
    if (shapes_.size() + shape.size() + 1 > kMaxRememberedValues) Forget();
    last_ = static_cast<std::uint32_t>(shapes_.size());
    seen_.emplace(hash, *last_);
    shapes_.push_back(static_cast<int>(shape.size()));
    shapes_.insert(shapes_.end(), shape.begin(), shape.end());
    return false;
}

}  // namespace vexo
