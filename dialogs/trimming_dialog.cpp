// The trimming dialog: the picked corners as axis values, and storing them.
#include "dialogs/trimming_dialog.h"

#include "analysis/dialog_run.h"
#include "dialogs/axis_dialog.h"
#include "graphset/graph_set.h"
#include "platform/dialog_numbers.h"
#include "render/axis_scaling.h"

namespace vexo {

// Turns two picked page corners into from and to values for four axes and stores those of the
// ticked axes in the graph. The constructor converts each corner twice, once against X and Y and
// once against U and R, and formats the results as editable text. Store reads the text back into
// the graph. OpenTrimmingDialog runs this on the current graph and recomputes the axes only after
// OK.
TrimmingDialog::TrimmingDialog(Graph& graph, const TrimCorners& c) : graph_(graph) {
    caption = "\x83X\x83P\x81[\x83\x8b\x82\xcc\x90\xdd\x92\xe8";  // "スケールの設定"
    const DataValuePair xy1 = PageToData(graph, c.x1, c.y1, kAxisX, kAxisY);
    const DataValuePair xy2 = PageToData(graph, c.x2, c.y2, kAxisX, kAxisY);
    const DataValuePair ur1 = PageToData(graph, c.x1, c.y1, kAxisU, kAxisR);
    const DataValuePair ur2 = PageToData(graph, c.x2, c.y2, kAxisU, kAxisR);
    const std::array<double, 4> first = {xy1.x, xy1.y, ur1.x, ur1.y};
    const std::array<double, 4> second = {xy2.x, xy2.y, ur2.x, ur2.y};
    // The slots run X, Y, U, R, an order shared by the ticks, the texts, Store and the control
    // numbers.
    for (std::size_t a = 0; a < 4; ++a) {
        from[a] = FormatDialogNumber(first[a]);
        to[a] = FormatDialogNumber(second[a]);
    }
}

void TrimmingDialog::Store() {
    for (std::size_t a = 0; a < 4; ++a) {
        // An axis without a tick keeps its old range, whatever its fields contain.
        if (!use[a]) continue;
        graph_.axes[a].from = ReadDialogNumber(from[a]);
        graph_.axes[a].to = ReadDialogNumber(to[a]);
    }
}

std::string* TrimmingDialog::Text(int control) {
    // The eight edits alternate from and to for each axis: offset 5 gives axis 2 and is odd, so it
    // is the "to" of U.
    const int k = control - kTrimFromX;
    if (k < 0 || k >= 8) return nullptr;
    const auto axis = static_cast<std::size_t>(k / 2);
    return k % 2 == 0 ? &from[axis] : &to[axis];
}

// Axis values, as the axis dialog takes them.
std::optional<NumberField> TrimmingDialog::Number(int control) const {
    const int k = control - kTrimFromX;
    if (k < 0 || k >= 8) return std::nullopt;
    static constexpr const char* kAxes[] = {"X", "Y", "U", "R"};
    return NumberField{std::string(kAxes[k / 2]) + (k % 2 == 0 ? " from" : " to"),
                       DecimalRange(-kMaxDialogValue, kMaxDialogValue)};
}

bool* TrimmingDialog::Check(int control) {
    const int axis = control - kTrimCheckX;
    if (axis < 0 || axis >= 4) return nullptr;
    return &use[static_cast<std::size_t>(axis)];
}

int OpenTrimmingDialog(GraphSet& set, Services& services, GraphSetView& view,
                       const TrimCorners& corners, const std::function<void()>& documentModified) {
    Graph* graph = set.Current();
    if (graph == nullptr) return 0;
    TrimmingDialog dialog(*graph, corners);
    const DialogEnding ending = RunModelDialog(services, dialog, [&dialog] { dialog.Store(); });
    // Leaves before the graph is marked, so an ending that does not store changes nothing.
    if (!DialogStores(ending)) return 0;
    // Set after each storing ending, even when no axis was ticked.
    graph->scaleSet = 1;
    // An ending that stores without being OK keeps the new ranges but skips ApplyAxisChanges and
    // reports 0.
    if (ending != DialogEnding::Ok) return 0;
    ApplyAxisChanges(set, view, documentModified);
    return 1;
}

}  // namespace vexo
