// Taking GRA lines apart: parameters as "%d,%d,…" reads them, texts, Greek letters.
#include "gra/gra_command.h"

#include <gtest/gtest.h>

#include <climits>

namespace vexo {
namespace {

struct ParameterCase {
    const char* line;
    std::vector<int> values;
};

TEST(GraParameters, ReadLikeTheScanFormat) {
    const ParameterCase cases[] = {
        {"L 0,0,0,1000,500", {0, 0, 0, 1000, 500}},
        {"A,1, 2,-3,+4", {1, 2, -3, 4}},
        {"M 0,12", {0, 12}},
        {"M 0,,5", {0}},   // the scan stops at the empty field
        {"M 0 ,5", {0}},   // a blank before the comma ends it too
        {"M 7,x,9", {7}},  // and anything that is not a number
        {"M", {}},         // no third character
        {"Mx", {}},
        {"M 5", {5}},
        {"M 99999999999,-99999999999", {INT_MAX, INT_MIN}},  // clamped to 32 bits
        {"T 1,2\r\n", {1, 2}},
    };
    for (const ParameterCase& c : cases) {
        EXPECT_EQ(ScanGraParameters(c.line, 9), c.values) << c.line;
    }
    EXPECT_EQ(ScanGraParameters("D 9,0,1,2,3,4", 3), (std::vector<int>{9, 0, 1}));
    EXPECT_EQ(Parameter({1, 2}, 5), 0);
}

TEST(GraText, FromTheSixthCharacterWithoutTheLineEnd) {
    EXPECT_EQ(GraCommandText("S    Hello\n"), "Hello");
    EXPECT_EQ(GraCommandText("S    Hello"), "Hello");  // CR LF already removed by the reader
    EXPECT_EQ(GraCommandText("S    Hello\r"), "Hello");
    EXPECT_EQ(GraCommandText("S   "), "");
    EXPECT_EQ(GraCommandText("S    "), "");
}

TEST(GraText, KanjiTextDropsOnlyBackslashesThatStartACharacter) {
    // 表 is 0x95 0x5C and ソ 0x83 0x5C: their trail bytes are backslashes and stay.
    EXPECT_EQ(GraKanjiText("K    \\\x95\x5C\\\x83\x5C\\\n"), "\x95\x5C\x83\x5C");
    EXPECT_EQ(GraKanjiText("K    a\\b\\\\c"), "abc");
    // A lead byte at the very end has no trail byte: it is kept as it is.
    EXPECT_EQ(GraKanjiText("K    \x95"), "\x95");
}

TEST(GraText, GreekLettersBecomeSymbolLetters) {
    // "x=αβΩ" with α 0x83BF, β 0x83C0, Ω 0x83B6 (capital), then ＭＳ's Ｍ 0x826C.
    const std::vector<GraTextPiece> pieces =
        SplitGreekLetters("x=\x83\xBF\x83\xC0\x83\xB6\x82\x6C");
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0].bytes, "x=");
    EXPECT_FALSE(pieces[0].greek);
    EXPECT_EQ(pieces[1].bytes, "a");
    EXPECT_TRUE(pieces[1].greek);
    EXPECT_EQ(pieces[2].bytes, "b");
    EXPECT_EQ(pieces[3].bytes, "W");  // Ω is the 24th letter, "w", upper-case
    EXPECT_TRUE(pieces[3].greek);
    EXPECT_EQ(pieces[4].bytes, "\x82\x6C");
    EXPECT_FALSE(pieces[4].greek);
    // The bytes just outside the two ranges are not Greek letters.
    for (const char* text : {"\x83\x9E", "\x83\xB7", "\x83\xBE", "\x83\xD7"}) {
        const auto p = SplitGreekLetters(text);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_FALSE(p[0].greek);
    }
    EXPECT_EQ(SplitGreekLetters("\x83\x9F")[0].bytes, "A");
    EXPECT_EQ(SplitGreekLetters("\x83\xD6")[0].bytes, "w");
}

}  // namespace
}  // namespace vexo
