// What a GRA play may leave undrawn without changing what the surface shows:
// shapes wholly outside the surface's visible area, a shape drawn again in the
// same pen and brush (its area is already inked; drawing it again would only
// deepen the antialiased edges), and everything under a later opaque fill that
// covers the whole visible area. Junk files do little else; sensible ones draw
// as before.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "surface/surface.h"

namespace vexo {

class GraDrawFilter {
  public:
    // Takes the visible area and the raster operation of `surface` as they are
    // at the start of a play.
    explicit GraDrawFilter(const Surface& surface);

    // The play selected another clip rectangle.
    void ClipChanged(const Surface& surface);

    // True when nothing of `box` (logical units, corners in any order), grown by
    // `reach` logical units each way, can ink a visible pixel.
    bool Outside(const SurfaceRect& box, int reach) const;

    // `rect` with every edge lying further than `reach` beyond the visible area
    // moved in to that distance: the same pixels for a filled rectangle or one
    // with a solid outline of half-width below `reach`.
    SurfaceRect Clamped(const SurfaceRect& rect, int reach) const;

    // True when an opaque solid rectangle `rect` inks every visible pixel in its
    // colour alone, so that nothing drawn before it can show.
    bool Covers(const SurfaceRect& rect) const;
    // The same for the filled ellipse in `box`, the filled convex polygon
    // `points`, and a solid line of `width` logical units with round ends.
    bool CoversEllipse(const SurfaceRect& box) const;
    bool CoversPolygon(std::span<const SurfacePoint> points) const;
    bool CoversLine(SurfacePoint a, SurfacePoint b, int width) const;

    // True when `shape` (a kind and its coordinates) was drawn already with the
    // surface's present pen, brush, clip and mapping, and nothing was drawn in
    // another state since; otherwise it is remembered as drawn and false returned.
    bool Repeated(const Surface& surface, std::span<const int> shape);

    // Something not covered by Repeated (a text) was drawn: what was drawn
    // before may be under it, so no shape counts as drawn any more.
    void DrewOther() { Forget(); }

  private:
    // The corners of the visible area grown by the margin.
    std::array<std::array<double, 2>, 4> GrownCorners() const;

    struct DrawState {
        SurfacePen pen;
        SurfaceBrush brush;
        std::optional<SurfaceRect> clip;
        SurfaceMapping mapping;
        bool operator==(const DrawState&) const = default;
    };
    void Forget();
    // True when the shape stored at `at` in shapes_ is `shape`.
    bool Stored(std::uint32_t at, std::span<const int> shape) const;

    SurfaceRect visible_;  // logical units, normalised
    int marginX_ = 0;      // two device units in logical units, and one more
    int marginY_ = 0;
    bool copy_ = false;  // only copying makes a second drawing add nothing

    std::optional<DrawState> state_;
    // The shapes drawn in that state, as (size, values…) in shapes_, found by
    // their hash in a table of slots; a shape whose slot another took is
    // forgotten, and merely drawn again. A slot counts only in the generation
    // it was written in.
    struct Slot {
        std::uint32_t generation = 0;
        std::uint32_t offset = 0;
    };
    static constexpr std::size_t kSlots = 1024;
    std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
    std::uint32_t generation_ = 1;
    std::vector<int> shapes_;
    std::optional<std::uint32_t> last_;  // the shape drawn or matched last
};

}  // namespace vexo
