// Selections from the records, snapping, displacements and status texts.
#include "edit/selection.h"

#include <cstdio>
#include <cstdlib>

#include "platform/translation.h"
#include "render/annotation_geometry.h"
#include "render/axis_scaling.h"

namespace vexo {
namespace {

// Turns the selected record of a graph into the state that a drag and the status line work on.
// ComputeSelection resets edge flags and outline shape, then a Setup function fills the marker,
// the item coordinates and the label and takes flags away. Those flags then decide which
// coordinates ClampDisplacement limits, Displaced shifts and the status text prints, so the
// selection has to be computed first. A displacement is clamped against the marker in page units
// before ScaleDisplacement converts it, because the status text adds the scaled value to the item.
constexpr int kPageLimit = 32000;
constexpr int kDotMarkerHalf = 150;  // a multi-point dot's marker: 3 mm square

// The values index edgeFlags in the order x1, y1, x2, y2; SetupDot also relies on each y following
// its x directly.
enum Coordinate : std::size_t { kX1 = 0, kY1 = 1, kX2 = 2, kY2 = 3 };

int CoordinateOf(const PageRect& r, std::size_t c) {
    switch (c) {
        case kX1:
            return r.x1;
        case kY1:
            return r.y1;
        case kX2:
            return r.x2;
        default:
            return r.y2;
    }
}

PageRect BoxRect(const Box& box) {
    return {box.x1, box.y1, box.x2, box.y2};
}

// 12.345 mm gives 1234 and −12.345 mm gives −1234.
int MmTimes100(double mm) {
    return static_cast<int>(mm * 100.0);  // toward zero
}

// A text has one position, so both corners of the item hold it. The second corner moves but is not
// shown, which keeps the marker box whole in a drag and leaves a single pair in the status text.
void SetupText(EditState& s, const Title& title) {
    s.marker = BoxRect(title.box);
    s.item = {title.x, title.y, title.x, title.y};
    s.edgeFlags[kX2] = s.edgeFlags[kY2] = kEdgeMoves;
    s.label = "title:";
}

// The marker comes from the record's box, the item from its millimetre coordinates. With an end or
// corner selected, the opposite one loses its move flag and stays in place; for the whole arrow or
// shape all four coordinates move.
void SetupArrow(EditState& s, const Arrow& arrow) {
    s.marker = {arrow.box.x1, arrow.box.y1, arrow.box.x2, arrow.box.y2};
    s.item = {MmTimes100(arrow.x1), MmTimes100(arrow.y1), MmTimes100(arrow.x2),
              MmTimes100(arrow.y2)};
    auto fix = [&](Coordinate c) { s.edgeFlags[c] = kEdgeShown; };
    switch (s.kind) {
        case SelectionKind::ArrowStart:
        case SelectionKind::ShapeCorner11:
            fix(kX2), fix(kY2);
            break;
        case SelectionKind::ArrowEnd:
        case SelectionKind::ShapeCorner22:
            fix(kX1), fix(kY1);
            break;
        case SelectionKind::ShapeCorner21:
            fix(kX1), fix(kY2);
            break;
        case SelectionKind::ShapeCorner12:
            fix(kX2), fix(kY1);
            break;
        default:
            break;
    }
    if (IsArrowKind(s.kind)) s.shape = OutlineShape::Line;
    // A nonzero reference clears both flags of that axis, so it neither moves nor shows a number.
    // This has to follow the switch, whose fix calls would otherwise set the shown flag again.
    if (arrow.xReference != 0) s.edgeFlags[kX1] = s.edgeFlags[kX2] = 0;
    if (arrow.yReference != 0) s.edgeFlags[kY1] = s.edgeFlags[kY2] = 0;
    s.label = arrow.shape == kShapeRectangle ? "枠:" : arrow.shape == kShapeGra ? "図:" : "arrow:";
}

constexpr std::int16_t kRectangleDot = 27;  // "矩形": a rectangle given by two points

// Dot points are converted with FramePageX and FramePageY for the marker, while the item keeps
// them as stored. That is why marker and item need displacements in different units.
void SetupDot(EditState& s, const Graph& graph, const Dot& dot) {
    s.label = "point:";
    if (dot.plotType == kRectangleDot) {
        const DotPoint& a = dot.points[0];
        const DotPoint& b = dot.points[1];
        s.marker = {FramePageX(graph, a.x), FramePageY(graph, a.y), FramePageX(graph, b.x),
                    FramePageY(graph, b.y)};
        s.item = {a.x, a.y, b.x, b.y};
        s.edgeFlags = {kEdgeShown, kEdgeShown, kEdgeShown, kEdgeShown};
        // Only the picked point moves: index 0 frees x1 and y1, any other index x2 and y2. The
        // other point stays shown but fixed.
        const std::size_t end = s.pointIndex == 0 ? kX1 : kX2;
        s.edgeFlags[end] = s.edgeFlags[end + 1] = kEdgeMovesAndShown;
        return;
    }
    // An index beyond the stored points falls back to point 0, and the state keeps that corrected
    // index.
    if (s.pointIndex < 0 || s.pointIndex >= std::min<int>(dot.pointCount, kDotPoints))
        s.pointIndex = 0;
    const DotPoint& p = dot.points[static_cast<std::size_t>(s.pointIndex)];
    if (dot.pointCount > 1) {
        const int x = FramePageX(graph, p.x), y = FramePageY(graph, p.y);
        s.marker = {x - kDotMarkerHalf, y - kDotMarkerHalf, x + kDotMarkerHalf, y + kDotMarkerHalf};
    } else {
        s.marker = BoxRect(dot.box);
    }
    s.item = {p.x, p.y, p.x, p.y};
    s.edgeFlags[kX2] = s.edgeFlags[kY2] = kEdgeMoves;
}

// Starts from four moving coordinates and fixes those the grabbed corner or edge must leave alone.
// Dragging the bottom edge, for example, fixes x1, y1 and x2, so only y2 follows the pointer.
void SetupFrame(EditState& s, const Graph& graph) {
    const FrameBox f = GetFrameBox(graph);
    s.marker = {f.x1, f.y1, f.x2, f.y2};
    s.item = {graph.frameLeft, graph.frameTop, graph.frameLeft + graph.frameWidth,
              graph.frameTop + graph.frameHeight};
    s.label = "Graph:";
    auto fix = [&](std::initializer_list<Coordinate> coordinates) {
        for (Coordinate c : coordinates) s.edgeFlags[c] = kEdgeShown;
    };
    switch (s.kind) {
        case SelectionKind::CornerTopLeft:
            fix({kX2, kY2});
            break;
        case SelectionKind::CornerBottomLeft:
            fix({kY1, kX2});
            break;
        case SelectionKind::CornerTopRight:
            fix({kX1, kY2});
            break;
        case SelectionKind::CornerBottomRight:
            fix({kX1, kY1});
            break;
        case SelectionKind::EdgeBottom:
            fix({kX1, kY1, kX2});
            break;
        case SelectionKind::EdgeLeft:
            fix({kY1, kX2, kY2});
            break;
        case SelectionKind::EdgeRight:
            fix({kX1, kY1, kY2});
            break;
        default:  // the whole graph and the top edge move the frame
            break;
    }
}

bool InTable(int index, int count) {
    return index >= 0 && index < count;
}

void DropSelection(EditState& s) {
    s.kind = SelectionKind::Nothing;
}

// An unshown coordinate yields its bare name. A moving one is snapped after the displacement is
// added: item 1234, delta 30 and grid 50 give 1264, snapped to 1250, printed as 12.50. A fixed one
// is printed unsnapped, as stored.
std::string FormatCoordinate(const EditState& s, std::size_t c, int delta, int grid,
                             const char* name) {
    if (!(s.edgeFlags[c] & kEdgeShown)) return name;
    const int item = CoordinateOf(s.item, c);
    const int v = (s.edgeFlags[c] & kEdgeMoves) ? SnapToGrid(item + delta, grid) : item;
    char text[32];
    std::snprintf(text, sizeof text, "%5.2f", v / 100.0);
    return text;
}

std::string DataPair(const Graph& graph, int x, int y) {
    const DataValuePair v = PageToData(graph, x, y, kAxisX, kAxisY);
    char text[80];
    std::snprintf(text, sizeof text, "(%4.2e, %4.2e)", v.x, v.y);
    return text;
}

}  // namespace

// Flags and shape are reset first because the Setup functions only change what differs from four
// moving, shown coordinates and a rectangle. On failure only the kind is cleared, so marker, item
// and label may still be those of an earlier selection.
bool ComputeSelection(EditState& s, const Graph& graph) {
    s.edgeFlags = {kEdgeMovesAndShown, kEdgeMovesAndShown, kEdgeMovesAndShown, kEdgeMovesAndShown};
    s.shape = OutlineShape::Rectangle;
    const SelectionKind kind = s.kind;
    if (kind == SelectionKind::Text) {
        if (!InTable(s.index, kTitleCount)) return DropSelection(s), false;
        SetupText(s, graph.titles[static_cast<std::size_t>(s.index)]);
    } else if (IsArrowKind(kind) || IsShapeKind(kind)) {
        if (!InTable(s.index, kArrowCount)) return DropSelection(s), false;
        SetupArrow(s, graph.arrows[static_cast<std::size_t>(s.index)]);
    } else if (kind == SelectionKind::Dot) {
        if (!InTable(s.index, kDotCount)) return DropSelection(s), false;
        SetupDot(s, graph, graph.dots[static_cast<std::size_t>(s.index)]);
    } else if (IsFrameKind(kind)) {
        SetupFrame(s, graph);
    } else if (kind == SelectionKind::Group) {
        s.label = "選択:";
        s.item = s.marker;
    } else if (kind == SelectionKind::Area) {
        // The anchor corner stays fixed and shown while the second corner moves with the pointer.
        // The index becomes 0 here, so the −2 that SelectionStatusText tests for does not survive
        // this call.
        s.edgeFlags[kX1] = s.edgeFlags[kY1] = kEdgeShown;
        s.marker = {s.anchor.x, s.anchor.y, s.anchor.x, s.anchor.y};
        s.index = 0;
        s.item = s.marker;
        s.label = "選択:";
    } else {
        DropSelection(s);
        return false;
    }
    return true;
}

int SnapToGrid(int v, int grid) {
    if (grid <= 1) return v;
    const int half = grid / 2;
    // Division truncates toward zero, so half a grid is added away from zero on either side: with
    // grid 100, 1250 becomes 1300 and −1250 becomes −1300.
    return v > 0 ? (v + half) / grid * grid : (v - half) / grid * grid;
}

SurfacePoint ClampDisplacement(const EditState& s, SurfacePoint d) {
    auto clamp = [&](int a, bool aMoves, int b, bool bMoves, int delta) {
        if (!aMoves && !bMoves) return delta;
        const int va = a + delta, vb = b + delta;
        // With both sides moving, the one farther from zero after the move is tested. For x from
        // 31000 to 31900 and a delta of 500 that is 32400, so the delta shrinks to 100 and the
        // side stops at 32000.
        const int v = !bMoves ? va : !aMoves ? vb : (std::abs(va) >= std::abs(vb) ? va : vb);
        if (v > kPageLimit) return delta - (v - kPageLimit);
        if (v < -kPageLimit) return delta + (-kPageLimit - v);
        return delta;
    };
    const auto moves = [&](std::size_t c) { return (s.edgeFlags[c] & kEdgeMoves) != 0; };
    return {clamp(s.marker.x1, moves(kX1), s.marker.x2, moves(kX2), d.x),
            clamp(s.marker.y1, moves(kY1), s.marker.y2, moves(kY2), d.y)};
}

SurfacePoint ScaleDisplacement(SelectionKind kind, SurfacePoint d, int magnification) {
    if (MovesInPageUnits(kind)) return d;
    const int m = MagnificationDivisor(magnification);
    // Multiplying before dividing keeps the precision: with a divisor of 200, 150 becomes 75.
    // Remainders are cut toward zero.
    return {d.x * 100 / m, d.y * 100 / m};
}

PageRect Displaced(const PageRect& r, const std::array<int, 4>& flags, SurfacePoint d) {
    auto add = [&](int v, std::size_t c, int delta) {
        return (flags[c] & kEdgeMoves) ? v + delta : v;
    };
    return {add(r.x1, kX1, d.x), add(r.y1, kY1, d.y), add(r.x2, kX2, d.x), add(r.y2, kY2, d.y)};
}

std::string SelectionStatusText(const EditState& s, const Graph& graph, SurfacePoint d, int grid,
                                SurfacePoint pointer) {
    if (s.index == -2)
        return "T: " + DataPair(graph, s.item.x1, s.item.y1) + "-" +
               DataPair(graph, pointer.x, pointer.y);
    std::string text = Tr("edit", s.label) + " (" + FormatCoordinate(s, kX1, d.x, grid, "x1") +
                       ", " + FormatCoordinate(s, kY1, d.y, grid, "y1") + ")";
    // One shown coordinate is enough for the second pair; its hidden partner then appears by name,
    // as in "-( x2, 60.00)".
    const bool secondShown = (s.edgeFlags[kX2] & kEdgeShown) || (s.edgeFlags[kY2] & kEdgeShown);
    if (s.mode != EditMode::AwaitFirstPoint && secondShown) {
        text += "-( " + FormatCoordinate(s, kX2, d.x, grid, "x2") + ", " +
                FormatCoordinate(s, kY2, d.y, grid, "y2") + ")";
    }
    return text;
}

std::string PointerDataText(const Graph& graph, SurfacePoint p) {
    return Arg(Tr("edit", "座標 %1"), {DataPair(graph, p.x, p.y)});
}

std::string PointerPositionText(SurfacePoint p) {
    char text[32];
    // Whole millimetres are cut toward zero, so 1299 prints as 12.
    std::snprintf(text, sizeof text, "(%3d,%3d)", p.x / 100, p.y / 100);
    return text;
}

}  // namespace vexo
