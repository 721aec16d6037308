// Temporary files with given bytes for the data reader tests and fuzzers.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace vexo::testing {

// A file in the temporary directory holding `bytes`; removed with the object.
class TempFile {
  public:
    explicit TempFile(std::string_view bytes, const char* suffix = ".dat") {
        const char* dir = getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/vexo_data_XXXXXX" + suffix;
        int fd = mkstemps(path_.data(), static_cast<int>(std::string_view(suffix).size()));
        if (fd < 0) return;
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        close(fd);
    }
    ~TempFile() { unlink(path_.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace vexo::testing
