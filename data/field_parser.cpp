// Field parsing of data lines: separators, missing values and locale-independent
// decimal conversion with std::from_chars.
#include "data/field_parser.h"

#include "data/field_scanner.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "data/data_values.h"

namespace vexo {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a decimal text that from_chars found out of range is too large
// (rather than too small): the decimal exponent of its first non-zero digit.
bool Overflows(std::string_view text) {
    std::size_t i = 0;
    long integerDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++integerDigits;
        ++i;
    }
    long firstNonZero = 0;
    bool found = false;
    for (std::size_t k = 0; k < i && !found; ++k) {
        if (text[k] != '0') {
            firstNonZero = integerDigits - static_cast<long>(k) - 1;
            found = true;
        }
    }
    if (i < text.size() && text[i] == '.') ++i;
    // Fraction digits: the decimal exponent of each, -1, -2, ...
    for (long position = -1; i < text.size() && IsDigit(text[i]); ++i, --position) {
        if (!found && text[i] != '0') {
            firstNonZero = position;
            found = true;
        }
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return firstNonZero + exponent > 0;
}

}  // namespace

void NormalizeDataLine(char* line, std::size_t length, bool tabAsSpace) {
    // Most lines hold neither byte: two fast scans instead of a loop with branches.
    if (!std::memchr(line, 'D', length) && !std::memchr(line, '\t', length)) return;
    const char tab = tabAsSpace ? ' ' : ',';
    for (std::size_t i = 0; i < length; ++i) {
        if (line[i] == 'D') {
            line[i] = 'e';
        } else if (line[i] == '\t') {
            line[i] = tab;
        }
    }
}

double ConvertDecimalPrefix(std::string_view text, std::size_t& used) {
    used = 0;
    if (text.empty()) return 0;
    // from_chars takes a "-" but not a "+"; after either sign only a digit or a
    // point may follow, since from_chars would also take "inf", "nan" and a second sign.
    std::size_t i = text[0] == '+' ? 1 : 0;
    std::size_t digit = text[0] == '+' || text[0] == '-' ? 1 : 0;
    if (digit >= text.size() || !(IsDigit(text[digit]) || text[digit] == '.')) {
        used = digit;
        return 0;
    }
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    double value = 0;
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc()) {
        used = static_cast<std::size_t>(end - text.data());
        return std::isfinite(value) ? value : MISSING_VALUE;
    }
    if (error == std::errc::invalid_argument) {  // a point alone
        used = digit;
        return 0;
    }
    used = static_cast<std::size_t>(end - text.data());
    std::string_view digits = text.substr(digit);
    return Overflows(digits) ? MISSING_VALUE : (text[0] == '-' ? -0.0 : 0.0);
}

double ConvertDecimalPrefix(std::string_view text) {
    std::size_t used = 0;
    return ConvertDecimalPrefix(text, used);
}

ParsedNumber ParseNumberField(std::string_view line, int field) {
    std::size_t end = 0;
    return FieldScanner(line).Parse(field, end);
}

}  // namespace vexo
