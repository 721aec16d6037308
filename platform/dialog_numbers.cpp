// Locale-independent number conversions of the dialogs' edit fields.
#include "platform/dialog_numbers.h"
#include "platform/translation.h"

#include <charconv>
#include <limits>

namespace vexo {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a decimal number that does not fit a double is too large (rather
// than too small): its exponent's sign decides, else a non-zero integer part.
bool Overflows(std::string_view number) {
    std::size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) return e + 1 >= number.size() || number[e + 1] != '-';
    for (char c : number) {
        if (c == '.') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

}  // namespace

std::string FormatDialogNumber(double value) {
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

double ReadDialogNumber(std::string_view text, std::size_t limit) {
    text = text.substr(0, limit);
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Decimal notation only: a digit, or a point and a digit, must start it.
    if (i >= text.size()) return 0;
    if (!IsDigit(text[i]) && !(text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1])))
        return 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    double value = 0;
    auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) return 0;
    if (result.ec == std::errc::result_out_of_range) {
        std::string_view number(first, static_cast<std::size_t>(result.ptr - first));
        value = Overflows(number) ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

std::int16_t ClampToInt16(long long value) {
    if (value < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (value > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(value);
}

std::int16_t ReadDialogInteger(std::string_view text, bool isSigned) {
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && IsBlank(text[i])) ++i;
    while (end > i && IsBlank(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || (isSigned && text[i] == '-'))) negative = text[i++] == '-';
    if (i >= end) return 0;
    long long value = 0;
    for (std::size_t k = i; k < end; ++k) {
        if (!IsDigit(text[k])) return 0;
        // Saturate early: every value past the 16-bit range clamps alike.
        if (value < 1000000) value = value * 10 + (text[k] - '0');
    }
    return ClampToInt16(negative ? -value : value);
}

namespace {

// The characters a number of `kind` is made of, in the order they may come:
// blanks, a sign, digits with at most one point, for decimals an exponent
// with its own sign, blanks. Returns false at the first character that cannot
// belong; `complete` tells whether the text is a whole number as it stands.
bool ScanNumber(std::string_view text, NumberKind kind, bool& complete) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    while (i < n &&
           (IsDigit(text[i]) || (text[i] == '.' && kind != NumberKind::Integer && !point))) {
        point = point || text[i] == '.';
        digits = digits || IsDigit(text[i]);
        ++i;
    }
    complete = digits;
    if (i < n && digits && kind == NumberKind::Decimal && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        complete = i < n && IsDigit(text[i]);
        while (i < n && IsDigit(text[i])) ++i;
    }
    while (i < n && IsBlank(text[i])) ++i;
    return i == n;
}

std::string RangeNumberText(double value) {
    return FormatDialogNumber(value);
}

}  // namespace

NumberState CheckNumberText(std::string_view text, const NumberRange& range) {
    if (range.autoText) {
        std::size_t i = 0;
        while (i < text.size() && IsBlank(text[i])) ++i;
        if (i < text.size() && (text[i] == 'a' || text[i] == 'A')) return NumberState::Acceptable;
    }
    bool complete = false;
    if (!ScanNumber(text, range.kind, complete)) return NumberState::Invalid;
    if (!complete) {
        const bool empty = text.find_first_not_of(" \t") == std::string_view::npos;
        return empty && range.emptyIsZero ? NumberState::Acceptable : NumberState::Intermediate;
    }
    const double value = ReadDialogNumber(text);
    if (!(value >= range.low && value <= range.high)) return NumberState::Intermediate;
    return NumberState::Acceptable;
}

std::string NumberRangeMessage(const NumberField& field) {
    const bool integer = field.range.kind == NumberKind::Integer;
    const char* text =
        field.range.autoText
            ? (integer ? "「%1」には %2 ～ %3 の整数（または auto）を入力してください。"
                       : "「%1」には %2 ～ %3 の数値（または auto）を入力してください。")
            : (integer ? "「%1」には %2 ～ %3 の整数を入力してください。"
                       : "「%1」には %2 ～ %3 の数値を入力してください。");
    return Arg(Tr("platform", text), {Tr("dialogs", field.name), RangeNumberText(field.range.low),
                                      RangeNumberText(field.range.high)});
}

}  // namespace vexo
