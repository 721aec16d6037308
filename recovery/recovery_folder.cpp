// The recovery folder: where it is, making it, the names in it, and finding
// the copies that ended processes left.
#include "recovery/recovery_folder.h"
#include "platform/translation.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <map>
#include <set>

namespace vexo {
namespace {

// Reads the digits at the front of `text` into `value` and drops them.
template <typename Number>
bool TakeDigits(std::string_view& text, Number& value) {
    // The digit test comes first because from_chars would also take a minus sign for the signed
    // pid and serial.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for its type fails here, so the whole file name is refused rather than
    // read as some other process's id.
    if (error != std::errc()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// Leaves `text` as it was when the prefix does not match, so a caller can try one ending after
// another on the same text.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The eight letters and digits an atomic save appends to its new file's name.
bool IsSaveSuffix(std::string_view text) {
    // Capitals are refused, as is a suffix of any other length.
    return text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// Makes `path` as a folder of mode 0700 unless it exists.
bool MakeFolder(const std::string& path) {
    // EEXIST is also what a plain file of that name gives; PrepareRecoveryFolder's own checks sort
    // that case out.
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// A file of this user in the folder, not a link, of the kind wanted.
bool IsOwnRegularFile(const std::string& path) {
    struct stat st {};
    // lstat looks at the name itself: a link shows up as a link and fails S_ISREG, even when it
    // points to a regular file of this user.
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid();
}

// Reads from the descriptor's present position to the end of the file. A read error and a file
// longer than `limit` both give none; a file of exactly `limit` bytes is still taken.
std::optional<std::string> ReadLimited(int fd, std::size_t limit) {
    std::string bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        if (bytes.size() + static_cast<std::size_t>(n) > limit) return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Opens and locks the index at `path`; -1 when it is not this user's plain
// file or another process holds it.
int OpenAndLockIndex(const std::string& path) {
    // The name may have changed since the folder was listed: O_NOFOLLOW refuses a link, and
    // O_NONBLOCK keeps the open from waiting on a pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    // The tests are made on the opened descriptor, so they hold for the very file that is locked
    // and read afterwards. LOCK_NB makes a lock held elsewhere fail at once instead of stopping
    // the start of the program.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid() ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    // The lock lasts as long as this descriptor stays open, so the caller must keep it and close
    // it exactly once.
    return fd;
}

// One pass over the folder, sorted by kind. Indexes and copies share their base name as the key,
// which is how FindOrphanCopies pairs them or sees that one half is absent.
struct FolderListing {
    std::map<std::string, CopyFileName> indexes;  // by base name
    std::set<std::string> copies;                 // base names
    std::vector<std::pair<std::string, CopyFileName>> leftovers;
};

FolderListing ListFolder(const std::string& folder) {
    FolderListing listing;
    DIR* dir = ::opendir(folder.c_str());
    // A folder that is missing or cannot be opened counts as empty, so the scan finds nothing and
    // deletes nothing.
    if (!dir) return listing;
    while (const dirent* entry = ::readdir(dir)) {
        // "." and ".." drop out here too: after the leading dot the parser wants a digit.
        const std::optional<CopyFileName> name = ParseCopyFileName(entry->d_name);
        if (!name || !IsOwnRegularFile(folder + "/" + entry->d_name)) continue;
        switch (name->kind) {
            case CopyFileName::Kind::Index:
                listing.indexes.emplace(name->base, *name);
                break;
            case CopyFileName::Kind::Copy:
                listing.copies.insert(name->base);
                break;
            case CopyFileName::Kind::Leftover:
                listing.leftovers.emplace_back(entry->d_name, *name);
                break;
        }
    }
    ::closedir(dir);
    return listing;
}

}  // namespace

std::optional<std::string> RecoveryFolderPath() {
    std::string state;
    const char* xdg = std::getenv("XDG_STATE_HOME");
    // An empty or relative value is passed over and $HOME is tried instead; a relative one would
    // make the folder depend on the current directory.
    if (xdg && xdg[0] == '/') {
        state = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        state = std::string(home) + "/.local/state";
    } else {
        return std::nullopt;
    }
    while (state.size() > 1 && state.back() == '/') state.pop_back();
    return state + "/vexowin/recovery";
}

std::string PrepareRecoveryFolder(const std::string& folder) {
    // Each missing part of the path is made in turn (0700: copies are private).
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        MakeFolder(folder.substr(0, slash));
    // The results of making the parts are not looked at; the checks below judge the folder as it
    // then stands.
    MakeFolder(folder);
    struct stat st {};
    // Short enough for the status bar's field.
    if (::stat(folder.c_str(), &st) != 0) return Tr("recovery", "復元先を作れません");
    if (!S_ISDIR(st.st_mode)) return Tr("recovery", "復元先がファイルです");
    if (st.st_uid != ::getuid()) return Tr("recovery", "復元先が他人の物です");
    // A folder its owner made read-only stays so, also for the super-user.
    if ((st.st_mode & S_IWUSR) == 0 || ::access(folder.c_str(), W_OK | X_OK) != 0)
        return Tr("recovery", "復元先に書けません");
    // The empty text means that the folder can be used; StartDueCopy goes on only then.
    return {};
}

std::string CopyBaseName(const ProcessIdentity& writer, int serial) {
    // Process 4321 started at tick 98765 gives "4321-98765-2" for serial 2. ParseCopyFileName
    // reads this form back, so the two must change together.
    return std::to_string(writer.pid) + "-" + std::to_string(writer.startTime) + "-" +
           std::to_string(serial);
}

// Eats the name from the front, piece by piece, and accepts it only when nothing is left over.
// This strictness matters because FindOrphanCopies deletes files on the strength of the result.
std::optional<CopyFileName> ParseCopyFileName(std::string_view name) {
    CopyFileName parsed;
    const bool leftover = TakePrefix(name, ".");
    const std::string_view rest = name;
    // pid 0 is refused because it names no single process.
    if (!TakeDigits(name, parsed.writer.pid) || !TakePrefix(name, "-") ||
        !TakeDigits(name, parsed.writer.startTime) || !TakePrefix(name, "-") ||
        !TakeDigits(name, parsed.serial) || parsed.writer.pid <= 0)
        return std::nullopt;
    // The base is what has been eaten since the optional dot. For ".4321-98765-2.vxa.ab12cd34",
    // `rest` has 25 characters and `name` still 13, so the first 12 are the base.
    parsed.base = std::string(rest.substr(0, rest.size() - name.size()));
    const bool index = TakePrefix(name, ".idx");
    if (!index && !TakePrefix(name, ".vxa")) return std::nullopt;
    if (leftover) {
        // A leading dot demands the save suffix, and a name without the dot must end right after
        // its extension. A leftover of an index and one of a copy get the same kind.
        if (!TakePrefix(name, ".") || !IsSaveSuffix(name)) return std::nullopt;
        parsed.kind = CopyFileName::Kind::Leftover;
    } else {
        if (!name.empty()) return std::nullopt;
        parsed.kind = index ? CopyFileName::Kind::Index : CopyFileName::Kind::Copy;
    }
    return parsed;
}

// Takes over the descriptor `lock`, which from now on is closed by this object; -1 stands for no
// lock.
OrphanCopy::OrphanCopy(std::string indexPath, std::string copyPath, RecoveryIndex index, int lock)
    : indexPath_(std::move(indexPath)),
      copyPath_(std::move(copyPath)),
      index_(std::move(index)),
      lock_(lock) {}

// Only the lock goes. The files stay on disk, so a copy that was neither restored nor removed can
// be found by a later scan.
OrphanCopy::~OrphanCopy() {
    if (lock_ >= 0) ::close(lock_);
}

// The source is left with -1, so the descriptor has one owner and is not closed twice when the
// scan's vector grows or is sorted.
OrphanCopy::OrphanCopy(OrphanCopy&& other) noexcept
    : indexPath_(std::move(other.indexPath_)),
      copyPath_(std::move(other.copyPath_)),
      index_(std::move(other.index_)),
      lock_(std::exchange(other.lock_, -1)) {}

OrphanCopy& OrphanCopy::operator=(OrphanCopy&& other) noexcept {
    if (this != &other) {
        // The lock held so far is closed before it is overwritten, else its index would stay
        // locked until the process ends. The test for self-assignment keeps an object from closing
        // its own lock.
        if (lock_ >= 0) ::close(lock_);
        indexPath_ = std::move(other.indexPath_);
        copyPath_ = std::move(other.copyPath_);
        index_ = std::move(other.index_);
        lock_ = std::exchange(other.lock_, -1);
    }
    return *this;
}

void OrphanCopy::Remove() {
    // The index goes first: a copy without its index is a leftover, never offered.
    if (!indexPath_.empty()) ::unlink(indexPath_.c_str());
    if (!copyPath_.empty()) ::unlink(copyPath_.c_str());
    // The lock is held until both names are gone, so no other instance can take up the pair
    // halfway through. The -1 keeps the destructor from closing the descriptor again.
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
}

// Works from one listing in three passes: leftovers of saves, copies without an index, then the
// indexes that may be offered. Each pass leaves files of running writers alone.
OrphanScan FindOrphanCopies(const std::string& folder) {
    OrphanScan scan;
    const FolderListing listing = ListFolder(folder);
    for (const auto& [name, parsed] : listing.leftovers)
        if (!IsRunning(parsed.writer)) ::unlink((folder + "/" + name).c_str());
    // A writer saves the copy before its index, so a copy without one may simply be in the making;
    // only an ended writer makes it rubbish.
    for (const std::string& base : listing.copies) {
        const std::optional<CopyFileName> parsed = ParseCopyFileName(base + ".vxa");
        if (!listing.indexes.contains(base) && parsed && !IsRunning(parsed->writer))
            ::unlink((folder + "/" + base + ".vxa").c_str());
    }
    for (const auto& [base, parsed] : listing.indexes) {
        if (IsRunning(parsed.writer)) continue;
        const std::string indexPath = folder + "/" + base + ".idx";
        const int lock = OpenAndLockIndex(indexPath);
        if (lock < 0) continue;  // another instance has it
        // Read through the locked descriptor rather than by name, so the bytes belong to the file
        // that is held.
        const std::optional<std::string> bytes = ReadLimited(lock, kMaxRecoveryIndexSize);
        std::optional<RecoveryIndex> index;
        if (bytes) index = ParseRecoveryIndex(*bytes);
        // The writer noted inside must be the one in the file name, and the copy must have been
        // listed. An index that fails is reported and left in place, with its lock let go.
        if (!index || index->writer != parsed.writer || !listing.copies.contains(base)) {
            ::close(lock);
            scan.damaged.push_back(indexPath);
            continue;
        }
        // From here the OrphanCopy owns `lock`; it must not be closed in this function any more.
        scan.copies.emplace_back(indexPath, folder + "/" + base + ".vxa", std::move(*index), lock);
    }
    // Oldest first. Copies of the same second keep the order of the map, that is, of their base
    // names as text.
    std::stable_sort(
        scan.copies.begin(), scan.copies.end(),
        [](const OrphanCopy& a, const OrphanCopy& b) { return a.Index().time < b.Index().time; });
    return scan;
}

}  // namespace vexo
