// The graph-file lines and the result lines of a peak fit, independent of the locale.
#include "ext/peak_lines.h"

#include <algorithm>

#include "ext/number_text.h"

namespace vexo::ext {

// Turns peak settings into graph-file lines and back, and fitted values into result lines.
// SettingsLines writes the count line first, and LoadSettingsLine numbers the lines after it from
// 0, so the two must keep the same field order. Results go through ResultValues, which converts
// the model's w to FWHM, while the graph-file lines carry initial widths that are FWHM already.
std::string SettingsLines(const PeakSettings& settings) {
    int peaks = PeakCount(settings);
    std::string text = std::to_string(peaks + 1) + "\r\n";
    text += FormatFixed(settings.tolerance) + "\r\n";
    for (int peak = 0; peak < peaks; ++peak) {
        for (int parameter = 0; parameter < kPeakParameters; ++parameter) {
            std::size_t k = ParameterIndex(peak, parameter);
            if (parameter > 0) text += ' ';
            text += std::to_string(settings.freeFlags[k]);
            text += ' ';
            text += FormatGeneral(settings.initialValues[k]);
        }
        text += "\r\n";
    }
    return text;
}

bool LoadSettingsLine(PeakSettings& settings, const char* line, int index) {
    if (index == 0) {
        settings.tolerance = ReadDecimal(line);
        return true;
    }
    if (index < 1 || index > kMaxPeaks) return false;
    // Each peak line sets the count to its own index, so lines must be loaded in rising order: 1,
    // 2, 3 ends with three peaks, but 3 read before 2 ends with two.
    settings.peakCount = static_cast<std::int16_t>(index);
    int peak = index - 1;
    for (int parameter = 0; parameter < kPeakParameters; ++parameter) {
        std::size_t k = ParameterIndex(peak, parameter);
        int flag = 0;
        // Each scan moves `line` on, so the next starts where it stopped. With "1 2.5 0" the
        // intensity is set and the position's flag cleared, while the position's value and both
        // width fields stay as they were.
        if (!ScanInt(line, flag)) break;
        settings.freeFlags[k] = flag != 0 ? 1 : 0;
        if (!ScanDouble(line, settings.initialValues[k])) break;
    }
    return true;
}

bool HasFittedValues(const PeakSettings& settings) {
    // Only the counted peaks are searched: with two peaks that is the first 6 values, so leftovers
    // of a larger fit don't count.
    const auto end = settings.fittedValues.begin() + PeakCount(settings) * kPeakParameters;
    return std::any_of(settings.fittedValues.begin(), end, [](double v) { return v != 0; });
}

std::array<double, kPeakParameters> ResultValues(PeakModel model, const PeakSettings& settings,
                                                 int peak) {
    const double* p = &settings.fittedValues[ParameterIndex(peak, 0)];
    return {p[VEXOEXT_PEAK_INTENSITY], p[VEXOEXT_PEAK_POSITION],
            FullWidth(model, p[VEXOEXT_PEAK_WIDTH])};
}

std::vector<std::string> ResultLines(PeakModel model, const PeakSettings& settings) {
    std::vector<std::string> lines;
    int peaks = PeakCount(settings);
    for (int peak = 0; peak < peaks; ++peak) {
        std::string number = std::to_string(peak + 1);
        const auto values = ResultValues(model, settings, peak);
        lines.push_back(number + ":Int= " + FormatGeneral(values[VEXOEXT_PEAK_INTENSITY]));
        lines.push_back(number + ":Pos = " + FormatGeneral(values[VEXOEXT_PEAK_POSITION]));
        lines.push_back(number + ":Width=" + FormatGeneral(values[VEXOEXT_PEAK_WIDTH]));
    }
    return lines;
}

}  // namespace vexo::ext
