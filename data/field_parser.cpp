// Field parsing of data lines: separators, missing values and locale-independent
// decimal conversion with std::from_chars.
#include "data/field_parser.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "data/data_values.h"

namespace vexo {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Byte classes of the field walk, looked up once per byte.
enum ByteClass : unsigned char { kOther, kSpace, kComma, kEnd };

struct ByteClasses {
    ByteClass table[256];
    constexpr ByteClasses() : table{} {
        table[static_cast<unsigned char>(' ')] = kSpace;
        table[static_cast<unsigned char>(',')] = kComma;
        table[static_cast<unsigned char>('\r')] = kEnd;
        table[static_cast<unsigned char>('\n')] = kEnd;
        table[0] = kEnd;
    }
};
constexpr ByteClasses kClasses;

// The class of byte i of the line; the end of the view is a line end.
ByteClass ClassAt(std::string_view line, std::size_t i) {
    return i < line.size() ? kClasses.table[static_cast<unsigned char>(line[i])] : kEnd;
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

namespace {

// The decimal prefix of `text` and the number of bytes it took (0 for none).
double ConvertPrefix(std::string_view text, std::size_t& used) {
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

// From offset i, inside field `current` with no gap seen yet when `midField`,
// else at the start of field `current`, to the start of field `field`.
// Returns npos when the line ends first.
std::size_t SkipToField(std::string_view line, std::size_t i, int current, int field,
                        bool midField) {
    for (int counter = current; counter < field; ++counter) {
        if (!midField) {
            while (ClassAt(line, i) == kSpace) ++i;
            if (ClassAt(line, i) == kEnd) return std::string_view::npos;
        }
        midField = false;
        bool gap = false;
        for (;;) {
            ByteClass c = ClassAt(line, i);
            if (c == kEnd) return std::string_view::npos;
            if (c == kSpace) {
                gap = true;
            } else if (c == kComma) {
                ++i;
                break;
            } else if (gap) {
                break;
            }
            ++i;
        }
    }
    return i;
}

// The number at the start of a field (after its leading spaces).
ParsedNumber NumberAt(std::string_view line, std::size_t i, std::size_t& end) {
    end = i;
    while (ClassAt(line, i) == kSpace) ++i;
    if (ClassAt(line, i) == kEnd) return {};
    char c = line[i];
    if (c == '=') {
        end = i + 1;
        return {true, MISSING_VALUE};
    }
    if (!(IsDigit(c) || c == '+' || c == '-' || c == '.')) return {};
    // The conversion stops at the first byte that cannot continue the number,
    // so CR, LF and NUL end it as any other byte would.
    std::size_t used = 0;
    double value = ConvertPrefix(line.substr(i), used);
    end = i + used;
    return {true, value};
}

}  // namespace

double ConvertDecimalPrefix(std::string_view text) {
    std::size_t used = 0;
    return ConvertPrefix(text, used);
}

ParsedNumber ParseNumberField(std::string_view line, int field) {
    std::size_t end = 0;
    return FieldScanner(line).Parse(field, end);
}

ParsedNumber FieldScanner::Parse(int field, std::size_t& end) {
    bool fromLast = lastOk_ && field > lastField_;
    std::size_t i = fromLast ? SkipToField(line_, lastEnd_, lastField_, field, true)
                             : SkipToField(line_, 0, 0, field, false);
    ParsedNumber number{};
    end = 0;
    if (i != std::string_view::npos) number = NumberAt(line_, i, end);
    lastOk_ = number.ok;
    lastField_ = field;
    lastEnd_ = end;
    return number;
}

}  // namespace vexo
