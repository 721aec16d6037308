// Splitting and converting record paths.
#include "platform/file_paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/encoding.h"
#include "platform/fixed_text.h"

namespace vexo {
namespace {

// Offset just past the last separator ("\", "/" or a drive's ":"), walking by
// characters so that trail bytes are never taken for separators.
std::size_t TitleStart(std::string_view path) {
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < path.size()) {
        const auto c = static_cast<unsigned char>(path[i]);
        // A lead byte takes its trail byte along: 0x83 0x5C is one character, not a backslash. A
        // lead byte at the very end is stepped over alone.
        if (IsLeadByte(c) && i + 1 < path.size()) {
            i += 2;
            continue;
        }
        // A colon counts only at index 1, so "C:run.dat" splits into "C:" and "run.dat".
        if (c == '\\' || c == '/' || (c == ':' && i == 1)) start = i + 1;
        ++i;
    }
    return start;
}

// The record's own bytes with its separators as "/", trail bytes left alone.
std::string RecordBytesAsNative(std::string_view recordPath) {
    std::string bytes(recordPath);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size()) {
            ++i;
        } else if (bytes[i] == '\\') {
            bytes[i] = '/';
        }
    }
    return bytes;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

PathParts SplitPath(std::string_view path) {
    std::size_t start = TitleStart(path);
    return {std::string(path.substr(0, start)), std::string(path.substr(start))};
}

std::string DirectoryOf(std::string_view path) {
    std::string dir = SplitPath(path).directory;
    const bool hasDrive = dir.size() >= 2 && dir[1] == ':';
    const std::size_t root = hasDrive ? 3 : 1;  // "C:\" or "/"
    // The directory ends in a true separator or the drive's colon, so testing one byte cannot hit
    // a trail byte. "C:\data\" (8 bytes) loses its last one; "C:\" (3) stays whole.
    if (dir.size() > root && IsSeparator(dir.back())) dir.pop_back();
    return dir;
}

std::string FileTitleOf(std::string_view path) {
    std::string title = SplitPath(path).title;
    return title.empty() ? std::string("(Untitled)") : title;
}

std::string NativePath(std::string_view recordPath) {
    // Convert before replacing: a 0x5C byte may be half a character in code page 932, but in UTF-8
    // it is a backslash.
    std::string native = Cp932ToUtf8(recordPath);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

std::optional<std::string> RecordPath(std::string_view nativePath) {
    return Utf8ToCp932(nativePath);
}

std::optional<std::string> RecordPathOfArgument(std::string_view argument) {
    if (IsUtf8(argument)) return RecordPath(argument);
    return std::string(argument);
}

std::optional<std::string> AbsoluteRecordPathOfArgument(std::string_view argument) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(argument, error);
    if (error) return RecordPathOfArgument(argument);
    return RecordPathOfArgument(absolute.lexically_normal().string());
}

std::string OutputPathOfArgument(std::string_view argument) {
    if (IsUtf8(argument)) return std::string(argument);
    return NativePath(argument);
}

std::string ExistingNativePath(std::string_view recordPath) {
    std::string native = NativePath(recordPath);
    struct stat st {};
    if (::lstat(native.c_str(), &st) == 0 || errno != ENOENT) return native;
    // The whole path in the record's bytes (a folder copied as it was), then
    // the file alone in them inside a folder of native name (files copied
    // into a folder of the user's).
    const PathParts parts = SplitPath(recordPath);
    for (const std::string& candidate :
         {RecordBytesAsNative(recordPath), NativePath(parts.directory) + parts.title}) {
        if (candidate != native && ::lstat(candidate.c_str(), &st) == 0) return candidate;
    }
    return native;
}

}  // namespace vexo
