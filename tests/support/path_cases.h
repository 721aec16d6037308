// The cases of where a graph's data file is found, for the tests that open
// graph files through the whole program: a root folder that is the current
// folder of the run and holds decoys of the data files' names, a graph folder
// other/ below it, a folder for an absolute name, and the decoys of a
// temporary folder. Each data file holds four points whose y is its own
// level, so the points read tell which file was read.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/column_reader.h"
#include "document/graph_model.h"
#include "files/graph_file.h"
#include "platform/file_io.h"
#include "platform/scripted_services.h"

namespace vexo::test {

struct PathCase {
    std::string what;       // the case, for messages
    std::string graph;      // the graph file opened, relative to the root
    double level = 0;       // the y of the points read; 0: the file is not found, nothing is read
    std::string read;       // the file read, or looked for when not found, relative to the root;
                            // empty when it is read from the temporary folder
    bool withData = false;  // saved with data: the name line holds the title, the block follows
    std::string saved;      // the entry's name line when the graph is saved
    std::string reported;   // the message of a file not found, else empty
};

inline constexpr double kBlockLevel = 5;  // the data block of other/withdata.vxp

// The cases, with the names that depend on `root` (a native absolute path).
inline std::vector<PathCase> PathCases(const std::string& root) {
    const std::string other = root + "/other/";
    return {
        {"a plain name", "other/plain.vxp", 1, "other/decay.dat", false, other + "decay.dat", ""},
        {"a relative subfolder", "other/sub.vxp", 2, "other/sub/none.dat", false,
         other + "sub/none.dat", ""},
        {"an absolute name", "other/absolute.vxp", 3, "abs/x.dat", false, root + "/abs/x.dat", ""},
        {"a missing file in a subfolder", "other/missing.vxp", 0, "other/sub/gone.dat", false,
         "sub/gone.dat", "gone.dat が見つかりません。"},
        {"a missing plain name", "other/gone.vxp", 0, "other/gone.dat", false, "gone.dat",
         "gone.dat が見つかりません。"},
        {"saved with data, its block present", "other/withdata.vxp", kBlockLevel, "", true,
         "decay.dat", ""},
        {"saved with data, its block absent", "other/noblock.vxp", 1, "other/decay.dat", false,
         other + "decay.dat", ""},
    };
}

inline void WriteLevelFile(const std::string& path, double level) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    for (int x = 0; x < 4; ++x) out << x << ' ' << level << "\r\n";
}

// A graph file at `path` of one entry naming `dataName` as stored, a
// straight-line fit (so that a report shows its level as a0), followed by
// `tail` (data blocks).
inline void WritePathCaseGraph(const std::string& path, const std::string& dataName,
                               const std::string& tail = "") {
    ScriptedServices services;
    std::unique_ptr<Graph> graph = CreateGraph(path);
    AttachDataFile(*graph, services, -1, dataName, 0, 1, 0, -1, 0, 0);
    graph->entry(0).kind = Kind::Polynomial;
    graph->entry(0).degree = 1;
    File file;
    OpenFile(path, FileMode::Create, file);
    WriteGraphFile(*graph, file, false);
    file.Write(tail);
    file.Close();
}

// Lays the cases out under `root`, with decoys of every name in the root
// (the current folder of the run) and in `temporaryFolder`.
inline void LayOutPathCases(const std::string& root, const std::string& temporaryFolder) {
    const std::string other = root + "/other/";
    WriteLevelFile(other + "decay.dat", 1);
    WriteLevelFile(other + "sub/none.dat", 2);
    WriteLevelFile(other + "none.dat", 6);  // the title alone: found only after the subfolder
    WriteLevelFile(root + "/abs/x.dat", 3);
    int decoy = 90;
    for (const std::string& folder : {root, temporaryFolder}) {
        for (const char* name :
             {"decay.dat", "none.dat", "gone.dat", "x.dat", "sub/none.dat", "sub/gone.dat"})
            WriteLevelFile(folder + "/" + name, ++decoy);
    }
    WritePathCaseGraph(other + "plain.vxp", "decay.dat");
    WritePathCaseGraph(other + "sub.vxp", "sub/none.dat");
    WritePathCaseGraph(other + "absolute.vxp", root + "/abs/x.dat");
    WritePathCaseGraph(other + "missing.vxp", "sub/gone.dat");
    WritePathCaseGraph(other + "gone.vxp", "gone.dat");
    WritePathCaseGraph(other + "withdata.vxp", "decay.dat",
                       "[DATA]\r\n[decay.dat] 2021-5-6  7:08:10\r\n0 5\r\n1 5\r\n2 5\r\n3 5\r\n"
                       "[End of Data]\r\n\r\n");
    WritePathCaseGraph(other + "noblock.vxp", "decay.dat", "[DATA]\r\n");
}

// The name line of the first entry of a saved graph file (its sixth line).
inline std::string SavedEntryName(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    for (int i = 0; i < 6 && std::getline(in, line); ++i) {
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The level of the first data block of a file saved with data, or 0.
inline double SavedBlockLevel(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line) && line.rfind("[DATA]", 0) != 0) {
    }
    std::getline(in, line);  // the block's header
    double x = 0, y = 0;
    in >> x >> y;
    return in ? y : 0;
}

// The texts of the error messages `services` showed, and those a case expects.
inline std::vector<std::string> ErrorTexts(const ScriptedServices& services) {
    std::vector<std::string> texts;
    for (const MessageRequest& m : services.messages)
        if (m.icon == MessageIcon::Error) texts.push_back(m.text);
    return texts;
}
inline std::vector<std::string> Reported(const PathCase& c) {
    if (c.reported.empty()) return {};
    return {c.reported};
}

// The y of the first point an entry reads (a copy of it, so that the entry
// stays as it is); 0 when its file cannot be read.
inline double LevelRead(const DataEntry& entry) {
    DataEntry copy = entry;
    std::optional<std::vector<double>> x = ReadDataColumns(copy, READ_XY);
    if (!x || x->empty() || copy.values.empty()) return 0;
    return copy.values.front();
}

// Makes `folder` the current folder of the process while the object lives.
class CurrentFolder {
  public:
    explicit CurrentFolder(const std::string& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() {
        std::error_code ignored;
        std::filesystem::current_path(old_, ignored);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    std::filesystem::path old_;
};

}  // namespace vexo::test
