// What the tests of the vexowin binary against hostile input share: the
// run in a child process, the examples, listings of folders to compare.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "tests/app_cli/program_run.h"
#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

using testing::ProgramEnd;
using testing::ProgramRun;
using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;
namespace fs = std::filesystem;

std::string Example(const char* name) {
    return std::string(VEXO_EXAMPLES) + "/" + name;
}

// Makes `folders` in `dir` and puts the cubic example, graph and data, in "in/".
void MakeFoldersWithCubic(const TempDirectory& dir, std::initializer_list<const char*> folders) {
    for (const char* folder : folders) fs::create_directories(dir / folder);
    for (const char* name : {"cubic.dat", "cubic.vxp"})
        fs::copy_file(Example(name), dir / "in/" + name);
}

// A run with its temporary, state and settings folders in `dir` ("tmp",
// "state", "config") and its messages in "err".
ProgramRun RunInFolder(const TempDirectory& dir, std::vector<std::string> arguments) {
    ProgramRun run;
    run.arguments = std::move(arguments);
    run.environment = {{"TMPDIR", dir / "tmp"},
                       {"XDG_STATE_HOME", dir / "state"},
                       {"XDG_CONFIG_HOME", dir / "config"}};
    run.errorFile = dir / "err";
    return run;
}

// Qt makes a runtime folder in the temporary directory unless told where one
// is: the test's folder, so that runs leave nothing elsewhere.
// The notes of running saves go there too unless the test names a place.
ProgramEnd RunVexowin(ProgramRun run) {
    const std::string folder = fs::path(run.errorFile).parent_path();
    run.environment.emplace_back("XDG_RUNTIME_DIR", folder);
    const bool stateGiven = std::any_of(run.environment.begin(), run.environment.end(),
                                        [](const auto& e) { return e.first == "XDG_STATE_HOME"; });
    if (!stateGiven && run.errorFile != "/dev/null")
        run.environment.emplace_back("XDG_STATE_HOME", folder + "/state");
    return testing::RunProgram(VEXOWIN_BINARY, run);
}

// The names in `folder`.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// `text` with its first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The cubic example in `dir`, its X-axis title showing the data file's date.
void WriteCubicWithDateTitle(const TempDirectory& dir) {
    const std::string graph = ReadBytes(Example("cubic.vxp"));
    WriteBytes(dir / "cubic.vxp",
               Replaced(graph, "0 11500 0 1\r\nx\r\n", "0 11500 0 1\r\n%01D\r\n"));
}

// The cubic example saved with its data, the data file named `dataName`.
std::string CubicWithData(const std::string& dataName) {
    std::string graph = Replaced(ReadBytes(Example("cubic.vxp")), "[cubic.dat]\r\ncubic.dat\r\n",
                                 "[" + dataName + "]\r\n" + dataName + "\r\n");
    return graph + "[DATA]\r\n[" + dataName + "] 2020-1-2 3:04:06\r\n" +
           ReadBytes(Example("cubic.dat")) + "[End of Data]\r\n\r\n";
}

// A graph saved with 40 MB of data in the block "big.dat": big enough that
// its extraction, and a save with it, are still going on when a signal comes.
std::string GraphWithBigData() {
    std::string data;
    for (int i = 0; data.size() < 40'000'000; ++i) data += std::to_string(i) + " 1\r\n";
    std::string graph = CubicWithData("big.dat");
    graph.replace(graph.find("[DATA]"), std::string::npos,
                  "[DATA]\r\n[big.dat] 2020-1-2 3:04:06\r\n" + data + "[End of Data]\r\n\r\n");
    return graph;
}

// What a folder holds, all the way down: each entry's kind, mode and size
// (links as their text), so that a listing taken before a run and one after
// show every change.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0) continue;
        std::string line = std::to_string(st.st_mode) + " " + std::to_string(st.st_size);
        if (S_ISLNK(st.st_mode)) line += " -> " + fs::read_symlink(it->path(), error).string();
        entries[fs::relative(it->path(), folder, error).string()] = line;
    }
    return entries;
}

}  // namespace
}  // namespace vexo
