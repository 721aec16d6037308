// The settings block of a peak fit in bytes, and the width conversions.
#include "ext/peak_settings.h"

#include <cmath>
#include <cstring>

namespace vexo::ext {
namespace {

// Moves peak settings between a packed byte block and the PeakSettings struct, and holds the rules
// for peak counts, model names and widths. ReadPeakBlock checks the handle and its size;
// WritePeakBlock checks neither, so a block must pass the read first. The stored count is read as
// it stands and clamped by PeakCount on use.
constexpr std::size_t kFlagsOffset = 2;
constexpr std::size_t kInitialOffset = kFlagsOffset + kMaxParameters * 2;
constexpr std::size_t kFittedOffset = kInitialOffset + kMaxParameters * 8;
constexpr std::size_t kToleranceOffset = kFittedOffset + kMaxParameters * 8;
// With 18 parameters the offsets are 2, 38, 182 and 326, and the block ends at 334; a layout
// change made on one side only fails to compile.
static_assert(kToleranceOffset + 8 == kPeakBlockSize);

// A Gaussian falls to half its height where ((x - P)/w)² = ln 2, so its FWHM is 2·w·√ln 2; a FWHM
// of 2 gives w ≈ 1.201.
const double kSqrtLn2 = std::sqrt(std::log(2.0));

template <typename T>
void Get(const unsigned char* bytes, std::size_t offset, T& value) {
    // The doubles start at offset 38, which is not a multiple of 8, so they are copied bytewise
    // rather than read through a double pointer.
    std::memcpy(&value, bytes + offset, sizeof value);
}
template <typename T>
void Put(unsigned char* bytes, std::size_t offset, const T& value) {
    std::memcpy(bytes + offset, &value, sizeof value);
}

}  // namespace

PeakSettings DefaultPeakSettings() {
    PeakSettings settings;
    settings.freeFlags.fill(1);
    settings.initialValues.fill(1.0);
    return settings;
}

std::optional<PeakSettings> ReadPeakBlock(VexoExtBlock block) {
    if (block.bytes == nullptr || block.size < kPeakBlockSize) return std::nullopt;
    const auto* bytes = static_cast<const unsigned char*>(block.bytes);
    PeakSettings settings;
    Get(bytes, 0, settings.peakCount);
    Get(bytes, kFlagsOffset, settings.freeFlags);
    Get(bytes, kInitialOffset, settings.initialValues);
    Get(bytes, kFittedOffset, settings.fittedValues);
    Get(bytes, kToleranceOffset, settings.tolerance);
    return settings;
}

void WritePeakBlock(VexoExtBlock block, const PeakSettings& settings) {
    auto* bytes = static_cast<unsigned char*>(block.bytes);
    Put(bytes, 0, settings.peakCount);
    Put(bytes, kFlagsOffset, settings.freeFlags);
    Put(bytes, kInitialOffset, settings.initialValues);
    Put(bytes, kFittedOffset, settings.fittedValues);
    Put(bytes, kToleranceOffset, settings.tolerance);
}

int PeakCount(const PeakSettings& settings) {
    if (settings.peakCount < 1) return 1;
    return settings.peakCount > kMaxPeaks ? kMaxPeaks : settings.peakCount;
}

std::optional<PeakModel> ModelNamed(const char* name) {
    if (name == nullptr) return std::nullopt;
    if (std::strcmp(name, "GAUSS_F") == 0) return PeakModel::Gaussian;
    if (std::strcmp(name, "LOREN_F") == 0) return PeakModel::Lorentzian;
    return std::nullopt;
}

double ModelWidth(PeakModel model, double fwhm) {
    return model == PeakModel::Gaussian ? fwhm / (2.0 * kSqrtLn2) : fwhm * 0.5;
}

double FullWidth(PeakModel model, double width) {
    // Both models use w only squared, so a fit may end on a negative w with the same curve; a
    // Lorentzian w of -3 reports 6.
    return model == PeakModel::Gaussian ? std::fabs(width) * kSqrtLn2 * 2.0
                                        : std::fabs(width * 2.0);
}

}  // namespace vexo::ext
