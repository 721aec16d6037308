// The main of the benchmarks that draw with Qt: the offscreen platform unless
// another is chosen, the application object, then Google Benchmark;
// `prepare` runs once the application object exists.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <functional>

namespace vexo::bench {

inline int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (prepare) prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace vexo::bench
