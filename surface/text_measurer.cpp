// The deterministic reference measurer: metrics from the font height and a fixed
// table of Latin advances, so that layout never depends on installed fonts.
#include "surface/text_measurer.h"

#include <cmath>

#include "platform/fixed_text.h"

namespace vexo {

namespace {

// Advances of the printable ASCII characters 0x20 … 0x7E in thousandths of an em
// (a proportional serif design).
constexpr int kLatinAdvance[95] = {
    250, 333, 408, 500, 500, 833, 778, 333, 333, 333, 500, 564, 250, 333, 250, 278,  // 0x20
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444,  // 0x30
    921, 722, 667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611, 889, 722, 722,  // 0x40
    556, 722, 667, 556, 611, 722, 722, 944, 722, 722, 611, 333, 278, 333, 469, 500,  // 0x50
    333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500,  // 0x60
    500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541,       // 0x70
};
constexpr int kAverageAdvance = 500;  // what lfWidth is compared with
constexpr int kFullWidth = 1000;
constexpr int kHalfWidth = 500;

// The advance of the character at text[i] in thousandths of an em; `i` moves past it.
int Advance(std::string_view text, std::size_t& i, bool symbol) {
    auto c = static_cast<unsigned char>(text[i]);
    ++i;
    if (!symbol && IsLeadByte(c) && i < text.size()) {
        ++i;
        return kFullWidth;
    }
    if (c >= 0x20 && c <= 0x7E) return kLatinAdvance[c - 0x20];
    return kHalfWidth;
}

}  // namespace

int ReferenceTextMeasurer::EmSize(int lfHeight) {
    if (lfHeight < 0) return -lfHeight;
    if (lfHeight == 0) return 423;  // the platform's default of 12 points, in page units
    return static_cast<int>(std::lround(lfHeight * 1000.0 / 1107.0));
}

TextExtent ReferenceTextMeasurer::Measure(const SurfaceFont& font, std::string_view text) const {
    const int em = EmSize(font.lfHeight);
    long long thousandths = 0;
    for (std::size_t i = 0; i < text.size();) thousandths += Advance(text, i, font.IsSymbol());
    double width = static_cast<double>(thousandths) * em / 1000.0;
    if (font.lfWidth > 0 && em > 0) width = width * font.lfWidth * 1000.0 / (kAverageAdvance * em);
    TextExtent e;
    e.width = static_cast<int>(std::lround(width));
    e.ascent = static_cast<int>(std::lround(em * 0.891));
    e.descent = static_cast<int>(std::lround(em * 0.216));
    e.height = e.ascent + e.descent;
    return e;
}

const TextMeasurer& DefaultTextMeasurer() {
    static const ReferenceTextMeasurer* measurer = new ReferenceTextMeasurer;
    return *measurer;
}

}  // namespace vexo
