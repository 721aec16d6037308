// EXTERNALFUNCTIONNUMBER and EXTERNALFUNCTIONSET: names, every function over arrays with
// invalid elements, and erfc and gamma against the C library within the approximations' errors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "ext/vexoext.h"

namespace {

// Calls the two exported functions on small literal arrays and compares what comes back. Table
// cases and the accuracy tests go through Apply, which prefills the results, passes null for the
// second and third arguments and expects status 0. The ExternalFunctionSet tests call the export
// directly, because they need a shared buffer, extra arguments or a failing status. Functions are
// chosen by number, 0 to 5, and the name table ties each number to its name.
constexpr double M = VEXOEXT_MISSING_VALUE;
constexpr double kMasked = -1e302;
// NaN goes in only as an argument. The expected lists hold M in its place, since NaN compares
// unequal even to itself.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<double> Apply(int number, const std::vector<double>& v) {
    // Prefilled with a value no case expects, so an element the function skips fails its
    // comparison.
    std::vector<double> r(v.size(), 12345.0);
    int status = EXTERNALFUNCTIONSET(number, v.data(), nullptr, nullptr, r.data(),
                                     static_cast<int>(v.size()));
    // EXPECT, not ASSERT: a fatal assertion needs a void function, and this one returns the
    // results.
    EXPECT_EQ(status, 0);
    return r;
}

struct NameCase {
    const char* name;
    int number;
};

// GoogleTest finds this overload through the argument's namespace. The quotes make the empty name
// and the trailing blank in "integ " visible in the output.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class ExternalFunctionNumber : public testing::TestWithParam<NameCase> {};

TEST_P(ExternalFunctionNumber, FindsNamesWithoutRegardToCase) {
    EXPECT_EQ(EXTERNALFUNCTIONNUMBER(GetParam().name), GetParam().number) << GetParam().name;
}

// Case is ignored but the whole name must match: "gam", "gammas" and "integ " with a trailing
// blank all give -1.
INSTANTIATE_TEST_SUITE_P(Names, ExternalFunctionNumber,
                         testing::Values(NameCase{"dif", 0}, NameCase{"integ", 1},
                                         NameCase{"theta", 2}, NameCase{"delta", 3},
                                         NameCase{"erfc", 4}, NameCase{"gamma", 5},
                                         NameCase{"GAMMA", 5}, NameCase{"Erfc", 4},
                                         NameCase{"DiF", 0}, NameCase{"beta", -1}, NameCase{"", -1},
                                         NameCase{"gam", -1}, NameCase{"gammas", -1},
                                         NameCase{"sin", -1}, NameCase{"integ ", -1}));

TEST(ExternalFunctionNumber, RejectsNull) {
    EXPECT_EQ(EXTERNALFUNCTIONNUMBER(nullptr), -1);
}

struct ArrayCase {
    const char* what;
    int number;
    std::vector<double> argument;
    std::vector<double> expected;
};

void PrintTo(const ArrayCase& c, std::ostream* os) {
    *os << c.what;
}

class ExternalFunctionArrays : public testing::TestWithParam<ArrayCase> {};

TEST_P(ExternalFunctionArrays, FillsEveryElement) {
    const ArrayCase& c = GetParam();
    std::vector<double> r = Apply(c.number, c.argument);
    // Fatal, so that the loop can't index past the end of a shorter expected list.
    ASSERT_EQ(r.size(), c.expected.size());
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i], c.expected[i]) << c.what << " " << i;
}

// dif subtracts the previous element and gives M when either is invalid: in {1, M, 3, 4} only 4 -
// 3 = 1 survives, and the first element has no predecessor. integ is a running sum to which
// invalid elements add nothing, so a leading one gives 0. theta is 1 from zero up. delta is 1 up
// to a magnitude of 1e-300 inclusive. erfc rejects negative arguments, gamma those at or below 0
// and from 57 up.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExternalFunctionArrays,
    testing::Values(
        ArrayCase{"dif", 0, {1, 4, 9}, {M, 3, 5}},
        ArrayCase{"dif invalid", 0, {1, M, 3, 4, kMasked, kNaN, 7}, {M, M, M, 1, M, M, M}},
        ArrayCase{"dif single", 0, {5}, {M}}, ArrayCase{"integ", 1, {1, M, 2}, {1, 1, 3}},
        ArrayCase{"integ invalid first", 1, {kMasked, 2, kNaN, -0.5}, {0, 2, 2, 1.5}},
        ArrayCase{"theta", 2, {-1, 0, 2, -1e-300, M, kNaN}, {0, 1, 1, 0, M, M}},
        ArrayCase{
            "delta", 3, {0, 1e-301, 1e-300, -1e-300, 2e-300, 1, -5, M}, {1, 1, 1, 1, 0, 0, 0, M}},
        ArrayCase{"erfc ends", 4, {0, 11, 1e6, -0.5, M, kNaN}, {1, 0, 0, M, M, M}},
        ArrayCase{"gamma outside", 5, {0, -1, 57, 60, M, kNaN}, {M, M, M, M, M, M}}));

// A&S 7.1.28 is accurate to 3e-7 absolute over v >= 0.
constexpr double kErfcError = 3e-7;
// A&S 6.1.36 is accurate to 3e-7 absolute on Gamma(1 + f) >= 0.8856: 3.4e-7 relative.
constexpr double kGammaRelativeError = 3.4e-7;

TEST(ExternalFunctionErfc, MatchesKnownValues) {
    std::vector<double> r = Apply(VEXOEXT_FUNCTION_ERFC, {0.5, 1.0, 2.0});
    EXPECT_NEAR(r[0], 0.4795001221869535, kErfcError);
    EXPECT_NEAR(r[1], 0.1572992070502851, kErfcError);
    EXPECT_NEAR(r[2], 0.004677734981047266, kErfcError);
}

TEST(ExternalFunctionErfc, StaysWithinTheApproximationErrorUpToTen) {
    std::vector<double> v;
    // Multiplying the index avoids the rounding that repeated addition would pile up. From 4 on,
    // erfc is below 2e-8, so there the absolute bound only shows that the result is close to zero.
    for (int i = 1; i <= 2000; ++i) v.push_back(i * 0.005);
    std::vector<double> r = Apply(VEXOEXT_FUNCTION_ERFC, v);
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(r[i], std::erfc(v[i]), kErfcError) << v[i];
    }
}

TEST(ExternalFunctionGamma, MatchesKnownValues) {
    std::vector<double> r = Apply(VEXOEXT_FUNCTION_GAMMA, {5.0, 0.5, 4.5, 1.0, 2.0});
    // The bound is relative, so it is scaled by the value's size: 24 * 3.4e-7 is about 8.2e-6.
    EXPECT_NEAR(r[0], 24.0, 24.0 * kGammaRelativeError);
    EXPECT_NEAR(r[1], 1.772453850905516, 1.8 * kGammaRelativeError);
    EXPECT_NEAR(r[2], 11.63172839656745, 11.7 * kGammaRelativeError);
    EXPECT_NEAR(r[3], 1.0, kGammaRelativeError);
    EXPECT_NEAR(r[4], 1.0, kGammaRelativeError);
}

TEST(ExternalFunctionGamma, StaysWithinTheApproximationErrorBelowFiftySeven) {
    // The ends of the range: close to the pole at 0, and just under 57, where results turn into M.
    std::vector<double> v = {1e-8, 0.001, 56.999};
    for (int i = 1; i < 570; ++i) v.push_back(i * 0.1 + 0.0123);
    std::vector<double> r = Apply(VEXOEXT_FUNCTION_GAMMA, v);
    for (std::size_t i = 0; i < v.size(); ++i) {
        double expected = std::tgamma(v[i]);
        // Compared as a ratio because gamma runs from about 1 to above 1e74 here, which no single
        // absolute bound fits.
        EXPECT_NEAR(r[i] / expected, 1.0, kGammaRelativeError) << v[i];
    }
}

TEST(ExternalFunctionSet, WorksInPlace) {
    std::vector<double> v = {1, 4, 9, M, 10};
    // Input and output share a buffer, so dif needs the original previous element: 9 - 4 = 5,
    // whereas the overwritten 3 would give 6.
    ASSERT_EQ(EXTERNALFUNCTIONSET(VEXOEXT_FUNCTION_DIF, v.data(), nullptr, nullptr, v.data(), 5),
              0);
    EXPECT_EQ(v, (std::vector<double>{M, 3, 5, M, M}));
    std::vector<double> w = {1, 2, M, 3};
    ASSERT_EQ(EXTERNALFUNCTIONSET(VEXOEXT_FUNCTION_INTEG, w.data(), nullptr, nullptr, w.data(), 4),
              0);
    EXPECT_EQ(w, (std::vector<double>{1, 3, 3, 6}));
}

TEST(ExternalFunctionSet, IgnoresTheSecondAndThirdArguments) {
    // Using the other array by mistake would show: 200 - 100 is 100, not 3.
    std::vector<double> v = {1, 4}, other = {100, 200}, r(2);
    ASSERT_EQ(EXTERNALFUNCTIONSET(VEXOEXT_FUNCTION_DIF, v.data(), other.data(), other.data(),
                                  r.data(), 2),
              0);
    EXPECT_EQ(r, (std::vector<double>{M, 3}));
}

TEST(ExternalFunctionSet, LeavesResultsUntouchedOnFailure) {
    std::vector<double> v = {1, 2}, r = {42, 42};
    // Valid numbers end at 5, so 6 is the first one past them.
    for (int number : {-1, 6, 100}) {
        EXPECT_EQ(EXTERNALFUNCTIONSET(number, v.data(), nullptr, nullptr, r.data(), 2), -1);
    }
    EXPECT_EQ(EXTERNALFUNCTIONSET(0, nullptr, nullptr, nullptr, r.data(), 2), -1);
    EXPECT_EQ(EXTERNALFUNCTIONSET(0, v.data(), nullptr, nullptr, nullptr, 2), -1);
    // An empty array is a success, not a failure, and writes nothing.
    EXPECT_EQ(EXTERNALFUNCTIONSET(0, v.data(), nullptr, nullptr, r.data(), 0), 0);
    EXPECT_EQ(r, (std::vector<double>{42, 42}));
}

}  // namespace
