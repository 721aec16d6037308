// Locale-independent number texts of the peak fits' results and graph-file lines: the forms
// printf's "%g", "%lf" and "%d" and scanf's "%d" and "%lf" give in the C locale.
#pragma once

#include <string>

namespace vexo::ext {

// `value` as "%g" writes it ("0.5", "1e+06", "-inf", "nan").
std::string FormatGeneral(double value);
// `value` as "%lf" writes it: six decimals ("0.100000").
std::string FormatFixed(double value);

// scanf's "%d" at `text`: skips white space, reads an optional sign and decimal digits, and
// moves `text` past them. False (text unchanged) when there are no digits or the number does
// not fit an int.
bool ScanInt(const char*& text, int& value);
// scanf's "%lf" at `text`: skips white space, reads a decimal number (a sign, digits with an
// optional point and exponent, or "inf"/"nan") and moves `text` past it; a magnitude beyond
// the doubles gives ±HUGE_VAL, one below them 0. False (text unchanged) without a number.
bool ScanDouble(const char*& text, double& value);

// The decimal number at the start of `text` as atof reads it; 0 when there is none.
double ReadDecimal(const char* text);

}  // namespace vexo::ext
