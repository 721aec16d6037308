// The drawing surface's state model and the default implementations of its
// drawing calls in terms of the three primitives.
#include "surface/surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vexo {

namespace {

// Keeps a mapping extent from being 0, because both mapping directions divide by extents. Negative
// values pass through, so an axis can still be flipped.
int NonZero(int v) {
    return v == 0 ? 1 : v;
}

// Rounds to the nearest integer with halves away from zero: 37.5 gives 38 and -37.5 gives -38.
int RoundToInt(double v) {
    return static_cast<int>(std::lround(v));
}

// Swaps reversed edges so that left <= right and top <= bottom. A mapping with a negative extent
// reverses them, as may a caller's rectangle.
SurfaceRect Normalised(SurfaceRect r) {
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

SurfaceRect Intersection(const SurfaceRect& a, const SurfaceRect& b) {
    SurfaceRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
    // Disjoint inputs would give a reversed rectangle, so it is collapsed to zero size: spans 0 to
    // 10 and 20 to 30 give left 20 and right 10, and right becomes 20. Without this, a later
    // Normalised would turn the gap into a real area.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

}  // namespace

TextAlign TextAlignFromFlags(unsigned flags) {
    TextAlign a;
    a.updateCurrentPosition = (flags & 1u) != 0;
    // Center (6) contains the bit of Right (2), so both bits are tested first; otherwise centred
    // text would come out as Right. Bit 4 alone leaves the default, Left.
    if ((flags & 6u) == 6u) {
        a.horizontal = TextHAlign::Center;
    } else if ((flags & 2u) != 0) {
        a.horizontal = TextHAlign::Right;
    }
    // The same overlap holds here: 24 contains 8, so Baseline is tested before Bottom. Flags 25
    // give Baseline with the update flag set.
    if ((flags & 24u) == 24u) {
        a.vertical = TextVAlign::Baseline;
    } else if ((flags & 8u) != 0) {
        a.vertical = TextVAlign::Bottom;
    }
    return a;
}

// Left and Top add no bits. Center, Baseline and the update flag together give 6 + 24 + 1 = 31.
unsigned TextAlignFlags(const TextAlign& align) {
    unsigned f = align.updateCurrentPosition ? 1u : 0u;
    if (align.horizontal == TextHAlign::Center) f |= 6u;
    if (align.horizontal == TextHAlign::Right) f |= 2u;
    if (align.vertical == TextVAlign::Baseline) f |= 24u;
    if (align.vertical == TextVAlign::Bottom) f |= 8u;
    return f;
}

Surface::Surface(const TextMeasurer& measurer) : measurer_(&measurer) {}

// Copies the whole state and leaves the current one in force. Saves nest, and the latest is
// restored first.
void Surface::SaveState() {
    saved_.push_back(state_);
}

void Surface::RestoreState() {
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
}

void Surface::SetWindowOrg(int x, int y) {
    state_.mapping.windowOrg = {x, y};
}
void Surface::SetWindowExt(int cx, int cy) {
    state_.mapping.windowExt = {NonZero(cx), NonZero(cy)};
}
void Surface::SetViewportOrg(int x, int y) {
    state_.mapping.viewportOrg = {x, y};
}
void Surface::SetViewportExt(int cx, int cy) {
    state_.mapping.viewportExt = {NonZero(cx), NonZero(cy)};
}

// Copies the origins as given, then replaces both extents with their nonzero forms, so this route
// keeps the same rule as the single setters.
void Surface::SetMapping(const SurfaceMapping& mapping) {
    state_.mapping = mapping;
    state_.mapping.windowExt = {NonZero(mapping.windowExt.cx), NonZero(mapping.windowExt.cy)};
    state_.mapping.viewportExt = {NonZero(mapping.viewportExt.cx), NonZero(mapping.viewportExt.cy)};
}

// The old pen is returned by value, so it stays valid whatever is selected later. The setters
// below work the same way.
SurfacePen Surface::SelectPen(const SurfacePen& pen) {
    return std::exchange(state_.pen, pen);
}
SurfaceBrush Surface::SelectBrush(const SurfaceBrush& brush) {
    return std::exchange(state_.brush, brush);
}
SurfaceFont Surface::SelectFont(const SurfaceFont& font) {
    return std::exchange(state_.font, font);
}
RasterOp Surface::SetRasterOp(RasterOp op) {
    return std::exchange(state_.rasterOp, op);
}
SurfaceColour Surface::SetTextColour(SurfaceColour colour) {
    return std::exchange(state_.textColour, colour);
}
SurfaceColour Surface::SetBackgroundColour(SurfaceColour colour) {
    return std::exchange(state_.backgroundColour, colour);
}
BackgroundMode Surface::SetBackgroundMode(BackgroundMode mode) {
    return std::exchange(state_.backgroundMode, mode);
}
TextAlign Surface::SetTextAlign(const TextAlign& align) {
    return std::exchange(state_.textAlign, align);
}
void Surface::SetBrushOrigin(int x, int y) {
    state_.brushOrigin = {x, y};
}

// Replaces the clip instead of narrowing it. The rectangle is held in device units, so later
// mapping changes do not move it.
void Surface::SelectClipRect(const std::optional<SurfaceRect>& deviceRect) {
    if (deviceRect) {
        state_.clip = Normalised(*deviceRect);
    } else {
        state_.clip.reset();
    }
}

// Converts with the mapping in force now. Two opposite corners are enough because the axes scale
// independently, but a negative extent can swap them, hence Normalised.
void Surface::IntersectClipRect(const SurfaceRect& logicalRect) {
    SurfacePoint a = LogicalToDevice({logicalRect.left, logicalRect.top});
    SurfacePoint b = LogicalToDevice({logicalRect.right, logicalRect.bottom});
    SurfaceRect device = Normalised({a.x, a.y, b.x, b.y});
    // With no clip set, narrowing starts from the device bounds. An empty result is still stored
    // as a clip, which differs from having none.
    state_.clip = Intersection(state_.clip.value_or(DeviceBounds()), device);
}

SurfaceRect Surface::ClipBox() const {
    SurfaceRect device = state_.clip.value_or(DeviceBounds());
    SurfacePoint a = DeviceToLogical({device.left, device.top});
    SurfacePoint b = DeviceToLogical({device.right, device.bottom});
    return Normalised({a.x, a.y, b.x, b.y});
}

SurfaceRect Surface::DeviceBounds() const {
    return {-32768, -32768, 32767, 32767};
}

// Multiplies in double before dividing, which keeps the fraction until the rounding. With window
// origin 100, window extent 4, viewport extent 3 and viewport origin 10, x = 150 gives 50 * 3 / 4
// = 37.5, rounded to 38, then 48.
SurfacePoint Surface::LogicalToDevice(SurfacePoint p) const {
    const SurfaceMapping& m = state_.mapping;
    double x = static_cast<double>(p.x - m.windowOrg.x) * m.viewportExt.cx / m.windowExt.cx;
    double y = static_cast<double>(p.y - m.windowOrg.y) * m.viewportExt.cy / m.windowExt.cy;
    return {RoundToInt(x) + m.viewportOrg.x, RoundToInt(y) + m.viewportOrg.y};
}

// The inverse formula, rounded again, so a round trip need not return the starting point when
// several logical units share a pixel.
SurfacePoint Surface::DeviceToLogical(SurfacePoint p) const {
    const SurfaceMapping& m = state_.mapping;
    double x = static_cast<double>(p.x - m.viewportOrg.x) * m.windowExt.cx / m.viewportExt.cx;
    double y = static_cast<double>(p.y - m.viewportOrg.y) * m.windowExt.cy / m.viewportExt.cy;
    return {RoundToInt(x) + m.windowOrg.x, RoundToInt(y) + m.windowOrg.y};
}

void Surface::MoveTo(int x, int y) {
    state_.position = {x, y};
}

void Surface::LineTo(int x, int y) {
    const SurfacePoint line[2] = {state_.position, {x, y}};
    PaintPolyline(line);
    // Moved only after painting, so the primitive still sees the starting point as the current
    // position.
    state_.position = {x, y};
}

void Surface::Polyline(std::span<const SurfacePoint> points) {
    if (points.size() >= 2) PaintPolyline(points);
}

void Surface::Polygon(std::span<const SurfacePoint> points) {
    if (points.size() >= 2) PaintPolygon(points);
}

// Reversed edges give the same four corners in another order, so nothing is normalised.
// PaintPolygon closes the last side.
void Surface::Rectangle(const SurfaceRect& r) {
    const SurfacePoint corners[4] = {
        {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    PaintPolygon(corners);
}

void Surface::Ellipse(const SurfaceRect& rect) {
    // A whole turn: start and end on the same ray.
    SurfacePoint right{std::max(rect.left, rect.right), (rect.top + rect.bottom) / 2};
    // Equal rays make ArcPoints add a full turn, so the outline ends where it began.
    std::vector<SurfacePoint> points = ArcPoints(rect, right, right);
    PaintPolygon(points);
}

void Surface::Arc(const SurfaceRect& rect, SurfacePoint start, SurfacePoint end) {
    PaintPolyline(ArcPoints(rect, start, end));
}

void Surface::Chord(const SurfaceRect& rect, SurfacePoint start, SurfacePoint end) {
    PaintPolygon(ArcPoints(rect, start, end));
}

void Surface::Pie(const SurfaceRect& rect, SurfacePoint start, SurfacePoint end) {
    std::vector<SurfacePoint> points = ArcPoints(rect, start, end);
    // The centre goes last, so closing the polygon draws both radii: from the arc's end to the
    // centre and from there to its start.
    points.push_back({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    PaintPolygon(points);
}

void Surface::FillRect(const SurfaceRect& rect, const SurfaceBrush& brush) {
    SurfaceRect r = Normalised(rect);
    // Fills without area stop here, before the pen and brush are touched.
    if (r.Empty()) return;
    const SurfacePoint corners[4] = {
        {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    // The fill uses the given brush and no outline, then the state is as before.
    SurfacePen pen = std::exchange(state_.pen, SurfacePen{PenStyle::Null, 0, 0});
    SurfaceBrush old = std::exchange(state_.brush, brush);
    PaintPolygon(corners);
    state_.pen = pen;
    state_.brush = old;
}

// The hatch is only a filler, as a solid brush does not use it. FillRect is virtual, so a
// backend's override also serves this call and SetPixel.
void Surface::FillSolidRect(const SurfaceRect& rect, SurfaceColour colour) {
    FillRect(rect, SurfaceBrush{BrushStyle::Solid, colour, HatchStyle::Horizontal});
}

void Surface::SetPixel(int x, int y, SurfaceColour colour) {
    SurfacePoint d = LogicalToDevice({x, y});
    // The next device pixel, taken back to logical units, gives the far corner. At 10 logical
    // units per pixel, (20, 20) is device (2, 2), and (3, 3) returns as (30, 30).
    SurfacePoint far = DeviceToLogical({d.x + 1, d.y + 1});
    SurfaceRect r = Normalised({x, y, far.x, far.y});
    // Where a logical unit spans several pixels, the far corner can round back onto the start. One
    // unit is then the minimum, or FillRect would drop the rectangle as empty.
    r.right = std::max(r.right, r.left + 1);
    r.bottom = std::max(r.bottom, r.top + 1);
    FillSolidRect(r, colour);
}

void Surface::TextOut(int x, int y, std::string_view text) {
    TextExtent extent = MeasureText(text);
    const bool update = state_.textAlign.updateCurrentPosition;
    SurfacePoint origin = update ? state_.position : SurfacePoint{x, y};
    PaintText(origin, text, extent);
    if (!update || state_.textAlign.horizontal == TextHAlign::Center) return;
    // Escapement is in tenths of a degree, so 1800 is half a turn. At 900 and width 400, dx is 0
    // and dy is -400: upwards, as y grows downwards.
    double angle = state_.font.lfEscapement * std::numbers::pi / 1800.0;
    int dx = static_cast<int>(extent.width * std::cos(angle));
    int dy = static_cast<int>(-extent.width * std::sin(angle));
    if (state_.textAlign.horizontal == TextHAlign::Right) {
        dx = -dx;
        dy = -dy;
    }
    state_.position = {origin.x + dx, origin.y + dy};
}

TextExtent Surface::MeasureText(std::string_view text) const {
    return measurer_->Measure(state_.font, text);
}

std::vector<SurfacePoint> Surface::ArcPoints(const SurfaceRect& rect, SurfacePoint start,
                                             SurfacePoint end) {
    SurfaceRect r = Normalised(rect);
    double cx = (r.left + r.right) / 2.0;
    double cy = (r.top + r.bottom) / 2.0;
    // A radius of at least 0.5 keeps the divisions below defined for a flat rectangle.
    double a = std::max((r.right - r.left) / 2.0, 0.5);
    double b = std::max((r.bottom - r.top) / 2.0, 0.5);
    // Parametric angles of the rays; y grows downwards, so "up" is −y.
    double from = std::atan2(-(start.y - cy) / b, (start.x - cx) / a);
    // Dividing by the radii turns the ray into the ellipse's parameter. atan2 stays within half a
    // turn either way, so an end at or before the start is moved on by whole turns, which keeps
    // the sweep counter-clockwise and above zero.
    double to = std::atan2(-(end.y - cy) / b, (end.x - cx) / a);
    constexpr double kTurn = 2 * std::numbers::pi;
    while (to <= from) to += kTurn;
    // A whole turn takes about 96 segments, a quarter 24, and a tiny arc still gets two.
    int steps = std::max(2, static_cast<int>(std::ceil((to - from) / kTurn * 96)));
    std::vector<SurfacePoint> points;
    // Room for steps + 1 arc points and the centre that Pie appends.
    points.reserve(static_cast<std::size_t>(steps) + 2);
    for (int i = 0; i <= steps; ++i) {
        double t = from + (to - from) * i / steps;
        points.push_back({RoundToInt(cx + a * std::cos(t)), RoundToInt(cy - b * std::sin(t))});
    }
    return points;
}

}  // namespace vexo
