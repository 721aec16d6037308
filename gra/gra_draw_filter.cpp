// The visible area of a GRA play, in logical units with a margin that holds the
// antialiased edge pixels, and the shapes drawn in the present drawing state.
#include "gra/gra_draw_filter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vexo {

namespace {

// Curved and round shapes count as covering only within this share of their
// size: the backend approximates them.
constexpr double kShapeSlack = 0.99;

// The shapes remembered in one state before the memory is let go.
constexpr std::size_t kMaxRememberedValues = 1 << 16;

// The comparisons below need left <= right and top <= bottom, while callers may pass corners in
// any order.
SurfaceRect Normalised(const SurfaceRect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

// Logical units of `device` device units, rounded up, plus one.
int LogicalMargin(int windowExt, int viewportExt, int device) {
    // With a window of 30000 over a viewport of 1000, one device unit is 30 logical units, so two
    // give a margin of 60 + 1 = 61.
    const double perDevice =
        std::abs(static_cast<double>(windowExt) / (viewportExt ? viewportExt : 1));
    return static_cast<int>(std::min(std::ceil(device * perDevice), 1e6)) + 1;
}

// The size goes in first, and the final shift folds high bits into the low ones, which pick the
// slot. A collision does no harm, because Stored compares the whole shape.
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
    // Everything below measures against this box, so it has to be read again after each change of
    // the clip.
    visible_ = Normalised(surface.ClipBox());
}

bool GraDrawFilter::Outside(const SurfaceRect& box, int reach) const {
    const SurfaceRect b = Normalised(box);
    // The sums are made in 64 bits, as coordinates near the ends of int would overflow.
    const long long gx = static_cast<long long>(std::max(reach, 0)) + marginX_;
    const long long gy = static_cast<long long>(std::max(reach, 0)) + marginY_;
    // The comparisons are strict: a box that just touches the grown visible area still counts as
    // visible.
    return b.right + gx < visible_.left || b.left - gx > visible_.right ||
           b.bottom + gy < visible_.top || b.top - gy > visible_.bottom;
}

SurfaceRect GraDrawFilter::Clamped(const SurfaceRect& rect, int reach) const {
    const long long gx = static_cast<long long>(std::max(reach, 0)) + marginX_;
    const long long gy = static_cast<long long>(std::max(reach, 0)) + marginY_;
    const long long left = visible_.left - gx, right = visible_.right + gx;
    const long long top = visible_.top - gy, bottom = visible_.bottom + gy;
    // Edges are clamped one by one and not sorted, so swapped corners stay swapped.
    return {ClampTo(rect.left, left, right), ClampTo(rect.top, top, bottom),
            ClampTo(rect.right, left, right), ClampTo(rect.bottom, top, bottom)};
}

bool GraDrawFilter::Covers(const SurfaceRect& rect) const {
    if (!copy_) return false;
    const SurfaceRect r = Normalised(rect);
    // The rectangle must go past the visible area by the margin: with 0 … 100 visible and a margin
    // of 3, it has to span at least -3 … 103.
    return static_cast<long long>(r.left) + marginX_ <= visible_.left &&
           static_cast<long long>(r.right) - marginX_ >= visible_.right &&
           static_cast<long long>(r.top) + marginY_ <= visible_.top &&
           static_cast<long long>(r.bottom) - marginY_ >= visible_.bottom;
}

std::array<std::array<double, 2>, 4> GraDrawFilter::GrownCorners() const {
    const double left = static_cast<double>(visible_.left) - marginX_;
    const double right = static_cast<double>(visible_.right) + marginX_;
    const double top = static_cast<double>(visible_.top) - marginY_;
    const double bottom = static_cast<double>(visible_.bottom) + marginY_;
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

bool GraDrawFilter::CoversEllipse(const SurfaceRect& box) const {
    if (!copy_) return false;
    const SurfaceRect b = Normalised(box);
    const double cx = (static_cast<double>(b.left) + b.right) / 2;
    const double cy = (static_cast<double>(b.top) + b.bottom) / 2;
    // Less than the true radii: the backend draws the curve from segments.
    const double rx = (static_cast<double>(b.right) - b.left) / 2 * kShapeSlack - 2.0 * marginX_;
    const double ry = (static_cast<double>(b.bottom) - b.top) / 2 * kShapeSlack - 2.0 * marginY_;
    if (rx <= 0 || ry <= 0) return false;
    // An ellipse is convex, so when the four corners lie inside it, the whole rectangle between
    // them does too.
    for (const auto& [x, y] : GrownCorners()) {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        if (u * u + v * v > 1) return false;
    }
    return true;
}

bool GraDrawFilter::CoversPolygon(std::span<const SurfacePoint> points) const {
    if (!copy_ || points.size() < 3) return false;
    const std::size_t n = points.size();
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const SurfacePoint& a = points[i];
        const SurfacePoint& b = points[(i + 1) % n];
        // Adds up twice the signed area; its sign tells the winding direction, so either direction
        // is accepted below. The square (0,0), (10,0), (10,10), (0,10) gives 200.
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    if (area == 0) return false;
    const double sense = area > 0 ? 1 : -1;
    // Convex, winding once, when every point lies on the inner side of every
    // edge: then alternate filling fills all within, and so the grown corners.
    auto inner = [&](const SurfacePoint& a, const SurfacePoint& b, double x, double y) {
        return sense * ((static_cast<double>(b.x) - a.x) * (y - a.y) -
                        (static_cast<double>(b.y) - a.y) * (x - a.x));
    };
    for (std::size_t i = 0; i < n; ++i) {
        const SurfacePoint& a = points[i];
        const SurfacePoint& b = points[(i + 1) % n];
        if (a == b) return false;
        for (const SurfacePoint& p : points) {
            // Zero is allowed here, since the edge's own end points lie on it.
            if (inner(a, b, p.x, p.y) < 0) return false;
        }
        for (const auto& [x, y] : GrownCorners()) {
            // The corners must lie strictly inside; a corner on an edge is refused.
            if (inner(a, b, x, y) <= 0) return false;
        }
    }
    return true;
}

bool GraDrawFilter::CoversLine(SurfacePoint a, SurfacePoint b, int width) const {
    // Equal ends would make length2 zero, and the projection below divides by it.
    if (!copy_ || a == b) return false;
    // A width of 1000 with margins of 3 counts as reaching 500 · 0.99 - 6 = 489 units from the
    // centre line.
    const double reach = width / 2.0 * kShapeSlack - 2.0 * std::max(marginX_, marginY_);
    if (reach <= 0) return false;
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double length2 = dx * dx + dy * dy;
    for (const auto& [x, y] : GrownCorners()) {
        // t is the nearest place on the segment, held to 0 … 1 so that beyond an end the distance
        // is taken to that end, which matches round ends.
        const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0);
        const double ex = x - (a.x + t * dx), ey = y - (a.y + t * dy);
        if (ex * ex + ey * ey > reach * reach) return false;
    }
    return true;
}

void GraDrawFilter::Forget() {
    // A new generation makes the slots stale at once, without rewriting the table; their offsets
    // must not be used after shapes_ is emptied.
    ++generation_;
    shapes_.clear();
    last_.reset();
}

bool GraDrawFilter::Stored(std::uint32_t at, std::span<const int> shape) const {
    const int* stored = shapes_.data() + at;
    return static_cast<std::size_t>(stored[0]) == shape.size() &&
           std::equal(shape.begin(), shape.end(), stored + 1);
}

bool GraDrawFilter::Repeated(const Surface& surface, std::span<const int> shape) {
    const SurfaceState& s = surface.State();
    if (!copy_ || s.rasterOp != RasterOp::CopyPen) return false;
    // The caller must select pen and brush before asking, because the surface's present state is
    // what is compared.
    if (!state_ || !(state_->pen == s.pen && state_->brush == s.brush && state_->clip == s.clip &&
                     state_->mapping == s.mapping)) {
        state_ = DrawState{s.pen, s.brush, s.clip, s.mapping};
        Forget();
    }
    // Junk repeats one shape over and over: the last one is looked at first.
    if (last_ && Stored(*last_, shape)) return true;
    Slot& slot = slots_[HashOf(shape) % kSlots];
    // The generation is tested first, as an old offset may point past the end of shapes_. Unused
    // slots hold 0 and generation_ starts at 1, so they do not match.
    if (slot.generation == generation_ && Stored(slot.offset, shape)) {
        last_ = slot.offset;
        return true;
    }
    // This has to come before the offset and the generation are taken, since Forget changes both;
    // the shape then becomes the first entry at offset 0.
    if (shapes_.size() + shape.size() + 1 > kMaxRememberedValues) Forget();
    last_ = static_cast<std::uint32_t>(shapes_.size());
    slot = {generation_, *last_};
    shapes_.push_back(static_cast<int>(shape.size()));
    shapes_.insert(shapes_.end(), shape.begin(), shape.end());
    return false;
}

}  // namespace vexo
