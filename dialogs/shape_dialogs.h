// The dialogs of the Arrow records as models: "SET_ARROW" ("矢印の描き方")
// for arrows, "SET_RECTANGLE" ("枠の描き方") for rectangles and "SET_GRAFILE"
// ("Gra-fileの貼りつけ方") for GRA figures. Coordinates are shown "%6.2f" and
// read as decimal numbers: millimetres from the frame corner, or axis values.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/annotation_dialog.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// Controls of the three dialogs.
enum ShapeControl : int {
    kShapeColour = 758,      // "色(&C)" (arrow), "影色" (rectangle): colour chooser
    kShapeFaceColour = 708,  // "表色" (rectangle)
    kShapeLineType = 702,    // combo "線種" (arrow)
    kShapeLineWidth = 751,   // millimetre text "線幅" (arrow)
    kShapeLength = 752,      // "先端長", "影長" (millimetres), "拡大率" (figure)
    kShapePitch = 753,       // millimetre text "ピッチ" (arrow)
    kShapeX1 = 754,          // "始点" X, Y; "終点" X, Y; the figure's "位置"
    kShapeY1 = 755,
    kShapeX2 = 756,
    kShapeY2 = 757,
    kShapeXmm = 760,  // radios "mm", "X軸", "U軸": X position reference 0 … 2
    kShapeXonX = 761,
    kShapeXonU = 762,
    kShapeYmm = 764,  // radios "mm", "Y軸", "R軸": Y position reference 0 … 2
    kShapeYonY = 765,
    kShapeYonR = 766,
    kShapeHeadFilled = 800,  // radios "▲", "↑", "ｴﾗｰﾊﾞｰ": head shape 0 … 2
    kShapeHeadOpen = 801,
    kShapeHeadErrorBar = 802,
    kFigureFile = 741,         // edit "ﾌｧｲﾙ名"
    kFigureBrowse = 745,       // button "参照(&B)": the file-open chooser
    kFigureFontMapping = 746,  // button "ﾌｫﾝﾄ(&F)": the GRA player's font mapping dialog
};

// The fields every Arrow dialog shows: the two ends (the figure uses the first).
class ShapeDialog : public AnnotationDialog {
  public:
    std::string x1, y1, x2, y2;  // 754 … 757
    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;

  protected:
    explicit ShapeDialog(const Arrow& arrow);
};

// "SET_ARROW" on `arrow`, which must outlive it.
class ArrowDialog final : public ShapeDialog {
  public:
    ArrowDialog(Services& services, Arrow& arrow);
    const char* TemplateName() const override { return "SET_ARROW"; }

    std::string headLength, lineWidth, pitch;  // 752, 751, 753
    Colour colour = kBlack;                    // 758
    int lineType = 1;                          // 702
    int xReference = 0, yReference = 0;        // 760 …, 764 …
    int head = 0;                              // 800 …

    // The fields into the arrow; millimetre ends held on the page (±327.67).
    void Store() override;

    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;
    int* Choice(int control) override;
    std::vector<std::string> ChoiceItems(int control) const override;
    std::optional<RadioBinding> Radio(int control) override;
    // The place button follows the last reference chosen: "mm" enables it
    // (while placing is allowed), an axis disables it.
    bool Enabled(int control) const override;
    bool Press(int control) override;

  private:
    Services& services_;
    Arrow& arrow_;
    bool placeByReference_ = true;
};

// "SET_RECTANGLE" on `arrow` (kind 3), which must outlive it.
class RectangleDialog final : public ShapeDialog {
  public:
    RectangleDialog(Services& services, Arrow& arrow);
    const char* TemplateName() const override { return "SET_RECTANGLE"; }

    std::string shadowLength;      // 752
    Colour faceColour = kWhite;    // 708
    Colour shadowColour = kBlack;  // 758

    // The corners normalised (first = lesser x and y), held on the page; the
    // colours and shadow; line width 40, pitch 300, both references "mm".
    void Store() override;

    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;
    bool Press(int control) override;

  private:
    Services& services_;
    Arrow& arrow_;
};

// Whether a GRA file can be played: it opens and starts with a GRA header.
using GraFileCheck = std::function<bool(const std::string& recordPath)>;
// The check on the file system, through the GRA player.
bool GraFilePlayable(const std::string& recordPath);

// "SET_GRAFILE" on `arrow` (kind 10), which must outlive it. It has no place button.
class FigureDialog final : public ShapeDialog {
  public:
    FigureDialog(Services& services, Arrow& arrow, GraFileCheck playable = GraFilePlayable);
    const char* TemplateName() const override { return "SET_GRAFILE"; }

    std::string file;           // 741: a record path
    std::string magnification;  // 752: decimal text held ×100

    // A file that cannot be played is reported and not stored; a file found
    // playable is not checked again (the form checks it on OK first).
    bool Storable() override;
    // File name, magnification and position.
    void Store() override;

    std::string* Text(int control) override;
    std::size_t TextLimit(int control) const override;
    bool Enabled(int control) const override;
    bool Press(int control) override;
    std::optional<NumberField> Number(int control) const override;

  private:
    Services& services_;
    Arrow& arrow_;
    GraFileCheck playable_;
    std::optional<std::string> playableFile_;
};

}  // namespace vexo
