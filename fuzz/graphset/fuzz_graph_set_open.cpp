// Opens arbitrary bytes as a file into a graph set of two graphs, then saves
// and deletes: nothing may crash, and the set must keep 1 … 10 graphs.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "graphset/graph_set.h"
#include "platform/scripted_services.h"

namespace {

const std::string& Directory() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo-fuzz-XXXXXX");
        return std::string(::mkdtemp(pattern.data()));
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = Directory() + "/input.vxp";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    vexo::ScriptedServices services;
    vexo::HeadlessGraphSetView view;
    vexo::GraphSet set(services, view, Directory() + "/vexowin");
    set.templateFlag = false;
    set.tempDirectory = Directory() + "/";
    set.AddGraph();
    set.Current()->entries.push_back(std::make_unique<vexo::DataEntry>());
    set.AddGraph();
    set.LoadGraphFile(path, true);
    if (set.Count() < 1 || set.Count() > vexo::kMaxGraphs) __builtin_trap();
    set.Current()->fileName.assign(Directory() + "/out.dat");
    set.SaveGraphs(set.CurrentIndex(), false);
    set.DeleteGraph();
    if (set.Count() < 1) __builtin_trap();
    return 0;
}
