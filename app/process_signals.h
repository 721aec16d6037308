// How the program meets the signals of its process: a file-size limit is a
// write error, never a death, and termination removes the session's
// temporary folder before the program ends by the signal it got.
#pragma once

#include <string>

namespace vexo {

// Ignores SIGXFSZ, so that a write beyond the file-size limit fails with
// EFBIG (a write fault) instead of killing the program half-way through a
// save. main() calls it first.
void IgnoreFileSizeSignal();

// From now on SIGTERM, SIGINT and SIGHUP are taken by a thread of their own,
// which removes the registered folder and then ends the process by the same
// signal. Call it before any other thread starts (they inherit the blocked
// signals); calling it again does nothing.
void RemoveFolderOnTermination();

// The folder (a native path) that termination removes with what is in it;
// empty for none. Thread-safe.
void SetFolderToRemoveOnTermination(const std::string& folder);

// Makes a folder from the mkdtemp `pattern` (ending in XXXXXX) and registers
// it as the folder termination removes, in one step: a signal that comes
// while the folder is made still finds it registered. Returns the folder, or
// empty (nothing registered) when it cannot be made.
std::string MakeFolderRemovedOnTermination(std::string pattern);

}  // namespace vexo
