// Checks of the names and files a client hands to the server.
#include "ole/name_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace vexo {
namespace {

// Decides by text and then by file status whether a name or path from a client is accepted. The
// length, control character and component checks come first, so the disk is asked only about
// absolute paths that passed them.
constexpr std::size_t kMaxName = 1023;

bool HasControlCharacter(std::string_view text) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for control
    // characters.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

bool HasDotComponent(std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        // Whole components are compared: "/a/../b" is refused, "/a..b" is not.
        if (part == "." || part == "..") return true;
        start = end + 1;
    }
    return false;
}

bool IsRegularFileOfUser(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid();
}

}  // namespace

bool IsPlainName(std::string_view name) {
    if (name.size() > kMaxName || HasControlCharacter(name)) return false;
    if (!name.starts_with('/')) return true;
    if (HasDotComponent(name)) return false;
    const std::string path(name);
    struct stat info {};
    // lstat also finds a dangling link, which the check below then refuses.
    if (::lstat(path.c_str(), &info) != 0) return true;  // a name not (yet) on disk
    return IsRegularFileOfUser(path);
}

bool IsUserFile(std::string_view path) {
    if (path.empty() || path.size() > kMaxName || !path.starts_with('/')) return false;
    if (HasControlCharacter(path) || HasDotComponent(path)) return false;
    return IsRegularFileOfUser(std::string(path));
}

}  // namespace vexo
