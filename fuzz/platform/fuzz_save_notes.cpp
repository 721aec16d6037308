// A note of a running save holding any bytes: removing the leftovers of
// saves never touches a file the note does not name as a save's new file
// (".<title>.XXXXXXXX"), and always removes the note itself.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_directory.h"
#include "platform/file_io.h"

namespace {

namespace fs = std::filesystem;

void Write(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& scratch = vexo::fuzz::ScratchDirectory("notes");
    const std::string notes = scratch + "/notes";
    fs::create_directories(notes);
    // Files a note might name: the target, a file of the new files' form, others.
    for (const char* name : {"g.vxp", ".g.vxp.abcd1234", "other", ".hidden"})
        Write(scratch + "/" + name, "kept");
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // Names in the scratch folder are likelier to mean something.
    if (!bytes.empty() && bytes[0] == '@') bytes = scratch + "/" + bytes.substr(1);
    Write(notes + "/save-AbCdEf", bytes);
    // The note names the new file when its bytes, whatever their spelling
    // ("//", "/./", a folder reached through a link), are that file's name.
    const std::string sibling = scratch + "/.g.vxp.abcd1234";
    struct stat named {
    }, target{};
    const bool siblingNamed = bytes.find('\0') == std::string::npos &&
                              ::lstat(bytes.c_str(), &named) == 0 &&
                              ::lstat(sibling.c_str(), &target) == 0 &&
                              named.st_dev == target.st_dev && named.st_ino == target.st_ino;
    const int removed = vexo::RemoveLeftoverSaves(notes);
    if (removed < 0 || removed > 1 || !fs::is_empty(notes)) std::abort();
    for (const char* name : {"g.vxp", "other", ".hidden"})
        if (!fs::exists(scratch + "/" + name)) std::abort();
    if (fs::exists(sibling) == siblingNamed) std::abort();
    return 0;
}
