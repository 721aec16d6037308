// The number conversions of the dialogs' edit fields: "%g" values, decimal
// numbers and the dialog-integer conversion. Never depends on the locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

// `value` as "%g" writes it in the C locale: « 0.5 », « 100 », « 1e+06 ».
std::string FormatDialogNumber(double value);

// The decimal number at the start of `text` (blanks and one sign before it,
// anything after it ignored), or 0 when the text does not start with one.
// Only decimal notation counts: « inf », « nan » and « 0x10 »'s "x10" are not
// read. A number beyond the range of a double reads as the largest double of
// its sign, one below the smallest positive double as 0.
// At most `limit` characters are read (the length of an edit field).
double ReadDialogNumber(std::string_view text, std::size_t limit = std::string_view::npos);

// The dialog-integer conversion: an optional sign ("-" only when `isSigned`)
// and decimal digits, with blanks around them; anything else is not a number
// and reads as 0. The value is clamped to the 16-bit field it goes into:
// −32768 … 32767 signed, 0 … 32767 unsigned.
std::int16_t ReadDialogInteger(std::string_view text, bool isSigned);

// The 16-bit value `value` clamped into (the record fields are 16-bit words).
std::int16_t ClampToInt16(long long value);

}  // namespace vexo
