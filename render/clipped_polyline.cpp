// The clipped polyline: each segment is cut in axis space at the four edges of
// the axes' ranges in a fixed order, then drawn solid, dashed (the pattern
// running on across segments) or as the area down to the baseline.
#include "render/clipped_polyline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "render/axis_scaling.h"
#include "render/styled_lines.h"
#include "surface/surface.h"

namespace vexo {

namespace {

struct Point {
    double u = 0;
    double w = 0;
};

// A value of the polyline in its axis's space, or nothing to draw.
bool AxisValue(double v, int scaleType, bool transform, double& out) {
    out = transform ? ToAxisSpace(v, scaleType) : v;
    return IsValidValue(out) && std::isfinite(out);
}

Point AtU(const Point& a, const Point& b, double u) {
    return {u, a.w + (b.w - a.w) * (u - a.u) / (b.u - a.u)};
}

Point AtW(const Point& a, const Point& b, double w) {
    return {a.u + (b.u - a.u) * (w - a.w) / (b.w - a.w), w};
}

class PolylineDrawer {
  public:
    PolylineDrawer(const Graph& graph, Surface& surface, int xAxis, int yAxis, int lineType,
                   int baselineY)
        : surface_(surface), lineType_(lineType), baseline_(baselineY) {
        t_ = GetAxisTransform(graph, xAxis, yAxis);
        AxisSpaceRange(graph.axes[static_cast<std::size_t>(xAxis)], xmin_, xmax_);
        AxisSpaceRange(graph.axes[static_cast<std::size_t>(yAxis)], ymin_, ymax_);
        if (xmin_ > xmax_) std::swap(xmin_, xmax_);
        if (ymin_ > ymax_) std::swap(ymin_, ymax_);
        topY_ = PageY(ymax_);
    }

    void SetPattern(const DashPattern& pattern) { pattern_ = pattern; }
    void Break() { havePrevious_ = false; }
    void Add(Point p);
    // Draws the solid run collected so far as one polyline.
    void Flush();

  private:
    int PageX(double u) const { return TruncatePage(u * t_.sx + t_.ox); }
    int PageY(double w) const { return TruncatePage(w * t_.sy + t_.oy); }
    bool Clip(Point& a, Point& b, bool& aMoved, bool& bMoved);
    void FillAbove(double u0, double u1);
    void Draw(const Point& a, const Point& b, bool lifted);

    Surface& surface_;
    const int lineType_;
    const int baseline_;
    AxisTransform t_;
    double xmin_ = 0, xmax_ = 0, ymin_ = 0, ymax_ = 0;
    int topY_ = 0;
    DashPattern pattern_;
    // The joined segments of a solid line, drawn as one polyline: a picture
    // then records one call per unbroken run instead of one per point.
    std::vector<SurfacePoint> run_;
    Point previous_;
    bool havePrevious_ = false;
    bool lifted_ = true;
    int phase_ = 0;
};

void PolylineDrawer::Add(Point p) {
    if (!havePrevious_) {
        previous_ = p;
        havePrevious_ = true;
        lifted_ = true;
        return;
    }
    Point a = previous_;
    Point b = p;
    previous_ = p;
    bool aMoved = false;
    bool bMoved = false;
    if (!Clip(a, b, aMoved, bMoved)) {
        lifted_ = true;
        return;
    }
    Draw(a, b, lifted_ || aMoved);
    lifted_ = bMoved;
}

// The area of line type 6 above the range: from the top edge down to the
// baseline between two abscissae.
void PolylineDrawer::FillAbove(double u0, double u1) {
    const int x0 = PageX(std::clamp(u0, xmin_, xmax_));
    const int x1 = PageX(std::clamp(u1, xmin_, xmax_));
    const std::array<SurfacePoint, 4> quad = {SurfacePoint{x0, topY_}, SurfacePoint{x1, topY_},
                                              SurfacePoint{x1, baseline_},
                                              SurfacePoint{x0, baseline_}};
    surface_.Polygon(quad);
}

// Cuts the segment a–b to the range, in the fixed order of the edges; false
// when nothing of it is left to draw.
bool PolylineDrawer::Clip(Point& a, Point& b, bool& aMoved, bool& bMoved) {
    const bool area = lineType_ == kLineArea;
    if (b.u < xmin_) {
        if (a.u <= xmin_) return false;
        b = AtU(a, b, xmin_), bMoved = true;
    }
    if (b.w < ymin_) {
        if (a.w <= ymin_) return false;
        b = AtW(a, b, ymin_), bMoved = true;
    }
    if (b.u > xmax_) {
        if (a.u >= xmax_) return false;
        b = AtU(a, b, xmax_), bMoved = true;
    }
    if (b.w > ymax_) {
        if (a.w >= ymax_) {
            if (area) FillAbove(a.u, b.u);
            return false;
        }
        const Point c = AtW(a, b, ymax_);
        if (area) FillAbove(c.u, b.u);
        b = c, bMoved = true;
    }
    if (a.u > xmax_) {
        if (b.u >= xmax_) return false;
        a = AtU(a, b, xmax_), aMoved = true;
    }
    if (a.w > ymax_) {
        if (b.w >= ymax_) return false;
        const Point c = AtW(a, b, ymax_);
        if (area) FillAbove(a.u, c.u);
        a = c, aMoved = true;
    }
    if (a.u < xmin_) {
        if (b.u <= xmin_) return false;
        a = AtU(a, b, xmin_), aMoved = true;
    }
    if (a.w < ymin_) {
        if (b.w <= ymin_) return false;
        a = AtW(a, b, ymin_), aMoved = true;
    }
    return true;
}

void PolylineDrawer::Draw(const Point& a, const Point& b, bool lifted) {
    const int ax = PageX(a.u), ay = PageY(a.w);
    const int bx = PageX(b.u), by = PageY(b.w);
    if (lineType_ == kLineSolid) {
        if (lifted || run_.empty()) {
            Flush();
            run_.push_back({ax, ay});
        }
        run_.push_back({bx, by});
    } else if (lineType_ == kLineArea) {
        const std::array<SurfacePoint, 4> quad = {SurfacePoint{ax, ay}, SurfacePoint{bx, by},
                                                  SurfacePoint{bx, baseline_},
                                                  SurfacePoint{ax, baseline_}};
        surface_.Polygon(quad);
    } else {
        phase_ = DrawDashedSegment(surface_, pattern_, ax, ay, bx, by, lifted ? 0 : phase_);
    }
}

void PolylineDrawer::Flush() {
    if (run_.size() >= 2) surface_.Polyline(run_);
    run_.clear();
}

}  // namespace

void DrawClippedPolyline(const Graph& graph, Surface& surface, int xAxis, int yAxis, int lineType,
                         int width, Colour colour, int pitch, int count, const double* xs,
                         const double* ys, int baselineY, bool transform) {
    if (lineType <= kLineNone || lineType > kLineArea || count <= 0) return;
    const int m = graph.magnification;
    const SurfacePen oldPen = surface.SelectPen(
        {PenStyle::Solid, MagnifyWidth(static_cast<std::int16_t>(width), m), colour});
    const SurfaceBrush oldBrush = surface.Brush();
    if (lineType == kLineArea)
        surface.SelectBrush({BrushStyle::Solid, colour, HatchStyle::Horizontal});
    PolylineDrawer drawer(graph, surface, xAxis, yAxis, lineType, baselineY);
    if (lineType >= kLineDashed && lineType <= kLineDashDotDot) {
        drawer.SetPattern(MakeDashPattern(MagnifyLength(pitch, m), lineType,
                                          MagnifyWidth(static_cast<std::int16_t>(width), m)));
    }
    const int xType = graph.axes[static_cast<std::size_t>(xAxis)].scaleType;
    const int yType = graph.axes[static_cast<std::size_t>(yAxis)].scaleType;
    for (int i = 0; i < count; ++i) {
        Point p;
        if (AxisValue(xs[i], xType, transform, p.u) && AxisValue(ys[i], yType, transform, p.w)) {
            drawer.Add(p);
        } else {
            drawer.Break();
        }
    }
    drawer.Flush();
    if (lineType == kLineArea) {
        surface.SetRasterOp(RasterOp::CopyPen);
        surface.SelectBrush(oldBrush);
    }
    surface.SelectPen(oldPen);
}

}  // namespace vexo
