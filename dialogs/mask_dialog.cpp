// The mask list, its deletion, and the picked rectangle's conversion.
#include "dialogs/mask_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "render/axis_scaling.h"

namespace vexo {
namespace {

// Lists a graph's masks as text lines, deletes the selected one, and converts a picked page
// rectangle into value ranges. Line i of the list stands for mask i, so one selection index serves
// both, and the lines are rebuilt after each deletion. A new mask is only requested through
// newPressed; the dialog itself adds none.
constexpr double kFarLimit = 1e100;

// The two limits of a reciprocal axis between the axis-space corners u1 and u2.
std::pair<double, double> ReciprocalLimits(double u1, double u2) {
    if (u1 * u2 > 0) return {1 / u1, 1 / u2};
    // Corners of -0.1 and 0.5 enclose 0, where the reciprocal has no bound: the farther one, 0.5,
    // decides, giving 2 and 1e100. The part on the other side of 0 is dropped.
    const double u = std::fabs(u1) >= std::fabs(u2) ? u1 : u2;
    const double s = u < 0 ? -1.0 : 1.0;
    // Avoids dividing by zero when both corners lie at 0.
    const double near = std::fabs(u) < 1e-100 ? s * kFarLimit : 1 / u;
    return {near, s * kFarLimit};
}

}  // namespace

// "All" and "%3d" both take three places, which keeps the columns aligned for targets up to 999.
std::string MaskListLine(const Mask& mask) {
    char target[16];
    if (mask.target == 0)
        std::snprintf(target, sizeof target, "All");
    else
        std::snprintf(target, sizeof target, "%3d", mask.target);
    char line[160];
    std::snprintf(line, sizeof line, "%s: %10g %10g, %10g %10g", target, mask.xMin, mask.xMax,
                  mask.yMin, mask.yMax);
    return line;
}

std::string MaskListHeading() {
    char line[96];
    // The widths mirror MaskListLine, with two blanks in place of its ": "; change both formats
    // together.
    std::snprintf(line, sizeof line, "%3s  %10s %10s, %10s %10s", "", "Xmin", "Xmax", "Ymin",
                  "Ymax");
    return line;
}

MaskDialog::MaskDialog(Graph& graph, std::function<void()> deleted)
    : graph_(graph), deleted_(std::move(deleted)) {
    caption = "Data Mask \x82\xcc\x91I\x91\xf0";  // "Data Mask の選択"
    ListMasks();
}

void MaskDialog::ListMasks() {
    lines_.clear();
    for (const Mask& mask : graph_.masks) lines_.push_back(MaskListLine(mask));
}

const std::vector<std::string>* MaskDialog::Lines(int control) const {
    return control == kList ? &lines_ : nullptr;
}

int* MaskDialog::Choice(int control) {
    return control == kList ? &selected : nullptr;
}

bool MaskDialog::Enabled(int control) const {
    return control != kNew || graph_.maskCount() < kMaxMasks;
}

bool MaskDialog::Press(int control) {
    if (control == kDelete || control == kList) {
        DeleteSelected();
        return true;
    }
    if (control == kNew) {
        newPressed = graph_.maskCount() < kMaxMasks;
        return true;
    }
    return false;
}

void MaskDialog::DeleteSelected() {
    // Covers both no selection (-1) and an index past the end, either of which would make the
    // erase invalid.
    if (selected < 0 || selected >= graph_.maskCount()) return;
    graph_.masks.erase(graph_.masks.begin() + selected);
    selected = -1;
    ListMasks();
    // Runs last, so the callback sees the shortened mask list and no selection.
    if (deleted_) deleted_();
}

MaskRange MaskRangeFromCorners(const Graph& graph, int x1, int y1, int x2, int y2) {
    DataValuePair a = PageToData(graph, x1, y1, kAxisX, kAxisY);
    DataValuePair b = PageToData(graph, x2, y2, kAxisX, kAxisY);
    if (graph.axes[kAxisX].scaleType == 2) std::tie(a.x, b.x) = ReciprocalLimits(a.x, b.x);
    if (graph.axes[kAxisY].scaleType == 2) std::tie(a.y, b.y) = ReciprocalLimits(a.y, b.y);
    // Sorting has to follow the reciprocals, which reverse the order: 0.25 and 0.5 become 4 and 2.
    // It also lets the corners be picked in any order.
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

}  // namespace vexo
