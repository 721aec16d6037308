// Tick label numbers: the label scale and the fixed-notation text of a value,
// as the "%-W.Plf" (or "%-+W.Plf") format of the digit settings prints it.
#include "render/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vexo {

int ClampedDigits(int digits) {
    return std::clamp(digits, 0, 8);
}

int LabelScale(double increment, int intDigits, int decDigits) {
    double magnitude = std::fabs(increment);
    if (magnitude == 0 || !std::isfinite(magnitude)) return 0;
    int k = static_cast<int>(std::trunc(std::log10(magnitude)));
    if (k > 0 && ClampedDigits(intDigits) <= k) return -k;
    if (k <= 0 && -k >= ClampedDigits(decDigits)) return -k + 1;
    return 0;
}

std::string FormatTickNumber(double value, double step, const Axis& axis) {
    if (axis.zeroAsZero && std::fabs(value) < step) return "0";
    // The format's width only pads on the right, and trailing spaces are
    // removed, so the text is the fixed notation with the plus sign.
    char buffer[400];
    std::to_chars_result r{};
    if (std::isfinite(value)) {
        r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                          ClampedDigits(axis.decDigits));
    } else {
        r = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    std::string text(buffer, r.ec == std::errc{} ? r.ptr : buffer);
    if (axis.plusSign && !std::signbit(value)) text.insert(text.begin(), '+');
    if (!axis.keepZeros && text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace vexo
