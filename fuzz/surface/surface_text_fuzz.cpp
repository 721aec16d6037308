// Texts from files reach the surface as raw bytes: converting, measuring and
// writing them into a transcript must hold on any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "surface/cp932_text.h"
#include "surface/font_substitution.h"
#include "surface/recording_surface.h"
#include "surface/symbol_charset.h"

// The same bytes serve as the text and, in their first four, as font settings, so one input varies
// both together.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)vexo::SurfaceCp932ToUtf8(bytes);
    (void)vexo::SurfaceCp932ToUtf8(bytes, vexo::InvalidBytes::Escape);
    (void)vexo::SymbolTextToUtf8(bytes);
    vexo::RecordingSurface s;
    vexo::SurfaceFont font;
    // A first byte of 12 gives height -1200. Each setting checks `size` before reading its own
    // byte, so short and empty inputs fall back to fixed values.
    font.lfHeight = size > 0 ? -static_cast<int>(data[0]) * 100 : 0;
    font.lfWidth = size > 1 ? data[1] : 0;
    font.lfCharSet = size > 2 && (data[2] & 1) ? vexo::kSymbolCharSet : vexo::kShiftJisCharSet;
    font.lfFaceName.assign(bytes.substr(0, 31));
    (void)vexo::SubstituteFace(font.lfFaceName.view(), font.lfCharSet, size > 3 ? data[3] : 0);
    // Font and alignment are surface state, so they are set before the text is written and
    // measured.
    s.SelectFont(font);
    s.SetTextAlign({vexo::TextHAlign::Center, vexo::TextVAlign::Baseline, true});
    s.TextOut(0, 0, bytes);
    (void)s.MeasureText(bytes);
    (void)s.Transcript();
    return 0;
}
