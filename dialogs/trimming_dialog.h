// The trimming dialog "SET_TRIMING" ("スケールの設定") as a model: a rectangle
// picked on the graph turned into the from and to values of the four axes.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "dialogs/bound_dialog.h"
#include "document/graph_model.h"

namespace vexo {

class GraphSet;
class GraphSetView;
class Services;

// Controls of "SET_TRIMING": per axis X, Y, U, R a check box and the two edits.
enum TrimmingControl : int {
    kTrimCheckX = 778,  // checks "&X", "&Y", "&U", "&R": 778 … 781
    kTrimFromX = 787,   // "from" 787, 789, 791, 793; "to" 788, 790, 792, 794
};

// Page points (0.01 mm) of the picked rectangle's corners, in the order picked.
struct TrimCorners {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The model on `graph`, which must outlive it: every axis checked, "from" the
// axis value at the first corner and "to" at the second, shown "%g".
class TrimmingDialog final : public BoundDialog {
  public:
    TrimmingDialog(Graph& graph, const TrimCorners& corners);
    const char* TemplateName() const override { return "SET_TRIMING"; }

    std::array<bool, 4> use{true, true, true, true};
    std::array<std::string, 4> from, to;

    // Every checked axis takes its two fields (decimal numbers) as its range.
    void Store();

    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;
    bool* Check(int control) override;

  private:
    Graph& graph_;
};

// The trimming dialog on the set's current graph. OK stores, sets the
// scale-set flag (the ranges are the user's now) and runs the axis
// follow-up (ApplyAxisChanges) and gives 1; the close box stores and gives 0
// without the follow-up; Cancel changes nothing. A dialog that cannot be
// shown reports "Unable to display dialog" and gives 0.
int OpenTrimmingDialog(GraphSet& set, Services& services, GraphSetView& view,
                       const TrimCorners& corners,
                       const std::function<void()>& documentModified = {});

}  // namespace vexo
