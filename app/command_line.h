// The program's command line: the embedding switches and a file to open, and
// --help, --version and the display-less commands --export, --report and
// --convert that run before (and instead of) the windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// Embedding modes: 0 normal start (the command line, if any, is a file to
// open); 1 "-Embedded"/"/Embedded" and 3 "-Embedding"/"/Embedding" without a
// file; 2 and 4 the same with a file (a name longer than one character).
// `documentName` receives the file named, or is emptied.
int ParseCommandLine(std::string_view commandLine, std::string& documentName);

// Installs the evaluator as the data reader's value transformer and the
// curve sampler of drawn functions. Every start calls it once, before the
// first file is read (safe to call again).
void InstallCoreHooks();

// How the window starts: the embedding mode (0 … 4), the file to open, and
// the arguments meant for Qt.
struct WindowStart {
    int embeddingMode = 0;
    std::string documentName;
    std::vector<std::string> qtArguments;
};

// The first thing main() calls. Reads the command line without touching a
// display or Qt, and runs whatever needs no window: --help and --version
// (standard output, status 0), a usage error (one line and "詳しくは vexowin
// --help" on standard error, status 2), and --export, --report and --convert
// without a display (their own QGuiApplication on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise, LC_NUMERIC "C"; status 0 when the
// output was written, warnings on standard error as "caption: text", 1 when
// it was not). A window start without any display is refused with status 1.
// Otherwise fills `start` and returns nullopt: the window starts.
std::optional<int> RunCommandLine(int argc, char** argv, WindowStart& start);

// The start of every run, in the executable and again in the window part
// (which carries its own copy of the program's core): a file-size limit made
// a write error, the leftovers of ended runs removed and the notes of saves
// begun, the settings' language installed for messages, the usage and the
// windows; then RunCommandLine.
std::optional<int> StartProgram(int argc, char** argv, WindowStart& start);

// argv[0] and the arguments meant for Qt, in the form an application object
// takes them (it keeps them: they must outlive it).
class QtArguments {
  public:
    QtArguments(const char* program, const std::vector<std::string>& arguments);
    int& Count() { return count_; }
    char** Values() { return values_.data(); }

  private:
    std::vector<std::string> texts_;
    std::vector<char*> values_;
    int count_ = 0;
};

}  // namespace vexo
