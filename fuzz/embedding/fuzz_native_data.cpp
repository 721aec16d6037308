// Sets arbitrary bytes as native data into a set holding one empty graph, as
// a client's SetData does, then hands the result out again and sets that
// into a second set: nothing may crash, both sets keep 1 … 10 graphs.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "graphset/graph_set.h"
#include "ole/native_data.h"
#include "platform/scripted_services.h"

namespace {

const std::string& Directory() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo-fuzz-XXXXXX");
        return std::string(::mkdtemp(pattern.data()));
    }();
    return dir;
}

struct Instance {
    Instance() : set(services, view, Directory() + "/vexowin") {
        set.templateFlag = false;
        set.tempDirectory = Directory() + "/";
        set.AddGraph();
    }
    vexo::ScriptedServices services;
    vexo::HeadlessGraphSetView view;
    vexo::GraphSet set;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Instance first;
    vexo::LoadNativeData(first.set, {reinterpret_cast<const char*>(data), size}, Directory());
    if (first.set.Count() < 1 || first.set.Count() > vexo::kMaxGraphs) __builtin_trap();
    const std::optional<std::string> native =
        vexo::NativeData(first.set, first.services, Directory());
    if (!native) return 0;
    Instance second;
    vexo::LoadNativeData(second.set, *native, Directory());
    if (second.set.Count() < 1 || second.set.Count() > vexo::kMaxGraphs) __builtin_trap();
    return 0;
}
