// Field parsing of data lines: separators, missing values and locale-independent
// decimal conversion with std::from_chars.
#include "data/field_parser.h"

#include <charconv>
#include <cmath>

#include "data/data_values.h"

namespace vexo {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLineEnd(std::string_view line, std::size_t i) {
    return i >= line.size() || line[i] == '\r' || line[i] == '\n' || line[i] == '\0';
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
    const char tab = tabAsSpace ? ' ' : ',';
    for (std::size_t i = 0; i < length; ++i) {
        if (line[i] == 'D') {
            line[i] = 'e';
        } else if (line[i] == '\t') {
            line[i] = tab;
        }
    }
}

double ConvertDecimalPrefix(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Only digits or a point may follow the sign: from_chars would also take
    // "inf", "nan" and a second sign.
    if (i >= text.size() || !(IsDigit(text[i]) || text[i] == '.')) return 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    double value = 0;
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::invalid_argument) return 0;  // a point alone
    if (error == std::errc::result_out_of_range) {
        if (Overflows(std::string_view(first, static_cast<std::size_t>(last - first))))
            return MISSING_VALUE;
        value = 0;
    }
    if (!std::isfinite(value)) return MISSING_VALUE;
    return negative ? -value : value;
}

ParsedNumber ParseNumberField(std::string_view line, int field) {
    std::size_t i = 0;
    for (int counter = 0; counter < field; ++counter) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (IsLineEnd(line, i)) return {};
        bool gap = false;
        for (;;) {
            if (IsLineEnd(line, i)) return {};
            char c = line[i];
            if (c == ' ') {
                gap = true;
                ++i;
            } else if (c == ',') {
                ++i;
                break;
            } else if (gap) {
                break;
            } else {
                ++i;
            }
        }
    }
    while (i < line.size() && line[i] == ' ') ++i;
    if (IsLineEnd(line, i)) return {};
    char c = line[i];
    if (c == '=') return {true, MISSING_VALUE};
    if (!(IsDigit(c) || c == '+' || c == '-' || c == '.')) return {};
    // The conversion stops at the first byte that cannot continue the number,
    // so CR, LF and NUL end it as any other byte would.
    return {true, ConvertDecimalPrefix(line.substr(i))};
}

}  // namespace vexo
