// Locale-independent formatting and scanning of numbers for the peak fits.
#include "ext/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <system_error>

namespace vexo::ext {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char* SkipSpace(const char* text) {
    while (IsSpace(*text)) ++text;
    return text;
}

std::string Format(double value, std::chars_format format, int precision) {
    char buffer[400];  // "%lf" of the largest double needs 316 characters
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

// Whether the number text [begin, end) has a negative exponent (an underflow, not an overflow).
bool HasNegativeExponent(const char* begin, const char* end) {
    for (const char* p = begin; p + 1 < end; ++p) {
        if ((*p == 'e' || *p == 'E') && p[1] == '-') return true;
    }
    return false;
}

}  // namespace

std::string FormatGeneral(double value) {
    return Format(value, std::chars_format::general, 6);
}

std::string FormatFixed(double value) {
    return Format(value, std::chars_format::fixed, 6);
}

bool ScanInt(const char*& text, int& value) {
    const char* p = SkipSpace(text);
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    if (*p < '0' || *p > '9') return false;
    long long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT_MAX || signedValue < INT_MIN) return false;
    value = static_cast<int>(signedValue);
    text = p;
    return true;
}

bool ScanDouble(const char*& text, double& value) {
    const char* p = SkipSpace(text);
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    // from_chars takes no sign of its own here: a second sign is no number.
    if (*p == '+' || *p == '-') return false;
    const char* end = p + std::strlen(p);
    double magnitude = 0;
    auto result = std::from_chars(p, end, magnitude, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) return false;
    if (result.ec == std::errc::result_out_of_range)
        magnitude = HasNegativeExponent(p, result.ptr) ? 0.0 : HUGE_VAL;
    value = negative ? -magnitude : magnitude;
    text = result.ptr;
    return true;
}

double ReadDecimal(const char* text) {
    double value = 0;
    return ScanDouble(text, value) ? value : 0.0;
}

}  // namespace vexo::ext
