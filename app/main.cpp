// vexowin: --help, --version and the display-less commands when asked for,
// else the program's windows.
#include <QApplication>

#include "app/application.h"
#include "app/command_line.h"
#include "app/interface_language.h"
#include "app/process_signals.h"
#include "app/session_folder.h"
#include "render/qt/font_set_up.h"

int main(int argc, char** argv) {
    vexo::BeginFontSetUp();  // side by side with the start, until the first font
    vexo::IgnoreFileSizeSignal();
    vexo::RemoveLeftoversAndNoteSaves();
    // Messages, the usage and the windows speak the same language.
    vexo::InstallProgramTexts(vexo::InterfaceLanguage());
    vexo::WindowStart start;
    if (std::optional<int> status = vexo::RunCommandLine(argc, argv, start)) return *status;

    vexo::RemoveFolderOnTermination();  // before Qt starts its threads
    vexo::QtArguments qtArguments(argv[0], start.qtArguments);
    QApplication app(qtArguments.Count(), qtArguments.Values());
    vexo::AwaitFontSetUp();
    vexo::PrepareApplication(app);
    vexo::InstallCoreHooks();
    return vexo::RunApplication(app, start.embeddingMode, start.documentName);
}
