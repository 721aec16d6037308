// GAUSSJORDAN: solutions that need row exchanges, the failures, and A and b left untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "ext/vexoext.h"

namespace {

// Solves small linear systems through GAUSSJORDAN and checks the solution or the refusal. A System
// carries the size, matrix and right-hand side; WithSolution derives the right-hand side from a
// chosen solution, so the right answer is known beforehand. Solve makes the call and hands back
// the solution along with the return code, 1 for solved and 0 for failed. Tests assert that code
// before they look at the solution. Systems that must fail sit in one table and share a single
// test body.
struct System {
    int n;
    std::vector<double> a;  // row by row
    std::vector<double> b;
};

// b = A x for the given solution.
System WithSolution(int n, std::vector<double> a, const std::vector<double>& x) {
    // The matrix is moved into s here, so the loop below has to read s.a and not a.
    System s{n, std::move(a), std::vector<double>(static_cast<std::size_t>(n), 0.0)};
    for (int i = 0; i < n; ++i) {
        // For the row {0, 2, 1} and x = {1, -2, 3} this sums to 0 - 4 + 3 = -1.
        for (int j = 0; j < n; ++j) s.b[i] += s.a[i * n + j] * x[j];
    }
    return s;
}

std::vector<double> Solve(const System& s, int& result) {
    // At least one element: a size of -1 would turn into a huge unsigned count, and 0 could give a
    // null data pointer, which is a failure of its own.
    std::vector<double> x(static_cast<std::size_t>(std::max(s.n, 1)), -7.0);
    result = GAUSSJORDAN(s.n, s.a.data(), s.b.data(), x.data());
    return x;
}

TEST(GaussJordan, ExchangesRowsForAZeroFirstPivot) {
    System s{2, {0, 1, 1, 0}, {2, 3}};
    int result = 0;
    std::vector<double> x = Solve(s, result);
    ASSERT_EQ(result, 1);
    EXPECT_DOUBLE_EQ(x[0], 3.0);
    EXPECT_DOUBLE_EQ(x[1], 2.0);
}

TEST(GaussJordan, SolvesThreeUnknownsWithZeroLeadingPivot) {
    System s = WithSolution(3, {0, 2, 1, 1, 1, 1, 2, 1, 0}, {1, -2, 3});
    int result = 0;
    std::vector<double> x = Solve(s, result);
    ASSERT_EQ(result, 1);
    EXPECT_NEAR(x[0], 1.0, 1e-14);
    EXPECT_NEAR(x[1], -2.0, 1e-14);
    EXPECT_NEAR(x[2], 3.0, 1e-14);
}

// Without choosing the largest pivot, the tiny leading element wipes out x0.
TEST(GaussJordan, PivotsOnTheLargestMagnitude) {
    // Dividing by 1e-20 would round both 1 - 1e20 and 2 - 1e20 to -1e20, giving x1 = 1 and then x0
    // = (1 - 1) / 1e-20 = 0 in place of 1.
    System s{2, {1e-20, 1, 1, 1}, {1, 2}};
    int result = 0;
    std::vector<double> x = Solve(s, result);
    ASSERT_EQ(result, 1);
    EXPECT_NEAR(x[0], 1.0, 1e-15);
    EXPECT_NEAR(x[1], 1.0, 1e-15);
}

TEST(GaussJordan, SolvesNineteenUnknowns) {
    // The failure table has 20 unknowns refused, so this is the largest size expected to solve.
    const int n = 19;
    std::vector<double> a(n * n), solution(n);
    // A fixed seed gives the same system on every run, and unsigned arithmetic wraps without
    // undefined behaviour.
    unsigned state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        // The shift drops the low bits, which repeat quickly in this kind of generator. Remainders
        // 0 to 2000 map to -1.0 to 1.0.
        return static_cast<double>((state >> 8) % 2001) / 1000.0 - 1.0;
    };
    for (int i = 0; i < n; ++i) {
        solution[i] = next() * 10.0;
        for (int j = 0; j < n; ++j) a[i * n + j] = next();
    }
    System s = WithSolution(n, a, solution);
    int result = 0;
    std::vector<double> x = Solve(s, result);
    ASSERT_EQ(result, 1);
    // Looser than the 1e-14 used for three unknowns, since rounding errors build up over 19
    // columns.
    for (int j = 0; j < n; ++j) EXPECT_NEAR(x[j], solution[j], 1e-9) << j;
}

TEST(GaussJordan, LeavesMatrixAndRightHandSideUnchanged) {
    System s = WithSolution(3, {0, 2, 1, 1, 1, 1, 2, 1, 0}, {1, -2, 3});
    System copy = s;
    int result = 0;
    Solve(s, result);
    ASSERT_EQ(result, 1);
    EXPECT_EQ(s.a, copy.a);
    EXPECT_EQ(s.b, copy.b);
}

// The pivot limit is 1e-100: exactly at it the system solves, just below it does not.
TEST(GaussJordan, AcceptsAPivotAtTheLimit) {
    System s{1, {1e-100}, {1}};
    int result = 0;
    std::vector<double> x = Solve(s, result);
    ASSERT_EQ(result, 1);
    EXPECT_DOUBLE_EQ(x[0], 1e100);
}

std::vector<double> Identity(int n) {
    std::vector<double> a(static_cast<std::size_t>(n * n), 0.0);
    for (int i = 0; i < n; ++i) a[i * n + i] = 1.0;
    return a;
}

struct FailureCase {
    const char* what;
    System system;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

class GaussJordanFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(GaussJordanFailure, ReturnsZero) {
    int result = -1;
    Solve(GetParam().system, result);
    EXPECT_EQ(result, 0) << GetParam().what;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each system fails for one reason. The identity matrix of size 20 would be trivial to solve, so
// only its size can be at fault. In the last case the pivot 1e-99 passes the 1e-100 limit, but
// 1e300 / 1e-99 = 1e399 is beyond the range of double.
INSTANTIATE_TEST_SUITE_P(
    Cases, GaussJordanFailure,
    testing::Values(FailureCase{"singular", {2, {1, 2, 2, 4}, {1, 2}}},
                    FailureCase{"singular 3x3", {3, {1, 2, 3, 2, 4, 6, 1, 1, 1}, {1, 2, 3}}},
                    FailureCase{"zero matrix", {2, {0, 0, 0, 0}, {1, 1}}},
                    FailureCase{"pivot below 1e-100", {1, {9e-101}, {1}}},
                    FailureCase{"twenty unknowns", {20, Identity(20), std::vector<double>(20, 1)}},
                    FailureCase{"no unknowns", {0, {1}, {1}}},
                    FailureCase{"negative size", {-1, {1}, {1}}},
                    FailureCase{"not a number in the matrix", {2, {1, kNaN, 0, 1}, {1, 1}}},
                    FailureCase{"not a number as pivot", {1, {kNaN}, {1}}},
                    FailureCase{"solution overflows", {1, {1e-99}, {1e300}}}));

// The system 1 * x = 1 is solvable, so each 0 comes from the one null pointer.
TEST(GaussJordan, FailsOnNullPointers) {
    double a[1] = {1}, b[1] = {1}, x[1] = {0};
    EXPECT_EQ(GAUSSJORDAN(1, nullptr, b, x), 0);
    EXPECT_EQ(GAUSSJORDAN(1, a, nullptr, x), 0);
    EXPECT_EQ(GAUSSJORDAN(1, a, b, nullptr), 0);
}

}  // namespace
