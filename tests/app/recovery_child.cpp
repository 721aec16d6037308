// A run of the program for the tests that kill it: opens FILE in the main
// window as a start does, keeps recovery copies, and moves the graph's first
// free text 1 mm to the right at start and again after every copy written,
// so that there is always a change waiting for the next copy.
//   recovery_child FILE [DATA...]    (each DATA attached as a data entry first)
#include <QApplication>
#include <QTimer>

#include "app/application.h"
#include "app/main_window.h"
#include "app/program_paths.h"
#include "app/qt_services.h"
#include "app/recovery_watch.h"
#include "dialogs/settings.h"

namespace {

void MoveFirstText(vexo::GraphSet& set) {
    vexo::Graph* graph = set.Current();
    if (!graph) return;
    for (std::size_t i = 2; i < graph->titles.size(); ++i) {
        vexo::Title& title = graph->titles[i];
        if (!title.inUse) continue;
        title.x = static_cast<std::int16_t>(title.x + 100);
        graph->unchanged = 0;
        return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    vexo::PrepareApplication(app);
    vexo::QtServices services;
    const vexo::ProgramPaths paths =
        vexo::LocateProgramPaths(QApplication::applicationDirPath().toStdString());
    vexo::ProgramState state;
    state.programBase = paths.programBase;
    state.templatePath = paths.templatePath;
    state.documentName = argv[1];
    state.settings = vexo::LoadSettings();
    vexo::MainWindow window(services, std::move(state));
    window.resize(800, 600);
    window.Populate();
    vexo::GraphSet& set = window.Graphs();
    for (int i = 2; i < argc; ++i)
        vexo::AttachDataFile(*set.Current(), services, -1, argv[i], 0, 1, 0, -1, 0, 0);
    window.show();
    window.StartRecovery();
    if (!window.Recovery()) return 3;
    MoveFirstText(set);
    int copies = 0;
    QTimer changes;
    QObject::connect(&changes, &QTimer::timeout, [&] {
        const int written = window.Recovery()->Keeper().CopiesWritten();
        if (written == copies) return;
        copies = written;
        MoveFirstText(set);
    });
    changes.start(20);
    return app.exec();
}
