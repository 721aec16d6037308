// The size dialog: the radio choices, the free value and their coupling.
#include "dialogs/size_dialog.h"

#include <algorithm>

#include "analysis/dialog_run.h"
#include "platform/dialog_numbers.h"

namespace vexo {

// Couples five fixed percentages and a free text so that one size comes out. The text is the
// starting point: the constructor writes the size into it and lets CheckMatchingChoice pick the
// radio button. After that Press keeps both in step, a button rewriting the text and an edit
// moving the button. Stored turns the pair into a clamped number, which OpenSizeDialog hands to
// the caller's size through the callback it gives RunModelDialog.
SizeDialog::SizeDialog(SizeKind kind, int size) : value(std::to_string(size)) {
    caption = kind == SizeKind::Screen ? "\x95\\\x8e\xa6\x83T\x83"
                                         "C\x83Y\x82\xcc\x90\xdd\x92\xe8"  // "表示サイズの設定"
                                       : "\x88\xf3\x8d\xfc\x83T\x83"
                                         "C\x83Y\x82\xcc\x90\xdd\x92\xe8";  // "印刷サイズの設定"
    CheckMatchingChoice();
}

void SizeDialog::CheckMatchingChoice() {
    // Only the choice changes here, never the text. "144" matches index 3 and checks 804 + 3 =
    // 807; "20" matches nothing and leaves the free button checked.
    const int typed = ReadDialogInteger(value, true);
    choice = kSizeFree;
    for (std::size_t i = 0; i < kSizeChoices.size(); ++i)
        if (kSizeChoices[i] == typed) choice = kSize50 + static_cast<int>(i);
}

int SizeDialog::Stored() const {
    // Indexing by control number needs 804 … 808 to stay consecutive and in the order of
    // kSizeChoices: 806 gives index 2, so 100.
    const int chosen = choice >= kSize50 && choice <= kSize200
                           ? kSizeChoices[static_cast<std::size_t>(choice - kSize50)]
                           : ReadDialogInteger(value, true);
    // Out-of-range free text is corrected only here: "20" gives 50, "500" gives 300.
    return std::clamp(chosen, kSizeMinimum, kSizeMaximum);
}

std::string* SizeDialog::Text(int control) {
    return control == kSizeValue ? &value : nullptr;
}

std::optional<RadioBinding> SizeDialog::Radio(int control) {
    if (control < kSize50 || control > kSizeFree) return std::nullopt;
    return RadioBinding{&choice, control};
}

bool SizeDialog::Press(int control) {
    if (control == kSizeValue) {
        CheckMatchingChoice();
        return true;
    }
    if (control < kSize50 || control > kSizeFree) return false;
    choice = control;
    // The free button keeps the text as it stands, so the last fixed value becomes the starting
    // point for editing.
    if (control != kSizeFree)
        value = std::to_string(kSizeChoices[static_cast<std::size_t>(control - kSize50)]);
    return true;
}

int OpenSizeDialog(Services& services, SizeKind kind, int& size) {
    SizeDialog dialog(kind, size);
    const DialogEnding ending = RunModelDialog(services, dialog, [&] { size = dialog.Stored(); });
    return DialogResult(ending) == 1 ? 1 : 0;
}

// The range Stored clamps to.
std::optional<NumberField> SizeDialog::Number(int control) const {
    if (control != kSizeValue) return std::nullopt;
    return NumberField{"任意", IntegerRange(kSizeMinimum, kSizeMaximum)};
}

}  // namespace vexo
