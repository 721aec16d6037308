// Profile files of any bytes: reading never fails, writing a key keeps it
// readable and leaves the file stable under a second read and write.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vexo::ProfileFile profile = vexo::ProfileFile::Parse(bytes);
    // Names taken from the input itself reach the sections and keys it holds.
    std::string_view section = bytes.substr(0, std::min<std::size_t>(size, 8));
    std::string_view key = bytes.substr(std::min<std::size_t>(size, 8), 8);
    (void)profile.Get(section, key);
    (void)profile.Get("UserInfo", "TempDir");

    const std::string first = profile.Serialize();
    if (vexo::ProfileFile::Parse(first).Serialize() != first) std::abort();

    if (profile.Set("UserInfo", "Editor", "vi")) {
        if (profile.Get("userinfo", "EDITOR") != "vi") std::abort();
    }
    // A key set under names taken from the input reads back.
    if (profile.Set(section, key, "value")) {
        if (profile.Get(section, key) != "value") std::abort();
    }
    const std::string second = profile.Serialize();
    if (vexo::ProfileFile::Parse(second).Serialize() != second) std::abort();
    return 0;
}
