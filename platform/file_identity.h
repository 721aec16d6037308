// What says that a file on disk is still the one that was read before: its
// path with the device, inode, size and modification time it had then.
#pragma once

#include <sys/stat.h>

#include <string>

namespace vexo {

struct FileIdentity {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at `path` whose status is `st`. Header-only, so that
// the GRA library, which links nothing of the system, has it too.
inline FileIdentity FileIdentityOf(const std::string& path, const struct stat& st) {
    return {path, st.st_dev, st.st_ino, st.st_size,
            static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

}  // namespace vexo
