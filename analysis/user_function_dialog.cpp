// The general-fit function dialog model.
#include "analysis/user_function_dialog.h"

#include <cmath>

#include "analysis/dialog_run.h"
#include "analysis/dialog_text.h"
#include "platform/encoding.h"
#include "platform/translation.h"

namespace vexo {
namespace {

// Carries the settings of a general fit between a GeneralFitBlock, whose texts are in code page
// 932, and a dialog model that holds UTF-8 texts and numbers as strings. RunUserFunctionDialog
// fills the model through From and passes RunModelDialog a callback that runs Store on the same
// block.
void StoreText(const std::string& utf8, ExpressionText& text) {
    if (auto cp932 = Utf8ToCp932(utf8)) text.assign(*cp932);
}

}  // namespace

UserFunctionDialog UserFunctionDialog::From(const GeneralFitBlock& block) {
    UserFunctionDialog dialog;
    dialog.function = Cp932ToUtf8(block.function.view());
    for (std::size_t k = 0; k < kConstantCount; ++k) {
        dialog.free[k] = block.freeFlags[k] != 0;
        dialog.initial[k] = FormatDialogNumber(block.initialValues[k]);
        dialog.derivatives[k] = Cp932ToUtf8(block.derivatives[k].view());
    }
    dialog.tolerance = FormatDialogNumber(block.tolerance);
    return dialog;
}

void UserFunctionDialog::Store(GeneralFitBlock& block) const {
    StoreText(function, block.function);
    for (std::size_t k = 0; k < kConstantCount; ++k) {
        // Any nonzero flag was loaded as free, so it comes back normalised to 1.
        block.freeFlags[k] = free[k] ? 1 : 0;
        block.initialValues[k] = ReadDialogNumber(initial[k], kNumberLength);
        StoreText(derivatives[k], block.derivatives[k]);
    }
    // The sign is dropped before the limit is tested: -5 is stored as 5, while 0.005 becomes 0.1.
    // A NaN fails the comparison and so takes the default as well.
    double value = std::fabs(ReadDialogNumber(tolerance, kNumberLength));
    block.tolerance = value >= 0.01 ? value : 0.1;  // NaN too
}

DialogEnding RunUserFunctionDialog(Services& services, GeneralFitBlock& block) {
    UserFunctionDialog dialog = UserFunctionDialog::From(block);
    return RunModelDialog(services, dialog, [&] { dialog.Store(block); });
}

std::optional<NumberField> UserFunctionDialog::Number(int control) {
    // The tolerance is read as its absolute value.
    if (control == 796) return NumberField{"許容誤差(%)", DecimalRange(-100, 100)};
    // Edits 787 … 795 give k = 0 … 8 and the letters a … i. The tolerance edit 796 would give 9,
    // outside the constants, which is why it is handled first.
    const int k = control - 787;
    if (k < 0 || k >= kConstantCount) return std::nullopt;
    return NumberField{
        Arg(Tr("analysis", "%1 の初期値"), {std::string(1, static_cast<char>('a' + k))}),
        DecimalRange(-kMaxDialogValue, kMaxDialogValue)};
}

}  // namespace vexo
