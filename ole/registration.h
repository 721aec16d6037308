// The desktop registration, the place of the class entries on this platform:
// the desktop entry, the MIME types of the graph and combined files, the
// D-Bus service that starts the program for a client, its icon and a
// thumbnailer, written for this user only when missing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// The user's data folder and the system's (XDG_DATA_HOME, XDG_DATA_DIRS).
struct DataFolders {
    std::string home;               // empty when unknown
    std::vector<std::string> dirs;  // searched after home
};
DataFolders CurrentDataFolders();

// `program` as one argument of an Exec line: quoted when it holds anything
// but letters, digits and "/._+-".
std::string QuoteExecArgument(std::string_view program);

// The text of registered file `file` (one of registration::kFiles) for the
// program at `programPath`, marked as written by the program.
std::string RegistrationText(std::string_view file, const std::string& programPath);

// The program the Exec line of registered file `file` starts, its quoting
// and escapes undone; empty when `text` has no Exec line.
std::string ExecProgram(std::string_view file, std::string_view text);

// Whether `program` names an executable file: a path as it stands, a bare
// name looked up in PATH.
bool CanRun(const std::string& program);

// Whether the desktop has a working copy of every registered file: the copy
// it reads (the user's folder first, then the system's, in order) is the
// user's own (a file in the user's folder that the program did not write),
// or names in its Exec line a program that can run, or has no Exec line.
bool IsRegistered(const DataFolders& folders);

// Writes each registered file the desktop has no working copy of into the
// user's folder (replacing a copy the program wrote before, never the user's
// own), then rebuilds the desktop's caches where the tools are installed.
// True when every file works afterwards. A program path that an Exec line
// cannot hold (a line break) writes nothing.
bool WriteRegistration(const DataFolders& folders, const std::string& programPath);

}  // namespace vexo
