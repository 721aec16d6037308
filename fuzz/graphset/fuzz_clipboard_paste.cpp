// Pastes arbitrary clipboard bytes: as the program's own graph data into a set
// of two graphs, and as text into a text record. Nothing may crash, the set
// keeps 2 … 10 graphs, and the text fits a record on a character boundary.
#include <cstdint>
#include <string>

#include "dialogs/annotation_insertion.h"
#include "fuzz/fuzz_directory.h"
#include "fuzz/fuzz_graph_set.h"
#include "graphset/native_graphs.h"
#include "platform/fixed_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    vexo::fuzz::FuzzGraphSet instance(vexo::fuzz::ScratchDirectory("paste"));
    vexo::GraphSet& set = instance.set;
    set.AddGraph();
    set.AddGraph();
    vexo::PasteNativeGraphs(set, instance.services, bytes);
    if (set.Count() < 2 || set.Count() > vexo::kMaxGraphs) __builtin_trap();
    const std::string text = vexo::ClipboardTextForTitle(bytes);
    if (text.size() > vexo::kTitleTextSize - 1) __builtin_trap();
    if (vexo::CharBoundaryPrefix(text, text.size()) != text.size()) __builtin_trap();
    return 0;
}
