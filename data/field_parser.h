// The fields of a data line: normalising a line and reading one numeric field.
#pragma once

#include <cstddef>
#include <string_view>

namespace vexo {

struct ParsedNumber {
    bool ok = false;
    double value = 0;  // 0 when not a number
};

// In place: every upper-case D becomes e (FORTRAN exponents such as 1.5D-3),
// every TAB a space (`tabAsSpace`) or else a comma.
void NormalizeDataLine(char* line, std::size_t length, bool tabAsSpace);

// The value of field `field` (from 0) of a normalised line. Runs of spaces
// separate fields, a comma is a separator of its own (two in a row enclose an
// empty field); CR, LF, NUL or the end of `line` end the line. A field starting
// with "=" is MISSING_VALUE; one starting with a digit, "+", "-" or "." is the
// longest decimal prefix (a sign or point alone is 0; a value beyond the range
// of a double is MISSING_VALUE); anything else, or no such field, is not a number.
// The conversion never depends on the locale.
ParsedNumber ParseNumberField(std::string_view line, int field);

// The longest decimal number at the start of `text` (optional sign, digits,
// optional point and fraction, optional exponent): 0 when there is none,
// MISSING_VALUE when it overflows a double, 0 when it underflows.
double ConvertDecimalPrefix(std::string_view text);

// The same, with the number of bytes the number took in `used` (0 for none).
double ConvertDecimalPrefix(std::string_view text, std::size_t& used);

}  // namespace vexo
