// The groups of selection kinds.
#include "edit/edit_state.h"

#include <algorithm>

namespace vexo {

// Groups are tested as ranges of the enum's numbers, so renumbering SelectionKind must keep each
// range contiguous; Graph (7) lies outside 10 to 17 and is compared separately.
bool IsFrameKind(SelectionKind kind) {
    const int k = static_cast<int>(kind);
    return kind == SelectionKind::Graph || (k >= 10 && k <= 17);
}

bool IsArrowKind(SelectionKind kind) {
    const int k = static_cast<int>(kind);
    return k >= 3 && k <= 5;
}

bool IsShapeKind(SelectionKind kind) {
    const int k = static_cast<int>(kind);
    return k >= 18 && k <= 22;
}

bool MovesInPageUnits(SelectionKind kind) {
    return IsFrameKind(kind) || kind == SelectionKind::Group || kind == SelectionKind::Area;
}

PageRect Normalised(const PageRect& r) {
    // Corners (5, 1) and (2, 8) become (2, 1) and (5, 8).
    return {std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2), std::max(r.y1, r.y2)};
}

}  // namespace vexo
