// The program's command line: the embedding switches and a file to open, and
// the display-less commands --export, --report and --convert that run before
// (and instead of) the windows.
#pragma once

#include <string>
#include <string_view>

namespace vexo {

// Embedding modes: 0 normal start (the command line, if any, is a file to
// open); 1 "-Embedded"/"/Embedded" and 3 "-Embedding"/"/Embedding" without a
// file; 2 and 4 the same with a file (a name longer than one character).
// `documentName` receives the file named, or is emptied.
int ParseCommandLine(std::string_view commandLine, std::string& documentName);

// argv[1] … argv[argc − 1] joined by single blanks: the command line as
// ParseCommandLine reads it.
std::string JoinArguments(int argc, char** argv);

// Installs the evaluator as the data reader's value transformer and the
// curve sampler of drawn functions. Every start calls it once, before the
// first file is read (safe to call again).
void InstallCoreHooks();

// The first thing main() calls. When argv[1] is "--export", "--report" or
// "--convert", sets `handled`, runs that command without a display (its own
// QGuiApplication on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise, LC_NUMERIC "C") and returns the exit status: 0 on success, 1 on
// a failure (messages on standard error as "caption: text"), 2 on a usage
// error. Otherwise clears `handled` and returns 0; the shell starts as usual.
int RunCommandLine(int argc, char** argv, bool& handled);

}  // namespace vexo
