// Speed of a recovery copy of the big graph (50 entries of 32000 points):
// the part the window waits for (the copy's bytes taken in memory, the writer
// thread started) and the whole copy down to the synced file and its index.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "bench/support/big_graph.h"
#include "graphset/graph_set.h"
#include "platform/scripted_services.h"
#include "recovery/recovery_keeper.h"

namespace {

using Clock = vexo::RecoveryKeeper::Clock;

struct BigSet {
    BigSet() : set(services, view, "/tmp/vexowin-bench") {
        std::vector<std::unique_ptr<vexo::Graph>> graphs;
        graphs.push_back(vexo::bench::BigGraph(false));
        set.AddRecoveredGraphs(std::move(graphs));
        char pattern[] = "/tmp/vexo_bench_recovery_XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    ~BigSet() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A change the next copy must hold, noticed by `keeper` at `now` (the
    // time of its last tick, so that the copy falls due one interval later).
    void Change(vexo::RecoveryKeeper& keeper, Clock::time_point now) {
        vexo::Graph& graph = set.At(0);
        graph.frameWidth = static_cast<std::int16_t>(graph.frameWidth == 9000 ? 9100 : 9000);
        graph.unchanged = 0;
        keeper.Tick(now);
    }
    // Untimed: a change dated at the last tick, which falls due one second on.
    void ChangeDueInASecond(benchmark::State& state, vexo::RecoveryKeeper& keeper,
                            Clock::time_point& now) {
        state.PauseTiming();
        Change(keeper, now);
        now += std::chrono::seconds(1);
        state.ResumeTiming();
    }
    vexo::ScriptedServices services;
    vexo::HeadlessGraphSetView view;
    vexo::GraphSet set;
    std::string folder;
};

std::int64_t CopySize(const vexo::RecoveryKeeper& keeper, const vexo::Graph& graph) {
    std::error_code ignored;
    return static_cast<std::int64_t>(
        std::filesystem::file_size(keeper.CopyPathOf(&graph), ignored));
}

// What a tick that takes a copy costs the window: the combined file with its
// data blocks written into memory and handed to the writer's thread.
void BM_RecoveryCopyTaken(benchmark::State& state) {
    BigSet big;
    vexo::RecoveryKeeper keeper(big.set, big.folder, 1);
    Clock::time_point now{};
    for (auto _ : state) {
        big.ChangeDueInASecond(state, keeper, now);
        keeper.Tick(now);
        state.PauseTiming();
        keeper.FinishWriting();
        state.ResumeTiming();
    }
    state.counters["copyMB"] = static_cast<double>(CopySize(keeper, big.set.At(0))) / 1e6;
}
BENCHMARK(BM_RecoveryCopyTaken)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole copy: taken, saved through a synced temporary file renamed over
// the last one, and its index after it.
void BM_RecoveryCopyWritten(benchmark::State& state) {
    BigSet big;
    vexo::RecoveryKeeper keeper(big.set, big.folder, 1);
    Clock::time_point now{};
    for (auto _ : state) {
        big.ChangeDueInASecond(state, keeper, now);
        keeper.Tick(now);
        keeper.FinishWriting();
    }
    state.SetBytesProcessed(state.iterations() * CopySize(keeper, big.set.At(0)));
}
BENCHMARK(BM_RecoveryCopyWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

// Looking at a modified graph once a second to tell a change: its parameter
// file written into memory (the data files are not read).
void BM_RecoveryLook(benchmark::State& state) {
    BigSet big;
    vexo::RecoveryKeeper keeper(big.set, big.folder, 0);
    big.set.At(0).unchanged = 0;
    Clock::time_point now{};
    for (auto _ : state) keeper.Tick(now += std::chrono::seconds(1));
}
BENCHMARK(BM_RecoveryLook)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
