// The results dialog model.
#include "analysis/result_dialog.h"

#include <algorithm>

#include "analysis/dialog_text.h"
#include "data/data_values.h"
#include "platform/encoding.h"
#include "platform/services.h"

namespace vexo {
namespace {

// Builds the text of an analysed entry's results, shows it in a dialog and carries out the button
// chosen there. EntryModelText supplies the heading from the entry's kind, and callers pass such a
// heading on as modelText. RunResultDialog has ResultDialog::From fill the dialog through
// ResultLines, runs it, then acts on the action it finds in the same object. The kinds are single
// bits, so one mask can test several of them: 0xF2 is 2 + 16 + 32 + 64 + 128.
constexpr int kLeastSquaresMask = 0xF2;
constexpr int kExternalMask = 0x300;

bool HasKind(const DataEntry& entry, int mask) {
    return (static_cast<int>(entry.kind) & mask) != 0;
}

}  // namespace

const char* LinearModelText(Kind kind) {
    switch (kind) {
        case Kind::Exponential:
            return kExponentialModelText;
        case Kind::Logarithmic:
            return kLogarithmicModelText;
        case Kind::Power:
            return kPowerModelText;
        default:
            return kPolynomialModelText;
    }
}

std::string EntryModelText(const DataEntry& entry) {
    if (entry.kind == Kind::ExternalDrawn || entry.kind == Kind::ExternalHidden)
        return kExternalModelText;
    if (entry.kind == Kind::General) {
        // get_if gives null when the entry holds some other block, so the heading is then empty
        // instead of an exception being thrown.
        const auto* block = std::get_if<GeneralFitBlock>(&entry.analysisBlock);
        return block ? Cp932ToUtf8(block->function.view()) : std::string();
    }
    return LinearModelText(entry.kind);
}

std::vector<std::string> ResultLines(const DataEntry& entry, const std::string& modelText,
                                     const std::vector<std::string>& externalLines) {
    std::vector<std::string> lines{modelText};
    // The loops below index the coefficients by degree, so a degree of 12 counts as 9. This keeps
    // them off elements 10 and 11, which hold σ and |r|.
    const int degree = std::clamp<int>(entry.degree, 0, 9);
    if (entry.kind == Kind::Polynomial) {
        for (int k = 0; k <= degree; ++k)
            lines.push_back("a" + std::to_string(k) + "=" + FormatDialogNumber(entry.coefficients[k]));
    } else if (HasKind(entry, kExternalMask)) {
        lines.insert(lines.end(), externalLines.begin(), externalLines.end());
    } else {
        // The letter follows the index, not the number of lines written: if b is invalid, a and c
        // are listed and c keeps its letter. With the degree at most 9 the last letter is j.
        for (int k = 0; k <= degree; ++k)
            if (IsValidValue(entry.coefficients[k]))
                lines.push_back(std::string(1, static_cast<char>('a' + k)) + "=" +
                                FormatDialogNumber(entry.coefficients[k]));
    }
    if (HasKind(entry, kLeastSquaresMask)) {
        lines.push_back(FormatDialogNumber(entry.coefficients[10]));
        lines.push_back("|r|=" + FormatDialogNumber(entry.coefficients[11]));
    }
    return lines;
}

ResultDialog ResultDialog::From(const DataEntry& entry, const std::string& modelText,
                                const std::vector<std::string>& externalLines) {
    ResultDialog dialog;
    dialog.fileName = Cp932ToUtf8(entry.fileName.view());
    dialog.lines = ResultLines(entry, modelText, externalLines);
    // Both conditions matter: RunResultDialog relies on this flag before it calls std::get on the
    // block, which throws if the variant holds another type.
    dialog.newEnabled =
        entry.kind == Kind::General && std::holds_alternative<GeneralFitBlock>(entry.analysisBlock);
    return dialog;
}

DialogEnding RunResultDialog(Services& services, DataEntry& entry, const std::string& modelText,
                             const std::vector<std::string>& externalLines) {
    ResultDialog dialog = ResultDialog::From(entry, modelText, externalLines);
    DialogEnding ending = services.RunDialog(dialog);
    if (ending == DialogEnding::Failed) {
        ShowDialogFailure(services);
        return ending;
    }
    if (ending == DialogEnding::Cancel) return ending;
    if (dialog.action == ResultDialog::Action::Copy) {
        std::string text;
        for (const std::string& line : dialog.lines) text += line + "\r\n";
        SetClipboardText(services, text);
    } else if (dialog.action == ResultDialog::Action::New && dialog.newEnabled) {
        auto& block = std::get<GeneralFitBlock>(entry.analysisBlock);
        // An invalid fitted value leaves the old initial value in place. The loop runs over all
        // the constants, whatever the entry's degree.
        for (std::size_t k = 0; k < kConstantCount; ++k)
            if (IsValidValue(entry.coefficients[k])) block.initialValues[k] = entry.coefficients[k];
    }
    return ending;
}

}  // namespace vexo
