// The window's first paint as a whole process: the program's window opened on
// a graph file as `vexowin FILE` opens it, ended as soon as its image window
// has painted for the first time. Prints the seconds from the start of main
// to the end of that paint; bench/plot_speed/plot_speed.py times the whole
// process under Xvfb beside matplotlib's TkAgg window.
//
//     bench_window_first_paint FILE [PICTURE.png]
//
// With PICTURE the window as painted is saved there (after the timing).
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

#include <chrono>
#include <cstdio>

#include "app/application.h"
#include "app/command_line.h"
#include "app/interface_language.h"

namespace {

using Clock = std::chrono::steady_clock;

// Ends the program after the first paint of the image window's viewport.
class FirstPaintWatch final : public QObject {
  public:
    FirstPaintWatch(Clock::time_point start, QString picture)
        : start_(start), picture_(std::move(picture)) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (done_ || event->type() != QEvent::Paint) return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr || widget->parentWidget() == nullptr ||
            !widget->parentWidget()->inherits("vexo::ImageWindow"))
            return false;
        done_ = true;
        // Queued: runs once this paint has been delivered.
        QTimer::singleShot(0, qApp, [this, widget] {
            const std::chrono::duration<double> took = Clock::now() - start_;
            std::printf("first paint %.3f s\n", took.count());
            if (!picture_.isEmpty()) widget->window()->grab().save(picture_);
            QApplication::exit(0);
        });
        return false;
    }

  private:
    Clock::time_point start_;
    QString picture_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s GRAPH_FILE [PICTURE.png]\n", argv[0]);
        return 64;
    }
    vexo::InstallProgramTexts(vexo::InterfaceLanguage());
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    vexo::PrepareApplication(app);
    vexo::InstallCoreHooks();
    FirstPaintWatch watch(start, argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    app.installEventFilter(&watch);
    return vexo::RunApplication(app, 0, argv[1]);
}
