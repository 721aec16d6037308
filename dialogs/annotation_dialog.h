// The protocol the five annotation dialogs share: the OK, close, delete, place
// and Cancel endings with their outcome codes, the place button allowed by the
// caller, and the conversions of their fields.
#pragma once

#include <string>
#include <string_view>

#include "dialogs/bound_dialog.h"

namespace vexo {

class Services;

// How an annotation dialog ended, as the insertion commands act on it.
enum AnnotationOutcome : int {
    kOutcomeStored = 1,   // "&OK" or the close box: the fields were stored
    kOutcomeNone = 2,     // "&Cancel", or the dialog could not be shown
    kOutcomeDelete = 7,   // "消去(&D)": delete the item, nothing stored
    kOutcomePlace = 797,  // "貼付(&P)": the fields were stored, then place the item
};

// The buttons of the protocol besides OK (1) and Cancel (2); their numbers are
// the outcomes they end with.
enum AnnotationButton : int {
    kAnnotationDelete = 7,
    kAnnotationPlace = 797,
};

// The base of the five models. The form ends on "消去(&D)" and "貼付(&P)" by
// first calling EndBy with that button, then ending like Cancel (delete) or
// like OK (place).
class AnnotationDialog : public BoundDialog {
  public:
    // Whether the command lets the user place the item (new items, and an
    // existing one edited on its own).
    bool placeAllowed = false;

    // Moves the fields into the record.
    virtual void Store() = 0;
    // Whether the fields may be stored; a model that refuses has told the user
    // why, and the dialog then counts as cancelled.
    virtual bool Storable() { return true; }

    // The place button is enabled while placing is allowed; models narrow it.
    bool Enabled(int control) const override;
    void EndBy(int button) { endButton_ = button; }
    int EndButton() const { return endButton_; }

  private:
    int endButton_ = 0;
};

// Shows `dialog` and stores it by its ending: OK and the close box store and
// give 1, the place button stores and gives 797, the delete button gives 7,
// Cancel gives 2; a dialog that cannot be shown reports "Unable to display
// dialog" and gives 2.
int RunAnnotationDialog(Services& services, AnnotationDialog& dialog);

// A code page 932 text of the program's own, written here in UTF-8.
std::string Cp932Literal(std::string_view utf8);

// A coordinate of arrows, rectangles and figures as the dialogs show it: "%6.2f".
std::string CoordinateText(double value);
// A coordinate read back as a decimal number (not a number: 0).
double ReadCoordinate(std::string_view text);
// A millimetre position kept on the page: ±327.67 mm, the 16-bit page units
// the drawing converts it to.
double ClampPageMillimetres(double millimetres);

}  // namespace vexo
