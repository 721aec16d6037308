// Benchmarks of the peak fits over 32000 points (a paint of an entry refits): one Gaussian
// from nearby starting values and three Lorentzians with every parameter free, and the sum
// curve of 4000 points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "ext/vexoext.h"

namespace {

constexpr int kPoints = 32000;

struct Peak {
    double intensity, position, fwhm;
};

// Holds one prepared fit: the data made from the true peaks, and the block that carries the
// settings into the calls the benchmarks time.
struct Fit {
    // Only the pointer is kept, so the text must outlive the object; the callers pass literals.
    const char* name;
    VexoExtBlock block{nullptr, 0};
    std::vector<double> x, y;

    Fit(const char* analysis, const std::vector<Peak>& truth, const std::vector<Peak>& start)
        : name(analysis) {
        // The first letter alone selects the shape; any other name gives Lorentzians.
        bool gaussian = analysis[0] == 'G';
        for (int i = 0; i < kPoints; ++i) {
            // Dividing by kPoints − 1 puts the last point exactly on 10.
            x.push_back(10.0 * i / (kPoints - 1));
            double v = 0;
            for (const Peak& p : truth) {
                // Turns the full width at half maximum into the scale of each formula. For a width
                // of 1 the Gaussian gets about 0.6006 and the Lorentzian 0.5; both then fall to
                // half the intensity 0.5 away from the centre.
                double w = gaussian ? p.fwhm / (2 * std::sqrt(std::log(2.0))) : p.fwhm / 2;
                double c = (x.back() - p.position) / w;
                v += gaussian ? p.intensity * std::exp(-c * c) : p.intensity / (1 + c * c);
            }
            // A small ripple in place of random noise, the same in each run, so that timings stay
            // comparable.
            y.push_back(v + 0.01 * std::sin(i * 12.9898));
        }
        VexoExtPeakSettings settings{};
        // Stands in for the settings dialog: it copies the prepared settings and answers OK. A
        // lambda passed as a plain function pointer cannot capture, so they travel through the
        // context.
        VexoExtHost host{&settings, nullptr, [](void* context, VexoExtPeakSettings* s) {
                             *s = *static_cast<VexoExtPeakSettings*>(context);
                             return VEXOEXT_DIALOG_OK;
                         }};
        // Filled in after the host was built, which works because the host holds their address; it
        // must be done before the call below.
        settings.peakCount = static_cast<int>(start.size());
        for (std::size_t k = 0; k < start.size(); ++k) {
            settings.freeFlags[k][0] = settings.freeFlags[k][1] = settings.freeFlags[k][2] = 1;
            settings.initialValues[k][0] = start[k].intensity;
            settings.initialValues[k][1] = start[k].position;
            settings.initialValues[k][2] = start[k].fwhm;
        }
        settings.tolerance = 0.1;
        INITEXTERNALANALYZE(&host, name, &block, nullptr, 0, nullptr);
    }
    // The object owns the block's bytes, so it has to live as long as they are used.
    ~Fit() { std::free(block.bytes); }
};

void BM_OneGaussian(benchmark::State& state) {
    Fit fit("GAUSS_F", {{2, 5, 1}}, {{1.8, 5.2, 1.2}});
    for (auto _ : state) {
        int curves =
            SETEXTERNALANALYZEFIRST(fit.name, fit.block, kPoints, fit.x.data(), fit.y.data());
        // One more curve than there are peaks is expected, here two; any other count stops the run
        // as failed.
        if (curves != 2) state.SkipWithError("fit failed");
        benchmark::DoNotOptimize(curves);
    }
}
BENCHMARK(BM_OneGaussian)->Unit(benchmark::kMillisecond);

void BM_ThreeLorentzians(benchmark::State& state) {
    // The starting values lie off the true ones, so the fit has to move each parameter.
    Fit fit("LOREN_F", {{1, 2, 0.8}, {2, 5, 1}, {0.5, 8, 0.6}},
            {{0.8, 2.2, 1}, {1.8, 4.8, 1.2}, {0.6, 8.1, 0.5}});
    for (auto _ : state) {
        int curves =
            SETEXTERNALANALYZEFIRST(fit.name, fit.block, kPoints, fit.x.data(), fit.y.data());
        if (curves != 4) state.SkipWithError("fit failed");
        benchmark::DoNotOptimize(curves);
    }
}
BENCHMARK(BM_ThreeLorentzians)->Unit(benchmark::kMillisecond);

void BM_SumCurve(benchmark::State& state) {
    Fit fit("LOREN_F", {{1, 2, 0.8}, {2, 5, 1}, {0.5, 8, 0.6}},
            {{0.8, 2.2, 1}, {1.8, 4.8, 1.2}, {0.6, 8.1, 0.5}});
    // Fitted once before the loop, so only the evaluation of the curve is timed.
    SETEXTERNALANALYZEFIRST(fit.name, fit.block, kPoints, fit.x.data(), fit.y.data());
    std::vector<double> abscissae(4000), ordinates(4000);
    // 3999 intervals spread the 4000 points over 0 to 10, both ends included.
    for (std::size_t i = 0; i < abscissae.size(); ++i) abscissae[i] = 10.0 * i / 3999;
    for (auto _ : state) {
        // With three peaks, 3 selects the sum curve.
        SETEXTERNALANALYZESECOND(fit.name, fit.block, 3, 4000, abscissae.data(), ordinates.data(),
                                 0, nullptr, nullptr);
        benchmark::DoNotOptimize(ordinates.data());
    }
}
BENCHMARK(BM_SumCurve);

}  // namespace

BENCHMARK_MAIN();
