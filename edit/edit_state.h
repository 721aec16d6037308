// What the image window has selected and which gesture it is in: the selection
// kinds shared by the hit test, the keyboard and the mouse, the interaction
// modes, and the editing state. Page units are 0.01 mm from the page's corner.
#pragma once

#include <array>
#include <string>

#include "surface/surface_types.h"

namespace vexo {

// The kind of target, in the system's own numbers (the hit test answers them,
// the selection holds them).
enum class SelectionKind : int {
    Nothing = 0,
    InsideFrame = 1,  // inside the current frame on no item (hit test only)
    Text = 2,         // a Title record: its anchor point
    ArrowStart = 3,   // an arrow's start point only
    ArrowEnd = 4,     // an arrow's end point only
    ArrowWhole = 5,   // the whole arrow
    Dot = 6,          // a Dot record at a point index
    Graph = 7,        // the whole frame (keyboard only)
    CornerTopLeft = 10,
    CornerBottomLeft = 11,
    CornerTopRight = 12,
    CornerBottomRight = 13,
    EdgeBottom = 14,     // the X axis
    EdgeLeft = 15,       // the Y axis
    EdgeTop = 16,        // the U axis: moves the whole frame
    EdgeRight = 17,      // the R axis
    ShapeWhole = 18,     // inside a rectangle or GRA figure
    ShapeCorner11 = 19,  // corner (x1, y1)
    ShapeCorner21 = 20,  // corner (x2, y1)
    ShapeCorner12 = 21,  // corner (x1, y2)
    ShapeCorner22 = 22,  // corner (x2, y2)
    Group = 23,          // every item of every graph touching the group rectangle
    Area = 24,           // an area being dragged out to select a group
};

// Kinds that stand for the frame (7, 10 … 17), for an arrow end or whole
// arrow (3 … 5), for a rectangle or figure (18 … 22).
bool IsFrameKind(SelectionKind kind);
bool IsArrowKind(SelectionKind kind);
bool IsShapeKind(SelectionKind kind);
// Kinds whose displacement is used in page units as it is (the frame, groups
// and areas); every other kind is moved in the graph's unmagnified units.
bool MovesInPageUnits(SelectionKind kind);

enum class EditMode {
    Idle,             // nothing pending
    Dragging,         // a button is down on a selection; the pointer is captured
    Placing,          // a text or dot waits for the click that places it
    AwaitFirstPoint,  // an arrow, rectangle, figure or rectangle dot waits for its first point
    AwaitArea,        // an area for trimming or a data mask waits for its first corner
    AreaDragging,     // that area is being dragged out; the pointer is captured
};

// A rectangle by two corners, not necessarily in order.
struct PageRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const PageRect&) const = default;
};

// The corners put in order (x1 ≤ x2, y1 ≤ y2).
PageRect Normalised(const PageRect& rect);

enum class OutlineShape { Rectangle, Line };

// Edge flags, one per item coordinate x1, y1, x2, y2.
constexpr int kEdgeMoves = 1;  // the coordinate moves with the drag
constexpr int kEdgeShown = 2;  // the coordinate is shown in the status text
constexpr int kEdgeMovesAndShown = kEdgeMoves | kEdgeShown;

// The image window's editing state (one for the window).
struct EditState {
    EditMode mode = EditMode::Idle;
    bool moved = false;  // set by every pointer move, cleared by a press
    SelectionKind kind = SelectionKind::Nothing;
    int index = 0;  // record index; 0 for the frame, groups and areas; -2 while picking an area
    int pointIndex = 0;  // for a dot: which of its points was picked
    // What an outstanding placement selects (Text, Dot, ArrowWhole, ShapeWhole);
    // while picking an area: Nothing for trimming, Graph for a data mask.
    SelectionKind pendingKind = SelectionKind::Nothing;
    SurfacePoint anchor;  // page point where the gesture started
    PageRect marker;      // what the marker and the rubber outline are drawn around
    PageRect lastRubber;  // the rubber outline as last drawn
    // x1, y1, x2, y2 in the item's own coordinates: a text's anchor, a dot's
    // point, an arrow's or rectangle's ends in mm ×100 relative to the frame,
    // the frame's left, top, left + width, top + height, or page coordinates
    // for areas and groups.
    PageRect item;
    OutlineShape shape = OutlineShape::Rectangle;
    std::array<int, 4> edgeFlags{kEdgeMovesAndShown, kEdgeMovesAndShown, kEdgeMovesAndShown,
                                 kEdgeMovesAndShown};
    std::string label;  // the status text's label ("title:", "Graph:", …), UTF-8

    bool HasSelection() const { return kind != SelectionKind::Nothing; }
};

}  // namespace vexo
