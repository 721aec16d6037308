// Millimetre texts and the number conversions of the dialogs' edit fields:
// the fewest decimals, half-unit rounding, bad input and 16-bit clamping.
#include "platform/millimetre_text.h"

#include <gtest/gtest.h>

#include "platform/dialog_numbers.h"
#include "tests/support/decimal_comma_locale.h"

namespace vexo {
namespace {

// Converts between edit field texts and numbers in both directions and compares exact results.
// Millimetre fields count in hundredths, so 1234 is shown as "12.34", and what is read must fit 16
// bits. The readers report no error: unusable text gives 0 and a value too large gives the nearest
// limit.
TEST(MillimetreText, ShowsTheFewestDecimals) {
    const struct {
        int units;
        const char* text;
    } cases[] = {
        {1234, "12.34"},     {1230, "12.3"},    {1200, "12"},   {0, "0"},
        {5, "0.05"},         {50, "0.5"},       {-25, "-0.25"}, {-1230, "-12.3"},
        {-32768, "-327.68"}, {32767, "327.67"}, {-5, "-0.05"},  {100, "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(MillimetreText(c.units), c.text) << c.units;
}

// Halves round away from zero: "0.005" is half a unit and gives 1, "-0.005" gives -1, while
// "0.004" gives 0. Text after the number is ignored, as in " 2.5mm", but text before it makes the
// result 0.
TEST(MillimetreText, ReadsWithHalfUnitRounding) {
    const struct {
        const char* text;
        std::int16_t units;
    } cases[] = {
        {"1.5", 150},   {"-0.25", -25}, {"12.34", 1234}, {"0.004", 0},    {"0.005", 1},
        {"-0.005", -1}, {"-0.004", 0},  {"3", 300},      {" 2.5mm", 250}, {"+1", 100},
        {".5", 50},     {"1e1", 1000},  {"", 0},         {"abc", 0},      {"-", 0},
        {"inf", 0},     {"nan", 0},     {"-inf", 0},     {"x1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadMillimetreText(c.text), c.units) << c.text;
}

// 400 mm is 40000 units, which would wrap to -25536 in 16 bits.
TEST(MillimetreText, ClampsToSixteenBitsInsteadOfWrapping) {
    EXPECT_EQ(ReadMillimetreText("400"), 32767);  // a width of 400 mm stays positive
    EXPECT_EQ(ReadMillimetreText("327.67"), 32767);
    // This is 32768 units, one past the top, while -327.68 just fits at the bottom.
    EXPECT_EQ(ReadMillimetreText("327.68"), 32767);
    EXPECT_EQ(ReadMillimetreText("-327.68"), -32768);
    EXPECT_EQ(ReadMillimetreText("-400"), -32768);
    EXPECT_EQ(ReadMillimetreText("1e300"), 32767);
    // The exponent is beyond a double, yet the sign still decides which limit is returned.
    EXPECT_EQ(ReadMillimetreText("1e999"), 32767);
    EXPECT_EQ(ReadMillimetreText("-1e999"), -32768);
    EXPECT_EQ(ReadMillimetreText("1e-999"), 0);
}

// A step of 7 shares no factor with 100, so the values run through all endings of the last two
// digits. The counter is an int because it must pass 32767 to end the loop.
TEST(MillimetreText, RoundTripsEveryShownValue) {
    for (int units = -32768; units <= 32767; units += 7)
        ASSERT_EQ(ReadMillimetreText(MillimetreText(units)), units) << units;
}

// Six significant digits are kept, so 123456 stays whole and 1234567 is rounded to 1.23457e+06.
TEST(DialogNumber, FormatsAsPercentG) {
    EXPECT_EQ(FormatDialogNumber(0), "0");
    EXPECT_EQ(FormatDialogNumber(100), "100");
    EXPECT_EQ(FormatDialogNumber(0.5), "0.5");
    EXPECT_EQ(FormatDialogNumber(-2.5e-7), "-2.5e-07");
    EXPECT_EQ(FormatDialogNumber(1e6), "1e+06");
    EXPECT_EQ(FormatDialogNumber(123456), "123456");
    EXPECT_EQ(FormatDialogNumber(1234567), "1.23457e+06");
}

// Reading stops at the first character that cannot continue a decimal number: "1e3x" gives 1000,
// and "0x10" gives the 0 before the x. Overflow gives the largest finite double, not infinity.
TEST(DialogNumber, ReadsTheLeadingDecimalNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"10", 10}, {" -2.5", -2.5}, {"1e3x", 1000}, {"3.", 3},  {".25", 0.25},
        {"abc", 0}, {"", 0},         {"+", 0},       {".", 0},   {"--5", 0},
        {"inf", 0}, {"NaN", 0},      {"0x10", 0},    {"1,5", 1}, {"1e-999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadDialogNumber(c.text), c.value) << c.text;
    EXPECT_EQ(ReadDialogNumber("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(ReadDialogNumber("-1e999"), -std::numeric_limits<double>::max());
}

TEST(DialogNumber, DoesNotDependOnTheLocale) {
    test::DecimalCommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma";
    EXPECT_EQ(FormatDialogNumber(0.5), "0.5");
    EXPECT_EQ(ReadDialogNumber("0.5"), 0.5);
    // Even under this locale the comma ends the number, leaving the 0 before it.
    EXPECT_EQ(ReadDialogNumber("0,5"), 0);
    EXPECT_EQ(ReadMillimetreText("1.5"), 150);
    EXPECT_EQ(MillimetreText(1234), "12.34");
}

// Unlike ReadDialogNumber, trailing text spoils the whole value, so "12abc" gives 0, though blanks
// around the number are allowed. An unsigned field turns "-3" into 0 and still stops at 32767,
// because the result is a signed 16-bit value.
TEST(DialogInteger, ReadsWholeDecimalIntegersOnly) {
    const struct {
        const char* text;
        bool isSigned;
        std::int16_t value;
    } cases[] = {
        {"12", true, 12},
        {" -3 ", true, -3},
        {"+7", true, 7},
        {"-3", false, 0},
        {"1.5", true, 0},
        {"12abc", true, 0},
        {"", true, 0},
        {"-", true, 0},
        {"abc", false, 0},
        {"40000", true, 32767},
        {"-40000", true, -32768},
        {"65535", false, 32767},
        {"99999999999999999999", true, 32767},
        {"0", false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadDialogInteger(c.text, c.isSigned), c.value) << c.text << " " << c.isSigned;
}

}  // namespace
}  // namespace vexo
