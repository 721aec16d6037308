// Locale-independent number texts of the analysis dialogs.
#include "analysis/dialog_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vexo {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

}  // namespace

std::string FormatNumber(double value) {
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

double ReadDecimal(std::string_view text, std::size_t limit) {
    text = text.substr(0, limit);
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    auto result = std::from_chars(text.data() + i, text.data() + text.size(), value,
                                  std::chars_format::general);
    // A sign inside the digits ("--5") is no number, as for atof.
    if (result.ec == std::errc::invalid_argument ||
        (result.ptr > text.data() + i && (text[i] == '+' || text[i] == '-')))
        return 0;
    if (result.ec == std::errc::result_out_of_range) {
        // atof gives HUGE_VAL on overflow and 0 on underflow (a negative exponent).
        std::string_view number(text.data() + i,
                                static_cast<std::size_t>(result.ptr - (text.data() + i)));
        std::size_t e = number.find_first_of("eE");
        bool underflow =
            e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
        value = underflow ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

unsigned ReadUnsigned(std::string_view text, bool* ok) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::size_t end = text.size();
    while (end > i && IsBlank(text[end - 1])) --end;
    unsigned value = 0;
    bool good = i < end;
    for (std::size_t k = i; good && k < end; ++k) {
        if (text[k] < '0' || text[k] > '9') {
            good = false;
            break;
        }
        value = value * 10 + static_cast<unsigned>(text[k] - '0');
        if (value > 65535) good = false;
    }
    if (ok != nullptr) *ok = good;
    return good ? value : 0;
}

std::string FormatMillimetres(int pageUnits) {
    long magnitude = std::labs(static_cast<long>(pageUnits));
    const char* sign = pageUnits < 0 ? "-" : "";
    char buffer[32];
    if (magnitude % 100 == 0)
        std::snprintf(buffer, sizeof buffer, "%s%ld", sign, magnitude / 100);
    else if (magnitude % 10 == 0)
        std::snprintf(buffer, sizeof buffer, "%s%ld.%1ld", sign, magnitude / 100,
                      magnitude % 100 / 10);
    else
        std::snprintf(buffer, sizeof buffer, "%s%ld.%02ld", sign, magnitude / 100, magnitude % 100);
    return buffer;
}

std::int16_t ReadMillimetres(std::string_view text) {
    double x = ReadDecimal(text, text.size());
    double units = x >= 0 ? std::trunc(x * 100 + 0.5) : -std::trunc(-x * 100 + 0.5);
    if (!(units >= -32768)) units = -32768;  // NaN too
    if (units > 32767) units = 32767;
    return static_cast<std::int16_t>(units);
}

}  // namespace vexo
