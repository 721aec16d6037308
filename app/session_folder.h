// The session's private folder, where the data blocks of the files it reads
// are extracted, and the removal of what killed sessions and saves left
// behind: only the program's own leftovers (by their name pattern and owner)
// whose process is gone.
#pragma once

#include <string>

namespace vexo {

// Makes the session's folder "vexowin-XXXXXX" (mode 0700) in the temporary
// directory ($TMPDIR, else /tmp) unless there is one already, and returns
// its absolute native path; empty when none can be made. The process holds
// a lock on the folder while it lives, and every way out removes it:
// RemoveSessionFolder, exit(), the termination signals
// (RemoveFolderOnTermination) and the crash signals, SIGABRT included
// (RemoveFolderOnCrash).
std::string MakeSessionFolder();

// Removes the session's folder with what it holds, if there is one.
void RemoveSessionFolder();

// The same from a signal handler: only calls that are safe there, and only
// the files right in the folder (extraction makes no folders in it).
void RemoveSessionFolderFromSignal();

// Removes from `base` every folder "vexowin-XXXXXX" of the caller's that no
// process holds a lock on and that has not changed for a minute (a session
// that was killed), with the files in it. Nothing else is touched: not
// another user's folder, not a link, not a name of another form. Returns how
// many folders went.
int RemoveLeftoverSessionFolders(const std::string& base);

// Where the program notes its saves while they run, so that a later start
// removes the new file of a save that was killed:
// "$XDG_STATE_HOME/vexowin/saving" (default "~/.local/state/vexowin/saving"),
// created with mode 0700. A native path; empty when it cannot be made.
std::string SaveNotesFolder();

// What every start of the program does first: removes the leftovers of
// killed sessions and saves, then notes the saves of this one.
void RemoveLeftoversAndNoteSaves();

}  // namespace vexo
