// The hit test: dots, texts, arrows and shapes, then the frame.
#include "edit/hit_test.h"

#include <algorithm>
#include <optional>

#include "render/annotation_geometry.h"
#include "render/axis_scaling.h"

namespace vexo {
namespace {

// Resolves a page point to one target by trying the small items before the frame that surrounds
// them. HitTestGraph asks the dot, text and arrow scans in turn, and an empty optional passes the
// point on to the next; the frame test comes last and can itself answer Nothing. Near sets the
// strict tolerance for points and edges, while StrictlyInside serves the recorded boxes. Nothing
// is changed, and the answers are as current as the boxes in the records.
bool Near(int v, int p) {
    return p - kHitTolerance < v && v < p + kHitTolerance;
}

// Each axis is tested by itself, so the target area is a square: around 1000 the accepted values
// run from 701 to 1299.
bool NearPoint(int x, int y, SurfacePoint p) {
    return Near(x, p.x) && Near(y, p.y);
}

bool StrictlyInside(const Box& box, SurfacePoint p) {
    // The corners are sorted because a box may be recorded from any corner. A box without width or
    // height can't be hit.
    const int x1 = std::min(box.x1, box.x2), x2 = std::max(box.x1, box.x2);
    const int y1 = std::min(box.y1, box.y2), y2 = std::max(box.y1, box.y2);
    return x1 < p.x && p.x < x2 && y1 < p.y && p.y < y2;
}

std::optional<HitResult> HitDots(const Graph& graph, SurfacePoint p) {
    for (int i = 0; i < kDotCount; ++i) {
        const Dot& dot = graph.dots[static_cast<std::size_t>(i)];
        if (!dot.inUse) continue;
        // Only dots of several points report which point was picked; the others answer with point
        // 0 from their box.
        if (dot.pointCount > 1) {
            const int count = std::min<int>(dot.pointCount, kDotPoints);
            for (int j = 0; j < count; ++j) {
                const DotPoint& point = dot.points[static_cast<std::size_t>(j)];
                if (NearPoint(FramePageX(graph, point.x), FramePageY(graph, point.y), p))
                    return HitResult{SelectionKind::Dot, i, j};
            }
        } else if (StrictlyInside(dot.box, p)) {
            return HitResult{SelectionKind::Dot, i, 0};
        }
    }
    return std::nullopt;
}

std::optional<HitResult> HitTexts(const Graph& graph, SurfacePoint p) {
    for (int i = 0; i < kTitleCount; ++i) {
        const Title& title = graph.titles[static_cast<std::size_t>(i)];
        if (title.inUse && StrictlyInside(title.box, p))
            return HitResult{SelectionKind::Text, i, 0};
    }
    return std::nullopt;
}

// One arrow: start, end, middle, each later success replacing the earlier.
SelectionKind HitArrow(const Arrow& arrow, SurfacePoint p) {
    SelectionKind kind = SelectionKind::Nothing;
    if (NearPoint(arrow.box.x1, arrow.box.y1, p)) kind = SelectionKind::ArrowStart;
    if (NearPoint(arrow.box.x2, arrow.box.y2, p)) kind = SelectionKind::ArrowEnd;
    // The middle is tested last so that a short arrow can still be moved whole. With ends at 0 and
    // 200 and the middle at 100 on a level line, a point at 50 is near all three and yields
    // ArrowWhole.
    if (NearPoint(arrow.midpoint[0], arrow.midpoint[1], p)) kind = SelectionKind::ArrowWhole;
    return kind;
}

// One rectangle or figure: the corners (x1, y1), (x2, y2), (x1, y2), (x2, y1),
// the later replacing the earlier; only without a corner the inside.
SelectionKind HitShape(const Arrow& shape, SurfacePoint p) {
    const Box& b = shape.box;
    SelectionKind kind = SelectionKind::Nothing;
    // The box is used unsorted, so each corner kind names the recorded coordinates it belongs to,
    // even when x1 lies right of x2.
    if (NearPoint(b.x1, b.y1, p)) kind = SelectionKind::ShapeCorner11;
    if (NearPoint(b.x2, b.y2, p)) kind = SelectionKind::ShapeCorner22;
    if (NearPoint(b.x1, b.y2, p)) kind = SelectionKind::ShapeCorner12;
    if (NearPoint(b.x2, b.y1, p)) kind = SelectionKind::ShapeCorner21;
    if (kind == SelectionKind::Nothing && StrictlyInside(b, p)) kind = SelectionKind::ShapeWhole;
    return kind;
}

std::optional<HitResult> HitArrows(const Graph& graph, SurfacePoint p) {
    for (int i = 0; i < kArrowCount; ++i) {
        const Arrow& arrow = graph.arrows[static_cast<std::size_t>(i)];
        if (!arrow.inUse) continue;
        const bool shape = arrow.shape == kShapeRectangle || arrow.shape == kShapeGra;
        const SelectionKind kind = shape ? HitShape(arrow, p) : HitArrow(arrow, p);
        // A miss goes on to the next record; where items overlap, the lowest index wins.
        if (kind != SelectionKind::Nothing) return HitResult{kind, i, 0};
    }
    return std::nullopt;
}

SelectionKind HitFrame(const Graph& graph, SurfacePoint p) {
    const FrameBox f = GetFrameBox(graph);
    const int l = f.x1, t = f.y1, r = f.x2, b = f.y2;
    const int w = r - l, h = b - t, x = p.x, y = p.y;
    const int tol = kHitTolerance;
    // For a frame from 1000 to 11000 across, w / 5 is 2000, so the arm along the top edge takes x
    // from 701 to 2999. The second arm runs down the left edge in the same way.
    if (l - tol < x && t - tol < y &&
        ((x < l + w / 5 && y < t + tol) || (x < l + tol && y < t + h / 5)))
        return SelectionKind::CornerTopLeft;
    if (x < r + tol && y < b + tol &&
        ((x > r - w / 5 && y > b - tol) || (x > r - tol && y > b - h / 5)))
        return SelectionKind::CornerBottomRight;
    if (x < r + tol && y > t - tol &&
        ((x > r - w / 5 && y < t + tol) || (x > r - tol && y < t + h / 5)))
        return SelectionKind::CornerTopRight;
    if (x > l - tol && y < b + tol &&
        ((x < l + w / 5 && y > b - tol) || (x < l + tol && y > b - h / 5)))
        return SelectionKind::CornerBottomLeft;
    // The corner zones must be tested first, because this range covers the full side. In the
    // example above, x from 3000 to 9000 is left for the top edge.
    if (l < x && x < r) {
        if (Near(y, t)) return SelectionKind::EdgeTop;
        if (Near(y, b)) return SelectionKind::EdgeBottom;
    }
    if (t < y && y < b) {
        if (Near(x, l)) return SelectionKind::EdgeLeft;
        if (Near(x, r)) return SelectionKind::EdgeRight;
    }
    // Points within the tolerance of an edge have been answered already, so this leaves the
    // interior beyond those strips.
    if (l < x && x < r && t < y && y < b) return SelectionKind::InsideFrame;
    return SelectionKind::Nothing;
}

}  // namespace

HitResult HitTestGraph(const Graph& graph, SurfacePoint p) {
    if (std::optional<HitResult> hit = HitDots(graph, p)) return *hit;
    if (std::optional<HitResult> hit = HitTexts(graph, p)) return *hit;
    if (std::optional<HitResult> hit = HitArrows(graph, p)) return *hit;
    return {HitFrame(graph, p), 0, 0};
}

}  // namespace vexo
