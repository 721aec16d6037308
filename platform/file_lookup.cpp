// Finding files whose names came from a platform that ignores case.
#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "platform/file_io.h"

namespace vexo {

// Differing lengths settle it at once, so the loop may index both views with the same `i`; two
// empty views are equal.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Adding 32 takes 'A' (65) to 'a' (97), whatever the locale is.
        auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

std::optional<std::string> FindFileNoCase(const std::string& directory, std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    const std::string dir = directory.empty() ? "." : directory;
    struct stat st {};
    // An exact match skips the scan; lstat lets even a dangling link count as present.
    if (::lstat((dir + "/" + std::string(name)).c_str(), &st) == 0) return std::string(name);
    std::unique_ptr<DIR, int (*)(DIR*)> handle(::opendir(dir.c_str()), ::closedir);
    if (!handle) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(handle.get())) {
        std::string_view candidate(entry->d_name);
        // readdir promises no order, so the smallest match is kept: for "data", "DATA" wins over
        // "Data" because 'A' (65) sorts before 'a' (97).
        if (EqualNoCase(candidate, name) && (!found || candidate < *found))
            found = std::string(candidate);
    }
    return found;
}

std::optional<std::string> ResolvePathNoCase(const std::string& path) {
    std::string resolved = (!path.empty() && path[0] == '/') ? "/" : "";
    std::size_t start = 0;
    // For "a/b" `start` runs 0, 2, 4 and stops past size 3.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view component(path.data() + start, end - start);
        // Empty components are dropped, so "a//b/" resolves like "a/b".
        if (!component.empty()) {
            std::string current = resolved.empty() ? "." : resolved;
            // Each lookup searches the directory as already resolved, so earlier components have
            // their on-disk spelling.
            std::optional<std::string> name = (component == "." || component == "..")
                                                  ? std::optional<std::string>(component)
                                                  : FindFileNoCase(current, component);
            if (!name) return std::nullopt;
            if (!resolved.empty() && resolved.back() != '/') resolved += '/';
            resolved += *name;
        }
        start = end + 1;
    }
    // Only a path without components or a leading "/" ends up empty here.
    return resolved.empty() ? std::optional<std::string>(".") : resolved;
}

}  // namespace vexo
