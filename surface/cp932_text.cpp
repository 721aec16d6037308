// The iconv-based conversion of code page 932 texts to UTF-8, byte by byte where
// a byte is not valid, with one converter per thread.
#include "surface/cp932_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

namespace vexo {

namespace {

class Cp932Converter {
  public:
    Cp932Converter() : cd_(iconv_open("UTF-8", "CP932")) {}
    ~Cp932Converter() {
        if (Valid()) iconv_close(cd_);
    }
    Cp932Converter(const Cp932Converter&) = delete;
    Cp932Converter& operator=(const Cp932Converter&) = delete;
    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts one character (one or two bytes) at the start of `in`; returns the
    // bytes consumed, or 0 when they are not a code page 932 character.
    std::size_t ConvertOne(std::string_view in, std::string& out) {
        std::size_t length = 1;
        auto c = static_cast<unsigned char>(in[0]);
        if (((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && in.size() >= 2) length = 2;
        char buffer[8];
        char* source = const_cast<char*>(in.data());
        std::size_t sourceLeft = length;
        char* target = buffer;
        std::size_t targetLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &source, &sourceLeft, &target, &targetLeft) ==
                static_cast<std::size_t>(-1) ||
            sourceLeft != 0) {
            return 0;
        }
        out.append(buffer, sizeof buffer - targetLeft);
        return length;
    }

  private:
    iconv_t cd_;
};

void AppendEscape(std::string& out, unsigned char c) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02X", c);
    out += escape;
}

}  // namespace

std::string SurfaceCp932ToUtf8(std::string_view cp932, InvalidBytes invalid) {
    thread_local Cp932Converter converter;
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        auto c = static_cast<unsigned char>(cp932[i]);
        if (c < 0x80) {  // ASCII is the same in both
            if (invalid == InvalidBytes::Escape && (c < 0x20 || c == 0x7F)) {
                AppendEscape(out, c);
            } else {
                if (invalid == InvalidBytes::Escape && c == '\\') out += '\\';
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        std::size_t used = converter.Valid() ? converter.ConvertOne(cp932.substr(i), out) : 0;
        if (used == 0) {
            if (invalid == InvalidBytes::Escape) {
                AppendEscape(out, c);
            } else {
                out += "\xEF\xBF\xBD";
            }
            used = 1;
        }
        i += used;
    }
    return out;
}

}  // namespace vexo
