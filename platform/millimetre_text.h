// How every length field of the dialogs shows and reads page units: as
// millimetres with the fewest decimals, read back with half-unit rounding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

// A length of `pageUnits` (0.01 mm) as millimetres: "%d" for a multiple of 100,
// "%d.%1d" for a multiple of 10, "%d.%02d" otherwise, "-" in front of a
// negative value: 1234 « 12.34 », 1230 « 12.3 », 1200 « 12 », -25 « -0.25 ».
std::string MillimetreText(int pageUnits);

// A millimetre text read back into page units: the decimal number x at the
// start of the text (ReadDialogNumber; not a number reads as 0) gives
// trunc(x·100 + 0.5) for x ≥ 0 and −trunc(−x·100 + 0.5) for x < 0, clamped to
// the 16-bit range (never wrapped): « 1.5 » 150, « -0.25 » −25, « 400 » 32767.
std::int16_t ReadMillimetreText(std::string_view text);

}  // namespace vexo
