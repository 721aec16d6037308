// Code page 932 ⇄ UTF-8, including the two characters a wrong table gets wrong.
#include <gtest/gtest.h>

#include "platform/encoding.h"

namespace vexo {
namespace {

struct RoundTrip {
    const char* cp932;
    const char* utf8;
};

TEST(Encoding, ConvertsBothWays) {
    const RoundTrip cases[] = {
        {"plain ASCII 1.5e-3", "plain ASCII 1.5e-3"},
        {"\x5C", "\\"},                // the backslash, not the yen sign
        {"\x81\x60", "\xEF\xBD\x9E"},  // U+FF5E "～", not U+301C
        {"\x7E", "~"},
        {"\x82\x6C\x82\x72 \x96\xBE\x92\xA9", "ＭＳ 明朝"},
        {"\xB1\xB2\xB3", "ｱｲｳ"},     // half-width katakana
        {"\x95\x5C.dat", "表.dat"},  // 0x5C as a trail byte
        {"\x83\xBF\x83\xC0", "αβ"},
        {"", ""},
    };
    for (const RoundTrip& c : cases) {
        bool replaced = true;
        EXPECT_EQ(Cp932ToUtf8(c.cp932, &replaced), c.utf8) << c.utf8;
        EXPECT_FALSE(replaced) << c.utf8;
        EXPECT_EQ(Utf8ToCp932(c.utf8), std::string(c.cp932)) << c.utf8;
    }
}

TEST(Encoding, KeepsNulBytesAndLongTexts) {
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(Cp932ToUtf8(withNul), withNul);
    std::string longCp932;
    std::string longUtf8;
    for (int i = 0; i < 10000; ++i) {
        longCp932 += "\x89\xB7x";  // 温x
        longUtf8 += "温x";
    }
    EXPECT_EQ(Cp932ToUtf8(longCp932), longUtf8);
    EXPECT_EQ(Utf8ToCp932(longUtf8), longCp932);
}

TEST(Encoding, InvalidCp932BecomesReplacementCharacters) {
    const RoundTrip cases[] = {
        {"\x80", "\xEF\xBF\xBD"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\x85\x40z", "\xEF\xBF\xBDz"},  // an unmapped pair is one character
        {"\x82\x0A", "\xEF\xBF\xBD\n"},  // a lead byte before a line feed
        {"ok\x82", "ok\xEF\xBF\xBD"},    // a lead byte at the end
        {"\xFD\xFE\x82\xA0", "\xEF\xBF\xBD\xEF\xBF\xBD\xE3\x81\x82"},
    };
    for (const RoundTrip& c : cases) {
        bool replaced = false;
        EXPECT_EQ(Cp932ToUtf8(c.cp932, &replaced), c.utf8);
        EXPECT_TRUE(replaced);
    }
}

TEST(Encoding, RefusesWhatCodePage932CannotHold) {
    const struct {
        const char* utf8;
        std::size_t offset;
    } cases[] = {
        {"caf\xC3\xA9", 3},          // é
        {"ok \xF0\x9F\x98\x80", 3},  // an emoji
        {"\xC3", 0},                 // cut UTF-8
        {"ab\xFF", 2},               // not UTF-8 at all
    };
    for (const auto& c : cases) {
        std::size_t offset = 99;
        EXPECT_EQ(Utf8ToCp932(c.utf8, &offset), std::nullopt) << c.utf8;
        EXPECT_EQ(offset, c.offset) << c.utf8;
    }
}

TEST(Encoding, TellsWellFormedUtf8) {
    struct Case {
        const char* text;
        bool utf8;
    };
    for (const Case& c :
         {Case{"", true}, Case{"ascii", true}, Case{"表と日本語", true},
          Case{"\xF0\x9F\x98\x80", true}, Case{"\x95\x5C", false}, Case{"\xE8\xA1", false},
          Case{"\xC0\xAF", false}, Case{"\xED\xA0\x80", false}, Case{"\xF4\x90\x80\x80", false},
          Case{"\xFF", false}}) {
        EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.text;
    }
}

}  // namespace
}  // namespace vexo
