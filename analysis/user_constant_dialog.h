// "SET_USERCONSTANT" ("定数の設定"): the graph's nine user constants a … i, and the command
// 667 "定数設定(&P)" that edits them.
#pragma once

#include <optional>

#include <array>
#include <string>

#include "analysis/command_hooks.h"
#include "document/graph_model.h"
#include "platform/dialog_model.h"
#include "platform/dialog_numbers.h"

namespace vexo {

class Services;

struct UserConstantDialog : DialogModel {
    static constexpr const char* kCaption = "定数の設定";
    static constexpr int kFirstEdit = 787;  // 787 … 795
    static constexpr std::size_t kNumberLength = 18;
    // Labels of the edits.
    static constexpr const char* kLabels[kConstantCount] = {
        "a=", "b=", "c=", "d=", "e=", "f=", "g=", "h=", "i="};

    std::array<std::string, kConstantCount> values;  // edits 787 … 795, "%g"

    const char* TemplateName() const override { return "SET_USERCONSTANT"; }

    static UserConstantDialog From(const Graph& graph);
    // The ranges of the edits, nullopt for other controls.
    static std::optional<NumberField> Number(int control);
    // The decimal numbers of the edits (18 characters each) become the constants.
    void Store(Graph& graph) const;
};

// 667: the dialog on the graph's constants (OK and the close box store, Cancel does not),
// then the repaint whatever the ending; the modified flags stay. A dialog that cannot be
// shown reports "Unable to display dialog" and nothing else happens.
void EditUserConstants(Graph& graph, Services& services, const AnalysisCommandHooks& hooks);

}  // namespace vexo
