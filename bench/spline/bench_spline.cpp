// The spline command's path per paint: SPLINE over 500 knots, then SPLINEX at 4000 abscissae.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "spline/knotwork.h"

namespace {

// Times a spline build over 500 knots, alone and followed by 4000 evaluations. Knots owns the knot
// and coefficient arrays that SPLINE and SPLINEX share, so each timed pass builds before it
// samples.
constexpr int kKnots = 500;
constexpr int kSamples = 4000;

struct Knots {
    std::vector<double> x, y, c1, c2, c3;
    Knots() : x(kKnots), y(kKnots), c1(kKnots), c2(kKnots), c3(kKnots) {
        for (int k = 0; k < kKnots; ++k) {
            // The sine shifts each knot by at most 0.03, so neighbours stay at least 0.1 - 0.06 =
            // 0.04 apart and x keeps increasing.
            x[k] = k * 0.1 + 0.03 * std::sin(k * 1.7);
            y[k] = std::sin(x[k]) + 0.2 * std::cos(3.1 * x[k]);
        }
    }
    int Build() {
        return SPLINE(x.data(), y.data(), c1.data(), c2.data(), c3.data(), kKnots, 2, 2, 0.0, 0.0);
    }
};

void BM_SplineBuildAndSample(benchmark::State& state) {
    Knots k;
    // Dividing by kSamples puts the last sample, i = 3999, one step before the final knot.
    double from = k.x.front(), step = (k.x.back() - from) / kSamples;
    for (auto _ : state) {
        if (k.Build() != 1) state.SkipWithError("SPLINE failed");
        double sum = 0.0;
        for (int i = 0; i < kSamples; ++i) {
            sum += SPLINEX(k.x.data(), k.y.data(), k.c1.data(), k.c2.data(), k.c3.data(), kKnots,
                           from + i * step);
        }
        // Using the sum keeps the compiler from dropping the evaluations.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SplineBuildAndSample)->Unit(benchmark::kMicrosecond);

void BM_SplineBuild(benchmark::State& state) {
    Knots k;
    for (auto _ : state) benchmark::DoNotOptimize(k.Build());
}
BENCHMARK(BM_SplineBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
