// Temporary files and saving through a temporary file renamed over the target.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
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

// A new file next to `target`, created with O_EXCL and mode 0666 less the
// umask, so that a file saved for the first time gets the usual permissions.
int CreateSibling(const std::string& target, File& file, std::string& path) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::mt19937 random(entropy());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    const std::string base = NativeDirectoryOf(target) + "/." + NativeTitleOf(target) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = base;
        for (int i = 0; i < 8; ++i) name += kLetters[pick(random)];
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

// Where the bytes of `target` really live: a symbolic link is saved through.
std::string ResolvedTarget(const std::string& target) {
    char resolved[PATH_MAX];
    return ::realpath(target.c_str(), resolved) ? std::string(resolved) : target;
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
    const std::string finalPath = ResolvedTarget(target);
    // The old file, when there is one, must not be open with a lock elsewhere.
    File old;
    struct stat oldStat {};
    const bool hadOld = ::stat(finalPath.c_str(), &oldStat) == 0;
    if (hadOld) {
        if (S_ISDIR(oldStat.st_mode)) return dos_error::kCannotCreate;
        // A file the user made read-only is not replaced behind their back,
        // also when the super-user saves (access() says yes to root).
        if ((oldStat.st_mode & 0222) == 0) return DosErrorFromErrno(EACCES, FileOperation::Create);
        if (::access(finalPath.c_str(), W_OK) != 0)
            return DosErrorFromErrno(errno, FileOperation::Create);
        int fd = ::open(finalPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            old = File::Adopt(fd);
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
                return dos_error::kSharingViolation;
        }
    }
    File file;
    std::string tempPath;
    if (int code = CreateSibling(finalPath, file, tempPath)) return code;
    if (hadOld) ::fchmod(file.Descriptor(), oldStat.st_mode & 07777);
    const bool written = write(file);
    if (file.ErrorCode() != 0) return Abandon(file, tempPath, file.ErrorCode());
    if (!written) return Abandon(file, tempPath, -1);
    if (int code = file.Sync()) return Abandon(file, tempPath, code);
    if (int code = file.Close()) return Abandon(file, tempPath, code);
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

}  // namespace vexo
