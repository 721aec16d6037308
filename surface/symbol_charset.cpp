// The Symbol-font table. Glyphs the font draws as pieces of larger signs (the
// radical and arrow extenders, the bracket pieces) map to the Unicode pieces;
// the serif and sans forms of ®, © and ™ both map to the one character.
#include "surface/symbol_charset.h"

#include <array>

namespace vexo {

namespace {

// Codes 0x20 … 0xFF; 0 where the font has no character.
constexpr std::array<char32_t, 224> kSymbolTable = {
    // 0x20
    U' ',
    U'!',
    U'\u2200',
    U'#',
    U'\u2203',
    U'%',
    U'&',
    U'\u220B',
    U'(',
    U')',
    U'\u2217',
    U'+',
    U',',
    U'\u2212',
    U'.',
    U'/',
    // 0x30
    U'0',
    U'1',
    U'2',
    U'3',
    U'4',
    U'5',
    U'6',
    U'7',
    U'8',
    U'9',
    U':',
    U';',
    U'<',
    U'=',
    U'>',
    U'?',
    // 0x40: ≅ and the capitals
    U'\u2245',
    U'\u0391',
    U'\u0392',
    U'\u03A7',
    U'\u0394',
    U'\u0395',
    U'\u03A6',
    U'\u0393',
    U'\u0397',
    U'\u0399',
    U'\u03D1',
    U'\u039A',
    U'\u039B',
    U'\u039C',
    U'\u039D',
    U'\u039F',
    // 0x50
    U'\u03A0',
    U'\u0398',
    U'\u03A1',
    U'\u03A3',
    U'\u03A4',
    U'\u03A5',
    U'\u03C2',
    U'\u03A9',
    U'\u039E',
    U'\u03A8',
    U'\u0396',
    U'[',
    U'\u2234',
    U']',
    U'\u22A5',
    U'_',
    // 0x60: the radical extender, then the small letters
    U'\u203E',
    U'\u03B1',
    U'\u03B2',
    U'\u03C7',
    U'\u03B4',
    U'\u03B5',
    U'\u03C6',
    U'\u03B3',
    U'\u03B7',
    U'\u03B9',
    U'\u03D5',
    U'\u03BA',
    U'\u03BB',
    U'\u03BC',
    U'\u03BD',
    U'\u03BF',
    // 0x70
    U'\u03C0',
    U'\u03B8',
    U'\u03C1',
    U'\u03C3',
    U'\u03C4',
    U'\u03C5',
    U'\u03D6',
    U'\u03C9',
    U'\u03BE',
    U'\u03C8',
    U'\u03B6',
    U'{',
    U'|',
    U'}',
    U'\u223C',
    0,
    // 0x80 … 0x9F: none
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    // 0xA0
    U'\u20AC',
    U'\u03D2',
    U'\u2032',
    U'\u2264',
    U'\u2044',
    U'\u221E',
    U'\u0192',
    U'\u2663',
    U'\u2666',
    U'\u2665',
    U'\u2660',
    U'\u2194',
    U'\u2190',
    U'\u2191',
    U'\u2192',
    U'\u2193',
    // 0xB0
    U'\u00B0',
    U'\u00B1',
    U'\u2033',
    U'\u2265',
    U'\u00D7',
    U'\u221D',
    U'\u2202',
    U'\u2022',
    U'\u00F7',
    U'\u2260',
    U'\u2261',
    U'\u2248',
    U'\u2026',
    U'\u23D0',
    U'\u23AF',
    U'\u21B5',
    // 0xC0
    U'\u2135',
    U'\u2111',
    U'\u211C',
    U'\u2118',
    U'\u2297',
    U'\u2295',
    U'\u2205',
    U'\u2229',
    U'\u222A',
    U'\u2283',
    U'\u2287',
    U'\u2284',
    U'\u2282',
    U'\u2286',
    U'\u2208',
    U'\u2209',
    // 0xD0
    U'\u2220',
    U'\u2207',
    U'\u00AE',
    U'\u00A9',
    U'\u2122',
    U'\u220F',
    U'\u221A',
    U'\u22C5',
    U'\u00AC',
    U'\u2227',
    U'\u2228',
    U'\u21D4',
    U'\u21D0',
    U'\u21D1',
    U'\u21D2',
    U'\u21D3',
    // 0xE0
    U'\u25CA',
    U'\u27E8',
    U'\u00AE',
    U'\u00A9',
    U'\u2122',
    U'\u2211',
    U'\u239B',
    U'\u239C',
    U'\u239D',
    U'\u23A1',
    U'\u23A2',
    U'\u23A3',
    U'\u23A7',
    U'\u23A8',
    U'\u23A9',
    U'\u23AA',
    // 0xF0
    0,
    U'\u27E9',
    U'\u222B',
    U'\u2320',
    U'\u23AE',
    U'\u2321',
    U'\u239E',
    U'\u239F',
    U'\u23A0',
    U'\u23A4',
    U'\u23A5',
    U'\u23A6',
    U'\u23AB',
    U'\u23AC',
    U'\u23AD',
    0,
};

}  // namespace

// Looks the code up by its distance from 0x20: 0x61 is entry 65, U+03B1. A result of 0 means there
// is no character, so callers must test for it before using the value.
char32_t SymbolToUnicode(unsigned char code) {
    // Controls lie below the table, and the subtraction would give a negative index. No upper test
    // is needed: the largest code, 0xFF, gives 223, the last of the 224 entries.
    if (code < 0x20) return 0;
    return kSymbolTable[code - 0x20];
}

// Picks the sequence length from the size of `c` and appends the bytes, lead byte first, leaving
// what `out` already holds. It expects a valid Unicode character and does not test for one.
void AppendUtf8(std::string& out, char32_t c) {
    auto put = [&out](unsigned v) { out += static_cast<char>(v); };
    // ASCII is its own single byte. This includes 0, which would append a NUL byte.
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        // The lead byte carries the top five bits and the next byte the low six: U+03B1 becomes
        // 0xCE 0xB1.
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Four, six and six bits: U+221A becomes 0xE2 0x88 0x9A. The mask on the middle byte
        // removes the bits already held by the lead byte.
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        // Characters from U+10000 up. No entry of the Symbol table is that large, so only other
        // callers can get here.
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

// Converts byte by byte, since each Symbol code is one byte. The codes 0x61 0x80 0x62 give 0xCE
// 0xB1 0xCE 0xB2, with 0x80 dropped, and an empty text gives an empty string.
std::string SymbolTextToUtf8(std::string_view codes) {
    std::string out;
    for (char byte : codes) {
        // Plain char may be signed, so the byte is taken as unsigned: 0xB4 must count as 180,
        // which is entry 148.
        char32_t c = SymbolToUnicode(static_cast<unsigned char>(byte));
        // Without this test, a code that has no character would put a NUL byte into the result.
        if (c != 0) AppendUtf8(out, c);
    }
    return out;
}

}  // namespace vexo
