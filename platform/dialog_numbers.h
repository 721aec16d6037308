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

// --- What a number field can hold ----------------------------------------------

// How a field's text reads: a decimal number ("%g" fields: signs, a point and
// an exponent), a decimal integer, or millimetres (a sign, digits and a point;
// read with the half-unit rounding of millimetre text).
enum class NumberKind { Decimal, Integer, Millimetre };

// The values a field takes sensibly, in the units it shows (millimetres for
// millimetre fields), with the texts it reads besides numbers.
struct NumberRange {
    NumberKind kind = NumberKind::Decimal;
    double low = 0;
    double high = 0;
    bool emptyIsZero = false;  // an empty text reads as 0 (the counts)
    bool autoText = false;     // a text starting with "a" or "A" reads as automatic
};

inline NumberRange MillimetreRange(double low, double high) {
    return {NumberKind::Millimetre, low, high};
}
inline NumberRange IntegerRange(double low, double high) {
    return {NumberKind::Integer, low, high};
}
inline NumberRange DecimalRange(double low, double high) {
    return {NumberKind::Decimal, low, high};
}

// The lengths a page allows, in millimetres: pen widths, marker sizes, dash
// pitches, tick lengths and shifts of a label from its place.
inline constexpr double kMaxLineWidthMm = 10;
inline constexpr double kMaxMarkerSizeMm = 50;
inline constexpr double kMaxPitchMm = 100;
inline constexpr double kMaxTickLengthMm = 50;
inline constexpr double kMaxShiftMm = 100;
inline constexpr double kMaxPageMm = 327.67;  // the largest 16-bit page coordinate
// "%g" values (axis ranges, steps, bases): finite and clear of the invalid
// values below −1e300, so that the span of any two stays finite.
inline constexpr double kMaxDialogValue = 1e299;

// A field's number range with the field's name (UTF-8) for the messages.
struct NumberField {
    std::string name;
    NumberRange range;
};

// Where a typed text stands: a number of the range; on its way to one (empty,
// a lone sign or point, an unfinished exponent, or a number out of the range);
// or text that no further typing makes a number of this kind.
enum class NumberState { Acceptable, Intermediate, Invalid };
NumberState CheckNumberText(std::string_view text, const NumberRange& range);

// The message for a text that is not a number of the field at OK: the field
// named and its range, «「線幅」には 0 ～ 10 の数値を入力してください。»;
// an automatic field adds «（または auto）».
std::string NumberRangeMessage(const NumberField& field);

}  // namespace vexo
