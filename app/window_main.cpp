// The shell's entry: the windows' start, from the command line on. The shell
// carries its own copy of the program's core, so it starts over: the
// settings' language, the notes of saves, the command line (which the
// executable found to be a window start).
#include <QApplication>

#include "app/application.h"
#include "app/command_line.h"
#include "app/process_signals.h"

extern "C" __attribute__((visibility("default"))) int VexowinWindowMain(int argc, char** argv) {
    vexo::WindowStart start;
    if (std::optional<int> status = vexo::StartProgram(argc, argv, start)) return *status;

    vexo::RemoveFolderOnTermination();  // before Qt starts its threads
    vexo::QtArguments qtArguments(argv[0], start.qtArguments);
    QApplication app(qtArguments.Count(), qtArguments.Values());
    vexo::PrepareApplication(app);
    vexo::InstallCoreHooks();
    return vexo::RunApplication(app, start.embeddingMode, start.documentName);
}
