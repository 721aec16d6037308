// Drawing the axes of a graph onto the recording surface: labels that fit at
// every tick, and a step that puts 101 labels on each axis, of which the
// overlapping ones are measured and left out.
#include <benchmark/benchmark.h>

#include "render/axis_drawing.h"
#include "render/axis_scaling.h"
#include "surface/recording_surface.h"

namespace vexo {
namespace {

void DrawAxesOf(benchmark::State& state, double to, double increment) {
    std::unique_ptr<Graph> graph = CreateGraph("axes.vxp");
    for (Axis& axis : graph->axes) {
        axis.from = 0;
        axis.to = to;
        axis.increment = increment;
        axis.autoStep = 0;
    }
    PrepareAxes(*graph, nullptr);
    for (auto _ : state) {
        RecordingSurface surface;
        DrawAxes(*graph, surface, true);
        benchmark::DoNotOptimize(surface.Size());
    }
}

void BM_AxesLabelsApart(benchmark::State& state) {
    DrawAxesOf(state, 100, 20);
}
void BM_AxesLabelsThinned(benchmark::State& state) {
    DrawAxesOf(state, 500, 5);
}

BENCHMARK(BM_AxesLabelsApart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AxesLabelsThinned)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexo

BENCHMARK_MAIN();
