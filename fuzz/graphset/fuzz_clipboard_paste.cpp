// Pastes arbitrary clipboard bytes: as the program's own graph data into a set
// of two graphs, and as text into a text record. Nothing may crash, the set
// keeps 2 … 10 graphs, and the text fits a record on a character boundary.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "dialogs/annotation_insertion.h"
#include "graphset/graph_set.h"
#include "graphset/native_graphs.h"
#include "platform/fixed_text.h"
#include "platform/scripted_services.h"

namespace {

const std::string& Directory() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo-fuzz-paste-XXXXXX");
        return std::string(::mkdtemp(pattern.data()));
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    vexo::ScriptedServices services;
    vexo::HeadlessGraphSetView view;
    vexo::GraphSet set(services, view, Directory() + "/vexowin");
    set.templateFlag = false;
    set.tempDirectory = Directory() + "/";
    set.AddGraph();
    set.AddGraph();
    vexo::PasteNativeGraphs(set, services, bytes);
    if (set.Count() < 2 || set.Count() > vexo::kMaxGraphs) __builtin_trap();
    const std::string text = vexo::ClipboardTextForTitle(bytes);
    if (text.size() > vexo::kTitleTextSize - 1) __builtin_trap();
    if (vexo::CharBoundaryPrefix(text, text.size()) != text.size()) __builtin_trap();
    return 0;
}
