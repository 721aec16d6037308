// Probing and opening record paths.
#include "files/file_probe.h"

#include "platform/encoding.h"
#include "platform/file_io.h"
#include "platform/file_paths.h"

namespace vexo {
namespace {

// The code for a native path without following the exact name's case.
int ExactProbe(const std::string& native) {
    File file;
    return OpenFile(native, FileMode::Read, file);
}

}  // namespace

std::string WithSeparator(std::string_view directory) {
    std::string dir(directory);
    // A path that already ends in a separator has an empty title and stays as it is, so "a/b"
    // becomes "a/b/" but "a/b/" gets no second one.
    if (!dir.empty() && !SplitPath(dir).title.empty()) dir += '/';
    return dir;
}

int ProbeFile(std::string& recordPath) {
    const int code = ExactProbe(ExistingNativePath(recordPath));
    // Only "not found" leads to the search by case. Another code, such as 32 for a file held by a
    // writer, goes back unchanged.
    if (code != dos_error::kFileNotFound) return code;
    const PathParts parts = SplitPath(recordPath);
    const std::optional<std::string> found =
        FindFileNoCase(NativePath(parts.directory), NativePath(parts.title));
    if (!found) return code;
    const std::optional<std::string> title = RecordPath(*found);
    if (!title) return code;
    std::string candidate = parts.directory + *title;
    // The candidate is probed before it replaces the caller's path, so a failed search leaves
    // recordPath as it came and returns the first code.
    if (ExactProbe(NativePath(candidate)) != 0) return code;
    recordPath = std::move(candidate);
    return 0;
}

std::unique_ptr<LineReader> OpenLineReader(std::string_view recordPath, int& code) {
    const int fd = LineReader::OpenForReading(ExistingNativePath(recordPath).c_str(), &code);
    return fd >= 0 ? std::make_unique<LineReader>(fd) : nullptr;
}

}  // namespace vexo
