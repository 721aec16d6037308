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

// Whether every registered file is present in one of the data folders.
bool IsRegistered(const DataFolders& folders);

// Writes each registered file that no data folder holds into the user's,
// then rebuilds the desktop's caches where the tools are installed. True
// when every file is present afterwards. A program path that an Exec line
// cannot hold (a line break) writes nothing.
bool WriteRegistration(const DataFolders& folders, const std::string& programPath);

}  // namespace vexo
