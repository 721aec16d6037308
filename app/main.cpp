// vexowin: --help, --version and the display-less commands when asked for,
// else the program's windows, handed to the shell's module.
#include "app/command_line.h"
#include "app/command_options.h"
#include "app/window_library.h"
#include "render/qt/font_set_up.h"

namespace {

// The commands that draw and the windows measure texts: for them fontconfig
// sets up from the first moment, side by side with the start. --help,
// --convert and the like never need it.
bool DrawsTexts(int argc, char** argv) {
    switch (vexo::ReadCommandOptions(argc, argv).command) {
        case vexo::Command::Window:
        case vexo::Command::Export:
        case vexo::Command::Report:
            return true;
        default:
            return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (DrawsTexts(argc, argv)) vexo::BeginFontSetUp();
    vexo::WindowStart start;
    if (std::optional<int> status = vexo::StartProgram(argc, argv, start)) return *status;
    return vexo::RunWindowLibrary(argc, argv);
}
