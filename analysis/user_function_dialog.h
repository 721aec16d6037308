// "SET_USERFUNCTION" ("最小二乗関数の定義"): the function of a general fit, its
// derivatives, the parameters' free flags and initial values, the tolerance.
#pragma once

#include <optional>

#include <array>
#include <string>

#include "document/graph_model.h"
#include "platform/dialog_model.h"
#include "platform/dialog_numbers.h"

namespace vexo {

class Services;

struct UserFunctionDialog : DialogModel {
    static constexpr const char* kCaption = "最小二乗関数の定義";
    static constexpr std::size_t kTextLength = 199;   // edits 777, 778 … 786 (bytes)
    static constexpr std::size_t kNumberLength = 18;  // edits 787 … 795, 796

    std::string function;                                 // edit 777 "f(x)="
    std::array<bool, kConstantCount> free{};              // check boxes 811 … 819
    std::array<std::string, kConstantCount> initial;      // edits 787 … 795, "%g"
    std::array<std::string, kConstantCount> derivatives;  // edits 778 … 786 "df/da=" …
    std::string tolerance;                                // edit 796 "許容誤差(%)"

    const char* TemplateName() const override { return "SET_USERFUNCTION"; }

    static UserFunctionDialog From(const GeneralFitBlock& block);
    // The ranges of the number edits (initial values and the tolerance in
    // percent), nullopt for other controls.
    static std::optional<NumberField> Number(int control);
    // Texts go back as code page 932 (a text with a character that code page
    // 932 cannot hold keeps its old value), cut to 199 bytes; the tolerance is
    // stored as its absolute value, 0.1 when that is below 0.01.
    void Store(GeneralFitBlock& block) const;
};

DialogEnding RunUserFunctionDialog(Services& services, GeneralFitBlock& block);

}  // namespace vexo
