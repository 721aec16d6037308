// The input dialog: one edit field held within its buffer.
#include "dialogs/input_dialog.h"

#include <algorithm>

#include "platform/fixed_text.h"
#include "platform/services.h"

namespace vexo {
namespace {

// Edits a copy of the caller's text in a one-field dialog and hands it back only on OK. The same
// byte limit, one less than the buffer size, is applied to the initial text and again to the
// result, each time without splitting a double-byte character.
std::string CutToLimit(std::string_view text, std::size_t limit) {
    return std::string(text.substr(0, CharBoundaryPrefix(text, limit)));
}

}  // namespace

// Raising `size` to 1 before subtracting keeps a size of 0 from wrapping to a huge limit; 8 gives
// 7.
InputDialog::InputDialog(std::string_view title, std::string_view promptText,
                         std::string_view initial, std::size_t size)
    : prompt(promptText), limit_(std::max<std::size_t>(size, 1) - 1) {
    caption.assign(title);
    text = CutToLimit(initial, limit_);
}

std::string* InputDialog::Text(int control) {
    return control == kInputText ? &text : nullptr;
}

std::size_t InputDialog::TextLimit(int control) const {
    // A limit of 0 would mean "no limit" to the form; a one-byte buffer takes nothing.
    return control == kInputText ? std::max<std::size_t>(limit_, 1) : 0;
}

const std::string* InputDialog::Label(int control) const {
    return control == kInputPrompt ? &prompt : nullptr;
}

int InputText(Services& services, std::string& buffer, std::string_view prompt,
              std::string_view title, std::size_t size) {
    InputDialog dialog(title, prompt, buffer, size);
    const DialogEnding ending = services.RunDialog(dialog);
    if (ending == DialogEnding::Failed) {
        ShowDialogFailure(services);
        return 0;
    }
    if (ending != DialogEnding::Ok) return 0;
    // The cut is still needed here: for a size of 1 TextLimit lets the form accept one byte, and
    // this reduces it to an empty text.
    buffer = CutToLimit(dialog.text, std::max<std::size_t>(size, 1) - 1);
    return 1;
}

}  // namespace vexo
