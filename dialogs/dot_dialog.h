// The dot dialog "SET_DOT" ("点の描き方") as a model: plot type, line type,
// colours, size, brush, line width, the line length or point count, pitch and
// the first point of a Dot record.
#pragma once

#include <string>
#include <vector>

#include "dialogs/annotation_dialog.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// Controls of "SET_DOT".
enum DotControl : int {
    kDotPlotType = 701,    // owner-drawn combo "プロットタイプ": plot types 0 … 32
    kDotLineType = 702,    // combo "線種": line types 0 … 5
    kDotLineWidth = 707,   // millimetre text "線幅"
    kDotLineColour = 708,  // button "線色"
    kDotColour = 709,      // button "ﾄﾞｯﾄ色"
    kDotX = 745,           // millimetre text "位置" x of the first point
    kDotY = 746,           // y
    kDotSize = 716,        // millimetre text "サイズ"
    kDotLength = 748,      // the line length, or the point count (label 793)
    kDotPitch = 768,       // millimetre text "ピッチ"
    kDotBrush = 778,  // combo "ﾄﾞｯﾄのﾌﾞﾗｼ": "中塗", "中空", "ﾊｯﾁ1" … "ﾊｯﾁ6"
    kDotLengthLabel = 793,  // "区点" for the figures through several points, else "長さ"
};

// Plot types of dots beyond the markers.
constexpr int kDotRectangle = 27;    // "矩形": two corners
constexpr int kDotPolyline = 29;     // "連続直線"
constexpr int kDotPolygon = 30;      // "多角形"
constexpr int kDotClosedCurve = 32;  // "閉曲線"

// Whether a plot type is a figure through several points (29 … 32), whose
// field 748 is the point count.
constexpr bool TakesPointCount(int plotType) {
    return plotType >= kDotPolyline && plotType <= kDotClosedCurve;
}

// The model on `dot`, which must outlive it.
class DotDialog final : public AnnotationDialog {
  public:
    DotDialog(Services& services, Dot& dot);
    const char* TemplateName() const override { return "SET_DOT"; }

    int plotType = 2;             // 701
    int lineType = 0;             // 702
    std::string lineWidth, size;  // 707, 716
    std::string length;           // 748: millimetres, or the point count
    std::string pitch;            // 768
    std::string x, y;             // 745, 746
    Colour lineColour = kBlack;   // 708
    Colour dotColour = kBlack;    // 709
    int brush = 0;                // 778

    // Plot type, line type, size and line width; the length cleared, then
    // read from 748 unless the type takes a point count, which 748 then gives
    // (an integer held in 2 … 10); one point for the other types, two for the
    // rectangle; pitch, first point, colours and brush.
    void Store() override;

    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;
    const std::string* Label(int control) const override;
    int* Choice(int control) override;
    std::vector<std::string> ChoiceItems(int control) const override;
    bool Press(int control) override;

  private:
    Services& services_;
    Dot& dot_;
    std::string countLabel_, lengthLabel_;
};

}  // namespace vexo
