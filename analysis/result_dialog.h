// "InformationDialog" ("最小二乗の結果"): the results of one analysed entry, with
// copying to the clipboard and taking the fitted values as new initial values.
#pragma once

#include <string>
#include <vector>

#include "document/graph_model.h"
#include "platform/dialog_model.h"

namespace vexo {

class Services;

// The model texts shown first in the list.
inline constexpr const char* kPolynomialModelText = "y=Σan x^n";
inline constexpr const char* kExponentialModelText = "ln y=a + b x";
inline constexpr const char* kLogarithmicModelText = "y=a + b ln x";
inline constexpr const char* kPowerModelText = "ln y=a + b ln x";
inline constexpr const char* kExternalModelText = "Result";

// The model text of a linear-model kind (2 and any other kind: the polynomial's).
const char* LinearModelText(Kind kind);

// The model text the results list of `entry` starts with (UTF-8): the linear
// model's, the general function's own text, or "Result" for an external analysis.
std::string EntryModelText(const DataEntry& entry);

struct ResultDialog : DialogModel {
    static constexpr const char* kCaption = "最小二乗の結果";
    enum class Action { Close, Copy, New };

    std::string fileName;            // text 731
    std::vector<std::string> lines;  // list 732
    bool newEnabled = false;         // button 797 "&New"
    // The button that closed the dialog: 1 "確認", 7 "COPY to Clipboard", 797 "&New".
    Action action = Action::Close;

    const char* TemplateName() const override { return "InformationDialog"; }

    // The results of `entry` under `modelText` (UTF-8). For kinds 256 and 512
    // `externalLines` are the extension library's result lines.
    static ResultDialog From(const DataEntry& entry, const std::string& modelText,
                             const std::vector<std::string>& externalLines = {});
};

// The list lines: the model text; for kind 2 "a%1d=%g" for coefficients 0 …
// degree; for kinds 256 and 512 the external lines; otherwise "%1c=%g" (a, b,
// …) for each valid coefficient 0 … degree; then for the least-squares kinds
// σ as "%g" and "|r|=%g".
std::vector<std::string> ResultLines(const DataEntry& entry, const std::string& modelText,
                                     const std::vector<std::string>& externalLines);

// Shows the results of `entry`. "COPY to Clipboard" puts every line, each
// followed by CR LF, on the clipboard; "&New" (kind 128 with a settings block
// only) copies the valid fitted values into the block's initial values.
DialogEnding RunResultDialog(Services& services, DataEntry& entry, const std::string& modelText,
                             const std::vector<std::string>& externalLines = {});

}  // namespace vexo
