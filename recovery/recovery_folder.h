// The folder of recovery copies, "$XDG_STATE_HOME/vexowin/recovery" (default
// "~/.local/state/vexowin/recovery"), and the names of what lies in it: per
// copy "PID-START-N.vxa" (the graph as a combined file with its data) and
// "PID-START-N.idx" (its index), PID and START naming the writing process.
// Only files of that form and of this user are ever read or removed here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recovery/process_identity.h"
#include "recovery/recovery_index.h"

namespace vexo {

// The folder (native path); none when neither an absolute $XDG_STATE_HOME
// nor $HOME is set.
std::optional<std::string> RecoveryFolderPath();

// Makes the folder (0700, with its parents) when it is missing and checks
// that it is a folder of this user that can be written. Returns an empty
// text when it can be used, else the one-line note that says why not (UTF-8).
std::string PrepareRecoveryFolder(const std::string& folder);

// The base name of copy `serial` of `writer`: "PID-START-N".
std::string CopyBaseName(const ProcessIdentity& writer, int serial);

// What a name in the folder is: a copy, an index, or a file that an atomic
// save of one of them left behind (".PID-START-N.vxa.XXXXXXXX").
struct CopyFileName {
    enum class Kind { Copy, Index, Leftover } kind = Kind::Copy;
    ProcessIdentity writer;
    int serial = 0;
    std::string base;  // "PID-START-N"
};
// `name` taken apart; none for a name of any other form.
std::optional<CopyFileName> ParseCopyFileName(std::string_view name);

// A copy whose writer no longer runs, held for this process by a lock on its
// index, so that another instance starting at the same time passes it over.
class OrphanCopy {
  public:
    OrphanCopy(std::string indexPath, std::string copyPath, RecoveryIndex index, int lock);
    ~OrphanCopy();
    OrphanCopy(OrphanCopy&& other) noexcept;
    OrphanCopy& operator=(OrphanCopy&& other) noexcept;
    OrphanCopy(const OrphanCopy&) = delete;
    OrphanCopy& operator=(const OrphanCopy&) = delete;

    const std::string& IndexPath() const { return indexPath_; }
    const std::string& CopyPath() const { return copyPath_; }
    const RecoveryIndex& Index() const { return index_; }
    // Deletes the copy and its index (and lets the lock go).
    void Remove();

  private:
    std::string indexPath_;
    std::string copyPath_;
    RecoveryIndex index_;
    int lock_ = -1;
};

struct OrphanScan {
    std::vector<OrphanCopy> copies;  // in the order of their copy times
    // Index files of ended writers that could not be read or are not of the
    // index's form; they are left alone.
    std::vector<std::string> damaged;
};

// The copies in `folder` whose writer no longer runs and that no other
// process holds. On the way it deletes what ended writers left unfinished:
// files of interrupted saves, and copies whose index was never written.
OrphanScan FindOrphanCopies(const std::string& folder);

}  // namespace vexo
