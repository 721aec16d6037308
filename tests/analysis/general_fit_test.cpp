// Tests of the general-function fit: convergence with typed and numerical
// derivatives, free flags and the parameters f refers to, the progress text,
// the failures, and NIST's nonlinear cases from their second starting values.
#include "analysis/general_fit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/fit_evaluation.h"
#include "data/data_values.h"
#include "expr/expression.h"
#include "platform/scripted_services.h"
#include "tests/analysis/nist_data.h"

namespace vexo {
namespace {

using Values = std::vector<double>;
using ::testing::ElementsAre;

constexpr const char* kFailure = "fit.datの最小二乗に失敗しました";

// A graph with one entry of kind 128 about to be fitted.
struct GeneralFitFixture {
    std::unique_ptr<Graph> graph = CreateGraph("");
    ScriptedServices services;

    explicit GeneralFitFixture(const char* function, std::vector<const char*> derivatives = {}) {
        graph->entries.push_back(std::make_unique<DataEntry>());
        DataEntry& e = entry();
        e.fileName.assign("fit.dat");
        e.kind = Kind::General;
        e.degree = 8;
        e.recomputePending = 1;
        e.curveFrom = 0;
        e.curveTo = 4;
        e.curvePoints = 5;
        GeneralFitBlock block;
        block.function.assign(function);
        for (std::size_t k = 0; k < derivatives.size(); ++k)
            block.derivatives[k].assign(derivatives[k]);
        e.analysisBlock = block;
    }
    DataEntry& entry() { return graph->entry(0); }
    GeneralFitBlock& block() { return std::get<GeneralFitBlock>(entry().analysisBlock); }
    std::optional<Values> Fit(const Values& x, const Values& y) {
        return FitGeneralFunction(*graph, 0, x, y, services);
    }
};

TEST(GeneralFit, StraightLineWithNumericalDerivatives) {
    GeneralFitFixture fit("a*x+b");
    auto curve = fit.Fit({0, 1, 2, 3, 4}, {1, 3, 5, 7, 9});
    ASSERT_TRUE(curve);
    EXPECT_TRUE(fit.entry().resultValid);
    EXPECT_NEAR(fit.entry().coefficients[0], 2, 1e-6);
    EXPECT_NEAR(fit.entry().coefficients[1], 1, 1e-6);
    // c … i are not referred to: they are not shown.
    for (int k = 2; k < 9; ++k) EXPECT_EQ(fit.entry().coefficients[k], MISSING_VALUE) << k;
    EXPECT_NEAR(fit.entry().coefficients[10], 0, 1e-6);
    EXPECT_NEAR(fit.entry().coefficients[11], 1, 1e-9);
    ASSERT_EQ(curve->size(), 10u);
    EXPECT_NEAR((*curve)[9], 9, 1e-5);  // f(4)
    EXPECT_TRUE(fit.services.messages.empty());
    // The progress went to status field 1, one line per step.
    ASSERT_FALSE(fit.services.statusWrites.empty());
    EXPECT_EQ(fit.services.statusWrites.front().first, 1);
    EXPECT_EQ(fit.services.statusWrites.front().second.rfind("1: chi^2= ", 0), 0u);
    EXPECT_NEAR(EvaluateFit(*fit.graph, 0, 10), 21, 1e-4);
}

TEST(GeneralFit, ProgressTextFormat) {
    GeneralFitFixture fit("a*x", {"x"});
    fit.block().initialValues[0] = 3;
    ASSERT_TRUE(fit.Fit({1, 2}, {1, 2}));
    // From a = 3: χ² = 4 + 16 = 20; the first step with λ = 0.01 lands at
    // a = 3 − 2/1.01, χ² = 5·(2 − 2/1.01)²·… which "%g" writes with 6 digits.
    double a = 3 - 10 / (5 * 1.01);
    double chi = (1 - a) * (1 - a) + (2 - 2 * a) * (2 - 2 * a);
    char expected[64];
    std::snprintf(expected, sizeof expected, "1: chi^2= %g", chi);
    EXPECT_EQ(fit.services.statusWrites.front().second, expected);
}

TEST(GeneralFit, HeldParametersKeepTheirValues) {
    GeneralFitFixture fit("a*x+b", {"x", "1"});
    fit.block().freeFlags[1] = 0;
    fit.block().initialValues[1] = 0.5;
    ASSERT_TRUE(fit.Fit({0, 1, 2}, {0.5, 2.5, 4.5}));
    EXPECT_NEAR(fit.entry().coefficients[0], 2, 1e-9);
    EXPECT_EQ(fit.entry().coefficients[1], 0.5);
}

TEST(GeneralFit, NoFittedParameterSucceedsAtOnce) {
    GeneralFitFixture fit("2*x");
    ASSERT_TRUE(fit.Fit({0, 1}, {0, 2}));
    EXPECT_TRUE(fit.entry().resultValid);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(fit.entry().coefficients[k], MISSING_VALUE);
}

TEST(GeneralFit, ExactDataConvergesWithoutFailure) {
    // A model that reaches χ² = 0 exactly cannot lower it any more.
    GeneralFitFixture fit("a*x", {"x"});
    ASSERT_TRUE(fit.Fit({1, 2, 4}, {1, 2, 4}));
    EXPECT_EQ(fit.entry().coefficients[0], 1);
}

TEST(GeneralFit, Failures) {
    struct FailureCase {
        const char* what;
        const char* function;
        const char* derivative;
        Values x, y;
    };
    const FailureCase cases[] = {
        {"syntax error in f", "a*x+", "", {0, 1}, {0, 1}},
        {"syntax error in a derivative", "a*x", "x*(", {0, 1}, {0, 1}},
        {"undefined variable", "a*q", "", {0, 1}, {0, 1}},
        {"no point at all", "a*x", "", {}, {}},
        {"only sentinels", "a*x", "", {MISSING_VALUE, 1}, {2, MASKED_VALUE}},
        // f is undefined at every point from the start.
        {"f never valid", "a*ln(0-x)", "", {1, 2}, {1, 2}},
        // The derivative is zero everywhere: the normal equations are singular.
        {"singular", "a*0+x", "", {1, 2}, {2, 3}},
    };
    for (const FailureCase& c : cases) {
        GeneralFitFixture fit(c.function, {c.derivative});
        EXPECT_FALSE(fit.Fit(c.x, c.y)) << c.what;
        EXPECT_FALSE(fit.entry().resultValid) << c.what;
        EXPECT_FALSE(fit.entry().recomputePending) << c.what;
        EXPECT_THAT(fit.services.MessageTexts(), ElementsAre(kFailure)) << c.what;
        EXPECT_FALSE(fit.Fit(c.x, c.y)) << c.what;
        EXPECT_EQ(fit.services.messages.size(), 1u) << c.what;
    }
}

TEST(GeneralFit, FunctionUndefinedPartWayDoesNotWinByLosingPoints) {
    // f = a is defined at x only while a ≤ x. From a = −1 the first step aims
    // at a = 5, where the point x = 0 is lost and the one left gives a lower
    // χ²; such a trial must not count as lowering χ², and with nothing left
    // (a > 5) neither must χ² = 0. The fit stays at the edge of the domain.
    GeneralFitFixture fit("a+0*sqrt(x-a)", {"1"});
    fit.block().initialValues[0] = -1;
    ASSERT_TRUE(fit.Fit({0, 5}, {0, 10}));
    EXPECT_LE(fit.entry().coefficients[0], 0);
    EXPECT_GT(fit.entry().coefficients[0], -0.1);
}

TEST(GeneralFit, WithoutConvergenceInHundredStepsItFails) {
    // a^3 towards 0: every step takes a third off a and χ² = 2a^6 keeps
    // falling by far more than the tolerance, so the fit never converges.
    GeneralFitFixture fit("a^3", {"3*a^2"});
    EXPECT_FALSE(fit.Fit({1, 2}, {0, 0}));
    EXPECT_EQ(fit.services.statusWrites.size(), static_cast<std::size_t>(kMaxFitSteps));
    EXPECT_EQ(fit.services.statusWrites.back().second.rfind("100: chi^2= ", 0), 0u);
    EXPECT_THAT(fit.services.MessageTexts(), ElementsAre(kFailure));
}

TEST(GeneralFit, CurveEvaluationErrorsAreTheEvaluators) {
    GeneralFitFixture fit("a*x", {"x"});
    ASSERT_TRUE(fit.Fit({1, 2}, {2, 4}));
    fit.entry().recomputePending = 0;
    fit.block().function.assign("a*x+");
    EXPECT_FALSE(fit.Fit({}, {}));
    ASSERT_EQ(fit.services.messages.size(), 1u);
    EXPECT_EQ(fit.services.messages[0].caption, "Math trans error");
    EXPECT_EQ(fit.services.messages[0].text, "Syntax error");
}

TEST(GeneralFit, EvaluateFitWithoutResult) {
    GeneralFitFixture fit("a*x");
    EXPECT_EQ(EvaluateFit(*fit.graph, 0, 1), INVALID_LIMIT);
    fit.entry().resultValid = 1;
    fit.entry().coefficients[0] = 2;
    EXPECT_EQ(EvaluateFit(*fit.graph, 0, 3), 6);
    fit.block().function.assign("a*ln(x)");
    EXPECT_EQ(EvaluateFit(*fit.graph, 0, -1), INVALID_LIMIT);
}

// NIST StRD nonlinear cases, typed in with their derivatives (b1 … b9 as a … i).
struct NistNonlinearCase {
    const char* name;
    const char* function;
    std::vector<const char*> derivatives;
    double minimumLre;
};

const char* kGauss = "a*exp(-b*x)+c*exp(0-(x-d)^2/e^2)+f*exp(0-(x-g)^2/h^2)";
const std::vector<const char*> kGaussDerivatives = {
    "exp(-b*x)",
    "-a*x*exp(-b*x)",
    "exp(0-(x-d)^2/e^2)",
    "2*c*(x-d)/e^2*exp(0-(x-d)^2/e^2)",
    "2*c*(x-d)^2/e^3*exp(0-(x-d)^2/e^2)",
    "exp(0-(x-g)^2/h^2)",
    "2*f*(x-g)/h^2*exp(0-(x-g)^2/h^2)",
    "2*f*(x-g)^2/h^3*exp(0-(x-g)^2/h^2)",
};

TEST(GeneralFitNist, ConvergesFromSecondStart) {
    const NistNonlinearCase cases[] = {
        {"Misra1a", "a*(1-exp(-b*x))", {"1-exp(-b*x)", "a*x*exp(-b*x)"}, 4},
        {"Eckerle4",
         "a/b*exp(-0.5*((x-c)/b)^2)",
         {"exp(-0.5*((x-c)/b)^2)/b", "a/b*exp(-0.5*((x-c)/b)^2)*(((x-c)/b)^2-1)/b",
          "a/b*exp(-0.5*((x-c)/b)^2)*(x-c)/b^2"},
         4},
        {"Gauss1", kGauss, kGaussDerivatives, 4},
        {"Gauss2", kGauss, kGaussDerivatives, 4},
        {"Gauss3", kGauss, kGaussDerivatives, 4},
        {"Chwirut2",
         "exp(-a*x)/(b+c*x)",
         {"-x*exp(-a*x)/(b+c*x)", "-exp(-a*x)/(b+c*x)^2", "-x*exp(-a*x)/(b+c*x)^2"},
         3},
        {"BoxBOD", "a*(1-exp(-b*x))", {"1-exp(-b*x)", "a*x*exp(-b*x)"}, 3},
        {"Rat43",
         "a/(1+exp(b-c*x))^(1/d)",
         {"1/(1+exp(b-c*x))^(1/d)", "0-a/d*exp(b-c*x)/(1+exp(b-c*x))^(1/d+1)",
          "a/d*x*exp(b-c*x)/(1+exp(b-c*x))^(1/d+1)",
          "a*ln(1+exp(b-c*x))/(d^2*(1+exp(b-c*x))^(1/d))"},
         3},
    };
    for (const NistNonlinearCase& c : cases) {
        testing::NistData data = testing::ReadNist(c.name);
        ASSERT_FALSE(data.x.empty()) << c.name;
        GeneralFitFixture fit(c.function, c.derivatives);
        for (std::size_t k = 0; k < data.start2.size(); ++k)
            fit.block().initialValues[k] = data.start2[k];
        fit.block().tolerance = 0.01;
        ASSERT_TRUE(fit.Fit(data.x, data.y)) << c.name;
        std::printf("%-9s %zu steps:", c.name, fit.services.statusWrites.size());
        for (std::size_t k = 0; k < data.certified.size(); ++k) {
            double lre = testing::LogRelativeError(fit.entry().coefficients[k], data.certified[k]);
            EXPECT_GE(lre, c.minimumLre) << c.name << " b" << k + 1;
            std::printf(" %.1f", lre);
        }
        std::printf("\n");
    }
}

}  // namespace
}  // namespace vexo
