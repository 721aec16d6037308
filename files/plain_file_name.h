// Names taken from a file that are joined to the temporary directory: only a
// plain file name may pass, so that nothing lands outside that directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// Reduces a code page 932 name to a plain file name: its last component
// (after "\", "/" or a drive), without control bytes. nullopt when nothing
// usable is left: an empty name, "." or "..", or one whose native form would
// still hold a separator.
std::optional<std::string> PlainFileName(std::string_view name);

}  // namespace vexo
