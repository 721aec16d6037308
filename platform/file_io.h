// Files as the program uses them: the read and create open modes with their
// sharing rules, DOS error codes for the file messages, CR LF line writing,
// temporary files and saving that never destroys the old file.
// Every path here is a native (UTF-8) path; see NativePath for record paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// DOS error codes the file messages are chosen by.
namespace dos_error {
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kNotEnoughMemory = 8;
inline constexpr int kWriteProtected = 19;
inline constexpr int kWriteFault = 29;
inline constexpr int kReadFault = 30;
inline constexpr int kGeneralFailure = 31;
inline constexpr int kSharingViolation = 32;
inline constexpr int kCannotCreate = 82;
// The program's own, beyond the DOS codes: the name is a directory, a FIFO,
// a socket or a device, not a regular file.
inline constexpr int kNotRegularFile = 256;
}  // namespace dos_error

enum class FileOperation { Open, Create, Read, Write, Delete };

// The DOS error code for an errno of `operation`. ENOENT gives 2 here;
// OpenFile and DeleteFile tell 3 (the directory is missing) themselves.
int DosErrorFromErrno(int error, FileOperation operation);

// An open file that owns its descriptor. Writes are buffered; the first
// failure is kept (ErrorCode) and every later write fails too.
class File {
  public:
    File() = default;
    // Takes ownership of an open descriptor.
    static File Adopt(int descriptor);
    ~File();  // closes; a late write failure is lost, so callers use Close()
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    // Gives up the descriptor, open, to the caller (a LineReader); -1 when none.
    int Release();
    // The DOS code of the first failure, 0 while none.
    int ErrorCode() const { return error_; }

    // Reads up to `size` bytes: the count read, 0 at the end, -1 on failure (30).
    std::ptrdiff_t Read(void* buffer, std::size_t size);
    // Queues `size` bytes; false when this or an earlier write failed.
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view text) { return Write(text.data(), text.size()); }
    // Moves the position (SEEK_SET, SEEK_CUR, SEEK_END); -1 on failure.
    std::int64_t Seek(std::int64_t offset, int whence);
    // Writes the queued bytes out: 0 or the DOS code.
    int Flush();
    // Flush, then force the bytes to the disk: 0 or the DOS code.
    int Sync();
    // Flush and close: 0, or the DOS code of the first failure seen.
    int Close();

  private:
    void Fail(int code);
    int fd_ = -1;
    int error_ = 0;
    std::string pending_;
};

enum class FileMode {
    Read,    // read only; others may not write (a shared lock)
    Create,  // write only, exclusive (an exclusive lock); created or emptied
};

// Opens `path` into `file`: 0 or the DOS code (32 when another open holds a
// conflicting lock). The locks are advisory flock locks, binding the
// program's own opens. Every file named by outside input is opened here:
// the open never blocks, and only a regular file is taken (a directory, a
// FIFO, a device or a socket gives 2 for reading and 82 for creating).
int OpenFile(const std::string& path, FileMode mode, File& file);
// Reads the whole of a file opened as by OpenFile, at most `limit` bytes:
// 0, the open's DOS code (2 or 3 when it is missing), or 30 when it cannot
// be read or holds more than `limit` bytes (then `bytes` stays empty).
int ReadWholeFile(const std::string& path, std::size_t limit, std::string& bytes);
// Deletes a file: 0 or the DOS code (32 while it is open with a lock).
int DeleteFile(const std::string& path);
// True when `path` names something that is not a directory.
bool FileExists(const std::string& path);

// Formats with a printf format in the "C" locale, appends CR LF and writes the
// line whole, whatever its length. Returns the bytes written including CR LF,
// or -1 when this or an earlier write of the file failed.
long WriteLine(File& file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Creates a new file "<directory>/<prefix>XXXXXX<suffix>" for exclusive
// writing; its path goes to `path`. Returns 0 or the DOS code.
int CreateTempFile(const std::string& directory, std::string_view prefix, std::string_view suffix,
                   File& file, std::string& path);

// Saves `target` without ever leaving it half written: `write` fills a new
// file in the same directory, which is synced and renamed over the target.
// Returns 0, or the DOS code of the failure (29 for a write fault, also past
// the file-size limit; 32 when the target is open with a lock; 82 when it
// has no write permission, whoever saves), or -1 when `write` returned false
// without a file error. On any failure the old target stays as it was and
// the new file is removed.
// A symbolic link is saved through to the file it names, but only where the
// kernel's protected_symlinks would follow it: in a sticky folder everyone
// may write, only a link of the caller's or of the folder's owner. Refused
// with 82, and nothing renamed: a target that exists and is not a regular
// file once links are followed (a device, a FIFO, a directory), a link that
// leads nowhere, and a new file in a folder without any write permission
// bits (also for the super-user).
int SaveFileAtomically(const std::string& target, const std::function<bool(File&)>& write);

// From now on every save notes its new file in `folder` (a native path of the
// caller's own; empty: no notes) while it runs, in a file "save-XXXXXX" that
// it holds a lock on, so that the new file of a save whose process was
// killed can be found again. The program sets it once at start.
void NoteSavesIn(const std::string& folder);
// Removes the new files that the saves noted in `folder` left behind: only
// where no process holds the note's lock any more, and only a file of the
// caller's that still has the name a save gives its new file
// (".<title>.XXXXXXXX", beside the target) and no other links; then the
// note. Returns how many new files went.
int RemoveLeftoverSaves(const std::string& folder);

// The name of the entry of `directory` that equals `name` without regard to
// ASCII case: the exact name when present, else the first in byte order.
// Whether `a` and `b` are equal but for the case of ASCII letters (the bytes
// of UTF-8 and code page 932 characters that are not ASCII compare as they are).
bool EqualNoCase(std::string_view a, std::string_view b);
std::optional<std::string> FindFileNoCase(const std::string& directory, std::string_view name);
// `path` with each component looked up by FindFileNoCase; nullopt when one is missing.
std::optional<std::string> ResolvePathNoCase(const std::string& path);

}  // namespace vexo
