// The table of face substitutions and the lookup that honours the character set.
#include "surface/font_substitution.h"

#include <array>

#include "surface/cp932_text.h"
#include "surface/surface_types.h"

namespace vexo {

namespace {

// Picks the font family that draws a requested face. SubstituteFace tests the symbol character
// set, then an empty face, then the table, and hands an unlisted face back under its own name. An
// empty face goes to FallbackFamily, which judges by character set and pitch byte.
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kSans = "Liberation Sans";
constexpr const char* kMono = "Liberation Mono";
constexpr const char* kMincho = "Noto Serif CJK JP";
constexpr const char* kGothic = "Noto Sans CJK JP";

// Names are compared after conversion, so they must be UTF-8 here. The size must equal the number
// of rows, since a larger one would leave null names for SameName to read.
constexpr std::array<FaceSubstitution, 14> kSubstitutions = {{
    {"Times New Roman", kSerif},
    {"Times", kSerif},
    {"Arial", kSans},
    {"Helvetica", kSans},
    {"Courier New", kMono},
    {"Courier", kMono},
    {"Symbol", kSerif},
    {"ＭＳ 明朝", kMincho},
    {"ＭＳ Ｐ明朝", kMincho},
    {"明朝", kMincho},
    {"ＭＳ ゴシック", kGothic},
    {"ＭＳ Ｐゴシック", kGothic},
    {"ゴシック", kGothic},
    {"ギリシャ文字", kSerif},
}};

// Folds just A to Z; the bytes of multibyte UTF-8 characters are 0x80 or above and must match
// exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::span<const FaceSubstitution> FaceSubstitutions() {
    return kSubstitutions;
}

std::string FallbackFamily(std::uint8_t charSet, std::uint8_t pitchAndFamily) {
    const unsigned family = pitchAndFamily & 0xF0u;
    const bool fixedPitch = (pitchAndFamily & 0x03u) == 1u;
    if (charSet == kShiftJisCharSet) {
        return (family == 0x20u || family == 0x30u) ? kGothic : kMincho;
    }
    if (charSet == kSymbolCharSet) return kSerif;
    // Fixed pitch is tested before swiss, so 0x21 gives the mono family; the Shift-JIS branch
    // ignores pitch.
    if (family == 0x30u || fixedPitch) return kMono;
    if (family == 0x20u) return kSans;
    return kSerif;
}

std::string SubstituteFace(std::string_view faceCp932, std::uint8_t charSet,
                           std::uint8_t pitchAndFamily) {
    if (charSet == kSymbolCharSet) return kSerif;
    // Cuts at the first NUL; without one, find returns npos and substr keeps the whole name.
    std::string face = SurfaceCp932ToUtf8(faceCp932.substr(0, faceCp932.find('\0')));
    if (face.empty()) return FallbackFamily(charSet, pitchAndFamily);
    for (const FaceSubstitution& s : kSubstitutions) {
        if (SameName(face, s.face)) return s.family;
    }
    return face;
}

}  // namespace vexo
