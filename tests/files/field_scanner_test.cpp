// The value scanner of graph file lines: counts, partial lines, widths.
#include "files/field_scanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vexo {
namespace {

// Checks how numbers and words are taken from a line of a graph file. ScanValues() fills its
// arguments from left to right and returns how many it converted; from the first failure on, the
// remaining arguments keep their old values. FieldScanner does the same step by step and gives
// access to the rest of the line.
TEST(FieldScanner, CountsTheValuesConvertedAndLeavesTheRest) {
    std::int16_t a = 7, b = 7, c = 7;
    EXPECT_EQ(ScanValues("1 -2", a, b, c), 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 7);  // missing at the end: keeps its value
    EXPECT_EQ(ScanValues("", a), 0);
    EXPECT_EQ(ScanValues("   \t", a), 0);
}

TEST(FieldScanner, StopsAtTheFirstValueThatDoesNotConvert) {
    std::int16_t a = 0, b = 5, c = 5;
    EXPECT_EQ(ScanValues("3 x 4", a, b, c), 1);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 5);
    // "%d" on "12.5" takes 12; the next "%d" meets ".5" and fails.
    EXPECT_EQ(ScanValues("12.5 6", a, b), 1);
    EXPECT_EQ(a, 12);
}

TEST(FieldScanner, ConvertsEachWidthAsTheFormatsDo) {
    struct Case {
        const char* line;
        long expected;
    };
    std::int16_t i16 = 0;
    // 40000 does not fit 16 bits and wraps to 40000 - 65536 = -25536.
    for (const Case& c : {Case{"+5", 5}, Case{"-32768", -32768}, Case{"40000", 40000 - 65536},
                          Case{"99999999999999999999", -1}}) {
        ASSERT_EQ(ScanValues(c.line, i16), 1) << c.line;
        // An expected value of -1 marks the overlong number, where only the count is checked.
        if (c.expected != -1) EXPECT_EQ(i16, c.expected) << c.line;
    }
    std::uint32_t colour = 0;
    ASSERT_EQ(ScanValues("16777215", colour), 1);
    EXPECT_EQ(colour, 0xFFFFFFu);
    ASSERT_EQ(ScanValues("-1", colour), 1);
    // A negative number wraps around in an unsigned type.
    EXPECT_EQ(colour, 0xFFFFFFFFu);
    std::uint16_t u = 0;
    ASSERT_EQ(ScanValues("65535", u), 1);
    EXPECT_EQ(u, 65535);
    std::uint8_t byte = 0;
    ASSERT_EQ(ScanValues("128", byte), 1);
    EXPECT_EQ(byte, 128);
}

TEST(FieldScanner, ReadsDoublesWithoutTheLocale) {
    struct Case {
        const char* line;
        double expected;
        int count;
    };
    for (const Case& c :
         {Case{"0.123457", 0.123457, 1}, Case{"-1e+10", -1e10, 1}, Case{"+2.5", 2.5, 1},
          Case{".5", 0.5, 1}, Case{"1e999", INFINITY, 1}, Case{"1e-999", 0.0, 1}, Case{"--1", 0, 0},
          Case{"-", 0, 0}, Case{"abc", 0, 0}}) {
        double v = 0;
        EXPECT_EQ(ScanValues(c.line, v), c.count) << c.line;
        if (c.count) EXPECT_EQ(v, c.expected) << c.line;
    }
    double a = 0, b = 9;
    EXPECT_EQ(ScanValues("1,5 2", a, b), 1);  // a decimal comma is not a number here
    EXPECT_EQ(a, 1.0);
}

TEST(FieldScanner, ReadsAWordAndKeepsTheRestOfTheLine) {
    FieldScanner s("7 GAUSS tail of line");
    std::int16_t n = 0;
    std::string word;
    ASSERT_TRUE(s.Scan(n));
    ASSERT_TRUE(s.ScanWord(word));
    EXPECT_EQ(word, "GAUSS");
    // The blank after the word stays in the rest.
    EXPECT_EQ(s.rest(), " tail of line");
    FieldScanner blank("7 ");
    ASSERT_TRUE(blank.Scan(n));
    EXPECT_FALSE(blank.ScanWord(word));
    // The failed word is not counted.
    EXPECT_EQ(blank.count(), 1);
}

}  // namespace
}  // namespace vexo
