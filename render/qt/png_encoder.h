// PNG files of the export's pixels, written here rather than through Qt's
// image writer: its adaptive row filters and zlib take three quarters of a
// small graph's export; one fixed filter and libdeflate give files of the
// same size in a third of the time (bench_png_encoder).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "render/qt/wide_lines.h"

namespace vexo {

// Encodes opaque 32-bit pixels (0xAARRGGBB words, the alpha byte ignored) as
// an 8-bit RGB PNG whose pHYs chunk gives `dotsPerInch` (none when 0). Rows
// are filtered with "up"; an image whose filtered rows exceed
// `wholeImageBytes` is compressed row by row through zlib instead of in one
// piece, so that the memory stays bounded. Empty when the memory cannot be had.
inline constexpr std::size_t kPngWholeImageBytes = std::size_t{64} << 20;
std::optional<std::string> EncodePng(PixelBuffer pixels, int dotsPerInch,
                                     std::size_t wholeImageBytes = kPngWholeImageBytes);

}  // namespace vexo
