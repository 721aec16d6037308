// The subscript dialog: its three fields and their ranges.
#include "dialogs/subscript_dialog.h"

#include <algorithm>

#include "analysis/dialog_run.h"
#include "platform/dialog_numbers.h"

namespace vexo {

// Edits three percentages as text and turns them back into a setting. The constructor fills the
// fields, Text gives the form access to them by control number, and Stored reads and clamps them.
// OpenSubscriptDialog replaces the caller's setting as a whole, and only from the callback it
// passes to RunModelDialog.
SubscriptDialog::SubscriptDialog(const SubscriptSetting& setting)
    : size(std::to_string(setting.sizePercent)),
      super(std::to_string(setting.superPercent)),
      sub(std::to_string(setting.subPercent)) {
    // "サブスクリプト文字の設定"
    caption = "\x83T\x83u\x83X\x83N\x83\x8a\x83v\x83g\x95\xb6\x8e\x9a\x82\xcc\x90\xdd\x92\xe8";
}

SubscriptSetting SubscriptDialog::Stored() const {
    // The lower bound also catches text that is not a number: it reads as 0, so the size becomes
    // 10 and a position 1. "250" becomes 100 in each field.
    auto read = [](const std::string& text, int low) {
        return std::clamp<int>(ReadDialogInteger(text, false), low, 100);
    };
    return {read(size, 10), read(super, 1), read(sub, 1)};
}

std::string* SubscriptDialog::Text(int control) {
    switch (control) {
        case kSubscriptSize:
            return &size;
        case kSubscriptSuper:
            return &super;
        case kSubscriptSub:
            return &sub;
        default:
            return nullptr;
    }
}

int OpenSubscriptDialog(Services& services, SubscriptSetting& setting) {
    SubscriptDialog dialog(setting);
    const DialogEnding ending =
        RunModelDialog(services, dialog, [&] { setting = dialog.Stored(); });
    // A result of 0 does not mean the setting is unchanged, since the close box stores as well.
    return DialogResult(ending) == 1 ? 1 : 0;
}

// The ranges Stored clamps to.
std::optional<NumberField> SubscriptDialog::Number(int control) const {
    // These bounds repeat the literals in Stored; change both together, or the form would accept
    // values that are then silently clamped.
    switch (control) {
        case kSubscriptSize:
            return NumberField{"大きさ(%)", IntegerRange(10, 100)};
        case kSubscriptSuper:
            return NumberField{"上付き文字位置", IntegerRange(1, 100)};
        case kSubscriptSub:
            return NumberField{"下付き文字位置", IntegerRange(1, 100)};
        default:
            return std::nullopt;
    }
}

}  // namespace vexo
