// The undo history on a set holding the graph of 50 entries of 32000 points,
// each entry holding the values a reading left in it: one step (a text moved,
// an entry's style changed, the frame resized), an undo with its redo, and 100
// steps with the bytes the history then holds (goal: a step under 1 ms, and
// the held bytes independent of the number of points: values are never kept).
#include <benchmark/benchmark.h>

#include "bench/support/big_graph.h"
#include "graphset/graph_set.h"

namespace vexo {
namespace {

struct UndoScene {
    ScriptedServices services;
    HeadlessGraphSetView view;
    GraphSet set{services, view, "/nonexistent/vexowin"};

    UndoScene() {
        set.AddGraph();
        std::vector<std::unique_ptr<Graph>> big;
        big.push_back(bench::BigGraph(false));
        for (auto& entry : big.back()->entries) entry->values.assign(bench::kBigPoints, 1.5);
        set.AppendGraphs(std::move(big));
        Graph& graph = *set.Current();
        PrepareTitle(graph, 2);
        graph.titles[2].text.assign("moved");
    }
    Graph& G() { return *set.Current(); }
};

enum class Change { Text, EntryStyle, Frame };

void MakeStep(UndoScene& scene, Change change, int n) {
    ChangeScope step(scene.set.History(), "bench");
    Graph& graph = scene.G();
    switch (change) {
        case Change::Text:
            graph.titles[2].x = static_cast<std::int16_t>(100 * (n % 200));
            break;
        case Change::EntryStyle:
            graph.entry(n % bench::kBigEntries).line.color = static_cast<Colour>(n);
            break;
        case Change::Frame:
            SetFrame(graph, 4000, 1500, 14000, static_cast<std::int16_t>(8000 + 10 * (n % 200)));
            break;
    }
}

void Report(benchmark::State& state, const UndoScene& scene) {
    UndoHistory& history = const_cast<UndoScene&>(scene).set.History();
    state.counters["held_MB"] = static_cast<double>(history.BytesHeld()) / (1 << 20);
    state.counters["steps"] = static_cast<double>(history.StepCount());
}

void BM_OneStep(benchmark::State& state) {
    UndoScene scene;
    const auto change = static_cast<Change>(state.range(0));
    int n = 0;
    for (auto _ : state) MakeStep(scene, change, ++n);
    Report(state, scene);
}
BENCHMARK(BM_OneStep)
    ->ArgName("change")
    ->Arg(static_cast<int>(Change::Text))
    ->Arg(static_cast<int>(Change::EntryStyle))
    ->Arg(static_cast<int>(Change::Frame))
    ->Unit(benchmark::kMicrosecond);

void BM_UndoAndRedo(benchmark::State& state) {
    UndoScene scene;
    for (int n = 1; n <= 100; ++n) MakeStep(scene, static_cast<Change>(n % 3), n);
    for (auto _ : state) {
        scene.set.History().Undo();
        scene.set.History().Redo();
    }
    Report(state, scene);
}
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMicrosecond);

// 100 steps of each kind in turn from an empty history: the time of all 100
// (a hundredth of it per step) and what the full history holds.
void BM_HundredSteps(benchmark::State& state) {
    std::size_t held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<UndoScene>();
        state.ResumeTiming();
        for (int n = 1; n <= 100; ++n) MakeStep(*scene, static_cast<Change>(n % 3), n);
        state.PauseTiming();
        held = scene->set.History().BytesHeld();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100);
    state.counters["held_MB"] = static_cast<double>(held) / (1 << 20);
}
BENCHMARK(BM_HundredSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexo

BENCHMARK_MAIN();
