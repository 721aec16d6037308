// The image window's selection, its XOR marks and status texts, the keys and
// the dialogs of the selection, placing and area picking.
#include "edit/image_editor.h"

#include <algorithm>

#include "dialogs/axis_dialog.h"
#include "dialogs/frame_dialog.h"
#include "dialogs/settings.h"
#include "edit/keyboard_cycle.h"
#include "edit/outline_drawing.h"
#include "edit/pointer_mapping.h"
#include "edit/selection.h"
#include "graphset/graph_set.h"
#include "platform/services.h"
#include "render/axis_scaling.h"

namespace vexo {
namespace {

// Keeps one selection in state_ and mirrors it on screen as two XOR outlines, the marker and the
// rubber outline, and as text in status field 2. Commands name an item with Select, and
// SetupSelection has ComputeSelection work out its geometry from the current graph's records
// before marks and text are written. An XOR outline vanishes when drawn a second time, so
// shownMarker_ and shownRubber_ remember what is on screen. A full paint runs between BeginPaint,
// which forgets these marks, and EndPaint, which draws the marker afresh. Placing and area picking
// only set a waiting mode here; the mouse handlers carry it on from state_.
constexpr int kPageLimit = 32000;
constexpr int kSelectionField = 2;
// The plot type of a dot that is dragged out from corner to corner, so StartPlacement lets it wait
// for a first point instead of following the pointer.
constexpr std::int16_t kRectangleDot = 27;

}  // namespace

ImageEditor::ImageEditor(GraphSet& graphs, Services& services, GraphSetView& view,
                         EditWindow& window, const Settings& settings)
    : graphs_(graphs), services_(services), view_(view), window_(window), settings_(settings) {}

Graph* ImageEditor::Current() const {
    return graphs_.Current();
}

int ImageEditor::SnapGrid() const {
    // Read through the reference at each call, so a changed grid applies to the next move without
    // the editor being told.
    return settings_.snapGrid;
}

bool ImageEditor::ShowsSeveralGraphs() const {
    return settings_.display.preview || settings_.display.showAll;
}

void ImageEditor::MarkModified(Graph& graph) {
    graph.unchanged = 0;
    if (documentModified) documentModified();
}

void ImageEditor::OpenGesture() {
    CloseGesture();  // a release that never came
    // The name is still empty because a press does not yet know what it will do; NameStep fills it
    // in once the kind and action are settled.
    graphs_.History().Open("");
    gestureOpen_ = true;
}

void ImageEditor::CloseGesture() {
    // After CancelDrag has abandoned the change, the button's release still arrives here; the flag
    // keeps it from closing a change a second time.
    if (!gestureOpen_) return;
    gestureOpen_ = false;
    graphs_.History().Close();
}

void ImageEditor::NameStep(SelectionKind kind, StepAction action) {
    graphs_.History().Name(StepName(kind, action));
}

// --- Pointer conversions --------------------------------------------------------

SurfacePoint ImageEditor::PointerToPage(SurfacePoint client) const {
    const SurfacePoint p = vexo::PointerToPage(window_.InteractionMapping(), client);
    // At 0.01 mm a unit the limit is 320 mm either way; a pointer at 40000 gives 32000. The values
    // also stay within a signed 16-bit number.
    return {std::clamp(p.x, -kPageLimit, kPageLimit), std::clamp(p.y, -kPageLimit, kPageLimit)};
}

SurfacePoint ImageEditor::PageToPointer(SurfacePoint page) {
    const SurfacePoint client =
        PageToClient(window_.InteractionMapping(), window_.ClientSize(), page);
    window_.MovePointer(client);
    // Converted back from the client position, because whole pixels and the window's edge can put
    // the pointer beside the page point asked for.
    return PointerToPage(client);
}

// --- XOR marks ---------------------------------------------------------------------

void ImageEditor::ToggleMarker() {
    const Outline wanted{state_.marker, state_.shape};
    // Compared before EraseMarker, which resets shownMarker_; asked afterwards, the marker would
    // never count as the same and could not be toggled off.
    const bool same = shownMarker_ && *shownMarker_ == wanted;
    EraseMarker();
    if (same) return;
    window_.DrawImmediately(
        [&](Surface& surface) { DrawSelectionMarker(surface, wanted.rect, wanted.shape); });
    shownMarker_ = wanted;
}

void ImageEditor::EraseMarker() {
    if (!shownMarker_) return;
    // Uses the remembered outline, not state_, which may already describe another item; XOR clears
    // the old mark only where it was really drawn.
    const Outline shown = *shownMarker_;
    shownMarker_.reset();
    window_.DrawImmediately(
        [&](Surface& surface) { DrawSelectionMarker(surface, shown.rect, shown.shape); });
}

void ImageEditor::DrawRubber(const PageRect& rect) {
    EraseRubber();
    const OutlineShape shape = state_.shape;
    window_.DrawImmediately([&](Surface& surface) { DrawRubberOutline(surface, rect, shape); });
    shownRubber_ = rect;
    // Kept even after the outline is erased: CommitGroup takes this rectangle as the group's new
    // marker.
    state_.lastRubber = rect;
}

void ImageEditor::EraseRubber() {
    if (!shownRubber_) return;
    const PageRect shown = *shownRubber_;
    shownRubber_.reset();
    // Only the rectangle is remembered, the shape comes from state_. The rubber outline therefore
    // has to be erased before state_.shape changes.
    const OutlineShape shape = state_.shape;
    window_.DrawImmediately([&](Surface& surface) { DrawRubberOutline(surface, shown, shape); });
}

// --- The selection ---------------------------------------------------------------------

void ImageEditor::Select(SelectionKind kind, int index, int pointIndex) {
    // Only names the item. Marker, item coordinates and edge flags still belong to the previous
    // selection until ComputeSelection has run.
    state_.kind = kind;
    state_.index = index;
    state_.pointIndex = pointIndex;
}

void ImageEditor::WriteSelectionStatus(SurfacePoint displacement, SurfacePoint pointer) {
    Graph* graph = Current();
    if (!graph) return;
    SetSelectionField(SelectionStatusText(state_, *graph, displacement, SnapGrid(), pointer), true);
}

void ImageEditor::SetSelectionField(const std::string& text, bool describesSelection) {
    services_.SetStatusText(kSelectionField, text);
    // Lets EndPaint refresh and ForgetSelectionStatus clear the field only while it is about a
    // selection, so the pointer's data values are left alone.
    statusShowsSelection_ = describesSelection;
}

void ImageEditor::ForgetSelectionStatus() {
    if (statusShowsSelection_) SetSelectionField("", false);
}

void ImageEditor::SetupSelection(bool drawOutline, bool drawMarker) {
    Graph* graph = Current();
    // ComputeSelection fills state_ from the record, so kind, index and anchor must be set before
    // this call. When it fails, the old marker goes too, as it would mark something no longer
    // selected.
    if (!graph || !ComputeSelection(state_, *graph)) {
        EraseMarker();
        return;
    }
    if (drawMarker) ToggleMarker();
    if (drawOutline) DrawRubber(state_.marker);
    WriteSelectionStatus({0, 0}, state_.anchor);
    // Needed when no outline was asked for: lastRubber would otherwise still hold the rectangle of
    // an earlier drag.
    state_.lastRubber = state_.marker;
}

void ImageEditor::ClearSelection() {
    EraseMarker();
    state_.kind = SelectionKind::Nothing;
    ForgetSelectionStatus();
}

bool ImageEditor::SelectionRecordInUse() const {
    const Graph* graph = Current();
    if (!graph) return false;
    // A negative index turns into a huge number here, which does no harm because each use of `at`
    // comes after the range test on state_.index.
    const auto at = static_cast<std::size_t>(state_.index);
    switch (state_.kind) {
        case SelectionKind::Text:
            return state_.index >= 0 && state_.index < kTitleCount && graph->titles[at].inUse;
        case SelectionKind::Dot:
            return state_.index >= 0 && state_.index < kDotCount && graph->dots[at].inUse;
        default:
            if (IsArrowKind(state_.kind) || IsShapeKind(state_.kind))
                return state_.index >= 0 && state_.index < kArrowCount && graph->arrows[at].inUse;
            // Other kinds, such as the frame, its edges and a group, have no record that could go
            // out of use.
            return true;
    }
}

// --- Painting ------------------------------------------------------------------------------

void ImageEditor::BeginPaint(bool picturesValid) {
    // Forgotten, not erased: drawing the outline once more on a fresh picture would put a mark
    // there instead of removing one.
    shownMarker_.reset();
    shownRubber_.reset();
    // While a drag or a placement is under way the selection survives even rebuilt pictures,
    // because the mode still works on it.
    if (!picturesValid && state_.mode == EditMode::Idle) {
        state_.kind = SelectionKind::Nothing;
        ForgetSelectionStatus();
    }
}

// The selection is recomputed from the records, so field 2 follows what a
// command or dialog changed; a selection whose record is gone takes its text along.
void ImageEditor::EndPaint() {
    if (hidden_) return;
    // An area being picked has index -2 and so gets no marker.
    if (!state_.HasSelection() || state_.index < 0) {
        if (state_.mode == EditMode::Idle) ForgetSelectionStatus();
        return;
    }
    // Recomputed only in Idle. In other modes the marker and edge flags belong to the running
    // gesture, and FixFirstPoint sets them by hand, so the record must not overwrite them.
    if (state_.mode == EditMode::Idle) {
        Graph* graph = Current();
        if (!graph || !SelectionRecordInUse() || !ComputeSelection(state_, *graph)) {
            state_.kind = SelectionKind::Nothing;
            ForgetSelectionStatus();
            return;
        }
        if (statusShowsSelection_) WriteSelectionStatus({0, 0}, state_.anchor);
    }
    // Draws, and does not remove, because BeginPaint has reset shownMarker_; without that call
    // first, an unchanged marker would be toggled off.
    ToggleMarker();
}

void ImageEditor::RepaintHidingSelection() {
    // The flag covers only painting done inside Repaint(). ReleaseButton draws the marker itself
    // afterwards, from the selection it has saved.
    hidden_ = true;
    window_.Repaint();
    hidden_ = false;
}

// --- Keys ------------------------------------------------------------------------------------

void ImageEditor::SelectCycled(bool forward) {
    // First, because giving up a drag puts records back, and the search for the next item should
    // see them in that state.
    CancelEditMode();
    // The cycle may return to the item it started from; with the marker gone, ToggleMarker draws
    // it again instead of taking it away.
    EraseMarker();
    Graph* graph = Current();
    if (!graph) return;
    const HitResult next = forward
                               ? NextItem(*graph, state_.kind, state_.index, lastPickedPoint_)
                               : PreviousItem(*graph, state_.kind, state_.index, lastPickedPoint_);
    Select(next.kind, next.index, next.pointIndex);
    if (next.kind == SelectionKind::Nothing) {
        SetSelectionField("", false);
        return;
    }
    state_.anchor = {0, 0};
    SetupSelection(false, true);
}

void ImageEditor::SelectNextItem() {
    SelectCycled(true);
}

void ImageEditor::SelectPreviousItem() {
    SelectCycled(false);
}

void ImageEditor::OpenItemDialog(SelectionKind kind, int index) {
    Graph* graph = Current();
    if (!graph) return;
    // Opened before the dialog runs, so that what the dialog changes falls into one undo step
    // named after the item.
    ChangeScope change(graphs_.History(), StepName(kind, StepAction::Edit));
    // Calling an empty std::function would throw, so an entry that was not supplied is skipped.
    auto run = [index](const std::function<void(int)>& open) {
        if (open) open(index);
    };
    switch (kind) {
        case SelectionKind::Text:
            return run(annotationDialogs.editText);
        case SelectionKind::Dot:
            return run(annotationDialogs.editDot);
        case SelectionKind::EdgeBottom:
            OpenAxisDialog(graphs_, services_, view_, kAxisX, documentModified);
            return;
        case SelectionKind::EdgeLeft:
            OpenAxisDialog(graphs_, services_, view_, kAxisY, documentModified);
            return;
        case SelectionKind::EdgeTop:
            OpenAxisDialog(graphs_, services_, view_, kAxisU, documentModified);
            return;
        case SelectionKind::EdgeRight:
            OpenAxisDialog(graphs_, services_, view_, kAxisR, documentModified);
            return;
        default:
            break;
    }
    if (IsArrowKind(kind) || IsShapeKind(kind)) return run(annotationDialogs.editShape);
    if (IsFrameKind(kind) && OpenFrameDialog(services_, view_, *graph) == 1 && documentModified)
        documentModified();
}

void ImageEditor::DeleteSelection() {
    Graph* graph = Current();
    if (!graph) return;
    const SelectionKind kind = state_.kind;
    // Raised to 0 so the cast cannot wrap; the upper bound is tested in each branch below before
    // `at` is used.
    const auto at = static_cast<std::size_t>(std::max(0, state_.index));
    bool removed = false;
    ChangeScope change(graphs_.History(), StepName(kind, StepAction::Delete));
    EraseMarker();
    if (kind == SelectionKind::Text && state_.index < kTitleCount) {
        // The flag is read before it is cleared, so deleting a record already out of use does not
        // mark the graph modified.
        removed = graph->titles[at].inUse != 0;
        graph->titles[at].inUse = 0;
    } else if ((IsArrowKind(kind) || IsShapeKind(kind)) && state_.index < kArrowCount) {
        removed = graph->arrows[at].inUse != 0;
        graph->arrows[at].inUse = 0;
    } else if (kind == SelectionKind::Dot && state_.index < kDotCount) {
        removed = graph->dots[at].inUse != 0;
        graph->dots[at].inUse = 0;
    } else if (kind == SelectionKind::Group) {
        // MoveGroup is given the group's rectangle for each graph in turn, with no displacement
        // and with removal asked for. `first` stays true until one graph has had an item inside,
        // and only graphs that lost something are marked modified.
        PageRect output = state_.marker;
        bool first = true;
        for (const auto& each : graphs_.Graphs()) {
            if (MoveGroup(*each, state_.marker, output, first, {0, 0}, true)) {
                first = false;
                removed = true;
                MarkModified(*each);
            }
        }
    }
    // Dropped before the repaint below, so that EndPaint finds no selection to mark.
    state_.kind = SelectionKind::Nothing;
    SetSelectionField("", false);  // the deleted item's coordinates go with it
    if (IsFrameKind(kind)) {
        graphs_.DeleteGraph();  // asks first when the graph is modified; repaints
        return;
    }
    if (removed) MarkModified(*graph);
    window_.Repaint();
}

bool ImageEditor::CancelDrag() {
    if (state_.mode != EditMode::Dragging && state_.mode != EditMode::AreaDragging) return false;
    EraseRubber();
    window_.ReleasePointer();
    state_.mode = EditMode::Idle;
    areaPicked_ = {};
    placingDrag_ = false;
    window_.SetPointerShape(PointerShape::Arrow);
    if (gestureOpen_) {
        // Cleared before the change is abandoned, so the release that follows finds no gesture
        // left to close.
        gestureOpen_ = false;
        graphs_.History().Abandon();
    }
    // The item pressed on stays selected where it was; an area being dragged
    // out selects nothing.
    if (state_.kind == SelectionKind::Area) ClearSelection();
    // Zero displacement brings the text back to the resting position after the running coordinates
    // of the drag.
    if (state_.HasSelection() && state_.index >= 0) {
        WriteSelectionStatus({0, 0}, state_.anchor);
    } else {
        SetSelectionField("", false);
    }
    return true;
}

void ImageEditor::CancelEditMode() {
    // A running drag is undone completely by CancelDrag; what follows handles the waiting modes
    // and is harmless in Idle.
    if (CancelDrag()) return;
    if (state_.mode != EditMode::Idle) EraseRubber();
    state_.mode = EditMode::Idle;
    // Dropping the callback ensures that a cancelled pick is not delivered by a later release.
    areaPicked_ = {};
    placingDrag_ = false;
    window_.SetPointerShape(PointerShape::Arrow);
}

bool ImageEditor::EditModePending() const {
    return state_.mode == EditMode::Placing || state_.mode == EditMode::AwaitFirstPoint ||
           state_.mode == EditMode::AwaitArea;
}

void ImageEditor::AlignGroupTexts(TextAlignment how) {
    if (state_.kind != SelectionKind::Group) return;
    // Erased while the old outline is still known; the repaint then draws the marker again through
    // EndPaint.
    EraseMarker();
    for (const auto& graph : graphs_.Graphs())
        if (AlignTextsInGroup(*graph, state_.marker, how)) MarkModified(*graph);
    window_.Repaint();
}

// --- Placing and area picking --------------------------------------------------------------

void ImageEditor::StartPlacement(SelectionKind pendingKind, int index, SurfacePoint anchor) {
    Graph* graph = Current();
    if (!graph) return;
    CancelEditMode();
    EraseMarker();
    state_.pendingKind = pendingKind;
    // Selected for the moment even if the item has to wait for its first point, because
    // ComputeSelection reads the kind from state_.
    Select(pendingKind, index, 0);
    // Later displacements are pointer minus anchor, so this must be the point where the record was
    // laid out. Anchor (5000, 3000) and a click at (6200, 3500) give (1200, 500) before scaling.
    state_.anchor = anchor;
    if (!ComputeSelection(state_, *graph)) return;
    // `index` must be a valid dot index here when the kind is Dot, as the record is read directly.
    const bool rectangleDot =
        pendingKind == SelectionKind::Dot &&
        graph->dots[static_cast<std::size_t>(index)].plotType == kRectangleDot;
    if (pendingKind == SelectionKind::Text ||
        (pendingKind == SelectionKind::Dot && !rectangleDot)) {
        DrawRubber(state_.marker);
        state_.mode = EditMode::Placing;
    } else {
        // Nothing is selected while waiting; pendingKind keeps the kind until FixFirstPoint takes
        // it up.
        state_.kind = SelectionKind::Nothing;
        state_.mode = EditMode::AwaitFirstPoint;
    }
    window_.SetPointerShape(PointerShape::Cross);
}

void ImageEditor::StartAreaPick(AreaPurpose purpose, AreaPicked picked) {
    Graph* graph = Current();
    if (!graph) return;
    CancelEditMode();
    MarkModified(*graph);
    const FrameBox frame = GetFrameBox(*graph);
    PageToPointer({frame.x1, frame.y2});
    ClearSelection();
    // Carries the purpose to FinishAreaPick, which chooses the undo step's name by it.
    state_.pendingKind =
        purpose == AreaPurpose::DataMask ? SelectionKind::Graph : SelectionKind::Nothing;
    // Stored only after CancelEditMode, which empties areaPicked_.
    areaPicked_ = std::move(picked);
    state_.mode = EditMode::AwaitArea;
    window_.SetPointerShape(PointerShape::Cross);
}

}  // namespace vexo
