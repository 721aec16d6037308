// "SET_RENZOKU" ("描画範囲のセット"): the range, point count, spacing and pen of
// an analysis curve, and whether the fit uses points outside the axes.
#pragma once

#include <optional>

#include <cstdint>
#include <string>
#include <vector>

#include "document/graph_model.h"
#include "platform/dialog_model.h"
#include "platform/dialog_numbers.h"

namespace vexo {

class Services;

struct CurveRangeDialog : DialogModel {
    static constexpr const char* kCaption = "描画範囲のセット";
    static constexpr std::size_t kNumberLength = 18;  // edits 513, 514

    std::string from;                    // edit 513 "&From:", "%g"
    std::string to;                      // edit 514 "&To:", "%g"
    std::string division;                // edit 515 "&Division:": point count − 1
    int spacing = 0;                     // radios 517 "&Linear", 518 "&exp 的", 519 "逆数的"
    std::vector<std::string> lineTypes;  // combo 677: "線なし" … "面"
    int lineType = 1;
    std::string width;                 // edit 675, millimetres
    std::string pitch;                 // edit 768, millimetres
    Colour colour = kBlack;            // button 676 (the colour chooser)
    bool outsideRange = false;         // check box 793 "グラフ描画範囲外を考慮"
    bool outsideRangeEnabled = false;  // the caller asks for the check box

    const char* TemplateName() const override { return "SET_RENZOKU"; }

    static CurveRangeDialog From(const DataEntry& entry, bool enableOutsideRange);
    // The ranges of the number edits, nullopt for other controls: a curve
    // block holds at most 4000 points (a division of 3999; less than 2 draws
    // the least block).
    static std::optional<NumberField> Number(int control);
    // Range, point count (the division + 1, 0 + 1 for a text that is no
    // unsigned number, at most 32767), spacing, the curve's pen and, when the
    // check box is enabled, the outside-range flag.
    void Store(DataEntry& entry) const;
};

DialogEnding RunCurveRangeDialog(Services& services, DataEntry& entry, bool enableOutsideRange);

}  // namespace vexo
