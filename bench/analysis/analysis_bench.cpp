// Benchmarks of the fits over 32000 points: a degree-9 polynomial (the fit
// and a later paint's curve), and a
// general fit of a Gaussian on a baseline from nearby starting values, set
// against one evaluation of the function and its derivatives per step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "analysis/general_fit.h"
#include "analysis/linear_fit.h"
#include "expr/expression.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

constexpr int kPoints = 32000;

// A sign binds tighter than "^" in the evaluator: the exponent is negated
// after squaring.
constexpr const char* kGaussian = "a*exp(-(((x-b)/c)^2))+d";
const char* const kGaussianDerivatives[] = {
    "exp(-(((x-b)/c)^2))",
    "2*a*(x-b)/c^2*exp(-(((x-b)/c)^2))",
    "2*a*(x-b)^2/c^3*exp(-(((x-b)/c)^2))",
    "1",
};

struct Points {
    std::vector<double> x, y;
};

Points GaussianPoints() {
    Points p;
    for (int i = 0; i < kPoints; ++i) {
        double x = -10 + 20.0 * i / kPoints;
        double u = (x - 1.5) / 2.5;
        p.x.push_back(x);
        p.y.push_back(4 * std::exp(-u * u) + 0.5 + 0.01 * std::sin(37.0 * i));
    }
    return p;
}

void BM_PolynomialDegree9(benchmark::State& state) {
    Points p;
    for (int i = 0; i < kPoints; ++i) {
        double x = i * 0.001;
        p.x.push_back(x);
        p.y.push_back(std::sin(x) + 0.001 * std::cos(91.0 * i));
    }
    ScriptedServices services;
    DataEntry entry;
    entry.kind = Kind::Polynomial;
    entry.degree = 9;
    entry.curvePoints = 101;
    for (auto _ : state) {
        entry.recomputePending = 1;
        benchmark::DoNotOptimize(FitLinearModel(entry, p.x, p.y, services));
    }
}
BENCHMARK(BM_PolynomialDegree9)->Unit(benchmark::kMillisecond);

// A later paint of the same fit: only the 101-point curve is rebuilt, through
// the well-conditioned form.
void BM_PolynomialDegree9Curve(benchmark::State& state) {
    Points p;
    for (int i = 0; i < kPoints; ++i) {
        p.x.push_back(1990 + i * 0.001);
        p.y.push_back(std::sin(i * 0.001) + 0.001 * std::cos(91.0 * i));
    }
    ScriptedServices services;
    DataEntry entry;
    entry.kind = Kind::Polynomial;
    entry.degree = 9;
    entry.curveFrom = 1990;
    entry.curveTo = 2022;
    entry.curvePoints = 101;
    entry.recomputePending = 1;
    FitLinearModel(entry, p.x, p.y, services);
    entry.recomputePending = 0;  // cleared by the renderer after drawing
    for (auto _ : state) benchmark::DoNotOptimize(FitLinearModel(entry, p.x, p.y, services));
}
BENCHMARK(BM_PolynomialDegree9Curve)->Unit(benchmark::kMicrosecond);

std::unique_ptr<Graph> GaussianGraph() {
    auto graph = CreateGraph("");
    graph->entries.push_back(std::make_unique<DataEntry>());
    DataEntry& entry = graph->entry(0);
    entry.kind = Kind::General;
    entry.curvePoints = 101;
    entry.curveFrom = -10;
    entry.curveTo = 10;
    GeneralFitBlock block;
    block.function.assign(kGaussian);
    for (int k = 0; k < 4; ++k)
        block.derivatives[static_cast<std::size_t>(k)].assign(kGaussianDerivatives[k]);
    block.initialValues = {3.5, 1.2, 2.8, 0.4, 1, 1, 1, 1, 1};
    block.tolerance = 0.01;
    entry.analysisBlock = block;
    return graph;
}

void BM_GeneralGaussianFit(benchmark::State& state) {
    Points p = GaussianPoints();
    auto graph = GaussianGraph();
    ScriptedServices services;
    std::size_t steps = 0;
    for (auto _ : state) {
        graph->entry(0).recomputePending = 1;
        services.statusWrites.clear();
        auto curve = FitGeneralFunction(*graph, 0, p.x, p.y, services);
        if (!curve) state.SkipWithError("the fit failed");
        steps = services.statusWrites.size();
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_GeneralGaussianFit)->Unit(benchmark::kMillisecond);

// The yardstick: f and its four derivatives evaluated once over the points.
void BM_GaussianEvaluationPerStep(benchmark::State& state) {
    Points p = GaussianPoints();
    std::vector<double> out(kPoints);
    std::array<double, kConstantCount> constants{4, 1.5, 2.5, 0.5};
    for (auto _ : state) {
        SetUserConstants(constants);
        EvaluateExpression(nullptr, nullptr, kPoints, p.x.data(), p.y.data(), out.data(), kGaussian,
                           false, 0);
        for (const char* d : kGaussianDerivatives)
            EvaluateExpression(nullptr, nullptr, kPoints, p.x.data(), p.y.data(), out.data(), d,
                               false, 0);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_GaussianEvaluationPerStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexo

BENCHMARK_MAIN();
