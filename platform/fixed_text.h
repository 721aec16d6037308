// Fixed-size, NUL-terminated byte texts in code page 932, as the records hold them.
// Lengths count bytes; the longest text is one byte shorter than the array.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace vexo {

// A code page 932 lead byte: the first byte of a double-byte character.
constexpr bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Length of the longest prefix of `text` of at most `limit` bytes that does not
// end inside a double-byte character.
inline std::size_t CharBoundaryPrefix(std::string_view text, std::size_t limit) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t step = IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        if (i + step > limit || i + step > text.size()) break;
        i += step;
    }
    return i;
}

template <std::size_t N>
struct FixedText {
    static_assert(N >= 1);
    static constexpr std::size_t capacity = N;  // array size; at most N - 1 bytes of text
    std::array<char, N> bytes{};

    FixedText() = default;
    FixedText(std::string_view text) { assign(text); }  // NOLINT: texts convert freely

    // Copies `text` up to its first NUL, cut to N - 1 bytes at a character boundary.
    void assign(std::string_view text) {
        text = text.substr(0, text.find('\0'));
        std::size_t n = CharBoundaryPrefix(text, N - 1);
        if (n != 0) std::memcpy(bytes.data(), text.data(), n);  // an empty view may hold null
        std::memset(bytes.data() + n, 0, N - n);
    }
    // Copies at most N - 1 bytes without regard to characters, as a C string copy would.
    void assignBytes(std::string_view text) {
        text = text.substr(0, std::min(text.find('\0'), N - 1));
        if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
        std::memset(bytes.data() + text.size(), 0, N - text.size());
    }
    const char* c_str() const { return bytes.data(); }
    char* data() { return bytes.data(); }
    std::size_t size() const { return std::strlen(bytes.data()); }
    bool empty() const { return bytes[0] == '\0'; }
    std::string_view view() const { return {bytes.data(), size()}; }
    std::string str() const { return std::string(view()); }
    bool operator==(const FixedText& other) const { return view() == other.view(); }
    bool operator==(std::string_view other) const { return view() == other; }
};

}  // namespace vexo
