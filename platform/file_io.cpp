// The File type, the open modes with their locks, and errno → DOS code.
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace vexo {
namespace {

// File owns a descriptor and gathers written bytes in memory until this many are waiting, or until
// a flush, seek, sync or close. The first failure stays in error_ as a DOS code, so a caller can
// write many pieces and check the result of Close once. OpenFile hands out a File only after the
// type check and the lock; ReadWholeFile builds on it, and WriteLine feeds formatted text into
// Write.
constexpr std::size_t kWriteBuffer = 64 * 1024;

bool ParentDirectoryExists(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    // "a.txt" gives ".", "/a.txt" gives "/", and "/d/a.txt" gives "/d".
    std::string parent = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    struct stat st {};
    return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// ENOENT while opening or deleting: 2 when the directory exists, else 3.
int NotFoundCode(const std::string& path) {
    return ParentDirectoryExists(path) ? dos_error::kFileNotFound : dos_error::kPathNotFound;
}

int OpenError(int error, FileOperation operation, const std::string& path) {
    if (error == ENOENT && operation != FileOperation::Create) return NotFoundCode(path);
    return DosErrorFromErrno(error, operation);
}

// Takes the advisory lock of a mode; 0 or 32. A file system without flock
// support reads and writes unlocked rather than not at all.
int Lock(int fd, int operation) {
    // LOCK_NB makes a conflict return at once instead of waiting for the other holder.
    if (::flock(fd, operation | LOCK_NB) == 0) return 0;
    return errno == EWOULDBLOCK ? dos_error::kSharingViolation : 0;
}

}  // namespace

int DosErrorFromErrno(int error, FileOperation operation) {
    using namespace dos_error;
    const bool creating = operation == FileOperation::Create;
    // Reads and writes are settled here whatever the errno, apart from EROFS on a write; the table
    // below serves open, create and delete. ENOSPC is therefore kWriteFault while writing but
    // kCannotCreate while creating.
    switch (operation) {
        case FileOperation::Read:
            return kReadFault;
        case FileOperation::Write:
            return error == EROFS ? kWriteProtected : kWriteFault;
        default:
            break;
    }
    switch (error) {
        case ENOENT:
            return creating ? kPathNotFound : kFileNotFound;
        case ENOTDIR:
        case ELOOP:
            return kPathNotFound;
        case EROFS:
            return kWriteProtected;
        case EIO:
            return creating ? kWriteFault : kReadFault;
        case EBUSY:
        case ETXTBSY:
        case EWOULDBLOCK:
            return kSharingViolation;
        case EMFILE:
        case ENFILE:
            return kTooManyOpenFiles;
        case ENOMEM:
            return kNotEnoughMemory;
        case EISDIR:
        case ENXIO:  // a FIFO without a reader, a socket, a device without a driver
            return kNotRegularFile;
        case EACCES:
        case EPERM:
        case ENOSPC:
        case EDQUOT:
        case EEXIST:
        case ENAMETOOLONG:
            return creating ? kCannotCreate : kAccessDenied;
        default:
            return kGeneralFailure;
    }
}

File File::Adopt(int descriptor) {
    File file;
    file.fd_ = descriptor;
    return file;
}

// Hands the descriptor to the caller, who must close it. Bytes still pending are dropped
// unwritten, so flush first if they matter.
int File::Release() {
    pending_.clear();
    return std::exchange(fd_, -1);
}

File::~File() {
    // The result of this Close is lost; a caller that must know whether its data was written calls
    // Close itself.
    if (fd_ >= 0) Close();
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      error_(std::exchange(other.error_, 0)),
      pending_(std::move(other.pending_)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // The file held so far is flushed and closed before its descriptor is replaced; its error
        // code gives way to the other's.
        if (fd_ >= 0) Close();
        fd_ = std::exchange(other.fd_, -1);
        error_ = std::exchange(other.error_, 0);
        pending_ = std::move(other.pending_);
    }
    return *this;
}

void File::Fail(int code) {
    if (error_ == 0) error_ = code;
}

std::ptrdiff_t File::Read(void* buffer, std::size_t size) {
    for (;;) {
        ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        Fail(DosErrorFromErrno(errno, FileOperation::Read));
        return -1;
    }
}

// True means the bytes were accepted, not that they reached the file: a failure may show only at a
// later Flush, Sync or Close.
bool File::Write(const void* data, std::size_t size) {
    if (error_ != 0 || fd_ < 0) return false;
    pending_.append(static_cast<const char*>(data), size);
    return pending_.size() < kWriteBuffer || Flush() == 0;
}

int File::Flush() {
    std::size_t done = 0;
    while (error_ == 0 && done < pending_.size()) {
        // A partial write advances `done` and the loop sends the rest. EINTR matches no branch
        // below and simply retries, while a result of 0 counts as a fault so that the loop cannot
        // spin forever.
        ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            Fail(DosErrorFromErrno(errno, FileOperation::Write));
        } else if (n == 0) {
            Fail(dos_error::kWriteFault);
        }
    }
    // Cleared after a failure too: the unwritten rest is given up, and error_ makes later writes
    // fail.
    pending_.clear();
    return error_;
}

std::int64_t File::Seek(std::int64_t offset, int whence) {
    // Pending bytes belong at the old position, so they must go out before it moves. A failing
    // lseek returns -1 without setting error_.
    if (Flush() != 0) return -1;
    off_t pos = ::lseek(fd_, static_cast<off_t>(offset), whence);
    return pos < 0 ? -1 : static_cast<std::int64_t>(pos);
}

int File::Sync() {
    if (Flush() != 0) return error_;
    // EINVAL is what fsync reports for a descriptor that does not support syncing, so it does not
    // count as a write failure.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS)
        Fail(DosErrorFromErrno(errno, FileOperation::Write));
    return error_;
}

int File::Close() {
    if (fd_ < 0) return error_;
    Flush();
    // fd_ becomes -1 before the close, so a second call returns the kept code and cannot close a
    // number reused since. EINTR is not retried, because on Linux the descriptor is already
    // released by then.
    if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR)
        Fail(DosErrorFromErrno(errno, FileOperation::Write));
    return error_;
}

int OpenFile(const std::string& path, FileMode mode, File& file) {
    // Closes whatever the caller's File held, which also gives up its lock; otherwise reopening
    // the same path for writing would collide with that lock.
    file = File();
    const bool reading = mode == FileMode::Read;
    const FileOperation operation = reading ? FileOperation::Open : FileOperation::Create;
    // Non-blocking, so that a FIFO or a device is refused before it could wait for a peer.
    constexpr int kAlways = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    int fd = reading ? ::open(path.c_str(), O_RDONLY | kAlways)
                     : ::open(path.c_str(), O_WRONLY | O_CREAT | kAlways, 0666);
    if (fd < 0) return OpenError(errno, operation, path);
    // From here on, each early return closes the descriptor through `opened`, and the caller's
    // `file` stays empty.
    File opened = File::Adopt(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return DosErrorFromErrno(errno, operation);
    // Catches what opens without an error, such as a directory or a FIFO opened for reading.
    if (!S_ISREG(st.st_mode)) return dos_error::kNotRegularFile;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (int code = Lock(fd, reading ? LOCK_SH : LOCK_EX)) return code;
    // Emptied only once the lock is held, so a refused open leaves the file alone.
    if (!reading && ::ftruncate(fd, 0) != 0) return DosErrorFromErrno(errno, FileOperation::Write);
    file = std::move(opened);
    return 0;
}

int ReadWholeFile(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    File file;
    if (int code = OpenFile(path, FileMode::Read, file)) return code;
    struct stat st {};
    // Refuses an oversized file before reading any of it; exactly `limit` bytes still pass. If
    // fstat fails, the check in the loop decides alone.
    if (::fstat(file.Descriptor(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) > limit)
        return dos_error::kReadFault;
    char buffer[16384];
    for (;;) {
        const std::ptrdiff_t n = file.Read(buffer, sizeof buffer);
        if (n == 0) return 0;
        // A file that grows past the limit while it is read is refused all the same.
        if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > limit) {
            bytes.clear();
            return dos_error::kReadFault;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

int DeleteFile(const std::string& path) {
    // Opened only to test the lock: a conflicting one stops the deletion with kSharingViolation.
    // If the open fails, for example on a symbolic link because of O_NOFOLLOW, unlink is tried
    // anyway and its result decides.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0) {
        File held = File::Adopt(fd);
        if (int code = Lock(fd, LOCK_EX)) return code;
    }
    if (::unlink(path.c_str()) != 0) return OpenError(errno, FileOperation::Delete, path);
    return 0;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

long WriteLine(File& file, const char* format, ...) {
    // Formatting follows the "C" locale whatever the program's locale is.
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    // uselocale changes the calling thread only. It must be put back on every path, which is why a
    // negative length is acted on only after the restore.
    const locale_t previous = ::uselocale(cLocale);
    char small[512];
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    // The first vsnprintf uses up `args`, so the copy for a second pass has to be made before it.
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::vector<char> large;
    const char* text = small;
    if (length >= 0 && static_cast<std::size_t>(length) >= sizeof small) {
        // `length` leaves out the terminator: 511 characters fit `small`, 512 need a buffer of
        // 513.
        large.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(large.data(), large.size(), format, again);
        text = large.data();
    }
    va_end(again);
    ::uselocale(previous);
    if (length < 0) return -1;
    const auto size = static_cast<std::size_t>(length);
    if (!file.Write(text, size) || !file.Write("\r\n", 2)) return -1;
    // Counts the line end as well: "abc" returns 5.
    return static_cast<long>(size + 2);
}

}  // namespace vexo
