// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vexo::testing {

// Gives each test a folder of its own on disk, with helpers that write, read and list files as raw
// bytes. The constructor makes the folder and the destructor deletes it, so copying is off: a copy
// would delete a folder still in use. operator/ only joins text, and subfolders in a name must be
// created before WriteBytes can use them.
class TempDirectory {
  public:
    TempDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexo-test-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so the pattern has to be a
        // writable string. When it fails, the path is left empty.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDirectory() {
        // Taking an error code keeps remove_all from throwing out of the destructor over a file it
        // cannot delete.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// The names of the files in `folder`, sorted; none when it cannot be read.
inline std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // With an error code, a folder that cannot be opened gives the end iterator, and the loop does
    // not run.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes can be read by
    // the next one.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace vexo::testing
