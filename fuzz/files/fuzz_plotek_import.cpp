// Reads any bytes as the body of a Plotek PRM or DPM file (after its first
// line): the import, then for DPM the data blocks into a scratch temporary
// directory, emptied after each input; then the graph is written as a graph
// file and read back, which must find the same records.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/line_reader.h"
#include "files/data_blocks.h"
#include "files/graph_file.h"
#include "files/plotek_import.h"
#include "fuzz_input.h"
#include "platform/scripted_services.h"

namespace {

const std::string& ScratchDirectory() {
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexo-fuzz-plotek-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        std::filesystem::create_directory(pattern + "/temp");
        return pattern;
    }();
    // Registered once the path exists, so that it runs before the path is destroyed.
    static const bool cleanUp = [] {
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        });
        return true;
    }();
    (void)cleanUp;
    return path;
}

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
    const std::string& scratch = ScratchDirectory();
    const std::string temp = scratch + "/temp/";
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
    // Nothing may land beside the temporary directory.
    for (const auto& item : std::filesystem::directory_iterator(scratch)) {
        if (item.path().filename() != "temp") std::abort();
    }
    for (const auto& item : std::filesystem::directory_iterator(temp)) {
        std::filesystem::remove_all(item.path());
    }
    CheckRoundTrip(*graph, services);
    return 0;
}
