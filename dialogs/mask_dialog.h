// The dialog "MASKDIALOG" (caption "Data Mask の選択"): the graph's data masks
// listed one per line, deleting one at once, and starting a new one; and the
// conversion of a rectangle picked on the page into a mask's value ranges.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/bound_dialog.h"
#include "document/graph_model.h"

namespace vexo {

// The list line of a mask: "%s: %10g %10g, %10g %10g" with the target as "%3d",
// or "All" for 0, then xMin, xMax, yMin, yMax.
std::string MaskListLine(const Mask& mask);
// The heading above the lines: Xmin, Xmax, Ymin, Ymax over their columns.
std::string MaskListHeading();

class MaskDialog final : public BoundDialog {
  public:
    static constexpr int kList = 561;
    static constexpr int kDelete = 562;  // "削除(&D)"
    static constexpr int kNew = 767;     // "新規(&N)"

    // Works on `graph`'s masks, which must outlive the dialog; `deleted` runs
    // after each deletion (modified marks, stale pictures, repaint).
    MaskDialog(Graph& graph, std::function<void()> deleted);
    const char* TemplateName() const override { return "MASKDIALOG"; }

    const std::vector<std::string>* Lines(int control) const override;
    int* Choice(int control) override;
    bool Enabled(int control) const override;
    // 562, or a double click on the list (561): deletes the selected mask,
    // the later ones moving up; nothing without a selection. 767 asks for a
    // new mask (the form then ends the dialog).
    bool Press(int control) override;

    int selected = -1;        // the selected line of 561
    bool newPressed = false;  // "新規(&N)" ended the dialog

  private:
    void DeleteSelected();
    void ListMasks();

    Graph& graph_;
    std::function<void()> deleted_;
    std::vector<std::string> lines_;
};

// A mask rectangle in values of the graph's X and Y axes.
struct MaskRange {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// The rectangle between two page corners (page units) as ranges of the X and Y
// axes (PageToData); an axis of scale type 2, which that leaves in its axis
// space, takes the reciprocals here: of both corners when they lie on the
// same side of 0, else 1/u of the corner u farther from 0 (s·1e100 when
// |u| < 1e-100) and s·1e100, s the sign of u. Lesser and greater in order.
MaskRange MaskRangeFromCorners(const Graph& graph, int x1, int y1, int x2, int y2);

}  // namespace vexo
