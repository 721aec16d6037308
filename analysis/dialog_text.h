// How the analysis dialogs show numbers in their edit fields and read them
// back: "%g" values, decimal numbers, unsigned counts and millimetre lengths.
// All conversions are locale-independent.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

// `value` as printf's "%g" writes it in the C locale ("0.5", "1e+06").
std::string FormatNumber(double value);

// The decimal number at the start of the first `limit` characters of `text`
// (leading blanks and a sign allowed, the rest ignored), or 0 when there is
// none, as the C library's atof reads it.
double ReadDecimal(std::string_view text, std::size_t limit = 18);

// An unsigned decimal integer of 0 … 65535 with optional blanks around it;
// `ok` (when given) is false, and the result 0, for anything else.
unsigned ReadUnsigned(std::string_view text, bool* ok = nullptr);

// A length in page units shown in millimetres with the fewest decimals:
// 1234 « 12.34 », 1230 « 12.3 », 1200 « 12 », -50 « -0.5 ».
std::string FormatMillimetres(int pageUnits);

// A millimetre text read back into page units, rounded half away from zero
// and held within 16 bits.
std::int16_t ReadMillimetres(std::string_view text);

}  // namespace vexo
