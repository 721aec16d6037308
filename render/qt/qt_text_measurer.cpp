// The Qt measurer on its fixed reference image.
#include "render/qt/qt_text_measurer.h"

#include <QFontMetricsF>

#include <cmath>

#include "render/qt/qt_fonts.h"

namespace vexo {

namespace {
constexpr std::size_t kCachedFonts = 16;
constexpr int kReferenceDotsPerMetre = 3780;  // 96 dpi
}  // namespace

QtTextMeasurer::QtTextMeasurer() : reference_(1, 1, QImage::Format_RGB32) {
    reference_.setDotsPerMeterX(kReferenceDotsPerMetre);
    reference_.setDotsPerMeterY(kReferenceDotsPerMetre);
}

// Searches linearly and, when full, drops the entry inserted first, however recently it was used.
// The returned reference holds only until the next miss, which may move or erase entries.
const QFont& QtTextMeasurer::FontFor(const SurfaceFont& font) const {
    for (const auto& entry : cache_) {
        if (entry.first == font) return entry.second;
    }
    if (cache_.size() >= kCachedFonts) cache_.erase(cache_.begin());
    cache_.emplace_back(font, MakeQFont(font));
    return cache_.back().second;
}

TextExtent QtTextMeasurer::Measure(const SurfaceFont& font, std::string_view text) const {
    QFontMetricsF metrics(FontFor(font), &reference_);
    TextExtent e;
    e.width =
        static_cast<int>(std::lround(metrics.horizontalAdvance(SurfaceTextToQString(font, text))));
    e.ascent = static_cast<int>(std::lround(metrics.ascent()));
    e.descent = static_cast<int>(std::lround(metrics.descent()));
    // Summing the rounded parts keeps the height consistent with them: 11.5 and 3.5 give 12 + 4 =
    // 16, not 15.
    e.height = e.ascent + e.descent;
    return e;
}

const TextMeasurer& QtReferenceMeasurer() {
    // Never deleted, so no destructor touches Qt objects at exit, after the application object may
    // be gone.
    static const QtTextMeasurer* measurer = new QtTextMeasurer;
    return *measurer;
}

}  // namespace vexo
