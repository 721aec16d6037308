// Which installed family stands for a face name of the old platform: the metric-
// compatible Liberation faces for the Latin ones, Noto CJK JP for the Japanese
// ones, and a serif face with Greek for the symbol character set.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

struct FaceSubstitution {
    const char* face;    // the platform's face name, UTF-8
    const char* family;  // the installed family, UTF-8
};

// The face names the program knows, with their stand-ins ("Times New Roman" →
// "Liberation Serif", "ＭＳ 明朝" → "Noto Serif CJK JP", "Symbol" → "Liberation Serif", ...).
std::span<const FaceSubstitution> FaceSubstitutions();

// The family that draws a face (code page 932 bytes) of a character set: the
// symbol set always draws in the serif face with Greek; a known face (ASCII case
// ignored) by its stand-in; an empty face by FallbackFamily; any other face by
// its own name in UTF-8.
std::string SubstituteFace(std::string_view faceCp932, std::uint8_t charSet,
                           std::uint8_t pitchAndFamily = 0);

// The family for a character set and pitch-and-family byte when the face is
// unknown: Shift-JIS → Noto Serif CJK JP (Noto Sans CJK JP for the swiss and modern
// families); otherwise the roman family and the default → Liberation Serif, swiss →
// Liberation Sans, modern (or fixed pitch) → Liberation Mono.
std::string FallbackFamily(std::uint8_t charSet, std::uint8_t pitchAndFamily);

}  // namespace vexo
