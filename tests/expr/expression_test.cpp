// Values, errors, assignments and used flags of the expression evaluator.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "expr/expression.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

constexpr double M = MISSING_VALUE;

// Evaluates over copies of xs and ys; returns the result or fails the test.
struct Evaluation {
    bool ok = false;
    std::vector<double> xs, ys, result;
};

// Leaving out ys gives zeros of the same length as xs. The result starts at 12345, so an element
// the evaluator did not write shows up in a comparison.
Evaluation Eval(std::string_view text, std::vector<double> xs, std::vector<double> ys = {}) {
    Evaluation e;
    e.xs = std::move(xs);
    // The size comes from e.xs because the parameter xs has just been moved from.
    e.ys = ys.empty() ? std::vector<double>(e.xs.size(), 0.0) : std::move(ys);
    e.result.assign(e.xs.size(), 12345.0);
    // There is no graph here, so a data reference cannot resolve, and no services object, so
    // errors are read through LastExpressionError instead.
    e.ok = EvaluateExpression(nullptr, nullptr, static_cast<int>(e.xs.size()), e.xs.data(),
                              e.ys.data(), e.result.data(), text, false, 0);
    return e;
}

struct ValueCase {
    const char* text;
    double expected;  // with x = 2, y = 3
};

class Values : public ::testing::TestWithParam<ValueCase> {};

// The user constants are shared between evaluations and tests, so they are set first: a is 1, b is
// 2, and so on up to i, which is 9.
TEST_P(Values, GiveTheExpectedValue) {
    SetUserConstants({1, 2, 3, 4, 5, 6, 7, 8, 9});
    Evaluation e = Eval(GetParam().text, {2.0}, {3.0});
    ASSERT_TRUE(e.ok) << GetParam().text << ": " << LastExpressionError();
    double expected = GetParam().expected;
    // The missing value must match exactly. Infinity needs its own branch too, because infinity
    // minus infinity is not a number and a nearness check would fail. Other values get a tolerance
    // relative to their size, with a floor of 1e-12: for 1001 it is about 1e-9.
    if (expected == M) {
        EXPECT_EQ(e.result[0], M) << GetParam().text;
    } else if (std::isinf(expected)) {
        EXPECT_EQ(e.result[0], expected) << GetParam().text;
    } else {
        EXPECT_NEAR(e.result[0], expected, 1e-12 * std::max(1.0, std::fabs(expected)))
            << GetParam().text;
    }
}

const double kInf = std::numeric_limits<double>::infinity();

// Powers group from the right, so 2^3^2 is 2^9 = 512, while division and subtraction group from
// the left, so 8/2/2 is 2. A leading minus binds tighter than a power: -2^2 is (-2)^2 = 4.
// Evaluation stops once a complete expression has been read, which is why "2x" and "2 3" both give
// 2. For exp the limit lies between 699, which is computed, and 700, which comes out missing.
INSTANTIATE_TEST_SUITE_P(
    Expressions, Values,
    ::testing::Values(
        // numbers and precedence
        ValueCase{"1e-3+1", 1.001}, ValueCase{"1e+3+1", 1001}, ValueCase{"1E3", 1000},
        ValueCase{".5", 0.5}, ValueCase{"5.", 5}, ValueCase{".", 0}, ValueCase{"2x", 2},
        ValueCase{"1e400", kInf}, ValueCase{"1e-400", 0}, ValueCase{"1.5.5", 1.5},
        ValueCase{"2^3^2", 512}, ValueCase{"-2^2", 4}, ValueCase{"2^-1", 0.5}, ValueCase{"0^0", 1},
        ValueCase{"0^3", 0}, ValueCase{"3^2", 9}, ValueCase{"4^0.5", 2}, ValueCase{"1+2*3", 7},
        ValueCase{"(1+2)*3", 9}, ValueCase{"8/2/2", 2}, ValueCase{"8-2-2", 4},
        ValueCase{"2*-3", -6}, ValueCase{"+x", 2}, ValueCase{"-x", -2}, ValueCase{"2*x^2", 8},
        ValueCase{"x*y", 6}, ValueCase{"x/y", 2.0 / 3.0}, ValueCase{" \t2 * x ", 4},
        // a comma closes a parenthesis; leftover tokens are ignored
        ValueCase{"(x+1 ,", 3}, ValueCase{"((x+1),", 3}, ValueCase{"(x+1)", 3}, ValueCase{"x)", 2},
        ValueCase{"2 3", 2}, ValueCase{"2sin(x)", 2},
        // functions and their ranges
        ValueCase{"SIN(PI/2)", 1}, ValueCase{"cos(0)", 1}, ValueCase{"tan(0)", 0},
        ValueCase{"asin(1)", M_PI / 2}, ValueCase{"acos(1)", 0}, ValueCase{"atan(1)", M_PI / 4},
        ValueCase{"sinh(0)", 0}, ValueCase{"cosh(0)", 1}, ValueCase{"tanh(0)", 0},
        ValueCase{"abs(-3)", 3}, ValueCase{"log(100)", 2}, ValueCase{"ln(exp(1))", 1},
        ValueCase{"Exp(0)", 1}, ValueCase{"sqrt(16)", 4}, ValueCase{"sqrt(0)", 0},
        ValueCase{"ln(0)", M}, ValueCase{"log(-1)", M}, ValueCase{"sqrt(-1)", M},
        ValueCase{"exp(700)", M}, ValueCase{"exp(699)", std::exp(699.0)},
        ValueCase{"exp(-1e300)", M}, ValueCase{"sin(-1e300)", M},
        // invalid operands and division by zero
        ValueCase{"x/0", M}, ValueCase{"1/(x-2)", M}, ValueCase{"-1e300+1", M},
        ValueCase{"(-1e300)^0", M}, ValueCase{"2^(-1e300)", M},
        // constants
        ValueCase{"a", 1}, ValueCase{"I", 9}, ValueCase{"a*x+b", 4}, ValueCase{"pi", M_PI},
        // a name that cannot be assigned is passed over with its "="
        ValueCase{"q=x+1", 3}, ValueCase{"sin=4", 4}, ValueCase{"#0101=5", 5},
        // an "=" with nothing after it assigns nothing
        ValueCase{"a=", 1}, ValueCase{"x=", 2}));

struct ErrorCase {
    const char* text;
    const char* error;
};

class Errors : public ::testing::TestWithParam<ErrorCase> {};

// The message is read straight after the failing call, since it describes the last failure.
TEST_P(Errors, FailWithTheMessage) {
    Evaluation e = Eval(GetParam().text, {2.0}, {3.0});
    EXPECT_FALSE(e.ok) << GetParam().text;
    EXPECT_EQ(LastExpressionError(), GetParam().error) << GetParam().text;
}

// A character that is not recognised gives "No expression" at the start of the text but "Syntax
// error" where an operand is due, as in "2+@". A comma closes a plain parenthesis but not a
// function call, so "sin(x ," is a function error. Written directly after a name it spoils the
// name, so "x," is an undefined variable.
INSTANTIATE_TEST_SUITE_P(
    Expressions, Errors,
    ::testing::Values(ErrorCase{"", "No expression"}, ErrorCase{"  \t ", "No expression"},
                      ErrorCase{"@x", "No expression"}, ErrorCase{"\x82\xa0", "No expression"},
                      ErrorCase{"2*", "Syntax error"}, ErrorCase{"*2", "Syntax error"},
                      ErrorCase{"--2", "Syntax error"}, ErrorCase{"2+-+2", "Syntax error"},
                      ErrorCase{"2+@", "Syntax error"}, ErrorCase{")", "Syntax error"},
                      ErrorCase{"q=", "Syntax error"}, ErrorCase{"a=)", "Syntax error"},
                      ErrorCase{"sin()", "Syntax error"}, ErrorCase{"()", "Syntax error"},
                      ErrorCase{"(x+1", "Unbalanced parentheses"},
                      ErrorCase{"((x)", "Unbalanced parentheses"},
                      // "1," is one number token: the comma does not end a number
                      ErrorCase{"(x+1,", "Unbalanced parentheses"},
                      ErrorCase{"sin x", "Function error"}, ErrorCase{"sin", "Function error"},
                      ErrorCase{"sin(x", "Function error"}, ErrorCase{"sin(x ,", "Function error"},
                      ErrorCase{"exp(a=1)", "Function error"},
                      ErrorCase{"gamma 5", "Function error"},
                      ErrorCase{"q+1", "Undefined Variable"}, ErrorCase{"x,", "Undefined Variable"},
                      ErrorCase{"n6", "Undefined Variable"}, ErrorCase{"x@y", "Undefined Variable"},
                      ErrorCase{"xx", "Undefined Variable"}, ErrorCase{"#0101", "file not found"},
                      ErrorCase{"#ab01", "file not found"}, ErrorCase{"#01", "file not found"}));

// For the first expression the elements are 2*0+1 = 1, 2*1+1 = 3 and missing. Negation must keep
// the missing value as it is: flipping its sign would turn it into an ordinary large number.
TEST(Arrays, InvalidValuesPassThrough) {
    Evaluation e = Eval("2*x+1", {0, 1, M});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.result, (std::vector<double>{1, 3, M}));

    e = Eval("-y", {0, 0}, {1, M});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.result, (std::vector<double>{-1, M}));

    // A masked value becomes the missing value through any operation.
    e = Eval("x*1", {-1e302, 2});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.result, (std::vector<double>{M, 2}));

    // Division by zero marks the elements as missing and still counts as success, so callers
    // cannot learn of it from the return value.
    e = Eval("x/0", {1, 2, 3});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.result, (std::vector<double>{M, M, M}));
}

// The square root of -4 taken through the power operator is not a number. The addition that
// follows treats it as an invalid operand and gives the missing value, while the second element is
// 2+1 = 3.
TEST(Arrays, NotANumberIsInvalidInLaterOperations) {
    Evaluation e = Eval("(x^0.5)+1", {-4, 4});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.result, (std::vector<double>{M, 3}));
}

// An expression without arrays has one value, which is spread over the whole result. In the second
// case the constant part 2*3 is added to each x, giving 6 and 7.
TEST(Arrays, ConstantsFillEveryElement) {
    Evaluation e = Eval("3", {0, 1, 2, 3});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.result, (std::vector<double>{3, 3, 3, 3}));
    e = Eval("x+2*3", {0, 1});
    EXPECT_EQ(e.result, (std::vector<double>{6, 7}));
}

// The destination is also an operand that the expression reads twice, so the result may be stored
// only after all reads are done. The first element is 10 + 1*10 = 20. The second call then adds
// the new ys to xs: 1+20 = 21.
TEST(Arrays, ResultMayBeTheXOrYArray) {
    std::vector<double> xs{1, 2, 3}, ys{10, 20, 30};
    ASSERT_TRUE(EvaluateExpression(nullptr, nullptr, 3, xs.data(), ys.data(), ys.data(), "y+x*y",
                                   false, 0));
    EXPECT_EQ(ys, (std::vector<double>{20, 60, 120}));
    ASSERT_TRUE(
        EvaluateExpression(nullptr, nullptr, 3, xs.data(), ys.data(), xs.data(), "x+y", false, 0));
    EXPECT_EQ(xs, (std::vector<double>{21, 62, 123}));
}

TEST(Arrays, NulEndsTheText) {
    // The explicit length of 8 keeps the bytes behind the NUL in the string. Reading past it would
    // give 102 instead of 2.
    std::string text("x+1\0+100", 8);
    Evaluation e = Eval(text, {1});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.result[0], 2);
}

// One variable serves as x, y and result, so its unchanged 7 shows that a refused call writes to
// none of them.
TEST(Arrays, CountBelowOneIsRefused) {
    double v = 7;
    EXPECT_FALSE(EvaluateExpression(nullptr, nullptr, 0, &v, &v, &v, "1", false, 0));
    EXPECT_EQ(LastExpressionError(), "Software error");
    EXPECT_EQ(v, 7);
}

// The parentheses make 99 nested levels around a single x, and they must stay within the depth
// bound.
TEST(Nesting, DeepestCallerTextEvaluates) {
    std::string text = std::string(99, '(') + "x" + std::string(99, ')');  // 199 characters
    Evaluation e = Eval(text, {4});
    ASSERT_TRUE(e.ok) << LastExpressionError();
    EXPECT_EQ(e.result[0], 4);
    // The chain grows by two characters from one, so it stops at exactly 197 characters with 98
    // power signs. Powers group from the right, so each sign adds a level of nesting.
    std::string chain = "1";
    while (chain.size() < 197) chain += "^1";
    EXPECT_TRUE(Eval(chain, {0}).ok);
}

// Text far beyond the bound must end in an error and not in a stack overflow. The depth message
// comes up although the parentheses are also unbalanced, because the bound is reached before the
// end of the text.
TEST(Nesting, BeyondTheBoundFailsWithoutRecursingOn) {
    Evaluation e = Eval(std::string(100000, '('), {1});
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(LastExpressionError(), "Not enough memory");
    std::string chain = "2";
    for (int k = 0; k < 50000; ++k) chain += "^2";
    EXPECT_FALSE(Eval(chain, {1}).ok);
    EXPECT_EQ(LastExpressionError(), "Not enough memory");
}

// A constant holds one number, so assigning an array keeps element 0: b=x+10 over 5 and 6 returns
// 15 and 16 but stores 15. SetUserConstants then overwrites a, which goes back from 6 to 1.
TEST(Assignments, ConstantKeepsTheFirstElementUntilSetUserConstants) {
    SetUserConstants({1, 2, 3, 4, 5, 6, 7, 8, 9});
    Evaluation e = Eval("a=2*3", {0, 1});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.result, (std::vector<double>{6, 6}));
    EXPECT_EQ(ConstantValue(0), 6);
    EXPECT_EQ(Eval("a+1", {0}).result[0], 7);
    EXPECT_EQ(Eval("b=x+10", {5, 6}).result, (std::vector<double>{15, 16}));
    EXPECT_EQ(ConstantValue(1), 15);
    SetUserConstants({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(Eval("a", {0}).result[0], 1);
}

// Indices 0 to 8 are a to i, 13 is n5 and 14 is pi. SetUserConstants replaces the first nine and
// leaves the others alone.
TEST(Assignments, N1ToN5AndPiPersistAcrossSetUserConstants) {
    ASSERT_TRUE(Eval("n1=5", {0}).ok);
    ASSERT_TRUE(Eval("N5=x", {-2}).ok);
    SetUserConstants({});
    EXPECT_EQ(Eval("n1*2", {0}).result[0], 10);
    EXPECT_EQ(ConstantValue(13), -2);
    ASSERT_TRUE(Eval("pi=3", {0}).ok);
    SetUserConstants({});
    EXPECT_EQ(Eval("pi", {0}).result[0], 3);
    // Pi is put back because its assigned value outlives this test, and later expressions that use
    // pi would otherwise compute with 3.
    ASSERT_TRUE(Eval("pi=3.141592653589793", {0}).ok);
    EXPECT_EQ(ConstantValue(14), M_PI);
}

// The assigned values go both to the result and to the caller's own array, so the caller's input
// changes. A single value such as 7 fills the whole array.
TEST(Assignments, XAndYCopyIntoTheCallersArrays) {
    Evaluation e = Eval("y=y*2", {0, 0, 0}, {1, 2, M});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.result, (std::vector<double>{2, 4, M}));
    EXPECT_EQ(e.ys, (std::vector<double>{2, 4, M}));
    e = Eval("X=7", {1, 2});
    EXPECT_EQ(e.xs, (std::vector<double>{7, 7}));
    EXPECT_EQ(e.result, (std::vector<double>{7, 7}));
}

// Operands are evaluated from left to right, so the assignment is done before the name is read
// again: 4+4 = 8. In the second expression y becomes 2 and 3, and the products are 2*2 = 4 and 3*3
// = 9.
TEST(Assignments, InsideParenthesesTakeEffectForTheRest) {
    SetUserConstants({});
    Evaluation e = Eval("(c=4)+c", {0});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.result[0], 8);
    e = Eval("(y=x+1)*y", {1, 2}, {0, 0});
    EXPECT_EQ(e.result, (std::vector<double>{4, 9}));
    EXPECT_EQ(e.ys, (std::vector<double>{2, 3}));
}

// Flags add up over evaluations: the first expression marks a and c, the second marks i, and all
// three are still set when read. Indices outside 0 to 8 answer false.
TEST(UsedFlags, SetByReadingAndClearedBySetUserConstants) {
    SetUserConstants({1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_TRUE(Eval("A*x+c", {1}).ok);
    ASSERT_TRUE(Eval("i", {1}).ok);
    std::vector<bool> used;
    for (int k = 0; k < 9; ++k) used.push_back(ConstantUsed(k));
    EXPECT_EQ(used,
              (std::vector<bool>{true, false, true, false, false, false, false, false, true}));
    EXPECT_FALSE(ConstantUsed(-1));
    EXPECT_FALSE(ConstantUsed(9));
    SetUserConstants({1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (int k = 0; k < 9; ++k) EXPECT_FALSE(ConstantUsed(k)) << k;
    // Assigning is not reading.
    ASSERT_TRUE(Eval("d=1", {1}).ok);
    // Index 3 is d, which was assigned but not read.
    EXPECT_FALSE(ConstantUsed(3));
}

TEST(Reporting, FailureShowsTheTextOnlyWhenAsked) {
    ScriptedServices services;
    double x = 1, y = 1, r = 0;
    EXPECT_FALSE(EvaluateExpression(&services, nullptr, 1, &x, &y, &r, "sin x", true, 0));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "Math trans error");
    EXPECT_EQ(services.messages[0].text, "Function error");
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(services.messages[0].buttons, MessageButtons::Ok);

    // This failure is silent because the flag is false, and the call after it succeeds with the
    // flag set. The count therefore stays at the one message from the first call.
    EXPECT_FALSE(EvaluateExpression(&services, nullptr, 1, &x, &y, &r, "q", false, 0));
    EXPECT_TRUE(EvaluateExpression(&services, nullptr, 1, &x, &y, &r, "x", true, 0));
    EXPECT_EQ(services.messages.size(), 1u);
}

}  // namespace
}  // namespace vexo
