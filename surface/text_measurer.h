// Measuring texts on a reference that does not depend on the screen, so that the
// screen, the cached picture, the printer and exported files lay texts out alike.
#pragma once

#include <string_view>

#include "surface/surface_types.h"

namespace vexo {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // The extent of `text` drawn unrotated in `font`, in the font's logical units
    // (the units of lfHeight). `text` is code page 932 bytes, or Symbol-font
    // codes when the font's character set is the symbol set (2).
    virtual TextExtent Measure(const SurfaceFont& font, std::string_view text) const = 0;
};

// A deterministic measurer for the core and the tests: the em size is the
// character height (−lfHeight), or lfHeight·1000/1107 for a cell height; ascent
// 891/1000 em, descent 216/1000 em (both rounded); Latin characters advance by a
// fixed table of widths in thousandths of an em, double-byte characters by one
// em, half-width katakana and other single bytes by half an em. A non-zero
// lfWidth scales the advances so that an average character is lfWidth wide.
// Weight, italic and face do not change the result.
class ReferenceTextMeasurer final : public TextMeasurer {
  public:
    TextExtent Measure(const SurfaceFont& font, std::string_view text) const override;
    // The em size in logical units that the measurer derives from a height.
    static int EmSize(int lfHeight);
};

// The process-wide deterministic measurer (never destroyed).
const TextMeasurer& DefaultTextMeasurer();

}  // namespace vexo
