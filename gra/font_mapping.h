// The font mapping of the GRA library: the six font slots a GRA file names its
// fonts by, the Greek replacement flag, their defaults and the profile file
// Pictor.ini (section "FontInfo") they are kept in between runs.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "surface/surface_types.h"

namespace vexo {

constexpr int kGraFontSlots = 6;  // 0 Times, 1 Helvetica, 2 明朝, 3 ゴシック, 4 Courier, 5 Greek
constexpr int kGreekSlot = 5;
// The profile file of the mapping, a name without a directory (the configuration folder).
constexpr std::string_view kFontMappingFile = "Pictor.ini";
constexpr std::string_view kFontMappingSection = "FontInfo";

struct FontMapping {
    // Each slot is a whole font description; lfHeight is in the logical units of the
    // surface a file is played on (the GRA F command sets it).
    std::array<SurfaceFont, kGraFontSlots> slots;
    bool greekReplacement = false;  // "SymbolUse": Greek letters of K texts drawn in slot 5
    bool operator==(const FontMapping&) const = default;
};

// The mapping of a fresh installation: "Times New Roman", "Arial", "ＭＳ 明朝",
// "ＭＳ ゴシック", "Courier New", "Symbol", each −24 high, Greek replacement off.
FontMapping DefaultFontMapping();

// The dialog labels of the slots, UTF-8: "Times", "Helvetica", "明朝", "ゴシック",
// "Courier", "ギリシャ文字".
const char* FontSlotLabel(int slot);

// The value of a key of the section "FontInfo", empty when it is missing.
using FontMappingLookup = std::function<std::string(std::string_view key)>;

// Reads the mapping through `lookup` over `mapping`: "Font%dAttr" (13 numbers)
// and "Font%dName" of slots 1 … 6 are taken only when longer than three
// characters (numbers that are not there keep the slot's value), and
// "SymbolUse" as a number (missing: 0). Values beyond a field's range are clamped.
void ReadFontMapping(const FontMappingLookup& lookup, FontMapping& mapping);

// The same from the profile file `fileName` (a missing file leaves `mapping`
// except for the flag, which becomes 0).
void LoadFontMapping(std::string_view fileName, FontMapping& mapping);

// The 13 numbers of a slot as "Font%dAttr" holds them.
std::string FontAttributeText(const SurfaceFont& font);

// Writes every key of `mapping` into the profile file `fileName`, keeping its
// other lines. False when the file cannot be written.
bool SaveFontMapping(std::string_view fileName, const FontMapping& mapping);

}  // namespace vexo
