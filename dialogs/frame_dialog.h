// The frame dialog "SET_POSITION" ("枠の設定") as a model: the frame's margins
// and size, its line width and colour, its background colour and its type;
// and OpenFrameDialog, its opener (command 207).
#pragma once

#include <string>

#include "dialogs/bound_dialog.h"
#include "document/graph_model.h"

namespace vexo {

class GraphSetView;
class Services;

// Controls of "SET_POSITION".
enum FrameControl : int {
    kFrameLeft = 501,       // millimetre text "&Left margin (mm):"
    kFrameTop = 502,        // "&Top margin (mm):"
    kFrameWidth = 503,      // "&Width (mm):"
    kFrameHeight = 504,     // "&Height (mm):"
    kFrameLineWidth = 505,  // "線幅 (mm):"
    kFrameGrid = 506,  // radios 506 "方眼", 507 "枠", 508 "片枠", 509 "軸": types 0 … 3
    kFrameBox = 507,
    kFrameHalf = 508,
    kFrameAxes = 509,
    kFrameLineColour = 523,  // button "線色(&C)": the colour chooser on the line colour
    kFrameBackground = 708,  // button "背景色": the colour chooser on the background
};

// The frame's position and size are held in 1000 … 28000 page units each
// (10 … 280 mm), and left + width and top + height in at most 32000.
constexpr int kFrameMinimum = 1000;
constexpr int kFrameMaximum = 28000;
constexpr int kFrameSumLimit = 32000;

// Clamps one position and its size as storing does: each into 1000 … 28000,
// then, while their sum exceeds 32000, the larger one (the size when they are
// equal) is reduced by 1000.
void ClampFrameSpan(int& position, int& size);

// The model of "SET_POSITION" on `graph`, which must outlive it. The colour
// buttons act at once through Press (the chooser through `services`).
class FrameDialog final : public BoundDialog {
  public:
    FrameDialog(Services& services, Graph& graph);
    const char* TemplateName() const override { return "SET_POSITION"; }

    std::string left, top, width, height;  // 501 … 504: millimetre texts
    std::string lineWidth;                 // 505
    Colour lineColour = kBlack;            // 523
    Colour background = kWhite;            // 708
    int frameType = 1;                     // radios 506 … 509

    // The fields from the graph.
    void Fill();
    // The fields into the graph: the four values clamped (ClampFrameSpan) and
    // applied with SetFrame, which moves the axis titles along; then the line
    // width, the colours and the type (held in 0 … 3).
    void Store();

    std::string* Text(int control) override;
    // Margins 10 … 280 mm; the width and height up to the page edge at 320 mm
    // from the margin typed (and at most 280 mm), so the form names the limit.
    std::optional<NumberField> Number(int control) const override;
    std::optional<RadioBinding> Radio(int control) override;
    bool Press(int control) override;

  private:
    Services& services_;
    Graph& graph_;
};

// Command 207: the frame dialog on `graph`. OK stores and gives 1, then marks
// the graph modified, the cached pictures stale and repaints through `view`;
// the close box stores and gives 0; Cancel gives 0. A dialog that cannot be
// shown reports "Unable to display dialog" and gives 0.
int OpenFrameDialog(Services& services, GraphSetView& view, Graph& graph);

}  // namespace vexo
