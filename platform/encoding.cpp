// Code page 932 conversion through iconv's "CP932" table, which maps 0x5C to
// "\" and 0x8160 to U+FF5E as the files expect ("SHIFT_JIS" would not).
#include "platform/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "platform/fixed_text.h"

namespace vexo {
namespace {

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between CP932 and UTF-8");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of [in, in + left) as it can into `out` from `used`
    // on, moving `used` past what it wrote; `out` grows when it must.
    // Returns 0 when all was converted, else the errno that stopped it.
    int Convert(const char*& in, std::size_t& left, std::string& out, std::size_t& used) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (left > 0) {
            if (out.size() - used < 16) out.resize(out.size() + left * 3 + 16);
            char* src = const_cast<char*>(in);
            char* dst = out.data() + used;
            std::size_t room = out.size() - used;
            std::size_t rc = iconv(cd_, &src, &left, &dst, &room);
            int err = rc == static_cast<std::size_t>(-1) ? errno : 0;
            in = src;
            used = static_cast<std::size_t>(dst - out.data());
            if (err == E2BIG) out.resize(out.size() + left * 3 + 16);
            if (err != 0 && err != E2BIG) return err;
        }
        return 0;
    }

  private:
    iconv_t cd_;
};

Converter& FromCp932() {
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}
Converter& ToCp932() {
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

bool IsTrailByte(unsigned char c) {
    return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932, bool* replaced) {
    // UTF-8 takes at most three bytes for each byte of code page 932, and so
    // does U+FFFD for a stray byte: one allocation holds any result.
    std::string out(cp932.size() * 3 + 16, '\0');
    std::size_t used = 0;
    const char* in = cp932.data();
    std::size_t left = cp932.size();
    bool any = false;
    while (left > 0) {
        if (FromCp932().Convert(in, left, out, used) == 0) break;
        // An unconvertible byte: a lead byte with a plausible trail byte is one
        // unmapped character, anything else a single stray byte.
        const auto c = static_cast<unsigned char>(in[0]);
        std::size_t skip =
            (IsLeadByte(c) && left >= 2 && IsTrailByte(static_cast<unsigned char>(in[1]))) ? 2 : 1;
        if (out.size() - used < 3) out.resize(out.size() + 16);
        out.replace(used, 3, "\xEF\xBF\xBD");
        used += 3;
        in += skip;
        left -= skip;
        any = true;
    }
    out.resize(used);
    if (replaced) *replaced = any;
    return out;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8, std::size_t* badOffset) {
    // Code page 932 never takes more bytes than UTF-8 for the same text.
    std::string out(utf8.size() + 16, '\0');
    std::size_t used = 0;
    const char* in = utf8.data();
    std::size_t left = utf8.size();
    if (ToCp932().Convert(in, left, out, used) != 0) {
        if (badOffset) *badOffset = static_cast<std::size_t>(in - utf8.data());
        return std::nullopt;
    }
    out.resize(used);
    return out;
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0, least = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2, code = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, code = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, code = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(length) > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace vexo
