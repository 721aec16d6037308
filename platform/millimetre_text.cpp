// Millimetre texts of the dialogs' length fields.
#include "platform/millimetre_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/dialog_numbers.h"

namespace vexo {

std::string MillimetreText(int pageUnits) {
    const long magnitude = std::labs(static_cast<long>(pageUnits));
    const char* sign = pageUnits < 0 ? "-" : "";
    char buffer[32];
    if (magnitude % 100 == 0)
        std::snprintf(buffer, sizeof buffer, "%s%ld", sign, magnitude / 100);
    else if (magnitude % 10 == 0)
        std::snprintf(buffer, sizeof buffer, "%s%ld.%1ld", sign, magnitude / 100,
                      magnitude % 100 / 10);
    else
        std::snprintf(buffer, sizeof buffer, "%s%ld.%02ld", sign, magnitude / 100, magnitude % 100);
    return buffer;
}

std::int16_t ReadMillimetreText(std::string_view text) {
    const double x = ReadDialogNumber(text);
    const double units = x >= 0 ? std::trunc(x * 100 + 0.5) : -std::trunc(-x * 100 + 0.5);
    // Clamp in double first: a huge x must not overflow the integer conversion.
    if (units <= -32768) return -32768;
    if (units >= 32767) return 32767;
    return ClampToInt16(static_cast<long long>(units));
}

}  // namespace vexo
