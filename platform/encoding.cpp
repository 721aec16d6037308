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

    // Converts as much of [in, in + left) as it can, appending to `out`.
    // Returns 0 when all was converted, else the errno that stopped it.
    int Convert(const char*& in, std::size_t& left, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[1024];
        while (left > 0) {
            char* src = const_cast<char*>(in);
            char* dst = buffer;
            std::size_t room = sizeof buffer;
            std::size_t rc = iconv(cd_, &src, &left, &dst, &room);
            int err = rc == static_cast<std::size_t>(-1) ? errno : 0;
            in = src;
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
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
    std::string out;
    out.reserve(cp932.size() + cp932.size() / 2);
    const char* in = cp932.data();
    std::size_t left = cp932.size();
    bool any = false;
    while (left > 0) {
        if (FromCp932().Convert(in, left, out) == 0) break;
        // An unconvertible byte: a lead byte with a plausible trail byte is one
        // unmapped character, anything else a single stray byte.
        const auto c = static_cast<unsigned char>(in[0]);
        std::size_t skip =
            (IsLeadByte(c) && left >= 2 && IsTrailByte(static_cast<unsigned char>(in[1]))) ? 2 : 1;
        out += "\xEF\xBF\xBD";
        in += skip;
        left -= skip;
        any = true;
    }
    if (replaced) *replaced = any;
    return out;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8, std::size_t* badOffset) {
    std::string out;
    out.reserve(utf8.size());
    const char* in = utf8.data();
    std::size_t left = utf8.size();
    if (ToCp932().Convert(in, left, out) != 0) {
        if (badOffset) *badOffset = static_cast<std::size_t>(in - utf8.data());
        return std::nullopt;
    }
    return out;
}

}  // namespace vexo
