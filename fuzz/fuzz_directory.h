// The folders the fuzz targets write into: the process's own under the
// temporary folder, removed when the process ends, and the check that an input
// left nothing outside the temporary directory a reader was given.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vexo::fuzz {

// The process's own folder under the temporary folder, "vexo-fuzz-" + `name` and
// six characters, made at the first call (with the name of that call) and removed
// with all it holds when the process ends. Aborts when it cannot be made.
inline const std::string& ScratchDirectory(const std::string& name) {
    static const std::string path = [&] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("vexo-fuzz-" + name + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    // Registered once the path exists, so that it runs before the path is destroyed.
    static const bool cleanUp = [] {
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        });
        return true;
    }();
    (void)cleanUp;
    return path;
}

// The subfolder "temp" of `scratch`, made when missing: the temporary directory the
// readers are given.
inline std::string TemporaryDirectoryIn(const std::string& scratch) {
    std::filesystem::create_directory(scratch + "/temp");
    return scratch + "/temp";
}

// Aborts when an input left anything in `scratch` beside its subfolder "temp", then
// empties "temp" for the next input.
inline void CheckNothingBesideTemporaryDirectory(const std::string& scratch) {
    for (const auto& item : std::filesystem::directory_iterator(scratch)) {
        if (item.path().filename() != "temp") std::abort();
    }
    for (const auto& item : std::filesystem::directory_iterator(scratch + "/temp")) {
        std::filesystem::remove_all(item.path());
    }
}

}  // namespace vexo::fuzz
