// Tokenising of expressions: names and numbers run up to a delimiter; a comma
// ends neither; a sign directly after e or E stays inside a number.
#include "expr/expression_lexer.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vexo::expr {
namespace {

constexpr std::string_view kOperators = "=+-*/^(),";
// The characters that end a name or a number (the end of the text ends them too).
constexpr std::string_view kDelimiters = " \t\r+-/*^()=";

bool IsOperatorChar(char c) {
    return kOperators.find(c) != std::string_view::npos;
}
bool IsDelimiter(char c) {
    return kDelimiters.find(c) != std::string_view::npos;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Length of the longest prefix of `t` that forms a decimal number: digits,
// an optional point and fraction, an optional exponent with at least one digit.
std::size_t DecimalPrefixLength(std::string_view t) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && IsDigit(t[j])) {
            while (j < t.size() && IsDigit(t[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Whether a decimal text whose value is out of the double range is large
// (overflow) rather than tiny (underflow): the power of ten of its first
// non-zero digit, plus the exponent, decides.
bool DecimalOverflows(std::string_view t) {
    long integerDigits = 0;  // digits before the point
    long firstNonZero = -1;  // index of the first non-zero digit among all digits
    long digitIndex = 0;
    bool seenPoint = false;
    std::size_t i = 0;
    for (; i < t.size() && (IsDigit(t[i]) || t[i] == '.'); ++i) {
        if (t[i] == '.') {
            seenPoint = true;
            continue;
        }
        if (!seenPoint) ++integerDigits;
        if (firstNonZero < 0 && t[i] != '0') firstNonZero = digitIndex;
        ++digitIndex;
    }
    long exponent = 0;
    if (i < t.size()) {  // e or E, an optional sign, digits: the prefix guarantees them
        std::size_t j = i + 1;
        bool negative = t[j] == '-';
        if (t[j] == '+' || t[j] == '-') ++j;
        for (; j < t.size() && exponent < 100000; ++j) exponent = exponent * 10 + (t[j] - '0');
        if (negative) exponent = -exponent;
    }
    return integerDigits - 1 - firstNonZero + exponent > 0;
}

double NumberValue(std::string_view token) {
    std::string_view prefix = token.substr(0, DecimalPrefixLength(token));
    if (prefix.empty()) return 0;  // "." alone, as a C conversion reads it
    double value = 0;
    auto [end, error] = std::from_chars(prefix.data(), prefix.data() + prefix.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        return DecimalOverflows(prefix) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

}  // namespace

Token ReadToken(std::string_view text, std::size_t position) {
    std::size_t i = position;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    Token token;
    token.start = i;
    if (i >= text.size()) return token;
    char c = text[i];
    if (IsOperatorChar(c)) {
        token.kind = TokenKind::Operator;
        token.op = c;
        token.text = text.substr(i, 1);
        return token;
    }
    bool number = IsDigit(c) || c == '.';
    if (!number && !IsAsciiLetter(c) && c != '#') return token;
    std::size_t j = i + 1;
    while (j < text.size() && !IsDelimiter(text[j])) ++j;
    while (number && j < text.size() && (text[j] == '+' || text[j] == '-') &&
           (text[j - 1] == 'e' || text[j - 1] == 'E')) {
        ++j;
        while (j < text.size() && !IsDelimiter(text[j])) ++j;
    }
    token.text = text.substr(i, j - i);
    if (number) {
        token.kind = TokenKind::Number;
        token.number = NumberValue(token.text);
    } else {
        token.kind = TokenKind::Name;
    }
    return token;
}

std::size_t TokenEnd(const Token& token, std::string_view text) {
    if (token.kind == TokenKind::End) return text.size();
    return token.start + token.text.size();
}

bool NameIs(std::string_view name, std::string_view lowerCaseWord) {
    if (name.size() != lowerCaseWord.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerCaseWord[i]) return false;
    }
    return true;
}

}  // namespace vexo::expr
