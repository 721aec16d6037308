// Reducing outside names to plain file names.
#include "files/plain_file_name.h"

#include "platform/file_paths.h"

namespace vexo {

std::optional<std::string> PlainFileName(std::string_view name) {
    std::string plain;
    for (char c : SplitPath(name).title) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) plain += c;
    }
    // A control byte removed after a lead byte may leave a separator behind.
    plain = SplitPath(plain).title;
    if (plain.empty() || plain == "." || plain == "..") return std::nullopt;
    const std::string native = NativePath(plain);
    if (native.find('/') != std::string::npos || native == "." || native == "..") {
        return std::nullopt;
    }
    return plain;
}

}  // namespace vexo
