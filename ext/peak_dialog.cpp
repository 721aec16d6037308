// Handing the peak settings to the host's "SET_GAUSS" dialog and taking them back.
#include "ext/peak_dialog.h"

#include <cmath>

namespace vexo::ext {
namespace {

// Copies the peak settings into the host's dialog fields, lets the host edit that copy, and clamps
// what comes back. RunPeakDialog ties the steps together: DialogFields fills the copy, the host's
// callback changes it, and StoreDialogFields writes it into the settings only for the endings that
// keep edits. Fitted values take no part in the exchange.
constexpr double kMinTolerance = 0.01;
constexpr double kMaxTolerance = 10.0;

}  // namespace

VexoExtPeakSettings DialogFields(const PeakSettings& settings) {
    VexoExtPeakSettings fields{};
    fields.peakCount = PeakCount(settings);
    // All six peaks are copied, not just the counted ones, so the dialog has stored values to show
    // when the user raises the count.
    for (int peak = 0; peak < kMaxPeaks; ++peak) {
        for (int parameter = 0; parameter < kPeakParameters; ++parameter) {
            std::size_t k = ParameterIndex(peak, parameter);
            fields.freeFlags[peak][parameter] = settings.freeFlags[k] != 0 ? 1 : 0;
            fields.initialValues[peak][parameter] = settings.initialValues[k];
        }
    }
    fields.tolerance = settings.tolerance;
    return fields;
}

void StoreDialogFields(const VexoExtPeakSettings& fields, PeakSettings& settings) {
    int peaks = fields.peakCount < 1           ? 1
                : fields.peakCount > kMaxPeaks ? kMaxPeaks
                                               : fields.peakCount;
    // The count is clamped while still an int; narrowing first would turn 65537 into 1 instead of
    // 6.
    settings.peakCount = static_cast<std::int16_t>(peaks);
    for (int peak = 0; peak < kMaxPeaks; ++peak) {
        for (int parameter = 0; parameter < kPeakParameters; ++parameter) {
            std::size_t k = ParameterIndex(peak, parameter);
            settings.freeFlags[k] = fields.freeFlags[peak][parameter] != 0 ? 1 : 0;
            settings.initialValues[k] = fields.initialValues[peak][parameter];
        }
    }
    double tolerance = fields.tolerance;
    // The negated test also catches NaN, for which every comparison is false; a plain `<` would
    // let it through.
    settings.tolerance = !(tolerance >= kMinTolerance) ? kMinTolerance
                         : tolerance > kMaxTolerance   ? kMaxTolerance
                                                       : tolerance;
}

int RunPeakDialog(const VexoExtHost* window, PeakSettings& settings) {
    VexoExtPeakSettings fields = DialogFields(settings);
    // Starting from FAILED sends a missing window or callback down the same default branch as a
    // host that reports failure.
    int ending = VEXOEXT_DIALOG_FAILED;
    if (window != nullptr && window->runPeakDialog != nullptr)
        ending = window->runPeakDialog(window->context, &fields);
    switch (ending) {
        case VEXOEXT_DIALOG_OK:
        case VEXOEXT_DIALOG_CLOSE:
            StoreDialogFields(fields, settings);
            return ending;
        case VEXOEXT_DIALOG_CANCEL:
            return ending;
        default:
            if (window != nullptr && window->showMessage != nullptr)
                window->showMessage(window->context, "System Error", "Unable to display dialog",
                                    VEXOEXT_MESSAGE_ERROR_ICON | VEXOEXT_MESSAGE_SYSTEM_MODAL);
            return VEXOEXT_DIALOG_FAILED;
    }
}

}  // namespace vexo::ext
