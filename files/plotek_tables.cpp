// The number, font and text-code tables of the Plotek import.
#include "files/plotek_tables.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace vexo {
namespace {

// Turns Plotek's numbers, font descriptors and inline text codes into the values a graph record
// holds. A text's font starts as a descriptor read by column; the leading codes of the text then
// overwrite parts of that same PlotekFont, so the descriptor has to be read first. Both steps
// share the face and colour helpers below. No call leaves state behind for the next, and a number
// outside a table gives a default instead of an error.
constexpr std::string_view kTimesNewRoman = "Times New Roman";
constexpr std::string_view kArial = "Arial";
constexpr std::string_view kCourierNew = "Courier New";
constexpr std::string_view kMsMincho = "\x82\x6c\x82\x72 \x96\xbe\x92\xa9";  // ＭＳ 明朝
constexpr std::string_view kMsGothic =
    "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ ゴシック

// Windows packs the pitch in the low two bits and the family in the high four: 0x10 | 2 here, 0x30
// | 1 in the next constant.
constexpr std::uint8_t kVariablePitchRoman = 0x12;
constexpr std::uint8_t kFixedPitchModern = 0x31;

// Plot types of Plotek types 0 … 39.
constexpr std::array<std::int16_t, 40> kPlotTypes = {
    0, 0, 0, 0, 0, 0, 0,  2,  2,  2,  1,  1,  14, 14, 6, 5, 5,  10, 9,  9,
    4, 3, 3, 8, 7, 7, 11, 12, 13, 13, 13, 26, 26, 26, 0, 0, 28, 27, 27, 27};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A colour number written as one character: its digit, or white for anything else.
Colour ColourOfCharacter(char c) {
    // The digits 7 to 9 pass this test and still come out white, because PlotekColour knows only 0
    // to 6.
    return IsDigit(c) ? PlotekColour(c - '0') : kWhite;
}

void SetLatinFace(FontRecord& font, char family) {
    switch (Upper(family)) {
        case 'C':
            font.lfFaceName.assign(kCourierNew);
            font.lfPitchAndFamily = kFixedPitchModern;
            break;
        case 'H':
            font.lfFaceName.assign(kArial);
            font.lfPitchAndFamily = kVariablePitchRoman;
            break;
        default:
            font.lfFaceName.assign(kTimesNewRoman);
            font.lfPitchAndFamily = kVariablePitchRoman;
    }
}

void SetJapaneseFace(FontRecord& font, char face) {
    // Only the face changes; pitch and family keep what DescriptorFont gave them.
    font.lfFaceName.assign(Upper(face) == 'G' ? kMsGothic : kMsMincho);
}

FontRecord DescriptorFont(std::uint8_t charSet, std::int16_t height, char style) {
    FontRecord font;
    // A negative lfHeight asks Windows for the character height rather than the cell height, so
    // size 12 is stored as -12. Code that needs the size back has to drop the sign.
    font.lfHeight = static_cast<std::int16_t>(-height);
    font.lfWeight = style == 'B' || style == 'O' ? 700 : 400;
    font.lfItalic = style == 'I' || style == 'O' ? 1 : 0;
    font.lfCharSet = charSet;
    font.lfQuality = 2;
    font.lfPitchAndFamily = kVariablePitchRoman;
    return font;
}

// Keeps the two fonts in step. A caller that changes only one property passes the Latin font's
// present value for the other, which therefore speaks for both fonts.
void SetBoth(PlotekFont& font, std::int16_t weight, std::uint8_t italic) {
    for (FontRecord* f : {&font.latin, &font.japanese}) {
        f->lfWeight = weight;
        f->lfItalic = italic;
    }
}

// Applies one leading code at the start of `text`; returns the number of
// characters it takes, or 0 when it is not a code of the table.
std::size_t ApplyCode(std::string_view text, PlotekFont& font) {
    if (text.size() < 2 || text[0] != '%') return 0;
    const char code = Upper(text[1]);
    // The zero only fills the gap for a two-character text; the length check after the first
    // switch returns before it could be used as an argument.
    const char argument = text.size() > 2 ? text[2] : '\0';
    switch (code) {
        case 'I':
            // The weight is carried over, so "%B%I" ends bold and italic, the same as "%O".
            SetBoth(font, font.latin.lfWeight, 1);
            return 2;
        case 'B':
            SetBoth(font, 700, font.latin.lfItalic);
            return 2;
        case 'O':
            SetBoth(font, 700, 1);
            return 2;
        case 'R':
            SetBoth(font, 400, 0);
            return 2;
        default:
            break;
    }
    if (text.size() < 3) return 0;  // a code cut short by the end of the text
    switch (code) {
        case 'C':
            font.color = ColourOfCharacter(argument);
            return 3;
        case 'F':
            SetLatinFace(font.latin, argument);
            return 3;
        case 'J':
            SetJapaneseFace(font.japanese, argument);
            return 3;
        case 'S':
            // Checked before anything is written: "%S5" or "%Sx1" returns 0 with the font
            // untouched.
            if (text.size() < 4 || !IsDigit(text[2]) || !IsDigit(text[3])) return 0;
            font.latin.lfHeight = font.japanese.lfHeight =
                static_cast<std::int16_t>(-((text[2] - '0') * 10 + (text[3] - '0')));
            return 4;
        default:
            return 0;
    }
}

}  // namespace

Colour PlotekColour(long number) {
    // Blue is the high byte and red the low one, so number 1, blue, is 0xFF0000 and number 4, red,
    // is 0x0000FF.
    static constexpr std::array<Colour, 7> kColours = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                       0x0000FF, 0xFF00FF, 0x00FFFF};
    if (number < 0 || number >= static_cast<long>(kColours.size())) return kWhite;
    return kColours[static_cast<std::size_t>(number)];
}

std::int16_t PlotekLineType(int number) {
    switch (number) {
        case 1:
            return kLineDotted;
        case 2:
            return kLineDashed;
        case 3:
            return kLineDashDot;
        default:
            return kLineSolid;
    }
}

std::int16_t PlotekPlotType(int type) {
    if (type < 0 || type >= static_cast<int>(kPlotTypes.size())) return 0;
    return kPlotTypes[static_cast<std::size_t>(type)];
}

std::int16_t PlotekFigurePlotType(int type) {
    if (type == 0) return 29;
    if (type == 1) return 30;
    if (type == 2 || type == 3) return 31;
    // The higher figure types are runs of the data-entry table, shifted by 3 and then by 11. Type
    // 4 reads entry 7 and gives 2; type 28 reads entry 39, the last, and gives 27.
    if (type >= 4 && type <= 25) return PlotekPlotType(type + 3);
    if (type >= 26 && type <= 28) return PlotekPlotType(type + 11);
    return 0;  // Plotek writes no other figure type
}

PlotekFont ReadFontDescriptor(std::string_view fontLine, std::size_t column) {
    auto at = [&](std::size_t offset) { return ColumnChar(fontLine, column + offset); };
    // A blank or missing size field reads as 0, and both fonts then get height 0.
    const auto size = static_cast<std::int16_t>(ColumnNumber(fontLine, column + 8, 2));
    PlotekFont font;
    font.latin = DescriptorFont(0, size, at(16));
    // 128 is the Windows Shift-JIS character set, the encoding of the Japanese face names above.
    font.japanese = DescriptorFont(128, size, at(16));
    // Only capital C and H select a face here, whereas the "%F" code in a text takes small letters
    // too. Passing other characters straight on would lose that difference.
    SetLatinFace(font.latin, at(2) == 'C' || at(2) == 'H' ? at(2) : 'T');
    SetJapaneseFace(font.japanese, at(5) == 'G' ? 'G' : 'M');
    font.color = ColourOfCharacter(at(19));
    return font;
}

void SetFontDirection(PlotekFont& font, std::int16_t tenths) {
    for (FontRecord* f : {&font.latin, &font.japanese}) {
        f->lfEscapement = tenths;
        f->lfOrientation = tenths;
    }
}

// Codes are taken one at a time until ApplyCode returns 0, so a later code overrides an earlier
// one. "%B%S12Title" sets weight 700 and height -12 and returns "Title". The result is a view into
// the caller's text and must not outlive it.
std::string_view ApplyLeadingCodes(std::string_view text, PlotekFont& font) {
    while (std::size_t taken = ApplyCode(text, font)) text.remove_prefix(taken);
    return text;
}

std::string RewriteSizeCodes(std::string_view text, int baseHeight) {
    // Guards the division below.
    if (baseHeight == 0) return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, 2) == "%S" && i + 3 < text.size() && IsDigit(text[i + 2]) &&
            IsDigit(text[i + 3])) {
            const int size = (text[i + 2] - '0') * 10 + (text[i + 3] - '0');
            char code[16];
            // The base height may be negative, as font heights are, hence the absolute value. With
            // base -20, "%S10" gives 1000 / -20 = -50 and is written "%S050"; the division drops
            // any fraction.
            std::snprintf(code, sizeof code, "%%S%03d", std::abs(size * 100 / baseHeight));
            out += code;
            i += 4;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string DataFormExpression(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The characters after the sign are copied unchanged, so "%02" becomes "#0002".
        if (c == '%')
            out += "#00";
        else
            out += c;
    }
    return out;
}

std::string ParameterFormExpression(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // The middle character is dropped without being looked at: "%P0*x" becomes "a*x". A "%"
        // without a digit two places on is copied as it is.
        if (text[i] == '%' && i + 2 < text.size() && IsDigit(text[i + 2])) {
            out += static_cast<char>('a' + (text[i + 2] - '0'));
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

char ColumnChar(std::string_view line, std::size_t column) {
    return column < line.size() ? line[column] : ' ';
}

// Skips blanks, takes one optional sign and stops at the first character that is no digit: " 7"
// gives 7, "-5" gives -5 and "1 2" gives 1. Overflow is not checked, so the width must keep the
// value within an int.
int ColumnNumber(std::string_view line, std::size_t column, std::size_t width) {
    std::size_t i = column;
    const std::size_t end = column + width;
    while (i < end && ColumnChar(line, i) == ' ') ++i;
    bool negative = false;
    if (i < end && (ColumnChar(line, i) == '-' || ColumnChar(line, i) == '+'))
        negative = ColumnChar(line, i++) == '-';
    int value = 0;
    // Indexing the line directly is within bounds here, since ColumnChar returns a blank past the
    // end and a blank ends the loop.
    for (; i < end && IsDigit(ColumnChar(line, i)); ++i) value = value * 10 + (line[i] - '0');
    return negative ? -value : value;
}

}  // namespace vexo
