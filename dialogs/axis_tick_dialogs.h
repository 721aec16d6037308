// The two sub-dialogs of the axis dialog as models: the tick marks and axis
// line "SetScaleSub1" ("目盛線の設定") and the tick labels "SetScaleSub2"
// ("目盛数字の設定"). Each stores into the axis on OK or the close box.
#pragma once

#include <string>

#include "dialogs/bound_dialog.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// Controls of "SetScaleSub1"; major and minor ticks side by side.
enum TickMarksControl : int {
    kMajorInside = 525,   // check "in"
    kMinorInside = 526,   // check "in"
    kMajorOutside = 527,  // check "out"
    kMinorOutside = 528,  // check "out"
    kMajorWidth = 529,    // millimetre text "線幅"
    kMinorWidth = 530,    // millimetre text "線幅"
    kMajorLength = 531,   // millimetre text "長さ"
    kMinorLength = 532,   // millimetre text "長さ"
    kMajorPitch = 533,    // millimetre text "ﾋﾟｯﾁ"
    kMinorPitch = 534,    // millimetre text "ﾋﾟｯﾁ"
    kMajorColour = 536,   // button "色(&C)": the colour chooser
    kMinorColour = 537,   // button "色"
    kRangeStart = 541,    // "描画範囲(%)": percent, held ×100 as a millimetre text
    kRangeEnd = 542,      // "～"
    kCrossing = 544,     // combo "交差位置(&R)": "おまかせ" (−1), "1" … "20" (0 … 19)
    kLineLimited = 550,  // check "軸基線の限定描画"
    kMajorLineType = 798,  // combo: "線なし" … "二点鎖線" = 0 … 5
    kMinorLineType = 799,
};

// Controls of "SetScaleSub2".
enum TickLabelsControl : int {
    kDrawLabels = 538,      // check "目盛数字を書く"
    kLabelShiftX = 539,     // millimetre text "位置ｼﾌﾄ(&S)", right
    kLabelShiftY = 540,     // millimetre text, down
    kFirstLabel = 541,      // "目盛始め": shown from 1
    kLabelCount = 542,      // "個数": signed, "a…" or negative = −1 (all)
    kLabelInterval = 543,   // "間隔": 0 or less stored as 1
    kPlusSign = 545,        // check "+を追加する"
    kKeepZeros = 546,       // check "0は消さない(&Z)"
    kZeroAsZero = 547,      // check "0.0は0にする"
    kSharedZero = 548,      // check "0は他の軸と共通": the graph's flag
    kOverflowDigits = 551,  // check "はみ出た桁を書く"
    kIntDigits = 798,       // combo "桁数　整数部": "0" … "8"
    kDecDigits = 799,       // combo "小数部": "0" … "8"
};

// One tick style's fields in "SetScaleSub1".
struct TickFields {
    bool inside = false;
    bool outside = false;
    std::string width, length, pitch;  // millimetre texts
    int lineType = 0;                  // combo item 0 … 5
    Colour colour = kBlack;            // kept for the colour chooser
};

class TickMarksDialog final : public BoundDialog {
  public:
    // `services` serves the colour buttons and must outlive the model.
    explicit TickMarksDialog(Services& services);
    const char* TemplateName() const override { return "SetScaleSub1"; }

    TickFields major, minor;
    bool lineLimited = false;
    std::string rangeStart, rangeEnd;  // percent texts
    int crossing = 0;                  // combo item: 0 automatic, k tick k − 1

    void Fill(const Axis& axis);
    // Line types are clamped to 0 … 5 and the crossing to −1 … 19; lengths
    // and percentages are read as millimetre texts.
    void Store(Axis& axis) const;

    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;
    bool* Check(int control) override;
    int* Choice(int control) override;
    std::vector<std::string> ChoiceItems(int control) const override;
    bool Press(int control) override;

  private:
    Services& services_;
};

class TickLabelsDialog final : public BoundDialog {
  public:
    TickLabelsDialog();
    const char* TemplateName() const override { return "SetScaleSub2"; }

    bool drawLabels = false;
    std::string shiftX, shiftY;  // millimetre texts
    std::string firstLabel;      // the stored value + 1
    std::string labelCount;      // signed
    std::string labelInterval;
    int intDigits = 0, decDigits = 0;  // combo items 0 … 8
    bool plusSign = false, keepZeros = false, zeroAsZero = false;
    bool sharedZero = false;  // the graph's flag
    bool overflowDigits = false;

    void Fill(const Graph& graph, int axisIndex);
    void Store(Graph& graph, int axisIndex) const;

    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;
    bool* Check(int control) override;
    int* Choice(int control) override;
    std::vector<std::string> ChoiceItems(int control) const override;
};

// "SetScaleSub1" on `axis`: OK stores and gives 1, the close box stores and
// gives 0, Cancel gives 0; a dialog that cannot be shown is reported, 0.
int OpenTickMarksDialog(Services& services, Axis& axis);

// "SetScaleSub2" on axis `axisIndex` of `graph` (and the graph's shared-zero
// flag), with the same endings.
int OpenTickLabelsDialog(Services& services, Graph& graph, int axisIndex);

// The "個数" text read back: « a… » or « A… », or a negative number, is −1
// (all labels); otherwise the signed number (not a number: 0).
std::int16_t ReadLabelCount(std::string_view text);
// The "目盛始め" text read back: the number entered − 1, 0 when negative.
std::int16_t ReadFirstLabel(std::string_view text);
// The "間隔" text read back: 0 or less is 1.
std::int16_t ReadLabelInterval(std::string_view text);

}  // namespace vexo
