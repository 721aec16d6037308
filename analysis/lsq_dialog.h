// "LSQ_DIALOG" ("最小二乗の条件"): the degree and the fixed point of a linear
// least-squares fit.
#pragma once

#include <optional>

#include <string>
#include <vector>

#include "document/graph_model.h"
#include "platform/dialog_model.h"
#include "platform/dialog_numbers.h"

namespace vexo {

class Services;

struct LsqDialog : DialogModel {
    static constexpr const char* kCaption = "最小二乗の条件";
    static constexpr std::size_t kNumberLength = 18;  // edits 673, 674

    Kind kind = Kind::Polynomial;          // the model being set up
    std::vector<std::string> degreeItems;  // combo 671 "次数": "0次" … "9次", or "1次"
    int degreeIndex = 0;
    bool throughFixedPoint = false;  // check box 672 "特定点通過"
    std::string fixedX;              // edit 673, "%g"
    std::string fixedY;              // edit 674, "%g"

    const char* TemplateName() const override { return "LSQ_DIALOG"; }

    // The dialog for fitting `entry` with the model `kind` (2, 16, 32 or 64).
    static LsqDialog From(const DataEntry& entry, Kind kind);
    // The ranges of the number edits, nullopt for other controls.
    static std::optional<NumberField> Number(int control);
    // The degree (the selected index for kind 2, else 1), the fixed-point
    // flag and the fixed point.
    void Store(DataEntry& entry) const;
};

// Shows the dialog on `entry` and stores it as the ending says.
DialogEnding RunLsqDialog(Services& services, DataEntry& entry, Kind kind);

}  // namespace vexo
