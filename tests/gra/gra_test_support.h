// Helpers of the GRA tests: a temporary folder for GRA and profile files.
#pragma once

#include <stdlib.h>

#include <fstream>
#include <string>

namespace vexo::testing {

// A fresh folder under the temporary directory, removed with its files.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = "/tmp/gra_test_XXXXXX";
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes `bytes` as the file `name` and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string file = path_ + "/" + name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

  private:
    std::string path_;
};

// A GRA file: the header line, the skipped second line, then `commands`.
inline std::string GraFile(const std::string& commands) {
    return "%Plotek GRA file 1.0\r\ncreated by a test\r\n" + commands;
}

}  // namespace vexo::testing
