// Dragging a text over a graph of 50 entries of 32000 points in the real image
// window (offscreen): each frame is one pointer move, the rubber outline
// erased and drawn again in XOR, and the window updated from its backing
// image; the body is never drawn during the drag (goal: at least 30 frames
// per second). Beside it, the repaint that commits the move.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <clocale>

#include "app/image_window.h"
#include "bench/support/big_graph.h"
#include "dialogs/settings.h"
#include "edit/image_editor.h"
#include "edit/pointer_mapping.h"
#include "graphset/graph_set.h"
#include "render/qt/qt_fonts.h"

namespace vexo {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_edit";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        RegisterFontSubstitutions();
        return a;
    }();
    return *app;
}

// The big graph with one text in the image window, painted once.
struct DragScene {
    QApplication& app = App();  // before the first widget
    ScriptedServices services;
    HeadlessGraphSetView view;
    GraphSet graphs{services, view, "/nonexistent/vexowin"};
    Settings settings = DefaultSettings();
    ImageWindow window{graphs, services, settings.display, nullptr};
    ImageEditor editor{graphs, services, view, window, settings};

    DragScene() {
        graphs.AddGraph();
        Graph& g = graphs.At(0);
        auto big = bench::BigGraph(false);
        g.scaleSet = 1;
        g.axes = big->axes;
        g.entries = std::move(big->entries);
        PrepareTitle(g, 2);
        g.titles[2].text.assign("Dragged text");
        g.titles[2].x = 7000;
        g.titles[2].y = 5000;
        window.SetEditor(&editor);
        window.resize(1000, 800);
        window.show();
        QApplication::processEvents();  // the first expose
        InvalidatePictures();
        window.Repaint();  // renders the body once and records the text's box
        QApplication::processEvents();
    }
    QPoint ClientOf(int x, int y) {
        const SurfacePoint c =
            PageToClient(window.InteractionMapping(), window.ClientSize(), {x, y});
        return {c.x, c.y};
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, window.viewport()->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(window.viewport(), &event);
    }
    QPoint TextCentre() {
        const Box b = graphs.At(0).titles[2].box;
        return ClientOf((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    }
};

void BM_DragTextFrame(benchmark::State& state) {
    DragScene scene;
    const QPoint from = scene.TextCentre();
    scene.Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    const int rendersBefore = scene.window.BodyRenders();
    int step = 0;
    for (auto _ : state) {
        step = (step + 7) % 200;
        scene.Send(QEvent::MouseMove, from + QPoint(step, step / 2), Qt::LeftButton);
        QApplication::processEvents();  // the update: the window shows the frame
    }
    scene.Send(QEvent::MouseButtonRelease, from, Qt::NoButton);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["body_renders"] = scene.window.BodyRenders() - rendersBefore;
}
BENCHMARK(BM_DragTextFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A release that moves the text: the window is repainted from the cached body
// picture with the annotations drawn over it; the body is not rendered again.
void BM_CommitTextMove(benchmark::State& state) {
    DragScene scene;
    const int rendersBefore = scene.window.BodyRenders();
    int sign = 1;
    for (auto _ : state) {
        const QPoint from = scene.TextCentre();
        const QPoint to = from + QPoint(20 * sign, 0);
        sign = -sign;
        scene.Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        scene.Send(QEvent::MouseMove, to, Qt::LeftButton);
        scene.Send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        QApplication::processEvents();
    }
    state.counters["body_renders"] = scene.window.BodyRenders() - rendersBefore;
}
BENCHMARK(BM_CommitTextMove)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vexo

BENCHMARK_MAIN();
