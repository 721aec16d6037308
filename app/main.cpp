// vexowin: the display-less commands when asked for, else the program's windows.
#include <QApplication>

#include "app/application.h"
#include "app/command_line.h"
#include "app/process_signals.h"

// Runs the display-less commands before any QApplication is constructed and returns their status
// if they handled the arguments; otherwise prepares Qt, parses the joined arguments into mode and
// document name and runs the windows.
int main(int argc, char** argv) {
    vexo::IgnoreFileSizeSignal();
    bool handled = false;
    int status = vexo::RunCommandLine(argc, argv, handled);
    if (handled) return status;

    QApplication app(argc, argv);
    vexo::PrepareApplication(app);
    vexo::InstallCoreHooks();
    std::string documentName;
    int mode = vexo::ParseCommandLine(vexo::JoinArguments(argc, argv), documentName);
    return vexo::RunApplication(app, mode, documentName);
}
