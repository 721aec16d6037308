// The hand-over of a window start to the shell, a module of its own
// (libvexowin-window.so, beside the program's private libraries), so that the
// display-less commands never load the widget libraries.
#pragma once

namespace vexo {

// The name of the shell's entry: int (int argc, char** argv), the whole start
// of the windows from the command line on.
inline constexpr const char* kWindowEntry = "VexowinWindowMain";

// Loads the shell and runs the windows with the program's arguments; the
// status they end with. When the shell cannot be loaded, says why on
// standard error and returns 1.
int RunWindowLibrary(int argc, char** argv);

}  // namespace vexo
