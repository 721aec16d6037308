// vexowin: --help, --version and the display-less commands when asked for,
// else the program's windows, handed to the shell's module.
#include "app/command_line.h"
#include "app/interface_language.h"
#include "app/process_signals.h"
#include "app/session_folder.h"
#include "app/window_library.h"
#include "render/qt/font_set_up.h"

int main(int argc, char** argv) {
    vexo::IgnoreFileSizeSignal();
    vexo::RemoveLeftoversAndNoteSaves();
    // Messages and the usage speak the settings' language.
    vexo::InstallProgramTexts(vexo::InterfaceLanguage());
    vexo::WindowStart start;
    if (std::optional<int> status = vexo::RunCommandLine(argc, argv, start)) return *status;
    vexo::BeginFontSetUp();  // while the window part loads
    return vexo::RunWindowLibrary(argc, argv);
}
