// Locale-free conversions of the values of a graph file line.
#include "files/field_scanner.h"

#include <charconv>
#include <limits>

namespace vexo {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return text.substr(i);
}

// Whether a number from_chars found too large or too small to hold was too
// small: its exponent is negative, or its mantissa has no non-zero integer digit.
bool IsUnderflow(std::string_view match) {
    // The match is the text from_chars consumed, so in "1e-400" the minus after the e settles the
    // answer here, while "1e400" goes on to the mantissa digits.
    const std::size_t e = match.find_first_of("eE");
    if (e != std::string_view::npos && e + 1 < match.size() && match[e + 1] == '-') return true;
    // Only the digits before the point are looked at: "1e400" gives false at its 1, while a long
    // "0.000…1" without an exponent reaches the point and counts as too small. With no exponent, e
    // is npos and substr takes the whole match.
    for (char c : match.substr(0, e)) {
        if (c == '.') break;
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

}  // namespace

// Common base of the integer Scan overloads. value, rest_ and count_ change only on success; a
// failure sets failed_, which makes each later call on this scanner fail too, so values cannot
// slip into the wrong fields.
bool FieldScanner::ScanInteger(std::int64_t& value) {
    if (failed_) return false;
    std::string_view text = SkipBlanks(rest_);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // A sign needs a digit directly after it, so "- 5" and a lone "+" fail.
    if (i >= text.size() || !IsDigit(text[i])) {
        failed_ = true;
        return false;
    }
    // Saturates far beyond every field's range; the caller wraps to its width.
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    std::int64_t v = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // The cap is tested before multiplying, so v stays below 10 * 2^40 and cannot overflow 64
        // bits. The loop still steps over the remaining digits, so the next value starts after the
        // whole number.
        if (v < kCap) v = v * 10 + (text[i] - '0');
    }
    value = negative ? -v : v;
    rest_ = text.substr(i);
    ++count_;
    return true;
}

bool FieldScanner::Scan(std::int16_t& value) {
    std::int64_t v = 0;
    if (!ScanInteger(v)) return false;
    // Keeps the low 16 bits and reads them as signed: 40000 becomes -25536 and 65535 becomes -1.
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF));
    return true;
}

bool FieldScanner::Scan(std::uint16_t& value) {
    std::int64_t v = 0;
    if (!ScanInteger(v)) return false;
    value = static_cast<std::uint16_t>(v & 0xFFFF);
    return true;
}

bool FieldScanner::Scan(std::uint8_t& value) {
    std::int64_t v = 0;
    if (!ScanInteger(v)) return false;
    value = static_cast<std::uint8_t>(v & 0xFF);
    return true;
}

bool FieldScanner::Scan(std::uint32_t& value) {
    std::int64_t v = 0;
    if (!ScanInteger(v)) return false;
    // Undoes the signed form of colours: -1 in the line gives 0xFFFFFFFF.
    value = static_cast<std::uint32_t>(v & 0xFFFFFFFF);
    return true;
}

bool FieldScanner::Scan(std::int32_t& value) {
    std::uint32_t v = 0;
    // Uses the unsigned overload, so the wrap to 32 bits is done in one place and the value is
    // counted once.
    if (!Scan(v)) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

bool FieldScanner::Scan(double& value) {
    if (failed_) return false;
    std::string_view text = SkipBlanks(rest_);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // from_chars takes no sign of its own here: "--1" is not a number.
    if (i >= text.size() || text[i] == '+' || text[i] == '-') {
        failed_ = true;
        return false;
    }
    double v = 0;
    const char* begin = text.data() + i;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), v);
    if (error == std::errc::invalid_argument) {
        failed_ = true;
        return false;
    }
    // Out of range is not a failure: from_chars leaves v alone but still sets end past the number,
    // so 1e400 becomes infinity, 1e-400 becomes 0, and scanning goes on.
    if (error == std::errc::result_out_of_range) {
        v = IsUnderflow({begin, static_cast<std::size_t>(end - begin)})
                ? 0.0
                : std::numeric_limits<double>::infinity();
    }
    value = negative ? -v : v;
    // Measured from text.data(), not begin, so that a sign skipped above is consumed as well.
    rest_ = text.substr(static_cast<std::size_t>(end - text.data()));
    ++count_;
    return true;
}

bool FieldScanner::ScanWord(std::string& word) {
    if (failed_) return false;
    std::string_view text = SkipBlanks(rest_);
    std::size_t i = 0;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    // Nothing but blanks was left. An empty name at the end of an entry's third line ends up here,
    // and word keeps what it held.
    if (i == 0) {
        failed_ = true;
        return false;
    }
    word.assign(text.substr(0, i));
    rest_ = text.substr(i);
    ++count_;
    return true;
}

}  // namespace vexo
