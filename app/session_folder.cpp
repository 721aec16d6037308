// The session's folder with its lock, its removal on every way out, and the
// removal of the folders and save files that killed runs left behind.
#include "app/session_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>

#include "platform/file_io.h"

namespace vexo {
namespace {

constexpr std::string_view kFolderPrefix = "vexowin-";
constexpr std::size_t kFolderLetters = 6;  // mkdtemp's XXXXXX
constexpr auto kLeftoverAge = std::chrono::minutes(1);

// The registered folder, kept in plain storage so that a signal handler can
// read it; `lockDescriptor` holds the folder's lock for the process.
std::mutex folderMutex;
char folderPath[PATH_MAX] = {};
int lockDescriptor = -1;

bool IsFolderName(std::string_view name) {
    if (!name.starts_with(kFolderPrefix) || name.size() != kFolderPrefix.size() + kFolderLetters)
        return false;
    for (char c : name.substr(kFolderPrefix.size())) {
        const bool letter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter) return false;
    }
    return true;
}

// Unlinks every entry of the open folder `fd` but "." and "..", again until
// a pass finds none (unlinking while reading may skip entries). Safe in a
// signal handler.
void UnlinkEntries(int fd) {
    for (int pass = 0; pass < 16; ++pass) {
        if (::lseek(fd, 0, SEEK_SET) != 0) return;
        bool found = false;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::getdents64(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                at += entry->d_reclen;
                const char* name = entry->d_name;
                if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
                found = ::unlinkat(fd, name, 0) == 0 || found;
            }
        }
        if (!found) return;
    }
}

void RemoveRegistered() {
    if (folderPath[0] == '\0') return;
    const int fd = ::open(folderPath, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        // On a termination signal the main thread may still be extracting:
        // a file it makes after the entries went keeps the folder, so the
        // entries go again until the folder is empty when it is removed.
        for (int attempt = 0; attempt < 256; ++attempt) {
            UnlinkEntries(fd);
            if (::rmdir(folderPath) == 0 || errno != ENOTEMPTY) break;
        }
        ::close(fd);
    } else {
        ::rmdir(folderPath);
    }
    folderPath[0] = '\0';
    if (lockDescriptor >= 0) ::close(lockDescriptor);
    lockDescriptor = -1;
}

void RemoveAtExit() {
    std::lock_guard lock(folderMutex);
    RemoveRegistered();
}

std::string TemporaryBase() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error || base.empty()) return {};
    const std::filesystem::path absolute = std::filesystem::absolute(base, error);
    return error ? std::string() : absolute.string();
}

bool OldEnough(const struct stat& st) {
    const auto changed = std::chrono::system_clock::from_time_t(st.st_mtime);
    return std::chrono::system_clock::now() - changed >= kLeftoverAge;
}

// Removes `base`/`name` when it is a leftover folder of the caller's.
bool RemoveIfLeftover(const std::string& base, const char* name) {
    const std::string path = base + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        !OldEnough(st))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat opened {};
    bool removed = false;
    // The same folder as looked at, and no process of a session holds it.
    if (::fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino && opened.st_dev == st.st_dev &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        UnlinkEntries(fd);
        removed = ::rmdir(path.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

std::string StateBase() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg && xdg[0] == '/') return xdg;  // a relative value is to be ignored
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        if (!user || !user->pw_dir) return {};
        home = user->pw_dir;
    }
    return std::string(home) + "/.local/state";
}

}  // namespace

std::string MakeSessionFolder() {
    std::lock_guard lock(folderMutex);
    if (folderPath[0] != '\0') return folderPath;
    const std::string base = TemporaryBase();
    if (base.empty()) return {};
    const std::string pattern = base + "/" + std::string(kFolderPrefix) + "XXXXXX";
    if (pattern.size() >= sizeof folderPath) return {};
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit(RemoveAtExit); });
    // Made in place, so that a crash signal that comes meanwhile finds it.
    std::memcpy(folderPath, pattern.c_str(), pattern.size() + 1);
    if (!::mkdtemp(folderPath)) {
        folderPath[0] = '\0';
        return {};
    }
    lockDescriptor = ::open(folderPath, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (lockDescriptor >= 0) ::flock(lockDescriptor, LOCK_EX | LOCK_NB);
    return folderPath;
}

void RemoveSessionFolder() {
    std::lock_guard lock(folderMutex);
    RemoveRegistered();
}

void RemoveSessionFolderFromSignal() {
    RemoveRegistered();
}

int RemoveLeftoverSessionFolders(const std::string& base) {
    DIR* folder = ::opendir(base.c_str());
    if (!folder) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(folder)) {
        if (IsFolderName(entry->d_name) && RemoveIfLeftover(base, entry->d_name)) ++removed;
    }
    ::closedir(folder);
    return removed;
}

std::string SaveNotesFolder() {
    const std::string state = StateBase();
    if (state.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(state, error);
    const std::string folder = state + "/vexowin/saving";
    ::mkdir((state + "/vexowin").c_str(), 0700);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return {};
    return folder;
}

void RemoveLeftoversAndNoteSaves() {
    if (const std::string base = TemporaryBase(); !base.empty()) RemoveLeftoverSessionFolders(base);
    const std::string notes = SaveNotesFolder();
    if (notes.empty()) return;
    RemoveLeftoverSaves(notes);
    NoteSavesIn(notes);
}

}  // namespace vexo
