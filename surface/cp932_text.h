// Code page 932 bytes to UTF-8 for the surface's own needs (transcripts and the
// Qt backend's drawing), through the C library's iconv "CP932" converter.
#pragma once

#include <string>
#include <string_view>

namespace vexo {

enum class InvalidBytes {
    Replace,  // each byte that is not code page 932 becomes U+FFFD
    Escape,   // each such byte, and each control byte, becomes the four characters \xNN
};

// Converts `cp932` to UTF-8. With Escape, a backslash is doubled so that the
// escapes stay unambiguous; with Replace the text is otherwise unchanged.
std::string SurfaceCp932ToUtf8(std::string_view cp932,
                               InvalidBytes invalid = InvalidBytes::Replace);

}  // namespace vexo
