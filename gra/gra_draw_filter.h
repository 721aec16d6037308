// What a GRA play may leave undrawn without changing what the surface shows:
// shapes wholly outside the surface's visible area, a shape drawn again in the
// same pen and brush (its area is already inked; drawing it again would only
// deepen the antialiased edges), and everything under a later opaque fill that
// covers the whole visible area. Junk files do little else; sensible ones draw
// as before.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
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

    // True when `shape` (a kind and its coordinates) was drawn already with the
    // surface's present pen, brush, clip and mapping, and nothing was drawn in
    // another state since; otherwise it is remembered as drawn and false returned.
    bool Repeated(const Surface& surface, std::span<const int> shape);

    // Something not covered by Repeated (a text) was drawn: what was drawn
    // before may be under it, so no shape counts as drawn any more.
    void DrewOther() { Forget(); }

  private:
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
    // The shapes drawn in that state: hash → offset of (size, values…) in shapes_.
    std::unordered_map<std::uint64_t, std::uint32_t> seen_;
    std::vector<int> shapes_;
    std::optional<std::uint32_t> last_;  // the shape drawn or matched last
};

}  // namespace vexo
