// The size dialog "SET_PRINTSIZE" as a model: one template for the screen size
// (command 200, "表示サイズの設定") and the print size (command 108,
// "印刷サイズの設定"), percent, with fixed choices and a free value.
#pragma once

#include <array>
#include <string>

#include "dialogs/bound_dialog.h"

namespace vexo {

class Services;

// Controls of "SET_PRINTSIZE".
enum SizeControl : int {
    kSize50 = 804,  // radios 804 "50%", 805 "70%", 806 "100%", 807 "144%", 808 "200%"
    kSize70 = 805,
    kSize100 = 806,
    kSize144 = 807,
    kSize200 = 808,
    kSizeFree = 809,   // radio "任意": the value of 810
    kSizeValue = 810,  // edit: the free value
};

constexpr std::array<int, 5> kSizeChoices = {50, 70, 100, 144, 200};
constexpr int kSizeMinimum = 50;
constexpr int kSizeMaximum = 300;

enum class SizeKind { Screen, Print };

// The form calls Press on a radio button after the user chooses it (its
// value goes into 810) and Press(kSizeValue) after each edit of 810 (the
// matching radio button is checked, "任意" for any other value).
class SizeDialog final : public BoundDialog {
  public:
    SizeDialog(SizeKind kind, int size);
    const char* TemplateName() const override { return "SET_PRINTSIZE"; }

    int choice = kSizeFree;  // the checked radio button, 804 … 809
    std::string value;       // 810

    // The value of the checked button, or of 810 for "任意" (read as an
    // integer, not a number as 0), clamped into 50 … 300.
    int Stored() const;

    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;
    std::optional<RadioBinding> Radio(int control) override;
    bool Press(int control) override;

  private:
    void CheckMatchingChoice();
};

// Opens the dialog on `size`: OK stores the chosen value and gives 1, the
// close box stores and gives 0, Cancel keeps the old value and gives 0. The
// caller repaints afterwards (for the print size in the preview also
// recomputing the scroll ranges). A dialog that cannot be shown reports
// "Unable to display dialog".
int OpenSizeDialog(Services& services, SizeKind kind, int& size);

}  // namespace vexo
