// The program's output paths: the whole --export process from start to exit,
// replaying a page of cached pictures onto the screen (goal: under 16 ms),
// and printing a page of graphs to PDF.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <clocale>
#include <filesystem>
#include <sstream>

#include "app/command_line.h"
#include "app/command_session.h"
#include "app/picture_cache.h"
#include "bench/support/big_graph.h"
#include "bench/support/qt_benchmark_main.h"
#include "render/annotations.h"
#include "render/graph_body.h"
#include "render/painting.h"
#include "render/qt/qt_fonts.h"
#include "render/qt/qt_surface.h"
#include "render/qt/qt_text_measurer.h"

namespace vexo {
namespace {

std::string Example(const char* name) {
    return std::string(VEXO_EXAMPLES) + "/" + name;
}

#ifdef VEXOWIN_BINARY
extern "C" char** environ;

void BM_ExportProcess(benchmark::State& state) {
    const std::string out = std::filesystem::temp_directory_path() / "vexo_bench_export.png";
    const std::string input = Example("two.vxa");
    std::vector<std::string> args = {VEXOWIN_BINARY, "--export", out, input};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, VEXOWIN_BINARY, nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start vexowin");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("export failed");
    }
    std::filesystem::remove(out);
}
BENCHMARK(BM_ExportProcess)->Unit(benchmark::kMillisecond)->Iterations(10);
#endif

void PlaceOnPage(std::span<const std::unique_ptr<Graph>> graphs) {
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        graphs[i]->frameLeft = static_cast<std::int16_t>(4000 + (i % 2) * 18000);
        graphs[i]->frameTop = static_cast<std::int16_t>(2500 + (i / 2) * 14000);
    }
}

// A page of graphs: every example, each graph at its own place.
struct Page {
    std::ostringstream messages;
    CommandSession session{messages};
    Page() {
        for (const char* name : {"cubic.vxp", "decay.vxp", "response.vxp", "japanese.vxp"})
            session.Open(Example(name));
        // Four graphs in a 2 × 2 arrangement on the page.
        PlaceOnPage(session.set.Graphs());
    }
};

// A page of cached pictures onto a 1600 × 1000 screen, as the image window
// paints it while nothing changed: the background, each graph's device image,
// the annotations. `graphs` are placed 2 × 2; the scroll moves by a line each
// time, as a scroll paint does.
void PaintCachedPage(benchmark::State& state, std::span<const std::unique_ptr<Graph>> graphs,
                     Services& services, CurveProvider* curves) {
    QImage screen(1600, 1000, QImage::Format_RGB32);
    DisplaySettings settings;
    settings.showAll = true;
    RenderSettings render;
    render.curves = curves;
    ScrollState scroll;
    scroll.maxY = 400;
    auto paint = [&] {
        QPainter painter(&screen);
        painter.fillRect(screen.rect(), Qt::white);
        QtPictureRecorder recorder(painter);
        QtSurface surface(painter);
        SetScreenMapping(surface, {96, 96}, settings, scroll, false);
        PaintGraphs(graphs, 0, services, surface, settings, scroll, recorder, render);
    };
    InvalidatePictures();
    paint();  // renders the bodies and makes their images
    for (auto _ : state) {
        scroll.y = scroll.y == 0 ? 40 : 0;
        paint();
        benchmark::DoNotOptimize(screen.constBits());
    }
}

void BM_ReplayCachedPage(benchmark::State& state) {
    Page page;
    PaintCachedPage(state, page.session.set.Graphs(), page.session.services, &page.session.curves);
}
BENCHMARK(BM_ReplayCachedPage)->Unit(benchmark::kMillisecond);

// Four graphs of ten entries of 32000 points each: goal under 16 ms a scroll.
void BM_ScrollLargePage(benchmark::State& state) {
    std::vector<std::unique_ptr<Graph>> graphs;
    for (int i = 0; i < 4; ++i) graphs.push_back(bench::BigGraph(false, 10));
    PlaceOnPage(graphs);
    ScriptedServices services;
    PaintCachedPage(state, graphs, services, nullptr);
}
BENCHMARK(BM_ScrollLargePage)->Unit(benchmark::kMillisecond);

// The window's first paint of four graphs of ten entries of 32000 points at
// the screen's 100 %: every body recorded into its picture and its device
// image made, with lines of `width` page units (10: a quarter of a screen
// pixel; 40: 1.07 pixels). Goal: under 0.3 s, and thin lines no slower than
// wide ones.
void BM_FirstPaintLargePage(benchmark::State& state) {
    std::vector<std::unique_ptr<Graph>> graphs;
    for (int i = 0; i < 4; ++i) {
        graphs.push_back(bench::BigGraph(false, 10));
        for (auto& entry : graphs.back()->entries)
            entry->line.width = static_cast<std::int16_t>(state.range(0));
    }
    PlaceOnPage(graphs);
    ScriptedServices services;
    QImage screen(1600, 1000, QImage::Format_RGB32);
    DisplaySettings settings;
    settings.showAll = true;
    for (auto _ : state) {
        InvalidatePictures();
        QPainter painter(&screen);
        painter.fillRect(screen.rect(), Qt::white);
        QtPictureRecorder recorder(painter);
        QtSurface surface(painter);
        SetScreenMapping(surface, {96, 96}, settings, {}, false);
        PaintGraphs(graphs, 0, services, surface, settings, {}, recorder, {});
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_FirstPaintLargePage)
    ->ArgName("width")
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond);

// A paint after the body changed: a 50-entry graph recorded into its cached
// picture and its device image made at the screen's resolution (lines, then
// markers).
void BM_CacheLargeBody(benchmark::State& state) {
    auto graph = bench::BigGraph(state.range(0) != 0);
    ScriptedServices services;
    QImage screen(1600, 1000, QImage::Format_RGB32);
    DisplaySettings settings;
    for (auto _ : state) {
        QPainter painter(&screen);
        QtPictureRecorder recorder(painter);
        QtSurface surface(painter);
        SetScreenMapping(surface, {96, 96}, settings, {}, false);
        auto picture = recorder.Record(
            [&](Surface& record) { RenderGraphBody(*graph, services, record, {}); });
        recorder.Replay(*picture, surface);
    }
    state.SetItemsProcessed(state.iterations() * bench::kBigEntries * bench::kBigPoints);
}
BENCHMARK(BM_CacheLargeBody)->ArgName("markers")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PrintPageToPdf(benchmark::State& state) {
    Page page;
    const PrintMapping mapping = GetPrintMapping(200, 287, {600, 600}, 100);
    RenderSettings render;
    render.curves = &page.session.curves;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        {
            QtSurface surface(painter);
            RenderPrintPage(page.session.set.Graphs(), page.session.services, surface, mapping,
                            render);
        }
        painter.end();
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_PrintPageToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
    return vexo::bench::RunQtBenchmarks(argc, argv, [] {
        std::setlocale(LC_NUMERIC, "C");
        vexo::RegisterFontSubstitutions();
        vexo::InstallCoreHooks();
    });
}
