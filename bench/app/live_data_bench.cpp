// A data file that an instrument appends to while its graph is watched: 100
// lines every 10 ms for 5 s over a file of 20000 points. Reports the redraws
// per second (goal: at most 5) and the process's CPU use in percent of one
// core (goal: under 20), the appending included; the entry drawn with the
// default circle markers (0) or as a solid line without markers (1), and for
// comparison the same appending without watching (2).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <clocale>
#include <fstream>

#include "app/command_table.h"
#include "app/image_window.h"
#include "app/main_window.h"
#include "app/program_paths.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void AppendLines(const std::string& path, int& next, int count) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    for (int k = 0; k < count; ++k, ++next) out << next << ' ' << (next % 997) * 0.25 << "\r\n";
}

void BM_WatchedFileAppendedTo(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("instrument.dat").toStdString();
    int next = 0;
    AppendLines(file, next, 20000);
    ScriptedServices services;
    ProgramState programState;
    ProgramPaths paths = LocateProgramPaths(QDir::tempPath().toStdString());
    programState.programBase = paths.programBase;
    programState.templatePath = paths.templatePath;
    MainWindow window(services, std::move(programState));
    window.resize(800, 600);
    window.Populate();
    window.show();
    Graph& graph = *window.Graphs().Current();
    NewDataEntry(graph, services, file, 0, -1, 0, 0);
    if (state.range(0) == 1) {
        graph.entry(0).plotType = 0;
        graph.entry(0).lineType = kLineSolid;
    }
    graph.scaleSet = 0;
    window.Dispatch(kCmdRedraw);
    if (state.range(0) != 2) window.Dispatch(kCmdWatchDataFiles);

    for (auto _ : state) {
        const int rendersBefore = window.Image().BodyRenders();
        const double cpuBefore = CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTimer appender;
        QObject::connect(&appender, &QTimer::timeout, [&] { AppendLines(file, next, 100); });
        appender.start(10);
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        appender.stop();
        const double seconds = double(wall.elapsed()) / 1000;
        state.counters["redraws_per_s"] = (window.Image().BodyRenders() - rendersBefore) / seconds;
        state.counters["cpu_percent"] = 100 * (CpuSeconds() - cpuBefore) / seconds;
        state.counters["points"] = graph.entry(0).pointCount;
    }
}
BENCHMARK(BM_WatchedFileAppendedTo)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
