// Reads any bytes as a combined file with data blocks, extracting into a
// scratch temporary directory that is emptied after each input.
#include <cstdint>
#include <string>

#include "data/line_reader.h"
#include "files/combined_file.h"
#include "files/graph_file.h"
#include "fuzz/fuzz_directory.h"
#include "fuzz_input.h"
#include "platform/scripted_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& scratch = vexo::fuzz::ScratchDirectory("combined");
    const std::string temp = vexo::fuzz::TemporaryDirectoryIn(scratch);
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
    vexo::fuzz::CheckNothingBesideTemporaryDirectory(scratch);
    return 0;
}
