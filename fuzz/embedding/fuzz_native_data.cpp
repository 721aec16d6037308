// Sets arbitrary bytes as native data into a set holding one empty graph, as
// a client's SetData does, then hands the result out again and sets that
// into a second set: nothing may crash, both sets keep 1 … 10 graphs.
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_directory.h"
#include "fuzz/fuzz_graph_set.h"
#include "ole/native_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = vexo::fuzz::ScratchDirectory("native");
    vexo::fuzz::FuzzGraphSet first(folder);
    first.set.AddGraph();
    vexo::LoadNativeData(first.set, {reinterpret_cast<const char*>(data), size}, folder);
    if (first.set.Count() < 1 || first.set.Count() > vexo::kMaxGraphs) __builtin_trap();
    const std::optional<std::string> native = vexo::NativeData(first.set, first.services, folder);
    if (!native) return 0;
    vexo::fuzz::FuzzGraphSet second(folder);
    second.set.AddGraph();
    vexo::LoadNativeData(second.set, *native, folder);
    if (second.set.Count() < 1 || second.set.Count() > vexo::kMaxGraphs) __builtin_trap();
    return 0;
}
