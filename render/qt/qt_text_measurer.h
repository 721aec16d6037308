// Measuring texts with Qt's font metrics on a fixed reference device, so that
// the screen, the cached pictures, printing and exports lay texts out alike.
#pragma once

#include <QFont>
#include <QImage>
#include <vector>

#include "surface/text_measurer.h"

namespace vexo {

// Measures with QFontMetricsF on a 96-dpi image that never changes, with the
// fonts of MakeQFont (pixel sizes in logical units, so the answer does not depend
// on any device resolution). Widths and metrics are rounded to logical units.
// Needs a QGuiApplication. Not thread-safe (a small cache of fonts).
class QtTextMeasurer final : public TextMeasurer {
  public:
    QtTextMeasurer();
    TextExtent Measure(const SurfaceFont& font, std::string_view text) const override;

  private:
    const QFont& FontFor(const SurfaceFont& font) const;

    QImage reference_;
    mutable std::vector<std::pair<SurfaceFont, QFont>> cache_;
};

// The process-wide Qt measurer (made on first use; needs a QGuiApplication).
const TextMeasurer& QtReferenceMeasurer();

}  // namespace vexo
