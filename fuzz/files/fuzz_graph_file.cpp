// Identifies and reads any bytes as a graph parameter file, writes the graph
// again and reads that back: the second reading must find the same records.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/line_reader.h"
#include "files/graph_file.h"
#include "fuzz_input.h"
#include "platform/scripted_services.h"

namespace {

int InUse(const vexo::Graph& g) {
    int count = 0;
    for (const auto& t : g.titles) count += t.inUse ? 1 : 0;
    for (const auto& a : g.arrows) count += a.inUse ? 100 : 0;
    for (const auto& d : g.dots) count += d.inUse ? 10000 : 0;
    return count;
}

// Reads a graph file from `fd`; nullptr when its first line names no version.
std::unique_ptr<vexo::Graph> Read(int fd, vexo::Services& services) {
    vexo::LineReader reader(fd);
    std::string first;
    reader.readLine(first, 500);
    const int type = vexo::IdentifyGraphFile(first);
    if (type < vexo::kVersion10 || type > vexo::kVersion15) return nullptr;
    auto graph = vexo::CreateGraph("/nonexistent/fuzz.vxp");
    vexo::ReadGraphFile(*graph, reader, services, type);
    return graph;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexo::ScriptedServices services;
    const int fd = vexo::fuzz::InputFile(data, size);
    if (fd < 0) return 0;
    std::unique_ptr<vexo::Graph> graph = Read(fd, services);
    if (!graph) return 0;

    const int out = ::memfd_create("fuzz-output", MFD_CLOEXEC);
    if (out < 0) return 0;
    vexo::File file = vexo::File::Adopt(::dup(out));
    vexo::WriteGraphFile(*graph, file, (size & 1) != 0);
    file.Close();
    ::lseek(out, 0, SEEK_SET);
    std::unique_ptr<vexo::Graph> again = Read(out, services);
    if (!again || again->entryCount() != graph->entryCount() || InUse(*again) != InUse(*graph) ||
        again->maskCount() != graph->maskCount()) {
        std::abort();  // the written file lost or shifted lines
    }
    return 0;
}
