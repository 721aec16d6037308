// The settings block of a peak fit: its layout in bytes, its defaults, the two peak models
// and the conversions between a model's width w and the full width at half maximum.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ext/vexoext.h"

namespace vexo::ext {

constexpr int kMaxPeaks = VEXOEXT_MAX_PEAKS;
constexpr int kPeakParameters = VEXOEXT_PEAK_PARAMETERS;
constexpr int kMaxParameters = kMaxPeaks * kPeakParameters;  // 18

// The settings of one analysis, as the block holds them. Per peak the parameters are in the
// order intensity, position, width; the initial width is a FWHM, the fitted one the model's w.
struct PeakSettings {
    std::int16_t peakCount = 1;
    std::array<std::int16_t, kMaxParameters> freeFlags{};
    std::array<double, kMaxParameters> initialValues{};
    std::array<double, kMaxParameters> fittedValues{};
    double tolerance = 0.1;  // percent
};

// The block's bytes: the fields above in order, packed, in the machine's byte order.
constexpr std::size_t kPeakBlockSize = 2 + kMaxParameters * 2 + 2 * kMaxParameters * 8 + 8;

// A new block's settings: 1 peak, every parameter free with initial value 1, no fitted
// values, tolerance 0.1 %.
PeakSettings DefaultPeakSettings();

// The settings in `block`; nothing when the handle is empty or the block too small.
std::optional<PeakSettings> ReadPeakBlock(VexoExtBlock block);
// Writes `settings` into the first kPeakBlockSize bytes of `block` (which ReadPeakBlock took).
void WritePeakBlock(VexoExtBlock block, const PeakSettings& settings);

// The number of peaks the settings describe, held within 1 … 6 whatever the block holds.
int PeakCount(const PeakSettings& settings);

// Index of parameter `parameter` (VEXOEXT_PEAK_*) of peak `peak` in the arrays.
constexpr std::size_t ParameterIndex(int peak, int parameter) {
    return static_cast<std::size_t>(peak * kPeakParameters + parameter);
}

enum class PeakModel { Gaussian, Lorentzian };

// The model of the analysis called `name` ("GAUSS_F", "LOREN_F", compared case-sensitively).
std::optional<PeakModel> ModelNamed(const char* name);

// FWHM → w: Gaussian FWHM / (2·√ln 2), Lorentzian FWHM × 0.5.
double ModelWidth(PeakModel model, double fwhm);
// w → FWHM: Gaussian |w|·√ln 2·2, Lorentzian |w·2|.
double FullWidth(PeakModel model, double width);

}  // namespace vexo::ext
