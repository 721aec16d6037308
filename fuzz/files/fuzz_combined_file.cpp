// Reads any bytes as a combined file with data blocks, extracting into a
// scratch temporary directory that is emptied after each input.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/line_reader.h"
#include "files/combined_file.h"
#include "files/graph_file.h"
#include "fuzz_input.h"
#include "platform/scripted_services.h"

namespace {

const std::string& ScratchDirectory() {
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexo-fuzz-combined-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        std::filesystem::create_directory(pattern + "/temp");
        return pattern;
    }();
    static const bool cleanUp = [] {
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(ScratchDirectory(), error);
        });
        return true;
    }();
    (void)cleanUp;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& scratch = ScratchDirectory();
    const std::string temp = scratch + "/temp";
    vexo::ScriptedServices services;
    for (int i = 0; i < 4; ++i) services.QueueMessage(vexo::MessageResult::Yes);
    const int fd = vexo::fuzz::InputFile(data, size);
    if (fd < 0) return 0;
    {
        vexo::LineReader reader(fd);
        std::string first;
        reader.readLine(first, 500);
        if (vexo::IdentifyGraphFile(first) == vexo::kCombinedFile) {
            vexo::ReadCombinedFile(reader, services, scratch + "/all.vxp", (size & 1) != 0, temp);
        }
    }
    // Nothing may land beside the temporary directory.
    for (const auto& item : std::filesystem::directory_iterator(scratch)) {
        if (item.path().filename() != "temp") std::abort();
    }
    for (const auto& item : std::filesystem::directory_iterator(temp)) {
        std::filesystem::remove_all(item.path());
    }
    return 0;
}
