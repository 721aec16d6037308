// Evaluating a transformation and a fit model over 32000 points, beside
// hand-written loops that compute the same values.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "expr/expression.h"

namespace {

constexpr int kPoints = 32000;

// Allocated and filled before timing, so the loops measure arithmetic and not memory allocation.
struct Arrays {
    std::vector<double> xs, ys, result;
    Arrays() : xs(kPoints), ys(kPoints), result(kPoints) {
        for (int i = 0; i < kPoints; ++i) {
            // Runs from −5 in steps of 0.0003125; the middle point is 0 and the last is 4.9996875,
            // just short of 5.
            xs[static_cast<std::size_t>(i)] = -5.0 + 10.0 * i / kPoints;
            ys[static_cast<std::size_t>(i)] = 1.0;
        }
    }
};

void Evaluate(benchmark::State& state, const char* text) {
    Arrays a;
    // The first three stand for a, b and c in the Gaussian and must match amplitude, centre and
    // width in BM_LoopGaussian, or the two would compute different curves.
    vexo::SetUserConstants({2.0, 0.5, 1.5, 0, 0, 0, 0, 0, 0});
    for (auto _ : state) {
        // The text is handed over anew in each iteration, so whatever the call does with it is
        // part of the measured time.
        bool ok = vexo::EvaluateExpression(nullptr, nullptr, kPoints, a.xs.data(), a.ys.data(),
                                           a.result.data(), text, false, 0);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(a.result.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_ExpressionSinSquare(benchmark::State& state) {
    Evaluate(state, "2*x+sin(x)^2");
}
void BM_ExpressionGaussian(benchmark::State& state) {
    Evaluate(state, "a*exp(-((x-b)/c)^2)");
}

void BM_LoopSinSquare(benchmark::State& state) {
    Arrays a;
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            double x = a.xs[static_cast<std::size_t>(i)];
            // The sine is taken once and squared by multiplication, the same value as sin(x)^2 in
            // the expression.
            double s = std::sin(x);
            a.result[static_cast<std::size_t>(i)] = 2 * x + s * s;
        }
        benchmark::DoNotOptimize(a.result.data());
        // Together with the escaped pointer this makes the compiler treat the results as read, so
        // the stores stay in the loop.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_LoopGaussian(benchmark::State& state) {
    Arrays a;
    const double amplitude = 2.0, centre = 0.5, width = 1.5;
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            double u = (a.xs[static_cast<std::size_t>(i)] - centre) / width;
            a.result[static_cast<std::size_t>(i)] = amplitude * std::exp(-(u * u));
        }
        benchmark::DoNotOptimize(a.result.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// Registered in pairs, so each expression is reported right beside its loop.
BENCHMARK(BM_ExpressionSinSquare);
BENCHMARK(BM_LoopSinSquare);
BENCHMARK(BM_ExpressionGaussian);
BENCHMARK(BM_LoopGaussian);

}  // namespace

BENCHMARK_MAIN();
