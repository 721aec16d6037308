// One line of a GRA file taken apart: the command letter, the integer
// parameters from the third character on, and the text of S and K commands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// A GRA line is at most this long; longer lines arrive in pieces of this size,
// each read as a line of its own.
constexpr std::size_t kGraLineLimit = 300;

// Scans the decimal integers of `line` from its third character on, as the
// format "%d,%d,…" would: blanks before a number are skipped, the numbers are
// separated by single commas, and the scan stops at the first thing that is not
// a number or a comma after one. At most `limit` values are read; each is
// clamped to the 32-bit range. Values the scan did not reach are not returned
// (the caller reads them as 0).
std::vector<int> ScanGraParameters(std::string_view line, std::size_t limit);
// The same into `values` (emptied first), so that a caller scanning many lines
// reuses one buffer.
void ScanGraParameters(std::string_view line, std::size_t limit, std::vector<int>& values);

// The i-th parameter, 0 when the scan did not reach it.
inline int Parameter(const std::vector<int>& values, std::size_t i) {
    return i < values.size() ? values[i] : 0;
}

// The text of an S command: the line from its sixth character on, without the
// line end (the LF the line reader keeps, and a CR before it).
std::string_view GraCommandText(std::string_view line);

// The text of a K command: GraCommandText with every backslash that starts a
// character dropped (a 0x5C trail byte of a double-byte character stays).
std::string GraKanjiText(std::string_view line);
// The same for a text already taken from its line (GraCommandText).
std::string DropGraKanjiBackslashes(std::string_view text);

// One piece of a K text drawn with the Greek replacement on: a run of text in
// the current font, or one Greek letter as its single-byte Symbol-font code.
struct GraTextPiece {
    std::string bytes;
    bool greek = false;
};

// Splits a K text at its Shift-JIS Greek letters (capitals 0x839F … 0x83B6,
// small letters 0x83BF … 0x83D6), each becoming the letter of
// "abgdezhqiklmnxoprstufcyw" at its place in the alphabet, upper-case for a capital.
std::vector<GraTextPiece> SplitGreekLetters(std::string_view text);

}  // namespace vexo
