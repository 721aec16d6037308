// How the program meets the signals of its process: a file-size limit is a
// write error, never a death, and termination or a crash removes the
// session's folder (MakeSessionFolder) before the program ends by the
// signal it got.
#pragma once

namespace vexo {

// Ignores SIGXFSZ, so that a write beyond the file-size limit fails with
// EFBIG (a write fault) instead of killing the program half-way through a
// save. main() calls it first.
void IgnoreFileSizeSignal();

// From now on SIGTERM, SIGINT, SIGHUP and SIGQUIT are taken by a thread of
// their own, which removes the session's folder and then ends the process by
// the same signal; SIGABRT, SIGSEGV, SIGBUS, SIGILL and SIGFPE remove it in
// the thread they strike before the process dies of them. Call it before any
// other thread starts (they inherit the blocked signals); calling it again
// does nothing.
void RemoveFolderOnTermination();

}  // namespace vexo
