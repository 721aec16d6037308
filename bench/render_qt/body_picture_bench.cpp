// Rendering a body of 50 entries of 32000 points each (lines, then markers)
// into a QPicture (vectors through QPainter), against reading the same 50
// files with LoadDataPoints alone: every render re-reads every file. The image
// window's cached picture is measured in bench_app (BM_CacheLargeBody).
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPicture>
#include <string>

#include "bench/support/big_graph.h"
#include "bench/support/qt_benchmark_main.h"
#include "data/data_points.h"
#include "platform/scripted_services.h"
#include "render/graph_body.h"
#include "render/qt/qt_fonts.h"
#include "render/qt/qt_surface.h"

namespace {

using vexo::bench::BigGraph;
using vexo::bench::BM_ReadOnly;

void RenderIntoPicture(benchmark::State& state, bool markers) {
    auto graph = BigGraph(markers);
    vexo::ScriptedServices services;
    for (auto _ : state) {
        QPicture picture;
        {
            QPainter painter(&picture);
            vexo::QtSurface surface(painter);
            vexo::RenderGraphBody(*graph, services, surface, {});
        }
        benchmark::DoNotOptimize(picture.size());
    }
    state.SetItemsProcessed(state.iterations() * vexo::bench::kBigEntries *
                            vexo::bench::kBigPoints);
}

void BM_LinesIntoPicture(benchmark::State& state) {
    RenderIntoPicture(state, false);
}
void BM_MarkersIntoPicture(benchmark::State& state) {
    RenderIntoPicture(state, true);
}

BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesIntoPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkersIntoPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return vexo::bench::RunQtBenchmarks(argc, argv, [] { vexo::RegisterFontSubstitutions(); });
}
