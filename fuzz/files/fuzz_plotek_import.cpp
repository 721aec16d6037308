// Reads any bytes as the body of a Plotek PRM or DPM file (after its first
// line): the import, then for DPM the data blocks into a scratch temporary
// directory, emptied after each input; then the graph is written as a graph
// file and read back, which must find the same records.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/line_reader.h"
#include "files/data_blocks.h"
#include "files/graph_file.h"
#include "files/plotek_import.h"
#include "fuzz/fuzz_directory.h"
#include "fuzz_input.h"
#include "platform/scripted_services.h"

namespace {

void CheckRoundTrip(const vexo::Graph& graph, vexo::Services& services) {
    const int out = ::memfd_create("fuzz-output", MFD_CLOEXEC);
    if (out < 0) return;
    vexo::File file = vexo::File::Adopt(::dup(out));
    vexo::WriteGraphFile(graph, file, false);
    file.Close();
    ::lseek(out, 0, SEEK_SET);
    vexo::LineReader reader(out);
    std::string first;
    reader.readLine(first, 500);
    auto again = vexo::CreateGraph("/nonexistent/fuzz.vxp");
    vexo::ReadGraphFile(*again, reader, services, vexo::IdentifyGraphFile(first));
    if (again->entryCount() != graph.entryCount() || again->maskCount() != graph.maskCount() ||
        again->frameLeft != graph.frameLeft || again->magnification != graph.magnification) {
        std::abort();  // the import made a graph its own file cannot hold
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& scratch = vexo::fuzz::ScratchDirectory("plotek");
    const std::string temp = vexo::fuzz::TemporaryDirectoryIn(scratch) + "/";
    vexo::ScriptedServices services;
    const bool dpm = (size & 1) != 0;
    const int fd = vexo::fuzz::InputFile(data, size);
    if (fd < 0) return 0;
    auto graph = vexo::CreateGraph("/nonexistent/fuzz.prm");
    {
        vexo::LineReader reader(fd);
        vexo::ImportPlotekFile(*graph, reader, services);
        if (dpm) vexo::ReadDataBlocks(services, reader, true, true, temp);
    }
    vexo::fuzz::CheckNothingBesideTemporaryDirectory(scratch);
    CheckRoundTrip(*graph, services);
    return 0;
}
