// Rendering a body of 50 entries of 32000 points each (lines, then markers)
// onto the recording surface and the null surface, against reading the same
// 50 files with LoadDataPoints alone: the render re-reads every file, so
// reading is the floor the render is measured by.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/big_graph.h"
#include "data/data_points.h"
#include "platform/scripted_services.h"
#include "render/graph_body.h"
#include "surface/recording_surface.h"

namespace {

using vexo::bench::BigGraph;
using vexo::bench::BM_ReadOnly;

template <class SurfaceType>
void RenderBody(benchmark::State& state, bool markers) {
    auto graph = BigGraph(markers);
    vexo::ScriptedServices services;
    std::size_t calls = 0;
    for (auto _ : state) {
        SurfaceType surface;
        vexo::RenderGraphBody(*graph, services, surface, {});
        if constexpr (std::is_same_v<SurfaceType, vexo::RecordingSurface>) calls = surface.Size();
        benchmark::ClobberMemory();
    }
    state.counters["calls"] = static_cast<double>(calls);
    state.SetItemsProcessed(state.iterations() * vexo::bench::kBigEntries *
                            vexo::bench::kBigPoints);
}

void BM_LinesRecording(benchmark::State& s) {
    RenderBody<vexo::RecordingSurface>(s, false);
}
void BM_LinesNull(benchmark::State& s) {
    RenderBody<vexo::NullSurface>(s, false);
}
void BM_MarkersRecording(benchmark::State& s) {
    RenderBody<vexo::RecordingSurface>(s, true);
}
void BM_MarkersNull(benchmark::State& s) {
    RenderBody<vexo::NullSurface>(s, true);
}

BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesRecording)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkersRecording)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkersNull)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
