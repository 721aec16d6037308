// Opens arbitrary bytes as a file into a graph set of two graphs, then saves
// and deletes: nothing may crash, and the set must keep 1 … 10 graphs.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_directory.h"
#include "fuzz/fuzz_graph_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = vexo::fuzz::ScratchDirectory("open");
    const std::string path = folder + "/input.vxp";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    vexo::fuzz::FuzzGraphSet instance(folder);
    vexo::GraphSet& set = instance.set;
    set.AddGraph();
    set.Current()->entries.push_back(std::make_unique<vexo::DataEntry>());
    set.AddGraph();
    set.LoadGraphFile(path, true);
    if (set.Count() < 1 || set.Count() > vexo::kMaxGraphs) __builtin_trap();
    set.Current()->fileName.assign(folder + "/out.dat");
    set.SaveGraphs(set.CurrentIndex(), false);
    set.DeleteGraph();
    if (set.Count() < 1) __builtin_trap();
    return 0;
}
