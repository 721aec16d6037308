// The image window's interaction: selecting with the mouse and the keyboard,
// dragging, resizing and placing items, groups, area picking for trimming and
// data masks, and opening the dialog of what is selected. It works on the
// graph set's current graph through an EditWindow; page units are 0.01 mm.
#pragma once

#include <functional>
#include <optional>

#include "edit/edit_state.h"
#include "edit/edit_window.h"
#include "edit/group_move.h"
#include "edit/step_names.h"

namespace vexo {

class GraphSet;
class GraphSetView;
class Services;
struct Graph;
struct HitResult;
struct Settings;

// What the annotation insertion supplies for Enter and double clicks on a
// text, an arrow, rectangle or figure, or a dot: each opens the item's dialog
// on record `index` of the current graph (as an existing item, placing
// allowed) and handles its outcome. An empty entry does nothing.
struct AnnotationDialogs {
    std::function<void(int index)> editText;   // "SetLegend"
    std::function<void(int index)> editShape;  // "SET_ARROW", "SET_RECTANGLE", "SET_GRAFILE"
    std::function<void(int index)> editDot;    // "SET_DOT"
};

enum class AreaPurpose { Trimming, DataMask };

// Receives the rectangle an area pick dragged out: page units, the corners as
// dragged (first the press, then the release; not normalised), on the graph
// that was current when the pick started.
using AreaPicked = std::function<void(const PageRect& rect)>;

class ImageEditor {
  public:
    // Everything given must outlive the editor. `settings` gives the snap grid,
    // the display flags (preview, show-all) and the subscript setting.
    ImageEditor(GraphSet& graphs, Services& services, GraphSetView& view, EditWindow& window,
                const Settings& settings);

    AnnotationDialogs annotationDialogs;
    // A double click inside the frame beside every data point: the update
    // command for data files (menu 103). May be empty.
    std::function<void()> updateDataFiles;
    // Told whenever a graph is marked modified, for the embedding document. May be empty.
    std::function<void()> documentModified;

    const EditState& State() const { return state_; }

    // --- Mouse (left button), client pixel positions -----------------------------
    void OnImageMouseMove(SurfacePoint client);
    void OnImageButtonDown(SurfacePoint client);
    void OnImageButtonUp(SurfacePoint client);
    void OnImageDoubleClick(SurfacePoint client);

    // --- Keys and commands ---------------------------------------------------------
    // Tab and Shift+Tab: cancel a pending mode, erase the marker, select the
    // next (previous) item of the current graph and draw its marker.
    void SelectNextItem();
    void SelectPreviousItem();
    // Enter and double clicks: texts, arrows, rectangles, figures and dots
    // through annotationDialogs; the graph and its corners "SET_POSITION"; the
    // edges "SET_SCALE" on the X (bottom), Y (left), U (top) or R (right) axis.
    void OpenItemDialog(SelectionKind kind, int index);
    // Delete: the selected record out of use, a group's items on every graph,
    // or the current graph (as "グラフの削除(&D)"); then repaints.
    void DeleteSelection();
    // Esc, Tab and every command: back to Idle with the arrow pointer. An item
    // waiting to be placed stays out of the graph; a drag under way is
    // abandoned as by CancelDrag.
    void CancelEditMode();
    // Esc while the button is down: the drag or the rubber outline ends, the
    // outline is erased and every record is put back as it was before the
    // press (a placement's item goes out of the graph again); nothing is
    // recorded. False when no drag is under way.
    bool CancelDrag();
    // Whether a placing or area-picking mode is pending.
    bool EditModePending() const;
    // Commands 245, 246, 247: aligns the texts of the selected group.
    void AlignGroupTexts(TextAlignment how);

    // --- Used by the insertion and the commands ----------------------------------------
    // Makes kind/index/pointIndex the selection without drawing anything.
    void Select(SelectionKind kind, int index, int pointIndex = 0);
    // Recomputes the marker, item coordinates, edge flags and label of the
    // selection from the current graph, XOR-draws the rubber outline and/or
    // the marker as asked and writes the status text. Drawing the marker of
    // the same selection twice removes it again.
    void SetupSelection(bool drawOutline, bool drawMarker);
    // Erases the marker (if shown) and drops the selection.
    void ClearSelection();
    // After an annotation dialog's place button: the record `index` of the
    // current graph, laid out at `anchor` (its box recorded) and out of use,
    // waits for the pointer. Texts (Text) and dots other than rectangle dots
    // (Dot) follow the pointer with their rubber outline until a click puts
    // them down (Placing); arrows (ArrowWhole), rectangles and figures
    // (ShapeWhole) and rectangle dots wait for a press on their first point
    // and a drag to the second (AwaitFirstPoint). Shows the cross pointer.
    void StartPlacement(SelectionKind pendingKind, int index, SurfacePoint anchor);
    // Trimming and data masks: marks the current graph modified, moves the
    // pointer to the bottom-left corner of its frame, clears the selection and
    // waits for a rectangle to be dragged out, which goes to `picked` (once;
    // a click without movement or a cancelled pick hands nothing on).
    void StartAreaPick(AreaPurpose purpose, AreaPicked picked);

    // --- Painting -------------------------------------------------------------------------
    // Before a paint of the whole window: the XOR marks are gone with the old
    // picture; when the cached pictures are rebuilt the selection is dropped.
    void BeginPaint(bool picturesValid);
    // After it: the selection's marker drawn again (recomputed from the
    // records, a selection whose record went out of use dropped), unless the
    // selection is hidden for a commit's repaint.
    void EndPaint();

    // --- Pointer conversions ---------------------------------------------------------------
    // The page point under a client position, limited to −32000 … 32000.
    SurfacePoint PointerToPage(SurfacePoint client) const;
    // Moves the pointer to page point `page` (clamped into the client area)
    // and returns the page point it landed on.
    SurfacePoint PageToPointer(SurfacePoint page);

  private:
    struct Outline {
        PageRect rect;
        OutlineShape shape;
        bool operator==(const Outline&) const = default;
    };

    Graph* Current() const;
    int SnapGrid() const;
    bool ShowsSeveralGraphs() const;
    void MarkModified(Graph& graph);
    // A press opens one change in the graph set's undo history that its
    // release closes, so that a placement and its drag are one step.
    void OpenGesture();
    void CloseGesture();
    void NameStep(SelectionKind kind, StepAction action);

    // XOR marks, tracked so that each is erased exactly where it was drawn.
    void ToggleMarker();
    void EraseMarker();
    void DrawRubber(const PageRect& rect);
    void EraseRubber();
    void WriteSelectionStatus(SurfacePoint displacement, SurfacePoint pointer);
    // Every write of status field 2: `text`, and whether it describes the
    // selection (rather than the pointer's data values, or nothing).
    void SetSelectionField(const std::string& text, bool describesSelection);
    // Field 2 cleared when it still describes a selection that is gone.
    void ForgetSelectionStatus();
    void SelectCycled(bool forward);
    bool SelectionRecordInUse() const;

    // Mouse steps (image_mouse.cpp).
    void PlaceWaitingItem(SurfacePoint p);
    void FixFirstPoint(SurfacePoint p);
    void StartAreaDrag(SurfacePoint p);
    struct Target;
    Target FindTarget(SurfacePoint p);
    void HitInAnotherGraph(SurfacePoint p, HitResult& hit);
    void StartDrag(SurfacePoint p, SelectionKind kind, int index, int pointIndex);
    void ReleaseButton(SurfacePoint client);
    void FinishAreaPick(SurfacePoint p);
    bool CommitItem(Graph& graph, SurfacePoint d);
    bool CommitFrame(Graph& graph);
    bool CommitGroup(SurfacePoint d);
    void CollectArea();
    void OpenDataPointDialog(Graph& graph, SurfacePoint p);
    void RepaintHidingSelection();

    GraphSet& graphs_;
    Services& services_;
    GraphSetView& view_;
    EditWindow& window_;
    const Settings& settings_;
    EditState state_;
    std::optional<Outline> shownMarker_;
    std::optional<PageRect> shownRubber_;
    bool hidden_ = false;                // a commit repaints with the selection hidden
    bool placingDrag_ = false;           // the drag started on a placement's first point
    int lastPickedPoint_ = 0;            // the dot point last picked with the mouse
    bool gestureOpen_ = false;           // a press opened a change that is still open
    bool statusShowsSelection_ = false;  // field 2 describes the selection
    AreaPicked areaPicked_;
};

}  // namespace vexo
