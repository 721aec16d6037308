// The peak-fit settings dialog model.
#include "analysis/peak_fit_dialog.h"

#include <algorithm>

#include "analysis/dialog_text.h"

namespace vexo {
namespace {

// Edits peak settings through a window of three rows onto the full table in settings. ShowPage
// copies the rows of one page into the controls and Store copies them back, both finding the peak
// from page. Edits on the visible page exist only in the controls until Store runs, so it has to
// run before the page changes.
constexpr double kMinTolerance = 0.01;
constexpr double kMaxTolerance = 10.0;

// The negated comparison also catches NaN, for which every ordering test is false: NaN and 0 both
// give 0.01, while 25 gives 10.
double ClampTolerance(double tolerance) {
    // A text that reads as no number is taken as the smallest tolerance.
    if (!(tolerance >= kMinTolerance)) return kMinTolerance;
    return std::min(tolerance, kMaxTolerance);
}

}  // namespace

PeakFitDialog PeakFitDialog::From(const VexoExtPeakSettings& settings) {
    PeakFitDialog dialog;
    dialog.settings = settings;
    for (int n = 1; n <= VEXOEXT_MAX_PEAKS; ++n) dialog.peakCounts.push_back(std::to_string(n));
    // Clamping comes before the subtraction, so a stored count of 0 selects index 0 rather than
    // -1.
    dialog.peakCountIndex = std::clamp(settings.peakCount, 1, VEXOEXT_MAX_PEAKS) - 1;
    dialog.tolerance = FormatDialogNumber(settings.tolerance);
    dialog.ShowPage(0);
    return dialog;
}

// A control that is neither page button yields false, which makes PressPageButton ignore it.
bool PeakFitDialog::PageButtonEnabled(int control) const {
    return control == kFirstPageButton ? page != 0 : control == kSecondPageButton && page != 1;
}

void PeakFitDialog::PressPageButton(int control) {
    if (!PageButtonEnabled(control)) return;
    // ShowPage overwrites the controls, so the visible page is saved first, while page still names
    // it.
    Store();
    ShowPage(control == kFirstPageButton ? 0 : 1);
}

void PeakFitDialog::Store() {
    for (int row = 0; row < kPeaksPerPage; ++row) {
        // Row 2 of page 1 is peak 1 * 3 + 2 = 5, counted from 0.
        int peak = page * kPeaksPerPage + row;
        for (int parameter = 0; parameter < VEXOEXT_PEAK_PARAMETERS; ++parameter) {
            auto r = static_cast<std::size_t>(row), p = static_cast<std::size_t>(parameter);
            settings.freeFlags[peak][parameter] = free[r][p] ? 1 : 0;
            settings.initialValues[peak][parameter] = ReadDialogNumber(values[r][p], kNumberLength);
        }
    }
    settings.peakCount = std::clamp(peakCountIndex, 0, VEXOEXT_MAX_PEAKS - 1) + 1;
    settings.tolerance = ClampTolerance(ReadDialogNumber(tolerance, kNumberLength));
}

void PeakFitDialog::ShowPage(int newPage) {
    page = newPage;
    for (int row = 0; row < kPeaksPerPage; ++row) {
        int peak = page * kPeaksPerPage + row;
        for (int parameter = 0; parameter < VEXOEXT_PEAK_PARAMETERS; ++parameter) {
            auto r = static_cast<std::size_t>(row), p = static_cast<std::size_t>(parameter);
            free[r][p] = settings.freeFlags[peak][parameter] != 0;
            values[r][p] = FormatDialogNumber(settings.initialValues[peak][parameter]);
        }
    }
}

std::optional<NumberField> PeakFitDialog::Number(int control) {
    // 0 reads as the smallest tolerance, 0.01.
    if (control == 2024) return NumberField{"精度", DecimalRange(0, 10)};
    // Edits run row by row, three to a row: control 2015 gives n = 4, and 4 % 3 = 1 picks the
    // position label.
    const int n = control - kFirstValueEdit;
    if (n < 0 || n >= 3 * kPeaksPerPage) return std::nullopt;
    return NumberField{kParameterLabels[n % 3], DecimalRange(-kMaxDialogValue, kMaxDialogValue)};
}

}  // namespace vexo
