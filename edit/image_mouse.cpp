// The mouse side of the image window: a press selects and starts a drag, moves
// draw the rubber outline and the running coordinates, a release commits the
// move, resize or placement snapped to the grid; double clicks open dialogs.
#include <algorithm>
#include <cstdlib>

#include "dialogs/entry_dialog.h"
#include "dialogs/settings.h"
#include "edit/hit_test.h"
#include "edit/image_editor.h"
#include "edit/selection.h"
#include "graphset/graph_set.h"
#include "platform/services.h"
#include "render/annotation_geometry.h"
#include "render/annotations.h"
#include "render/axis_scaling.h"
#include "render/dots.h"
#include "render/text_layout.h"

namespace vexo {
namespace {

constexpr int kPositionField = 1;
constexpr int kMinimumFrame = 1000;  // a frame dropped flat becomes 10 mm
constexpr std::int16_t kRectangleDot = 27;

// `c` is 0 to 3 for x1, y1, x2 and y2, the order in which edgeFlags is filled.
bool Moves(const EditState& s, std::size_t c) {
    return (s.edgeFlags[c] & kEdgeMoves) != 0;
}

SurfacePoint Minus(SurfacePoint a, SurfacePoint b) {
    return {a.x - b.x, a.y - b.y};
}

// item = snap(item + d) for each coordinate that moves.
void SnapMovingItem(EditState& s, SurfacePoint d, int grid) {
    // The sum is snapped, not the displacement, so an item lying off the grid lands on it: x1 =
    // 1230 moved by 480 on a grid of 100 is 1710 and becomes 1700. Snapping the 480 alone would
    // leave it off the grid.
    if (Moves(s, 0)) s.item.x1 = SnapToGrid(s.item.x1 + d.x, grid);
    if (Moves(s, 1)) s.item.y1 = SnapToGrid(s.item.y1 + d.y, grid);
    if (Moves(s, 2)) s.item.x2 = SnapToGrid(s.item.x2 + d.x, grid);
    if (Moves(s, 3)) s.item.y2 = SnapToGrid(s.item.y2 + d.y, grid);
}

// Moves every point of a dot so that its first point lands on (x, y).
void PutDotAt(Dot& dot, int x, int y) {
    // Taken before the loop, which overwrites the first point. With points (100, 100) and (300,
    // 200) and target (500, 400) the shift is (400, 300), and the second point goes to (700, 500).
    const int dx = x - dot.points[0].x, dy = y - dot.points[0].y;
    // A count of 0 still moves the first point, and one that is too large stops at the end of the
    // array.
    const int count = std::clamp<int>(dot.pointCount, 1, kDotPoints);
    for (int j = 0; j < count; ++j) {
        DotPoint& p = dot.points[static_cast<std::size_t>(j)];
        p.x = PageWord(p.x + dx);
        p.y = PageWord(p.y + dy);
    }
}

}  // namespace

// What a press hit, in the terms Select takes. The index belongs to the graph that is current
// after FindTarget, which may have switched graphs.
struct ImageEditor::Target {
    SelectionKind kind = SelectionKind::Nothing;
    int index = 0;
    int pointIndex = 0;
};

// --- Pointer moves ---------------------------------------------------------------

void ImageEditor::OnImageMouseMove(SurfacePoint client) {
    // Lets the release tell a drag from a plain click; each start of a drag sets it back to false.
    state_.moved = true;
    const SurfacePoint p = PointerToPage(client);
    services_.SetStatusText(kPositionField, PointerPositionText(p));
    Graph* graph = Current();
    if (!graph) return;
    const EditMode mode = state_.mode;
    // Without an outline to follow, the field shows the data values under the pointer, flagged as
    // not describing the selection so that a repaint leaves them alone.
    if (mode == EditMode::Idle || mode == EditMode::AwaitArea) {
        SetSelectionField(PointerDataText(*graph, p), false);
        return;
    }
    const bool rubber = mode != EditMode::AwaitFirstPoint;
    if (rubber) EraseRubber();
    state_.lastRubber = state_.marker;
    // Measured from the press, not from the previous move, so rounding does not add up. Anchor
    // (2000, 1000) and pointer (2600, 900) give (600, -100) before the clamp.
    const SurfacePoint d = ClampDisplacement(state_, Minus(p, state_.anchor));
    if (rubber) DrawRubber(Displaced(state_.marker, state_.edgeFlags, d));
    // The outline moves in page units, while the text uses the displacement scaled by the graph's
    // magnification, as the release does for the item's coordinates.
    WriteSelectionStatus(ScaleDisplacement(state_.kind, d, graph->magnification), p);
}

// --- Button down ---------------------------------------------------------------------

void ImageEditor::OnImageButtonDown(SurfacePoint client) {
    const SurfacePoint p = PointerToPage(client);
    if (!Current()) return;
    // Opened before the switch, because placing an item already writes to its record at the press;
    // without a current graph no change is opened.
    OpenGesture();
    switch (state_.mode) {
        case EditMode::Placing:
            return PlaceWaitingItem(p);
        case EditMode::AwaitFirstPoint:
            return FixFirstPoint(p);
        case EditMode::AwaitArea:
            return StartAreaDrag(p);
        default:
            break;
    }
    // Pressing again on the selected item yields the same outline, and ToggleMarker in
    // SetupSelection would remove a marker still standing.
    if (state_.HasSelection()) EraseMarker();
    const Target target = FindTarget(p);
    StartDrag(p, target.kind, target.index, target.pointIndex);
}

ImageEditor::Target ImageEditor::FindTarget(SurfacePoint p) {
    // The marker's corners may lie in any order, but the test below needs x1 <= x2 and y1 <= y2.
    const PageRect group = Normalised(state_.marker);
    // Tested before single items, so a press on an item within the group drags the whole group.
    // Points on the border count as inside.
    if (state_.kind == SelectionKind::Group && group.x1 <= p.x && p.x <= group.x2 &&
        group.y1 <= p.y && p.y <= group.y2) {
        return {SelectionKind::Group, 0, 0};
    }
    HitResult hit = HitTestGraph(*Current(), p);
    // The inside of this frame counts as a miss at first, so that an item of another graph lying
    // over it can be picked.
    if (hit.kind == SelectionKind::Nothing || hit.kind == SelectionKind::InsideFrame)
        HitInAnotherGraph(p, hit);
    return {hit.kind, hit.index, hit.pointIndex};
}

// With several graphs on screen, the first other graph hit at `p` (its frame too)
// becomes current and `hit` becomes what was hit there; else `hit` stays.
void ImageEditor::HitInAnotherGraph(SurfacePoint p, HitResult& hit) {
    if (!ShowsSeveralGraphs()) return;
    const int current = graphs_.CurrentIndex();
    // Tried in index order: where other graphs overlap, the one with the lowest index wins.
    for (int i = 0; i < graphs_.Count(); ++i) {
        if (i == current) continue;
        const HitResult other = HitTestGraph(graphs_.At(i), p);
        if (other.kind == SelectionKind::Nothing) continue;
        // The hit's index refers to that graph's records, so it has to be made current before the
        // index is used.
        graphs_.SelectGraph(i);
        hit = other;
        return;
    }
}

// The common tail of a press: the drag starts on `kind` (nothing and the
// inside of the frame start an area selection).
void ImageEditor::StartDrag(SurfacePoint p, SelectionKind kind, int index, int pointIndex) {
    state_.mode = EditMode::Dragging;
    // Moves made before the press must not count as part of the drag.
    state_.moved = false;
    if (kind == SelectionKind::Nothing || kind == SelectionKind::InsideFrame)
        kind = SelectionKind::Area;
    // With the pointer captured, moves and the release still arrive when they happen outside the
    // window. ReleaseButton or CancelDrag lets it go again.
    window_.CapturePointer();
    Select(kind, index, pointIndex);
    if (kind == SelectionKind::Dot) lastPickedPoint_ = pointIndex;
    // Set before SetupSelection, which writes the status text with the anchor as the pointer's
    // position.
    state_.anchor = p;
    SetupSelection(true, true);
}

void ImageEditor::PlaceWaitingItem(SurfacePoint p) {
    Graph& graph = *Current();
    window_.SetPointerShape(PointerShape::Arrow);
    state_.kind = state_.pendingKind;
    NameStep(state_.kind, StepAction::Place);
    // How far the pointer has come from the anchor that StartPlacement recorded, converted to the
    // item's units.
    const SurfacePoint d =
        ScaleDisplacement(state_.kind, Minus(p, state_.anchor), graph.magnification);
    // Erased while state_.shape is still the one the outline was drawn with.
    EraseRubber();
    SnapMovingItem(state_, d, SnapGrid());
    const auto at = static_cast<std::size_t>(state_.index);
    if (state_.kind == SelectionKind::Text && state_.index >= 0 && state_.index < kTitleCount) {
        Title& title = graph.titles[at];
        // The record comes into use at the press, not at the release. The gesture is already open,
        // so CancelDrag can take the item out again.
        title.inUse = 1;
        title.x = PageWord(state_.item.x1);
        title.y = PageWord(state_.item.y1);
        // Drawn straight onto the window, since a press does not repaint and the text would
        // otherwise stay invisible until the release.
        window_.DrawImmediately(
            [&](Surface& s) { LayoutText(graph, s, title, false, true, settings_.subscript); });
    } else if (state_.kind == SelectionKind::Dot && state_.index >= 0 && state_.index < kDotCount) {
        Dot& dot = graph.dots[at];
        dot.inUse = 1;
        PutDotAt(dot, state_.item.x1, state_.item.y1);
        window_.DrawImmediately([&](Surface& s) { DrawDotItem(graph, s, dot, false, true); });
    }
    // The placed item is dragged on at once, so the user can still shift it before letting go,
    // within the same undo step.
    StartDrag(p, state_.kind, state_.index, 0);
}

void ImageEditor::FixFirstPoint(SurfacePoint p) {
    Graph& graph = *Current();
    state_.kind = state_.pendingKind;
    NameStep(state_.kind, StepAction::Place);
    const SurfacePoint d =
        ScaleDisplacement(state_.kind, Minus(p, state_.anchor), graph.magnification);
    const int grid = SnapGrid();
    if (state_.kind == SelectionKind::Dot) {
        state_.item.x1 = SnapToGrid(state_.item.x1 + d.x, grid);
        state_.item.y1 = SnapToGrid(state_.item.y1 + d.y, grid);
        // The first corner now rests and the second follows the pointer. The dot's record stays
        // untouched until CommitItem writes both corners.
        state_.edgeFlags = {kEdgeShown, kEdgeShown, kEdgeMoves, kEdgeMoves};
    } else if (state_.index >= 0 && state_.index < kArrowCount) {
        Arrow& arrow = graph.arrows[static_cast<std::size_t>(state_.index)];
        if (Moves(state_, 0)) {
            state_.item.x1 = SnapToGrid(state_.item.x1 + d.x, grid);
            // Arrow records hold millimetres and the item 0.01 mm: 1250 is stored as 12.5.
            arrow.x1 = state_.item.x1 / 100.0;
            // No longer moving, so the drag that follows leaves the first point where it was put.
            state_.edgeFlags[0] = kEdgeShown;
        }
        if (Moves(state_, 1)) {
            state_.item.y1 = SnapToGrid(state_.item.y1 + d.y, grid);
            arrow.y1 = state_.item.y1 / 100.0;
            state_.edgeFlags[1] = kEdgeShown;
        }
    }
    state_.mode = EditMode::Dragging;
    state_.moved = false;
    // Makes ReleaseButton commit even a drag shorter than the grid, which it would ignore for an
    // existing item.
    placingDrag_ = true;
    // An empty rectangle at the pointer; as the second corner moves, the rubber outline grows out
    // of it.
    state_.marker = state_.lastRubber = {p.x, p.y, p.x, p.y};
    state_.anchor = p;
    // The second point starts on the snapped first one, and the release adds the drag to it: x1 =
    // 1200 and a scaled drag of 500 give x2 = 1700.
    state_.item.x2 = state_.item.x1;
    state_.item.y2 = state_.item.y1;
    window_.CapturePointer();
}

void ImageEditor::StartAreaDrag(SurfacePoint p) {
    state_.edgeFlags = {0, 0, kEdgeMoves, kEdgeMoves};
    // A negative index tells EndPaint and CancelDrag that there is no item behind this drag.
    state_.index = -2;
    state_.shape = OutlineShape::Rectangle;
    state_.moved = false;
    state_.mode = EditMode::AreaDragging;
    state_.marker = state_.lastRubber = {p.x, p.y, p.x, p.y};
    state_.anchor = p;
    // Taken as pressed, without snapping; FinishAreaPick adds the other corner the same way.
    state_.item.x1 = p.x;
    state_.item.y1 = p.y;
    window_.CapturePointer();
}

// --- Button up ---------------------------------------------------------------------------

void ImageEditor::OnImageButtonUp(SurfacePoint client) {
    // The commit must come before CloseGesture, or its writes would fall outside the undo change
    // the press opened.
    ReleaseButton(client);
    CloseGesture();
}

void ImageEditor::ReleaseButton(SurfacePoint client) {
    // Mode and placing flag are copied and reset first, so each way out below leaves the editor
    // idle.
    const EditMode old = state_.mode;
    const bool placing = placingDrag_;
    state_.mode = EditMode::Idle;
    placingDrag_ = false;
    EraseRubber();
    const bool captured = old == EditMode::Dragging || old == EditMode::AreaDragging;
    if (captured) window_.ReleasePointer();
    Graph* graph = Current();
    // A click without movement ends here: an item stays selected, while an area pick is given up
    // together with its callback.
    if (!state_.moved || !captured || !graph) {
        if (!state_.HasSelection()) SetSelectionField("", false);
        if (old == EditMode::AreaDragging) areaPicked_ = {};
        return;
    }
    window_.SetPointerShape(PointerShape::Arrow);
    const SurfacePoint p = PointerToPage(client);
    if (old == EditMode::AreaDragging) return FinishAreaPick(p);
    // Clamped as in OnImageMouseMove, so the item ends where the outline showed it. `page` stays
    // in page units for a group, which can span several graphs; `d` is scaled for the current
    // graph.
    const SurfacePoint page = ClampDisplacement(state_, Minus(p, state_.anchor));
    const SurfacePoint d = ScaleDisplacement(state_.kind, page, graph->magnification);
    const int grid = SnapGrid();
    // On a grid of 100 a drag of (60, 40) changes nothing, while (100, 0) is committed.
    if (std::abs(d.x) < grid && std::abs(d.y) < grid && !placing) return;
    SnapMovingItem(state_, d, grid);
    if (state_.kind == SelectionKind::Area) return CollectArea();
    NameStep(state_.kind, StepAction::Move);
    bool changed = false;
    if (state_.kind == SelectionKind::Group) {
        changed = CommitGroup(page);
    } else if (IsFrameKind(state_.kind)) {
        changed = CommitFrame(*graph);
    } else {
        changed = CommitItem(*graph, d);
    }
    // A group that no longer holds anything has lost its kind in CommitGroup, so its marker goes;
    // an unmoved frame keeps its own.
    if (!changed) {
        if (!state_.HasSelection()) EraseMarker();
        return;
    }
    // The repaint can drop the selection: after CommitFrame the pictures are invalid, and
    // BeginPaint in Idle then resets the kind. The copy brings it back.
    const EditState kept = state_;
    RepaintHidingSelection();
    Select(kept.kind, kept.index, kept.pointIndex);
    // A group has no record to recompute its rectangle from, so the saved marker has to be handed
    // back before SetupSelection.
    state_.marker = kept.marker;
    SetupSelection(false, true);
    // CommitGroup has already marked exactly the graphs whose items moved.
    if (kept.kind != SelectionKind::Group) MarkModified(*graph);
}

void ImageEditor::FinishAreaPick(SurfacePoint p) {
    graphs_.History().Name(state_.pendingKind == SelectionKind::Graph ? "データマスク"
                                                                      : "トリミング");
    SetSelectionField("", false);
    state_.item.x2 = p.x;
    state_.item.y2 = p.y;
    // Taken out and cleared before the call, so a callback that starts another pick does not have
    // its new areaPicked_ wiped afterwards.
    AreaPicked picked = std::move(areaPicked_);
    areaPicked_ = {};
    if (picked) picked(state_.item);
}

bool ImageEditor::CommitItem(Graph& graph, SurfacePoint) {
    // Reads the coordinates SnapMovingItem has already moved, so that must have run first; adding
    // the displacement here would count it twice.
    const EditState& s = state_;
    const auto at = static_cast<std::size_t>(s.index);
    if (s.kind == SelectionKind::Text && s.index >= 0 && s.index < kTitleCount) {
        Title& title = graph.titles[at];
        title.x = PageWord(s.item.x1);
        title.y = PageWord(s.item.y1);
        return true;
    }
    if ((IsArrowKind(s.kind) || IsShapeKind(s.kind)) && s.index >= 0 && s.index < kArrowCount) {
        Arrow& arrow = graph.arrows[at];
        // Only coordinates that moved are written; the others keep their stored value instead of
        // one rounded to 0.01 mm.
        if (Moves(s, 0)) arrow.x1 = s.item.x1 / 100.0;
        if (Moves(s, 1)) arrow.y1 = s.item.y1 / 100.0;
        if (Moves(s, 2)) arrow.x2 = s.item.x2 / 100.0;
        if (Moves(s, 3)) arrow.y2 = s.item.y2 / 100.0;
        // Completes a placement, since FixFirstPoint left the record out of use.
        arrow.inUse = 1;
        return true;
    }
    if (s.kind == SelectionKind::Dot && s.index >= 0 && s.index < kDotCount) {
        Dot& dot = graph.dots[at];
        // With both x coordinates moving, a single point of the dot is being dragged. Otherwise
        // corners are, as after FixFirstPoint, and both are written.
        if (Moves(s, 0) && Moves(s, 2)) {
            const auto point =
                static_cast<std::size_t>(std::clamp(s.pointIndex, 0, kDotPoints - 1));
            dot.points[point] = {PageWord(s.item.x1), PageWord(s.item.y1)};
        } else {
            dot.points[0] = {PageWord(s.item.x1), PageWord(s.item.y1)};
            dot.points[1] = {PageWord(s.item.x2), PageWord(s.item.y2)};
            // A rectangle needs both corners, so a count of 0 or 1 is raised to 2 and a larger one
            // is kept.
            if (dot.plotType == kRectangleDot)
                dot.pointCount = std::max<std::int16_t>(dot.pointCount, 2);
            dot.inUse = 1;
        }
        return true;
    }
    return false;
}

bool ImageEditor::CommitFrame(Graph& graph) {
    const PageRect& r = state_.item;
    const PageRect current{graph.frameLeft, graph.frameTop, graph.frameLeft + graph.frameWidth,
                           graph.frameTop + graph.frameHeight};
    // Snapping can bring the frame back to where it was; then there is no repaint and the graph is
    // not marked modified.
    if (r == current) return false;
    // An edge may have been dragged past the opposite one: x1 = 5000 and x2 = 3000 give left 3000
    // and width 2000. Only a side of exactly 0 takes the minimum.
    const int width = std::abs(r.x2 - r.x1), height = std::abs(r.y2 - r.y1);
    SetFrame(graph, PageWord(std::min(r.x1, r.x2)), PageWord(std::min(r.y1, r.y2)),
             PageWord(width == 0 ? kMinimumFrame : width),
             PageWord(height == 0 ? kMinimumFrame : height));
    // Done before ReleaseButton repaints, or the cached pictures would still show the frame in its
    // old place.
    view_.InvalidatePictures();
    return true;
}

bool ImageEditor::CommitGroup(SurfacePoint d) {
    // A separate rectangle for the output, because each graph has to be searched with the same
    // unmoved marker.
    PageRect output = state_.marker;
    bool first = true, any = false;
    for (const auto& graph : graphs_.Graphs()) {
        if (!MoveGroup(*graph, state_.marker, output, first, d, false)) continue;
        first = false;
        any = true;
        MarkModified(*graph);
    }
    // Replaced only after the loop: the last rubber outline shows where the group was dropped.
    state_.marker = state_.lastRubber;
    if (!any) state_.kind = SelectionKind::Nothing;
    return any;
}

void ImageEditor::CollectArea() {
    // The drag may have run in any direction: (3000, 2000) to (1000, 500) becomes (1000, 500) to
    // (3000, 2000).
    state_.item = Normalised(state_.item);
    state_.marker = state_.item;
    // With zero displacement and no removal, MoveGroup here only reports whether a graph has
    // something in the rectangle. If `first` is still true after the loop, the area was empty.
    bool first = true;
    for (const auto& graph : graphs_.Graphs())
        if (MoveGroup(*graph, state_.item, state_.marker, first, {0, 0}, false)) first = false;
    if (first) {
        state_.kind = SelectionKind::Nothing;
        SetSelectionField("", false);
    } else {
        state_.kind = SelectionKind::Group;
    }
    SetupSelection(false, true);
}

// --- Double clicks ---------------------------------------------------------------------------

void ImageEditor::OnImageDoubleClick(SurfacePoint client) {
    // Ends whatever the first click may have left pending before a dialog opens.
    CancelEditMode();
    if (!Current()) return;
    // Opened without a name and held until the dialog is done; OpenItemDialog and
    // OpenDataPointDialog supply the name for their case.
    ChangeScope change(graphs_.History(), "");
    const SurfacePoint p = PointerToPage(client);
    HitResult hit = HitTestGraph(*Current(), p);
    // Unlike a press, a double click inside the current frame stays with this graph, as it is
    // meant for its data points.
    if (hit.kind == SelectionKind::Nothing) HitInAnotherGraph(p, hit);
    if (hit.kind != SelectionKind::InsideFrame) return OpenItemDialog(hit.kind, hit.index);
    // Current() is asked again because HitInAnotherGraph may have switched graphs.
    OpenDataPointDialog(*Current(), p);
}

void ImageEditor::OpenDataPointDialog(Graph& graph, SurfacePoint p) {
    const NearDataPoint near = FindDataPointNear(graph, services_, p.x, p.y);
    // A negative entry means that no data point lies near the pointer.
    if (near.entry < 0) {
        if (updateDataFiles) updateDataFiles();
        return;
    }
    DataEntry& entry = graph.entry(near.entry);
    graphs_.History().Name("データの設定");
    if (OpenDataEntryDialogOn(services_, graph, entry, entry, near.entry) != 1) return;
    // Flag and invalidation must precede the repaint, or the window would show the old curve
    // again.
    entry.recomputePending = 1;
    view_.InvalidatePictures();
    window_.Repaint();
    MarkModified(graph);
}

}  // namespace vexo
