// The names of the image window's steps in the undo history.
#include "edit/step_names.h"

namespace vexo {
namespace {

// Whether a move changes the item's shape rather than its place.
bool Reshapes(SelectionKind kind) {
    // Arrow ends and shape corners move one part while the opposite part stays. Of the frame
    // kinds, the whole graph and the top edge are excepted, because ComputeSelection lets all four
    // coordinates move for them.
    switch (kind) {
        case SelectionKind::ArrowStart:
        case SelectionKind::ArrowEnd:
        case SelectionKind::ShapeCorner11:
        case SelectionKind::ShapeCorner21:
        case SelectionKind::ShapeCorner12:
        case SelectionKind::ShapeCorner22:
            return true;
        default:
            return IsFrameKind(kind) && kind != SelectionKind::Graph &&
                   kind != SelectionKind::EdgeTop;
    }
}

// Called only for kinds from EdgeBottom to EdgeRight, so the default stands for whatever the three
// cases leave in that range.
std::string_view AxisDialogName(SelectionKind kind) {
    switch (kind) {
        case SelectionKind::EdgeBottom:
            return "X軸の設定";
        case SelectionKind::EdgeLeft:
            return "Y軸の設定";
        case SelectionKind::EdgeTop:
            return "U軸の設定";
        default:
            return "R軸の設定";
    }
}

}  // namespace

// Goes from specific to general: table entries, axis edits, frame names, then arrows, with the
// shape names as the remainder. The returned views refer to string literals and stay valid for the
// whole run.
std::string_view StepName(SelectionKind kind, StepAction action) {
    static constexpr struct {
        SelectionKind kind;
        StepAction action;
        std::string_view name;
    } kNames[] = {
        {SelectionKind::Text, StepAction::Move, "文字の移動"},
        {SelectionKind::Text, StepAction::Place, "文字の配置"},
        {SelectionKind::Text, StepAction::Delete, "文字の削除"},
        {SelectionKind::Text, StepAction::Edit, "文字の設定"},
        {SelectionKind::Dot, StepAction::Move, "点の移動"},
        {SelectionKind::Dot, StepAction::Place, "点の配置"},
        {SelectionKind::Dot, StepAction::Delete, "点の削除"},
        {SelectionKind::Dot, StepAction::Edit, "点の設定"},
        {SelectionKind::Group, StepAction::Move, "グループの移動"},
        {SelectionKind::Group, StepAction::Delete, "グループの削除"},
    };
    for (const auto& entry : kNames)
        if (entry.kind == kind && entry.action == action) return entry.name;
    // The range test depends on the edge kinds being declared consecutively in SelectionKind.
    const bool edge = kind >= SelectionKind::EdgeBottom && kind <= SelectionKind::EdgeRight;
    // Has to precede the frame test below, or editing an edge would be named as a frame setting
    // instead of its axis.
    if (action == StepAction::Edit && edge) return AxisDialogName(kind);
    const bool frame = IsFrameKind(kind);
    if (frame && action == StepAction::Delete) return "グラフの削除";
    if (frame && action == StepAction::Edit) return "枠の設定";
    const bool arrow = IsArrowKind(kind);
    switch (action) {
        case StepAction::Move:
            // Moving CornerTopLeft gives "枠の変形", moving EdgeTop gives "枠の移動".
            if (Reshapes(kind)) return arrow ? "矢印の変形" : frame ? "枠の変形" : "図形の変形";
            return arrow ? "矢印の移動" : frame ? "枠の移動" : "図形の移動";
        case StepAction::Place:
            return arrow ? "矢印の配置" : "図形の配置";
        case StepAction::Delete:
            return arrow ? "矢印の削除" : "図形の削除";
        case StepAction::Edit:
            return arrow ? "矢印の設定" : "図形の設定";
    }
    // Reached only by a value outside the four actions, since each case returns; the name is then
    // empty.
    return {};
}

}  // namespace vexo
