// Long polylines of an SVG picture, written by the program instead of by
// QSvgGenerator, which formats every coordinate through a QTextStream and a
// locale of its own: ten data lines of 32000 points took two thirds of an SVG
// export there. The generator draws a two-point placeholder in the line's
// place, with the line's pen and transform; the placeholder's points are then
// replaced by the line's own, written as the integers they are.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "surface/surface_types.h"

namespace vexo {

class SvgPolylines {
  public:
    // Polylines with fewer points go through the generator as they are, and
    // so do those of cosmetic or dashed pens.
    static constexpr std::size_t kDeferredPoints = 64;

    // Keeps `points` and answers the placeholder to draw in their place: two
    // points whose x lies far outside the 16-bit logical range and whose y is
    // the line's number.
    std::array<QPoint, 2> Defer(std::span<const SurfacePoint> points);

    // `svg` with every placeholder's points replaced by its line's, in the
    // generator's form ("x,y " per point); none when a placeholder is not
    // found exactly once, in order (the generator wrote it otherwise), so that
    // the caller draws the picture again without deferring.
    std::optional<QByteArray> Resolve(const QByteArray& svg) const;

    bool empty() const { return lines_.empty(); }

  private:
    std::vector<std::vector<SurfacePoint>> lines_;
};

}  // namespace vexo
