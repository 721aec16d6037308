// The graph the body benchmarks render: 50 entries of 32000 points each, read
// from files written once into a temporary folder.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "data/data_points.h"
#include "document/graph_model.h"
#include "platform/scripted_services.h"

namespace vexo::bench {

constexpr int kBigEntries = 50;
constexpr int kBigPoints = 32000;

inline const std::string& BigDataDirectory() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/vexo_bench_body_XXXXXX";
        std::string d = mkdtemp(pattern);
        for (int e = 0; e < kBigEntries; ++e) {
            FILE* f = std::fopen((d + "/e" + std::to_string(e) + ".dat").c_str(), "wb");
            for (int i = 0; i < kBigPoints; ++i)
                std::fprintf(f, "%d %.6f\r\n", i, 50 + 45 * std::sin(i / (100.0 + e)));
            std::fclose(f);
        }
        return d;
    }();
    return dir;
}

// `entries` entries (at most kBigEntries) drawn with solid lines or, with
// `markers`, with markers alone.
inline std::unique_ptr<Graph> BigGraph(bool markers, int entries = kBigEntries) {
    auto graph = CreateGraph("bench.vxp");
    graph->scaleSet = 1;
    graph->axes[kAxisX].to = kBigPoints;
    for (int e = 0; e < entries; ++e) {
        auto& entry = graph->entries.emplace_back(std::make_unique<DataEntry>());
        InitDataEntry(*entry, 0, BigDataDirectory() + "/e" + std::to_string(e) + ".dat", 0, 0);
        entry->plotType = markers ? 2 : 0;
        entry->lineType = markers ? kLineNone : kLineSolid;
    }
    return graph;
}

// Reading the 50 files with LoadDataPoints alone: every render re-reads every
// file, so reading is the floor a render is measured by.
inline void BM_ReadOnly(benchmark::State& state) {
    auto graph = BigGraph(false);
    ScriptedServices services;
    for (auto _ : state) {
        for (int e = 0; e < kBigEntries; ++e) {
            auto points = LoadDataPoints(*graph, e, READ_XY, services);
            benchmark::DoNotOptimize(points);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBigEntries * kBigPoints);
}

}  // namespace vexo::bench
