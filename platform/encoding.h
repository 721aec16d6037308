// Conversion between code page 932 (the records' bytes) and UTF-8 (everything
// handed to the user interface and the operating system).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// Converts code page 932 bytes to UTF-8. Bytes that are not code page 932
// become U+FFFD (an unmapped double-byte pair counts as one character);
// `replaced`, when given, tells whether that happened. Never fails.
std::string Cp932ToUtf8(std::string_view cp932, bool* replaced = nullptr);

// Converts UTF-8 to code page 932; nullopt when the input is not valid UTF-8
// or holds a character that code page 932 cannot represent. Callers must
// report that: nothing is ever replaced by "?". `badOffset`, when given,
// receives the byte offset of the first such character.
std::optional<std::string> Utf8ToCp932(std::string_view utf8, std::size_t* badOffset = nullptr);

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsUtf8(std::string_view text);

}  // namespace vexo
