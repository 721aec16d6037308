// Rendering a body of 50 entries of 32000 points each (lines, then markers)
// into a QPicture, the cached picture of the image window, against reading the
// same 50 files with LoadDataPoints alone: every render re-reads every file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/data_points.h"
#include "platform/scripted_services.h"
#include "render/graph_body.h"
#include "render/qt/qt_fonts.h"
#include "render/qt/qt_surface.h"

namespace {

constexpr int kEntries = 50;
constexpr int kPoints = 32000;

const std::string& DataDirectory() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/bench_body_picture_XXXXXX";
        std::string d = mkdtemp(pattern);
        for (int e = 0; e < kEntries; ++e) {
            FILE* f = std::fopen((d + "/e" + std::to_string(e) + ".dat").c_str(), "wb");
            for (int i = 0; i < kPoints; ++i)
                std::fprintf(f, "%d %.6f\r\n", i, 50 + 45 * std::sin(i / (100.0 + e)));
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
    state.SetItemsProcessed(state.iterations() * kEntries * kPoints);
}

void BM_LinesIntoPicture(benchmark::State& state) { RenderIntoPicture(state, false); }
void BM_MarkersIntoPicture(benchmark::State& state) { RenderIntoPicture(state, true); }

BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesIntoPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkersIntoPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    vexo::RegisterFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
