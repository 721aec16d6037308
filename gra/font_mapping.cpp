// The six GRA font slots: their defaults, and reading and writing them as the
// keys "Font%dAttr", "Font%dName" and "SymbolUse" of Pictor.ini.
#include "gra/font_mapping.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "platform/profile.h"

namespace vexo {

namespace {

// The two texts of a row are in different encodings, so a label cannot stand in for a face name.
struct SlotDefault {
    const char* label;  // UTF-8, as the dialog shows it
    const char* face;   // code page 932
    std::uint8_t charSet;
};

// A row's position is its slot number, so reordering rows would give GRA files other fonts and
// detach kGreekSlot from "Symbol".
constexpr std::array<SlotDefault, kGraFontSlots> kSlotDefaults{{
    {"Times", "Times New Roman", kAnsiCharSet},
    {"Helvetica", "Arial", kAnsiCharSet},
    {"明朝", "\x82\x6c\x82\x72 \x96\xbe\x92\xa9", kShiftJisCharSet},   // ＭＳ 明朝
    {"ゴシック", "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e",  // ＭＳ ゴシック
     kShiftJisCharSet},
    {"Courier", "Courier New", kAnsiCharSet},
    {"ギリシャ文字", "Symbol", kSymbolCharSet},
}};

// Scans up to `count` decimal integers separated by blanks, as "%d %d …" would:
// the scan stops at the first text that is not a number. Returns how many were read.
int ScanIntegers(std::string_view text, long long* values, int count) {
    std::size_t i = 0;
    int n = 0;
    while (n < count) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        // A sign must touch its digits: "12 -7 x 3" yields 12 and -7 and returns 2, and "- 5"
        // yields nothing. Elements of `values` past the returned count are left untouched.
        bool negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
        if (i >= text.size() || text[i] < '0' || text[i] > '9') break;
        long long v = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Capping after each digit keeps the product far inside long long however many digits
            // follow: 99999999999 ends as 2147483647.
            v = std::min(v * 10 + (text[i++] - '0'), static_cast<long long>(INT_MAX));
        }
        values[n++] = negative ? -v : v;
    }
    return n;
}

// Limits to the 16-bit range although the field is wider: 40000 becomes 32767.
std::int32_t Word(long long v) {
    return static_cast<std::int32_t>(std::clamp<long long>(v, SHRT_MIN, SHRT_MAX));
}

// Clamps instead of wrapping: 300 becomes 255 and -1 becomes 0, where a plain cast would give 44
// and 255.
std::uint8_t Byte(long long v) {
    return static_cast<std::uint8_t>(std::clamp<long long>(v, 0, 255));
}

// Stores the numbers by position, the first five as words and the other eight as bytes. The order
// of the two pointer tables is the stored format and must match FontAttributeText. A short text
// such as "-30 0 0" changes just the first three fields, since the loop ends at the count read and
// `v` is not set beyond it.
void ApplyAttributes(std::string_view text, SurfaceFont& f) {
    long long v[13];
    const int n = ScanIntegers(text, v, 13);
    std::int32_t* words[] = {&f.lfHeight, &f.lfWidth, &f.lfEscapement, &f.lfOrientation,
                             &f.lfWeight};
    std::uint8_t* bytes[] = {&f.lfItalic,  &f.lfUnderline,     &f.lfStrikeOut,
                             &f.lfCharSet, &f.lfOutPrecision,  &f.lfClipPrecision,
                             &f.lfQuality, &f.lfPitchAndFamily};
    for (int k = 0; k < n; ++k) {
        if (k < 5) {
            *words[k] = Word(v[k]);
        } else {
            *bytes[k - 5] = Byte(v[k]);
        }
    }
}

// Slots count from 0 in the code but from 1 in the file: slot 0 gives "Font1Attr".
std::string Key(const char* format, int slot) {
    char key[16];
    std::snprintf(key, sizeof key, format, slot + 1);
    return key;
}

}  // namespace

FontMapping DefaultFontMapping() {
    FontMapping mapping;
    for (int i = 0; i < kGraFontSlots; ++i) {
        const SlotDefault& d = kSlotDefaults[static_cast<std::size_t>(i)];
        SurfaceFont& f = mapping.slots[static_cast<std::size_t>(i)];
        f = SurfaceFont{};
        // A negative height asks for the character height rather than the cell height, as in
        // Windows font descriptions.
        f.lfHeight = -24;
        f.lfCharSet = d.charSet;
        f.lfOutPrecision = i == kGreekSlot ? 3 : 0;
        f.lfClipPrecision = i == kGreekSlot ? 2 : 0;
        f.lfQuality = 2;
        f.lfPitchAndFamily = i == 4 ? 49 : 18;
        f.lfFaceName.assign(d.face);
    }
    return mapping;
}

const char* FontSlotLabel(int slot) {
    // An index out of range gives an empty text, not null, so the result can be used as a string
    // directly.
    if (slot < 0 || slot >= kGraFontSlots) return "";
    return kSlotDefaults[static_cast<std::size_t>(slot)].label;
}

void ReadFontMapping(const FontMappingLookup& lookup, FontMapping& mapping) {
    for (int i = 0; i < kGraFontSlots; ++i) {
        SurfaceFont& f = mapping.slots[static_cast<std::size_t>(i)];
        const std::string attributes = lookup(Key("Font%dAttr", i));
        // "-24" has three characters and is ignored, while "-24 0" is applied. Attributes and name
        // are judged separately, so one can be replaced while the other keeps its earlier value.
        if (attributes.size() > 3) ApplyAttributes(attributes, f);
        const std::string name = lookup(Key("Font%dName", i));
        if (name.size() > 3) f.lfFaceName.assign(name);
    }
    // Stays 0 when the scan finds no number, so a missing or unreadable value switches the
    // replacement off; any nonzero number switches it on.
    long long flag = 0;
    ScanIntegers(lookup("SymbolUse"), &flag, 1);
    mapping.greekReplacement = flag != 0;
}

void LoadFontMapping(std::string_view fileName, FontMapping& mapping) {
    ReadFontMapping(
        [&](std::string_view key) {
            // The empty default makes a missing key look like an empty value, which
            // ReadFontMapping skips for the slots.
            return GetProfileString(kFontMappingSection, key, "", fileName);
        },
        mapping);
}

std::string FontAttributeText(const SurfaceFont& f) {
    // Five 32-bit numbers of up to 11 characters, eight bytes of up to 3, 12 blanks and the NUL
    // need at most 92 characters, so nothing is cut off.
    char text[160];
    std::snprintf(text, sizeof text, "%d %d %d %d %d %d %d %d %d %d %d %d %d", f.lfHeight,
                  f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfItalic, f.lfUnderline,
                  f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision, f.lfQuality,
                  f.lfPitchAndFamily);
    return text;
}

bool SaveFontMapping(std::string_view fileName, const FontMapping& mapping) {
    bool ok = true;
    for (int i = 0; i < kGraFontSlots; ++i) {
        const SurfaceFont& f = mapping.slots[static_cast<std::size_t>(i)];
        // The write stands before `&& ok`, so that an earlier failure does not short-circuit it:
        // every key is still tried, and one failure makes the final result false.
        ok = WriteProfileString(kFontMappingSection, Key("Font%dAttr", i), FontAttributeText(f),
                                fileName) &&
             ok;
        ok = WriteProfileString(kFontMappingSection, Key("Font%dName", i), f.lfFaceName.view(),
                                fileName) &&
             ok;
    }
    return WriteProfileString(kFontMappingSection, "SymbolUse",
                              mapping.greekReplacement ? "1" : "0", fileName) &&
           ok;
}

}  // namespace vexo
