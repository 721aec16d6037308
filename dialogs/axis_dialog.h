// The axis dialog "SET_SCALE" as a model: range, step, scale type, visibility,
// the U/R same-as coupling, the link to other graphs, the label font and the
// next-axis button; and OpenAxisDialog with the steps that follow it.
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

// Controls of "SET_SCALE".
enum AxisControl : int {
    kAxisAutoStep = 511,   // check "&Auto step"
    kAxisSameAs = 512,     // check: "U軸も同じ" (X), "R軸も同じ" (Y); U, R disabled
    kAxisFrom = 513,       // edit "&From:", "%g"
    kAxisTo = 514,         // edit "&To:", "%g"
    kAxisIncrement = 515,  // edit "&Increment:", "%g"
    kAxisDivision = 516,   // edit "&Division:", decimal integer
    kAxisLinear = 517,     // radios 517 … 521: scale types 0 … 4
    kAxisLog = 518,
    kAxisInverse = 519,
    kAxisLogPlain = 520,
    kAxisInversePlain = 521,
    kAxisDraw = 524,        // check "Draw"
    kAxisTickLabels = 535,  // button: "SetScaleSub2" on this axis
    kAxisTickMarks = 536,   // button: "SetScaleSub1" on this axis
    kAxisFont = 549,        // button "フォントの設定(&N)": the label font and colour
    kAxisNext = 787,        // button "&X軸の設定" …: stores and moves to the next axis
    kAxisLink = 793,        // check "他のグラフとリンク"
};

// The axis the dialog opens on for `axisIndex` (0 X … 3 R): X for U while X's
// same-as flag is set, Y for R while Y's is set, else the axis itself. The
// menu keeps "&U-Axis" ("&R-Axis") grayed in those cases.
int AxisDialogTarget(const Graph& graph, int axisIndex);

// The axis the next-axis button moves to from `axisIndex`, in the order
// X → Y → U → R → X, skipping U while X's same-as flag is set and R while Y's is.
int NextAxisOf(const Graph& graph, int axisIndex);

// The model of "SET_SCALE" on one axis of `graph`. It holds references to the
// graph, to the program's four axis link flags and to the services (for the
// sub-dialogs and the font chooser); they must outlive it. The buttons 787,
// 535, 536 and 549 act at once through Press, as in the running dialog.
class AxisDialog final : public BoundDialog {
  public:
    AxisDialog(Services& services, Graph& graph, std::array<Flag, 4>& links, int axisIndex);
    const char* TemplateName() const override { return "SET_SCALE"; }

    // --- Fields, by control --------------------------------------------------
    std::string from, to, increment;  // 513, 514, 515: "%g" texts
    std::string division;             // 516
    int scaleType = 0;                // radios 517 … 521
    bool draw = true;                 // 524
    bool autoStep = true;             // 511
    bool sameAs = true;               // 512
    bool link = false;                // 793: this axis's link flag
    std::string sameAsLabel;          // 512's text
    std::string nextAxisLabel;        // 787's text
    FontRecord labelFont;             // 549, with
    Colour labelColor = kBlack;

    // --- State ---------------------------------------------------------------
    int CurrentAxis() const { return axis_; }
    // The axis the next-axis button goes to, as its label says.
    int NextAxis() const { return next_; }
    // Whether the next-axis button has stored an axis.
    bool AxisChanged() const { return axisChanged_; }

    // Sets the caption, labels and fields from the current axis.
    void Fill();
    // Reads the fields into the current axis and its link flag: from, to and
    // increment as decimal numbers without any check, the division as a
    // decimal integer (not a number: 0), the scale type clamped to 0 … 4.
    void Store();

    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;
    const std::string* Label(int control) const override;
    bool* Check(int control) override;
    std::optional<RadioBinding> Radio(int control) override;
    bool Enabled(int control) const override;
    bool Press(int control) override;

  private:
    void MoveToNextAxis();
    void ChooseLabelFont();

    Services& services_;
    Graph& graph_;
    std::array<Flag, 4>& links_;
    int axis_;
    int next_ = 0;
    bool axisChanged_ = false;
};

// The follow-up of a changed axis of the set's current graph, as the axis
// dialog runs it after OK (and the trimming dialog after its OK): every entry
// marked for recomputation, the cached picture dropped, the graph marked
// modified; with more than one graph the linked axes copied as described
// below; `documentModified` told (may be empty); the window repainted.
void ApplyAxisChanges(GraphSet& set, GraphSetView& view,
                      const std::function<void()>& documentModified = {});

// The axis dialog on `axisIndex` of the set's current graph (opened on X or Y
// instead of U or R while the same-as flag couples them). After OK, or once
// the next-axis button was used: every entry of the current graph is marked
// for recomputation, its cached picture deleted and the graph marked
// modified; with more than one graph, any link flag marks every cached
// picture stale, and while they are stale every other graph has its entries
// marked for recomputation, is marked modified and takes, on each linked
// axis, the current graph's from, to, increment, division, scale type and
// auto-step flag (not its tick or label styles); then the window is repainted.
// `documentModified` (may be empty) is told when the graphs were marked
// modified, for the embedding document. A dialog that cannot be shown reports
// "Unable to display dialog". Returns 1 for OK, 0 otherwise.
int OpenAxisDialog(GraphSet& set, Services& services, GraphSetView& view, int axisIndex,
                   const std::function<void()>& documentModified = {});

}  // namespace vexo
