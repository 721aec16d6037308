// Tests of the field parser: separators, comments, missing values and the
// decimal conversion.
#include "tests/support/decimal_comma_locale.h"
#include "data/field_scanner.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "data/data_values.h"

namespace vexo {
namespace {

TEST(DataValues, Sentinels) {
    EXPECT_EQ(MISSING_VALUE, -1e301);
    EXPECT_EQ(MASKED_VALUE, -1e302);
    EXPECT_EQ(INVALID_LIMIT, -1e300);
    EXPECT_FALSE(IsValidValue(MISSING_VALUE));
    EXPECT_FALSE(IsValidValue(MASKED_VALUE));
    EXPECT_FALSE(IsValidValue(INVALID_LIMIT));
    EXPECT_TRUE(IsValidValue(-0.99e300));
    EXPECT_EQ(kMaxDataPoints, 32000);
}

// For a field that cannot be read, value is 0 and is compared as well, so a failed parse has to
// return 0 and not leftovers.
struct FieldCase {
    const char* line;
    int field;
    bool ok;
    double value;
};

// Spaces around one comma form a single separator, but two commas enclose an empty field that
// still counts: in "1,,2" the 2 is field 2. A number ends at the first character that does not
// fit, so "0x10" gives 0 and "12abc" gives 12. Overflow of either sign becomes MISSING_VALUE,
// while underflow becomes 0.
TEST(ParseNumberField, Fields) {
    const FieldCase cases[] = {
        {"1 2", 0, true, 1},
        {"1 2", 1, true, 2},
        {"1,2", 1, true, 2},
        {"1 , 2", 1, true, 2},
        {"1 ,2", 1, true, 2},
        {"1, 2", 1, true, 2},
        {"   1    2  ", 1, true, 2},
        {"1,,2", 1, false, 0},
        {"1,,2", 2, true, 2},
        {",5", 0, false, 0},
        {",5", 1, true, 5},
        {"1 2", 2, false, 0},
        {"1 2\r\n", 2, false, 0},
        {"1\n2", 1, false, 0},
        {"5 =", 1, true, MISSING_VALUE},
        {"5 =7", 1, true, MISSING_VALUE},
        {"5 abc", 1, false, 0},
        {"5 |3", 1, false, 0},
        {"5 \x82\xa0", 1, false, 0},  // a Japanese character
        {"a 3", 1, true, 3},          // text fields count as fields
        {"+ 3", 0, true, 0},          // a sign alone
        {"- 3", 0, true, 0},
        {". 3", 0, true, 0},  // a point alone
        {"-1.5e3 3", 0, true, -1500},
        {"+.5 3", 0, true, 0.5},
        {"5. 3", 0, true, 5},
        {"1.5e-3x", 0, true, 1.5e-3},
        {"2e 1", 0, true, 2},
        {"2e+ 1", 0, true, 2},
        {"12abc 1", 0, true, 12},
        {"0x10", 0, true, 0},
        {"-inf", 0, true, 0},
        {"+nan", 0, true, 0},
        {"+-5", 0, true, 0},
        {"1e999", 0, true, MISSING_VALUE},
        {"-1e999", 0, true, MISSING_VALUE},
        {"1e-999", 0, true, 0},
        {"0.000e999", 0, true, 0},
        {"", 0, false, 0},
        {"   ", 0, false, 0},
        {"\r\n", 0, false, 0},
    };
    for (const FieldCase& c : cases) {
        ParsedNumber n = ParseNumberField(c.line, c.field);
        EXPECT_EQ(n.ok, c.ok) << '"' << c.line << "\" field " << c.field;
        EXPECT_EQ(n.value, c.value) << '"' << c.line << "\" field " << c.field;
    }
}

// A scanner may keep its position between calls, but that must not show in the results. Each pair
// of fields is tried, including b equal to a, b before a, and indexes past the end of the line.
TEST(FieldScanner, LaterFieldsReadAsFromTheLineStart) {
    const char* lines[] = {"1 2 3",    "1,,2 ,3", "5 =7 3",  "12abc 4 5", " 1 x2 3",
                           "1 , 2 ,3", "a 3 4",   "1e999 2", "=,= 5",     "+ - . 4"};
    for (const char* line : lines) {
        for (int a = 0; a < 5; ++a) {
            for (int b = 0; b < 6; ++b) {
                // A new scanner for each pair, so that only the call for field a can influence the
                // one for field b.
                FieldScanner scanner(line);
                // The result is ignored; the call only moves the scanner, and it may fail on a
                // field that does not exist.
                scanner.Parse(a);
                ParsedNumber later = scanner.Parse(b);
                ParsedNumber fresh = ParseNumberField(line, b);
                EXPECT_EQ(later.ok, fresh.ok) << line << " " << a << " " << b;
                EXPECT_EQ(later.value, fresh.value) << line << " " << a << " " << b;
            }
        }
    }
}

TEST(ParseNumberField, NulEndsTheLine) {
    // The explicit length of 4 keeps the NUL and the text after it in the string. Without it the
    // constructor would stop at the NUL and the test would prove nothing.
    std::string line("1\0 2", 4);
    EXPECT_FALSE(ParseNumberField(line, 1).ok);
    // The literal is split because "\05" would be read as one octal escape instead of a NUL
    // followed by the digit 5.
    std::string number(
        "7\0"
        "5",
        3);
    EXPECT_EQ(ParseNumberField(number, 0).value, 7);
}

TEST(ParseNumberField, HugeDigitStrings) {
    // About 1e400, beyond the largest double of roughly 1.8e308, so plain digits without an
    // exponent can overflow too.
    std::string big(400, '9');
    EXPECT_EQ(ParseNumberField(big, 0).value, MISSING_VALUE);
    std::string tiny = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(ParseNumberField(tiny, 0).value, 0);
    // The value is 100 + 1e-299, whose nearest double is exactly 100. The number of digits alone
    // must not cause an overflow or cut off the exponent.
    std::string longExact = "1." + std::string(300, '0') + "1e2";
    EXPECT_EQ(ParseNumberField(longExact, 0).value, 100);
}

TEST(ParseNumberField, NearestDouble) {
    EXPECT_EQ(ParseNumberField("0.1", 0).value, 0.1);
    // The smallest normal and the largest finite double: neither may be mistaken for underflow or
    // overflow.
    EXPECT_EQ(ParseNumberField("2.2250738585072014e-308", 0).value, 2.2250738585072014e-308);
    EXPECT_EQ(ParseNumberField("1.7976931348623157e308", 0).value, 1.7976931348623157e308);
}

TEST(ParseNumberField, IndependentOfTheLocale) {
    test::DecimalCommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma";
    // A conversion that followed the locale would stop at the point and return 1 here. In the
    // second field it would read 2.5, although the comma is a separator and the field is just 2.
    EXPECT_EQ(ParseNumberField("1.5 2,5", 0).value, 1.5);
    EXPECT_EQ(ParseNumberField("1.5 2,5", 1).value, 2);
}

TEST(NormalizeDataLine, ExponentsAndTabs) {
    struct Case {
        const char* line;
        // Selects what a TAB becomes. As a comma, two TABs enclose an empty field; as spaces, they
        // merge into one separator.
        bool tabAsSpace;
        const char* normalised;
    };
    // Only the capital D is replaced, and that happens anywhere in the line, even outside a
    // number, as "d D" shows.
    const Case cases[] = {
        {"1.0D2\t3", false, "1.0e2,3"}, {"1.0D2\t3", true, "1.0e2 3"}, {"1\t\t2", false, "1,,2"},
        {"1\t\t2", true, "1  2"},       {"d D", false, "d e"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        // The buffer is changed in place. Each replacement is one character for one, so the length
        // stays the same.
        NormalizeDataLine(line.data(), line.size(), c.tabAsSpace);
        EXPECT_EQ(line, c.normalised);
    }
    std::string fortran = "1.0D2 3";
    NormalizeDataLine(fortran.data(), fortran.size(), false);
    // Unnormalised, the number would end at the D and give 1; after the replacement it is 1.0e2 =
    // 100.
    EXPECT_EQ(ParseNumberField(fortran, 0).value, 100);
}

}  // namespace
}  // namespace vexo
