// Code page 932 text of any bytes converts without failing, and UTF-8 of any
// bytes either converts or is refused, never replaced.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/encoding.h"
#include "platform/file_paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    bool replaced = false;
    std::string utf8 = vexo::Cp932ToUtf8(bytes, &replaced);
    // Every character decoded from code page 932 can be encoded again.
    if (!replaced) {
        if (!vexo::Utf8ToCp932(utf8)) std::abort();
    }
    (void)vexo::Utf8ToCp932(bytes);
    vexo::PathParts parts = vexo::SplitPath(bytes);
    if (parts.directory + parts.title != bytes) std::abort();
    (void)vexo::FileTitleOf(bytes);
    (void)vexo::DirectoryOf(bytes);
    return 0;
}
