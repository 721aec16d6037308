// Moving, deleting, collecting and aligning groups of items.
#include "edit/group_move.h"

#include <algorithm>

#include "render/annotation_geometry.h"
#include "render/axis_scaling.h"

namespace vexo {
namespace {

// Shifts, removes or aligns those items of one graph whose extent meets a group rectangle, edges
// included. MoveGroup sends one GroupStep through arrows, texts and dots; each pass tests an item,
// adds its extent to the shared Touched union and then changes it, so the union describes the
// places before the move. Recorded boxes are read but not updated here, so the graph must be drawn
// again before its items can be found at their new places.
bool Touches(const PageRect& a, const PageRect& b) {
    const PageRect p = Normalised(a), q = Normalised(b);
    return p.x1 <= q.x2 && q.x1 <= p.x2 && p.y1 <= q.y2 && q.y1 <= p.y2;
}

bool Contains(const PageRect& r, int x, int y) {
    const PageRect n = Normalised(r);
    return n.x1 <= x && x <= n.x2 && n.y1 <= y && y <= n.y2;
}

PageRect RectOf(const Box& box) {
    return Normalised({box.x1, box.y1, box.x2, box.y2});
}

// The union of the boxes that touched, kept while a graph is scanned.
struct Touched {
    // Until the first Add, box holds no extent, so any decides whether Add copies the rectangle or
    // widens the union by it.
    bool any = false;
    PageRect box;
    void Add(const PageRect& r) {
        const PageRect n = Normalised(r);
        box = !any ? n
                   : PageRect{std::min(box.x1, n.x1), std::min(box.y1, n.y1),
                              std::max(box.x2, n.x2), std::max(box.y2, n.y2)};
        any = true;
    }
};

struct GroupStep {
    const PageRect& group;
    SurfacePoint d;  // unmagnified page units
    bool remove;
    Touched touched;
};

void MoveArrows(Graph& graph, GroupStep& step) {
    for (Arrow& arrow : graph.arrows) {
        if (!arrow.inUse || !Touches(RectOf(arrow.box), step.group)) continue;
        step.touched.Add(RectOf(arrow.box));
        if (step.remove) {
            arrow.inUse = 0;
            continue;
        }
        // Arrow ends are stored in units of 100 page units, so a shift of 250 adds 2.5. An axis
        // with a nonzero reference stays put while the other one still moves.
        if (arrow.xReference == 0) {
            arrow.x1 += step.d.x / 100.0;
            arrow.x2 += step.d.x / 100.0;
        }
        if (arrow.yReference == 0) {
            arrow.y1 += step.d.y / 100.0;
            arrow.y2 += step.d.y / 100.0;
        }
    }
}

void MoveTexts(Graph& graph, GroupStep& step) {
    for (Title& title : graph.titles) {
        if (!title.inUse || title.text.empty() || !Touches(RectOf(title.box), step.group)) continue;
        step.touched.Add(RectOf(title.box));
        if (step.remove) {
            title.inUse = 0;
            continue;
        }
        title.x = PageWord(title.x + step.d.x);
        title.y = PageWord(title.y + step.d.y);
    }
}

// A dot of several points touches when one of its points lies in the group;
// the union then takes its points.
bool DotTouches(const Graph& graph, const Dot& dot, const PageRect& group, Touched& touched) {
    // A count of 0 or 1 is judged by the recorded box, and the points are not consulted.
    if (dot.pointCount <= 1) {
        if (!Touches(RectOf(dot.box), group)) return false;
        touched.Add(RectOf(dot.box));
        return true;
    }
    // A larger count is capped so that the index stays within points.
    const int count = std::min<int>(dot.pointCount, kDotPoints);
    bool inside = false;
    for (int j = 0; j < count; ++j) {
        const DotPoint& p = dot.points[static_cast<std::size_t>(j)];
        inside = inside || Contains(group, FramePageX(graph, p.x), FramePageY(graph, p.y));
    }
    // The whole dot is tested before a point is added, so a dot that misses leaves the union as it
    // was.
    if (!inside) return false;
    for (int j = 0; j < count; ++j) {
        const DotPoint& p = dot.points[static_cast<std::size_t>(j)];
        const int x = FramePageX(graph, p.x), y = FramePageY(graph, p.y);
        touched.Add({x, y, x, y});
    }
    return true;
}

void MoveDots(Graph& graph, GroupStep& step) {
    for (Dot& dot : graph.dots) {
        if (!dot.inUse || !DotTouches(graph, dot, step.group, step.touched)) continue;
        if (step.remove) {
            dot.inUse = 0;
            continue;
        }
        // The lower bound of 1 lets a dot with count 0, accepted by its box, still move its first
        // point.
        const int count = std::clamp<int>(dot.pointCount, 1, kDotPoints);
        for (int j = 0; j < count; ++j) {
            DotPoint& p = dot.points[static_cast<std::size_t>(j)];
            p.x = PageWord(p.x + step.d.x);
            p.y = PageWord(p.y + step.d.y);
        }
    }
}

void WidenToMinimum(PageRect& r) {
    // Expects x1 <= x2 and y1 <= y2. A width of 40 from 10 to 50 becomes 240 from -90 to 150; a
    // width of exactly 100 stays.
    if (r.x2 - r.x1 < kGroupMinimum) r.x1 -= kGroupMinimum, r.x2 += kGroupMinimum;
    if (r.y2 - r.y1 < kGroupMinimum) r.y1 -= kGroupMinimum, r.y2 += kGroupMinimum;
}

}  // namespace

bool MoveGroup(Graph& graph, const PageRect& group, PageRect& output, bool first,
               SurfacePoint displacement, bool remove) {
    const int m = MagnificationDivisor(graph.magnification);
    // With m = 200 a page displacement of 500 becomes 250 stored units. The integer division drops
    // fractions toward zero, so -5 gives -2.
    GroupStep step{group, {displacement.x * 100 / m, displacement.y * 100 / m}, remove, {}};
    MoveArrows(graph, step);
    MoveTexts(graph, step);
    MoveDots(graph, step);
    if (!step.touched.any) return false;
    if (first) {
        output = step.touched.box;
    } else {
        // Starting with any set makes Add widen the caller's earlier union instead of replacing
        // it, which lets one output gather several graphs.
        Touched all{true, Normalised(output)};
        all.Add(step.touched.box);
        output = all.box;
    }
    WidenToMinimum(output);
    return true;
}

bool AlignTextsInGroup(Graph& graph, const PageRect& group, TextAlignment how) {
    const PageRect g = Normalised(group);
    const int m = MagnificationDivisor(graph.magnification);
    bool moved = false;
    for (Title& title : graph.titles) {
        if (!title.inUse || title.text.empty() || !Touches(RectOf(title.box), g)) continue;
        const PageRect box = RectOf(title.box);
        int d = 0;
        switch (how) {
            case TextAlignment::Left:
                d = g.x1 - box.x1;
                break;
            case TextAlignment::Centre:
                // For a group from 1000 to 3000 and a box from 1200 to 1600 this gives (4000 -
                // 2800) / 2 = 600, taking the centre from 1400 to 2000.
                d = (g.x1 + g.x2 - box.x1 - box.x2) / 2;
                break;
            case TextAlignment::Right:
                d = g.x2 - box.x2;
                break;
        }
        // The box keeps its old place, so a second call before a redraw would add the same shift
        // again. A text already in line counts as moved too.
        title.x = PageWord(title.x + d * 100 / m);
        moved = true;
    }
    return moved;
}

}  // namespace vexo
