// The annotation dialogs' common endings and field conversions.
#include "dialogs/annotation_dialog.h"

#include <algorithm>
#include <charconv>

#include "platform/dialog_numbers.h"
#include "platform/encoding.h"
#include "platform/services.h"

namespace vexo {

// Runs an annotation dialog, turns its ending into an outcome code, and calls Store only when the
// ending stores or places and Storable agrees.
bool AnnotationDialog::Enabled(int control) const {
    return control != kAnnotationPlace || placeAllowed;
}

int RunAnnotationDialog(Services& services, AnnotationDialog& dialog) {
    // Clears the button of an earlier run; a reused dialog ended by Cancel could otherwise still
    // count as delete or place.
    dialog.EndBy(0);
    const DialogEnding ending = services.RunDialog(dialog);
    if (ending == DialogEnding::Failed) {
        ShowDialogFailure(services);
        return kOutcomeNone;
    }
    // Tested before the ending, because delete closes the form like Cancel and would otherwise
    // give kOutcomeNone.
    if (dialog.EndButton() == kAnnotationDelete) return kOutcomeDelete;
    const bool place = dialog.EndButton() == kAnnotationPlace && dialog.placeAllowed;
    if (!place && !DialogStores(ending)) return kOutcomeNone;
    if (!dialog.Storable()) return kOutcomeNone;
    dialog.Store();
    return place ? kOutcomePlace : kOutcomeStored;
}

std::string Cp932Literal(std::string_view utf8) {
    return Utf8ToCp932(utf8).value_or(std::string());
}

std::string CoordinateText(double value) {
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    std::string number = result.ec == std::errc() ? std::string(text, result.ptr) : "0.00";
    if (number.size() < 6) number.insert(0, 6 - number.size(), ' ');
    return number;
}

double ReadCoordinate(std::string_view text) {
    return ReadDialogNumber(text);
}

double ClampPageMillimetres(double millimetres) {
    // The limits times 100 are the 16-bit range: 400 mm becomes 327.67, which is 32767 page units.
    return std::clamp(millimetres, -327.68, 327.67);
}

}  // namespace vexo
