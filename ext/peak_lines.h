// The texts of a peak fit: its graph-file lines and its result lines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ext/peak_settings.h"

namespace vexo::ext {

// The graph-file lines of `settings`, each ending in CR LF: "%d" (peaks + 1), "%lf" (the
// tolerance), then per peak "%d %g %d %g %d %g" (free flag and initial value of intensity,
// position and width as FWHM).
std::string SettingsLines(const PeakSettings& settings);

// Takes line `index` back (the count line excluded): 0 sets the tolerance; k of 1 … 6 sets
// the number of peaks to k and reads "%d %lf %d %lf %d %lf" into peak k − 1, up to the first
// field that does not convert. False, changing nothing, for any other index.
bool LoadSettingsLine(PeakSettings& settings, const char* line, int index);

// Whether the settings hold a fit: some fitted value of their peaks is not 0 (a block that was
// never fitted holds only zeros, and a fitted peak cannot have a width w of 0).
bool HasFittedValues(const PeakSettings& settings);

// The fitted intensity, position and width (FWHM) of peak `peak` (from 0, below PeakCount).
std::array<double, kPeakParameters> ResultValues(PeakModel model, const PeakSettings& settings,
                                                 int peak);

// The results: per peak i from 1 "%1d:Int= %g", "%1d:Pos = %g", "%1d:Width=%g" with the
// ResultValues of peak i - 1.
std::vector<std::string> ResultLines(PeakModel model, const PeakSettings& settings);

}  // namespace vexo::ext
