// The extension library's functions called by name through the evaluator.
#include <gtest/gtest.h>

#include <vector>

#include "expr/expression.h"

namespace vexo {
namespace {

constexpr double M = MISSING_VALUE;

struct ExternalCase {
    const char* text;
    std::vector<double> xs;
    std::vector<double> expected;  // M where the result is missing
    double tolerance;
};

class ExternalFunctions : public ::testing::TestWithParam<ExternalCase> {};

TEST_P(ExternalFunctions, WorkOverTheArgumentArray) {
    const ExternalCase& c = GetParam();
    std::vector<double> xs = c.xs, ys(xs.size(), 0.0), result(xs.size(), 0.0);
    ASSERT_TRUE(EvaluateExpression(nullptr, nullptr, static_cast<int>(xs.size()), xs.data(),
                                   ys.data(), result.data(), c.text, false, 0))
        << c.text << ": " << LastExpressionError();
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (c.expected[i] == M) {
            EXPECT_EQ(result[i], M) << c.text << " element " << i;
        } else {
            EXPECT_NEAR(result[i], c.expected[i], c.tolerance) << c.text << " element " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Evaluator, ExternalFunctions,
    ::testing::Values(ExternalCase{"dif(x)", {1, 4, 9}, {M, 3, 5}, 0},
                      ExternalCase{"integ(x)", {1, M, 2}, {1, 1, 3}, 0},
                      ExternalCase{"theta(x)", {-1, 0, 2}, {0, 1, 1}, 0},
                      ExternalCase{"delta(x)", {0, 1, M}, {1, 0, M}, 0},
                      ExternalCase{"erfc(x)", {0, 11, 1, -1}, {1, 0, 0.1573, M}, 1e-4},
                      ExternalCase{"GAMMA(x)", {5, 0.5, 0, 60}, {24, 1.7725, M, M}, 1e-3},
                      // A constant argument is still an array for the functions that work along it.
                      ExternalCase{"dif(2)", {0, 0, 0}, {M, 0, 0}, 0},
                      ExternalCase{"integ(1)", {0, 0, 0}, {1, 2, 3}, 0},
                      // Results combine with the rest of the expression.
                      ExternalCase{"2*dif(x^2)+1", {1, 2, 3}, {M, 7, 11}, 0}));

}  // namespace
}  // namespace vexo
