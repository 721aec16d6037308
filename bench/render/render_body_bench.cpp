// Rendering a body of 50 entries of 32000 points each (lines, then markers)
// onto the recording surface and the null surface, against reading the same
// 50 files with LoadDataPoints alone: the render re-reads every file, so
// reading is the floor the render is measured by.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/data_points.h"
#include "platform/scripted_services.h"
#include "render/graph_body.h"
#include "surface/recording_surface.h"

namespace {

constexpr int kEntries = 50;
constexpr int kPoints = 32000;

const std::string& DataDirectory() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/bench_render_body_XXXXXX";
        std::string d = mkdtemp(pattern);
        for (int e = 0; e < kEntries; ++e) {
            FILE* f = std::fopen((d + "/e" + std::to_string(e) + ".dat").c_str(), "wb");
            for (int i = 0; i < kPoints; ++i) {
                std::fprintf(f, "%d %.6f\r\n", i, 50 + 45 * std::sin(i / (100.0 + e)));
            }
            std::fclose(f);
        }
        return d;
    }();
    return dir;
}

std::unique_ptr<vexo::Graph> BigGraph(bool markers) {
    auto graph = vexo::CreateGraph("bench.vxp");
    graph->scaleSet = 1;
    graph->axes[vexo::kAxisX].to = kPoints;
    for (int e = 0; e < kEntries; ++e) {
        auto& entry = graph->entries.emplace_back(std::make_unique<vexo::DataEntry>());
        vexo::InitDataEntry(*entry, 0, DataDirectory() + "/e" + std::to_string(e) + ".dat", 0, 0);
        entry->plotType = markers ? 2 : 0;
        entry->lineType = markers ? vexo::kLineNone : vexo::kLineSolid;
    }
    return graph;
}

void BM_ReadOnly(benchmark::State& state) {
    auto graph = BigGraph(false);
    vexo::ScriptedServices services;
    for (auto _ : state) {
        for (int e = 0; e < kEntries; ++e) {
            auto points = vexo::LoadDataPoints(*graph, e, vexo::READ_XY, services);
            benchmark::DoNotOptimize(points);
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntries * kPoints);
}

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
    state.SetItemsProcessed(state.iterations() * kEntries * kPoints);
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
