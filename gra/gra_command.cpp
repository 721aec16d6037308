// Scanning GRA command lines: parameters, texts and Greek letters.
#include "gra/gra_command.h"

#include <algorithm>
#include <climits>

#include "platform/fixed_text.h"

namespace vexo {

namespace {

// Reads numbers and texts out of single GRA lines. Numbers come from ScanInteger, called in a loop
// that wants one comma straight after a value; texts are cut out as views and copied only when
// backslashes are dropped or Greek letters split off. Both walks over a K text step over
// double-byte characters as pairs, since a trail byte can have the value of an ASCII character.
// Nothing is kept between calls.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// One "%d" at `i`: blanks, a sign, digits. False (and `i` unchanged) when there is no number.
bool ScanInteger(std::string_view s, std::size_t& i, int& value) {
    std::size_t k = i;
    while (k < s.size() && IsBlank(s[k])) ++k;
    bool negative = false;
    if (k < s.size() && (s[k] == '-' || s[k] == '+')) negative = s[k++] == '-';
    // A sign without a digit right after it is no number; i has not moved yet, so the caller sees
    // the text as it was.
    if (k >= s.size() || !IsDigit(s[k])) return false;
    long long v = 0;
    while (k < s.size() && IsDigit(s[k])) {
        // Growth stops at 2147483648, one past INT_MAX: long digit strings cannot overflow, and
        // -2147483648 still comes out exactly.
        v = std::min(v * 10 + (s[k++] - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative) v = -v;
    value = static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
    i = k;
    return true;
}

constexpr std::string_view kGreekLetters = "abgdezhqiklmnxoprstufcyw";

}  // namespace

std::vector<int> ScanGraParameters(std::string_view line, std::size_t limit) {
    std::vector<int> values;
    ScanGraParameters(line, limit, values);
    return values;
}

void ScanGraParameters(std::string_view line, std::size_t limit, std::vector<int>& values) {
    values.clear();
    if (line.size() <= 2) return;
    std::string_view s = line.substr(2);
    std::size_t i = 0;
    int value = 0;
    while (values.size() < limit && ScanInteger(s, i, value)) {
        values.push_back(value);
        // "5 ,7" gives only 5, because a blank follows the number; "5," also gives 5, because the
        // next scan finds no digits.
        if (i >= s.size() || s[i] != ',') break;
        ++i;
    }
}

std::string_view GraCommandText(std::string_view line) {
    if (line.size() <= 5) return {};
    std::string_view text = line.substr(5);
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    // The CR is looked for after the LF is gone, since it stands before it.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return text;
}

std::string GraKanjiText(std::string_view line) {
    return DropGraKanjiBackslashes(GraCommandText(line));
}

std::string DropGraKanjiBackslashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            ++i;
            continue;
        }
        // A lead byte takes its partner along, so 0x83 0x5C is copied whole; a lead byte at the
        // very end is copied alone.
        const std::size_t step = IsLeadByte(c) && i + 1 < text.size() ? 2 : 1;
        out.append(text.substr(i, step));
        i += step;
    }
    return out;
}

std::vector<GraTextPiece> SplitGreekLetters(std::string_view text) {
    std::vector<GraTextPiece> pieces;
    std::string run;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!IsLeadByte(c) || i + 1 >= text.size()) {
            run.push_back(text[i++]);
            continue;
        }
        const auto t = static_cast<unsigned char>(text[i + 1]);
        int letter = -1;
        bool capital = false;
        if (c == 0x83 && t >= 0x9F && t <= 0xB6) {
            // 0x83A2 gives 3, the letter "d", which the capital flag turns into "D".
            letter = t - 0x9F;
            capital = true;
        } else if (c == 0x83 && t >= 0xBF && t <= 0xD6) {
            letter = t - 0xBF;
        }
        if (letter < 0) {
            run.append(text.substr(i, 2));
        } else {
            if (!run.empty()) pieces.push_back({std::move(run), false});
            // A moved-from string has unspecified contents, so it is emptied before the next run
            // is collected.
            run.clear();
            char symbol = kGreekLetters[static_cast<std::size_t>(letter)];
            if (capital) symbol = static_cast<char>(symbol - 'a' + 'A');
            pieces.push_back({std::string(1, symbol), true});
        }
        i += 2;
    }
    if (!run.empty()) pieces.push_back({std::move(run), false});
    return pieces;
}

}  // namespace vexo
