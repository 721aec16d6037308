// The subscript dialog "SET_SUBSCRIPT" ("サブスクリプト文字の設定") as a model:
// the size of sub- and superscript characters and their positions, the
// `Subscript` setting the text layout uses; and OpenSubscriptDialog (command 113).
#pragma once

#include <string>

#include "dialogs/bound_dialog.h"
#include "render/text_layout.h"

namespace vexo {

class Services;

// Controls of "SET_SUBSCRIPT": unsigned integers, percent.
enum SubscriptControl : int {
    kSubscriptSize = 787,   // "大きさ(%)": 10 … 100
    kSubscriptSuper = 788,  // "上付き文字位置": 1 … 100
    kSubscriptSub = 789,    // "下付き文字位置": 1 … 100
};

class SubscriptDialog final : public BoundDialog {
  public:
    explicit SubscriptDialog(const SubscriptSetting& setting);
    const char* TemplateName() const override { return "SET_SUBSCRIPT"; }

    std::string size, super, sub;  // 787, 788, 789

    // The fields as a setting: each read as an unsigned integer (not a number
    // reads as 0) and clamped into its range.
    SubscriptSetting Stored() const;

    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;
};

// Command 113: OK stores into `setting` and gives 1, the close box stores and
// gives 0, Cancel gives 0. After any ending the caller marks the cached
// pictures stale and repaints. A dialog that cannot be shown reports "Unable
// to display dialog".
int OpenSubscriptDialog(Services& services, SubscriptSetting& setting);

}  // namespace vexo
