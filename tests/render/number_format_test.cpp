// Tick label numbers: the label scale of a step and the text of a value for
// every combination of the format options.
#include "render/number_format.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

// Runs two tables of cases, one for the text of a tick value and one for the power of ten by which
// labels are scaled. A row holds the inputs and the expected result, and becomes a test of its own
// through the parameterised fixtures, so one failing row does not hide the others.
struct FormatCase {
    double value, step;
    int decDigits;
    bool plusSign, keepZeros, zeroAsZero;
    const char* text;
};

class FormatTickNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTickNumberTest, Prints) {
    const FormatCase& c = GetParam();
    // Options that are not set below keep their defaults, so a row depends on these four alone.
    Axis a;
    a.decDigits = static_cast<std::int16_t>(c.decDigits);
    a.plusSign = c.plusSign;
    a.keepZeros = c.keepZeros;
    a.zeroAsZero = c.zeroAsZero;
    EXPECT_EQ(FormatTickNumber(c.value, c.step, a), c.text);
}

// Trailing zeros go only after a decimal point, so 100 stays whole. A value tiny beside the step,
// such as 1e-9 at 0.1, counts as zero, and zeroAsZero then overrides both sign and kept zeros.
// 0.125 is an exact tie and rounds to the even 0.12. Digit counts are held between 0 and 8, so -3
// prints 3.25 as "3".
INSTANTIATE_TEST_SUITE_P(Cases, FormatTickNumberTest,
                         ::testing::Values(FormatCase{12.5, 0.5, 2, false, false, true, "12.5"},
                                           FormatCase{12.5, 0.5, 2, false, true, true, "12.50"},
                                           FormatCase{100, 20, 0, false, false, true, "100"},
                                           FormatCase{100, 20, 0, false, true, true, "100"},
                                           FormatCase{100, 20, 2, false, false, true, "100"},
                                           FormatCase{12.5, 0.5, 2, true, false, true, "+12.5"},
                                           FormatCase{-12.5, 0.5, 2, true, false, true, "-12.5"},
                                           FormatCase{0, 20, 5, true, true, true, "0"},
                                           FormatCase{0, 20, 2, true, true, false, "+0.00"},
                                           FormatCase{0, 20, 2, false, false, false, "0"},
                                           FormatCase{1e-9, 0.1, 3, false, false, true, "0"},
                                           FormatCase{1e-9, 0.1, 3, false, true, false, "0.000"},
                                           FormatCase{0.125, 0.1, 2, false, false, true, "0.12"},
                                           FormatCase{2.0000000004, 2, 5, false, false, true, "2"},
                                           FormatCase{1e6, 1, 5, false, false, false, "1000000"},
                                           FormatCase{3.25, 1, 40, false, true, true,
                                                      "3.25000000"},  // 8 digits at most
                                           FormatCase{3.25, 1, -3, false, false, true, "3"}));

struct ScaleCase {
    double increment;
    int intDigits, decDigits;
    int scale;
};

class LabelScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(LabelScaleTest, Computes) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(LabelScale(c.increment, c.intDigits, c.decDigits), c.scale);
}

// The scale is the exponent that brings the step to a short number: 0.002 times 10^3 is 2, and
// 5000 times 10^-3 is 5. With four integer digits 5000 fits and needs none. An exact power of ten
// goes one further, so 1 without decimals gives 1 and 1e-300 gives 301. The sign is ignored, and a
// zero step, which has no logarithm, gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, LabelScaleTest,
                         ::testing::Values(ScaleCase{0.002, 5, 2, 3}, ScaleCase{5000, 3, 5, -3},
                                           ScaleCase{5000, 4, 5, 0}, ScaleCase{20, 5, 5, 0},
                                           ScaleCase{0.5, 5, 5, 0}, ScaleCase{1, 5, 0, 1},
                                           ScaleCase{-0.002, 5, 2, 3}, ScaleCase{0, 5, 5, 0},
                                           ScaleCase{1e-300, 5, 5, 301}));

}  // namespace
}  // namespace vexo
