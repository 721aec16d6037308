// The names the undo history gives the image window's changes ("文字の移動",
// "枠の変形", …), by the kind of item they change (UTF-8).
#pragma once

#include <string_view>

#include "edit/edit_state.h"

namespace vexo {

enum class StepAction { Move, Place, Delete, Edit };

// The name of `action` on an item of `kind`: a move of an arrow's end or a
// frame's corner or edge other than the top is a change of its shape
// ("矢印の変形"), a move of the top edge moves the whole frame.
std::string_view StepName(SelectionKind kind, StepAction action);

}  // namespace vexo
