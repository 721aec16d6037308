// Temporary files and saving through a temporary file renamed over the target.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

namespace vexo {
namespace {

std::string NativeDirectoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string NativeTitleOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::mutex notesMutex;
std::string notesFolder;

constexpr std::string_view kNotePrefix = "save-";
constexpr std::size_t kSiblingLetters = 8;

// The note of one running save: a locked file in the notes folder naming the
// save's new file, removed when the save ends, whichever way.
class SaveNote {
  public:
    SaveNote() {
        std::string folder;
        {
            std::lock_guard lock(notesMutex);
            folder = notesFolder;
        }
        if (folder.empty()) return;
        if (CreateTempFile(folder, kNotePrefix, "", file_, path_) != 0) return;
        // Another start that took the lock first finds the note empty and removes it.
        if (::flock(file_.Descriptor(), LOCK_EX | LOCK_NB) != 0) Drop();
    }
    // Names the new file before it is made, so that a kill at any moment
    // leaves a note of every file the save made. The name is written over the
    // last one, never after cutting the note to nothing: ext4 writes a file cut
    // to nothing out to the disk when it is closed, which made a small
    // export's saving take twice as long.
    void Name(const std::string& freshFile) {
        if (path_.empty()) return;
        const int fd = file_.Descriptor();
        const bool written = ::pwrite(fd, freshFile.data(), freshFile.size(), 0) ==
                             static_cast<ssize_t>(freshFile.size());
        if (!written || (freshFile.size() < named_ &&
                         ::ftruncate(fd, static_cast<off_t>(freshFile.size())) != 0)) {
            Drop();
            return;
        }
        named_ = freshFile.size();
    }
    ~SaveNote() {
        if (path_.empty()) return;
        ::unlink(path_.c_str());
        file_.Close();
    }
    SaveNote(const SaveNote&) = delete;
    SaveNote& operator=(const SaveNote&) = delete;

  private:
    void Drop() {
        file_.Close();
        path_.clear();
    }
    File file_;
    std::string path_;
    std::size_t named_ = 0;  // the length of the name the note holds
};

// A new file next to `target`, created with O_EXCL and mode 0666 less the
// umask, so that a file saved for the first time gets the usual permissions.
int CreateSibling(const std::string& target, File& file, std::string& path, SaveNote& note) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::mt19937 random(entropy());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    const std::string base = NativeDirectoryOf(target) + "/." + NativeTitleOf(target) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = base;
        for (std::size_t i = 0; i < kSiblingLetters; ++i) name += kLetters[pick(random)];
        note.Name(name);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file = File::Adopt(fd);
            path = name;
            return 0;
        }
        if (errno != EEXIST) return DosErrorFromErrno(errno, FileOperation::Create);
    }
    return dos_error::kCannotCreate;
}

constexpr int kMaxLinks = 40;

// Whether the kernel's protected_symlinks would follow a link of `link`'s
// owner in a folder like `folder`: in a sticky folder that everyone may
// write (/tmp), only the caller's own links and the folder owner's.
bool MayFollowLink(const struct stat& folder, const struct stat& link) {
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// Pushes the components of `path` so that the first comes off the back first.
void PushComponents(std::string_view path, std::vector<std::string>& pending) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at) parts.emplace_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    pending.insert(pending.end(), parts.rbegin(), parts.rend());
}

// Where the bytes of `target` really live, as an absolute path: every
// symbolic link on the way is followed (a link is saved through), but only
// where the kernel would follow it. 0, or the DOS code of the refusal.
int ResolveTarget(const std::string& target, std::string& resolved) {
    std::vector<std::string> pending;
    PushComponents(target, pending);
    if (target.empty() || target[0] != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd)) return DosErrorFromErrno(errno, FileOperation::Create);
        PushComponents(cwd, pending);
    }
    std::string done;  // the resolved part: "" for "/", else "/a/b"
    int links = 0;
    while (!pending.empty()) {
        const std::string part = std::move(pending.back());
        pending.pop_back();
        if (part == ".") continue;
        if (part == "..") {
            done.erase(done.empty() ? 0 : done.rfind('/'));
            continue;
        }
        const std::string next = done + "/" + part;
        struct stat st {};
        if (::lstat(next.c_str(), &st) != 0) {
            if (errno != ENOENT) return DosErrorFromErrno(errno, FileOperation::Create);
            // Missing: a new file, or a folder that is not there (the create says so).
            done = next;
            while (!pending.empty()) {
                done += "/" + pending.back();
                pending.pop_back();
            }
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            done = next;
            continue;
        }
        struct stat folder {};
        if (++links > kMaxLinks) return dos_error::kPathNotFound;
        if (::stat(done.empty() ? "/" : done.c_str(), &folder) != 0 || !MayFollowLink(folder, st))
            return dos_error::kCannotCreate;
        std::vector<char> text(static_cast<std::size_t>(PATH_MAX) + 1);
        const ssize_t length = ::readlink(next.c_str(), text.data(), text.size() - 1);
        if (length < 0) return DosErrorFromErrno(errno, FileOperation::Create);
        const std::string_view linked(text.data(), static_cast<std::size_t>(length));
        if (linked.starts_with('/')) done.clear();
        PushComponents(linked, pending);
    }
    resolved = done.empty() ? "/" : done;
    return 0;
}

// Why `finalPath`, which `target` resolved to, may not be saved: it exists
// and is not a regular file (a device, a FIFO, a directory), or is one made
// read-only; `target` is a link that leads nowhere (a dangling link is
// refused like a link to a device); or its folder, where the new file is
// made, has no write permission at all. The super-user is refused alike,
// though access() says yes to root. 0 when it may be saved.
int RefusalOf(const std::string& target, const std::string& finalPath, bool hadOld,
              const struct stat& old) {
    struct stat folder {};
    if (::stat(NativeDirectoryOf(finalPath).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
        (folder.st_mode & 0222) == 0)
        return DosErrorFromErrno(EACCES, FileOperation::Create);
    if (!hadOld) {
        struct stat link {};
        const bool dangling = ::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
        return dangling ? dos_error::kCannotCreate : 0;
    }
    // A directory, FIFO or device is never replaced by the saved file.
    if (!S_ISREG(old.st_mode)) return dos_error::kNotRegularFile;
    if ((old.st_mode & 0222) == 0) return DosErrorFromErrno(EACCES, FileOperation::Create);
    if (::access(finalPath.c_str(), W_OK) != 0)
        return DosErrorFromErrno(errno, FileOperation::Create);
    return 0;
}

// Whether `path` has the name CreateSibling gives: ".<title>.XXXXXXXX".
bool IsSiblingName(const std::string& path) {
    const std::string title = NativeTitleOf(path);
    if (path.empty() || path[0] != '/' || title.size() < kSiblingLetters + 3 || title[0] != '.')
        return false;
    const std::size_t dot = title.size() - kSiblingLetters - 1;
    if (title[dot] != '.') return false;
    for (std::size_t i = dot + 1; i < title.size(); ++i) {
        const char c = title[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Removes what the note at `notePath` names, and the note, when its save is
// gone; nothing while a process still holds the note.
void RemoveIfLeftover(const std::string& notePath, int& removed) {
    const int fd = ::open(notePath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    File note = File::Adopt(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return;
    char text[PATH_MAX + 1];
    const std::ptrdiff_t length = note.Read(text, sizeof text);
    if (length > 0 && length <= PATH_MAX) {
        const std::string fresh(text, static_cast<std::size_t>(length));
        struct stat file {};
        // A NUL would make the system see a shorter name than the one checked.
        if (fresh.find('\0') == std::string::npos && IsSiblingName(fresh) &&
            ::lstat(fresh.c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
            file.st_uid == ::geteuid() && file.st_nlink == 1 && ::unlink(fresh.c_str()) == 0)
            ++removed;
    }
    ::unlink(notePath.c_str());
}

int Abandon(File& file, const std::string& tempPath, int code) {
    file.Close();
    ::unlink(tempPath.c_str());
    return code;
}

}  // namespace

int CreateTempFile(const std::string& directory, std::string_view prefix, std::string_view suffix,
                   File& file, std::string& path) {
    file = File();
    std::string name = directory;
    if (name.empty()) name = ".";
    if (name.back() != '/') name += '/';
    name.append(prefix).append("XXXXXX").append(suffix);
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    int fd = ::mkstemps(buffer.data(), static_cast<int>(suffix.size()));
    if (fd < 0) return DosErrorFromErrno(errno, FileOperation::Create);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::flock(fd, LOCK_EX | LOCK_NB);  // a name nobody else knows yet: cannot be refused
    file = File::Adopt(fd);
    path.assign(buffer.data());
    return 0;
}

int SaveFileAtomically(const std::string& target, const std::function<bool(File&)>& write) {
    std::string finalPath;
    if (int code = ResolveTarget(target, finalPath)) return code;
    struct stat oldStat {};
    const bool hadOld = ::stat(finalPath.c_str(), &oldStat) == 0;
    if (int code = RefusalOf(target, finalPath, hadOld, oldStat)) return code;
    // The old file, when there is one, must not be open with a lock elsewhere.
    File old;
    if (hadOld) {
        int fd = ::open(finalPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (fd >= 0) {
            old = File::Adopt(fd);
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
                return dos_error::kSharingViolation;
        }
    }
    File file;
    std::string tempPath;
    SaveNote note;
    if (int code = CreateSibling(finalPath, file, tempPath, note)) return code;
    if (hadOld) ::fchmod(file.Descriptor(), oldStat.st_mode & 07777);
    const bool written = write(file);
    if (file.ErrorCode() != 0) return Abandon(file, tempPath, file.ErrorCode());
    if (!written) return Abandon(file, tempPath, -1);
    if (int code = file.Sync()) return Abandon(file, tempPath, code);
    if (int code = file.Close()) return Abandon(file, tempPath, code);
    // Checked again right before the rename: what took the target's place
    // meanwhile and is not a regular file stays.
    struct stat now {};
    if (::lstat(finalPath.c_str(), &now) == 0 && !S_ISREG(now.st_mode))
        return Abandon(file, tempPath, dos_error::kCannotCreate);
    if (::rename(tempPath.c_str(), finalPath.c_str()) != 0)
        return Abandon(file, tempPath, DosErrorFromErrno(errno, FileOperation::Create));
    // Make the rename itself durable; a failure here leaves a complete file either way.
    int dirFd = ::open(NativeDirectoryOf(finalPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return 0;
}

void NoteSavesIn(const std::string& folder) {
    std::lock_guard lock(notesMutex);
    notesFolder = folder;
}

int RemoveLeftoverSaves(const std::string& folder) {
    DIR* notes = ::opendir(folder.c_str());
    if (!notes) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(notes)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(kNotePrefix) && name.size() == kNotePrefix.size() + 6)
            RemoveIfLeftover(folder + "/" + entry->d_name, removed);
    }
    ::closedir(notes);
    return removed;
}

}  // namespace vexo
