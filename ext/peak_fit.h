// Multi-peak Gaussian and Lorentzian fits by the Levenberg–Marquardt method, and the curves
// of the fitted peaks.
#pragma once

#include "ext/peak_settings.h"

namespace vexo::ext {

// The most steps after the first.
constexpr int kMaxPeakFitSteps = 100;

// Fits the peaks of `settings` to the points (x[i], y[i]), i < count, whose X and Y are both
// valid: the free parameters start from the initial values (widths converted to w); the
// others are held. Stops when an accepted step lowers χ² by a fraction below tolerance·0.01
// or to the rounding of the values (χ² ≤ 1e-20·Σy², an exact fit), and fails when the first
// step cannot be solved or 100 further steps pass without that. On success stores every parameter
// (widths as w) in settings.fittedValues and returns true.
bool FitPeaks(PeakModel model, PeakSettings& settings, int count, const double* x, const double* y);

// The value at x of the peak whose intensity, position and width w are p[0], p[1], p[2].
double PeakValue(PeakModel model, const double* p, double x);

// Fills ordinates[i] with curve `curve` of the fitted peaks at abscissae[i]: peak `curve`
// alone, or for curve == PeakCount the sum of every peak. Values that are no number become
// VEXOEXT_MISSING_VALUE.
void FillPeakCurve(PeakModel model, const PeakSettings& settings, int curve, int sampleCount,
                   const double* abscissae, double* ordinates);

}  // namespace vexo::ext
