// Probing and opening record paths.
#include "files/file_probe.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/encoding.h"
#include "platform/file_io.h"
#include "platform/file_paths.h"

namespace vexo {
namespace {

// The code for a native path without following the exact name's case.
int ExactProbe(const std::string& native) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(native, error);
    if (status.type() == fs::file_type::not_found) {
        const fs::path parent = fs::path(native).parent_path();
        const bool parentThere = parent.empty() || fs::is_directory(parent, error);
        return parentThere ? dos_error::kFileNotFound : dos_error::kPathNotFound;
    }
    if (error) return DosErrorFromErrno(error.value(), FileOperation::Open);
    // A directory, a pipe or a device is no data file (and a pipe would block).
    if (!fs::is_regular_file(status)) return dos_error::kFileNotFound;
    File file;
    return OpenFile(native, FileMode::Read, file);
}

}  // namespace

std::string WithSeparator(std::string_view directory) {
    std::string dir(directory);
    if (!dir.empty() && !SplitPath(dir).title.empty()) dir += '/';
    return dir;
}

int ProbeFile(std::string& recordPath) {
    const int code = ExactProbe(NativePath(recordPath));
    if (code != dos_error::kFileNotFound) return code;
    const PathParts parts = SplitPath(recordPath);
    const std::optional<std::string> found =
        FindFileNoCase(NativePath(parts.directory), NativePath(parts.title));
    if (!found) return code;
    const std::optional<std::string> title = RecordPath(*found);
    if (!title) return code;
    std::string candidate = parts.directory + *title;
    if (ExactProbe(NativePath(candidate)) != 0) return code;
    recordPath = std::move(candidate);
    return 0;
}

std::unique_ptr<LineReader> OpenLineReader(std::string_view recordPath, int& code) {
    const std::string native = NativePath(recordPath);
    const int fd = LineReader::OpenForReading(native.c_str());
    if (fd >= 0) {
        code = 0;
        return std::make_unique<LineReader>(fd);
    }
    const int error = errno;
    code = ExactProbe(native);
    if (code == 0) {
        code = error == EWOULDBLOCK ? dos_error::kSharingViolation
                                    : DosErrorFromErrno(error, FileOperation::Open);
    }
    return nullptr;
}

}  // namespace vexo
