// PNG files of the export's pixels, written here rather than through Qt's
// image writer: its adaptive row filters and zlib took three quarters of a
// small graph's export; one fixed filter and deflating bands of rows on
// several threads give files of the same size in a tenth of the time
// (bench_png_encoder).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "render/qt/wide_lines.h"

namespace vexo {

// How EncodePng spends its effort: the threads that deflate bands of rows
// (0: one a hardware thread, at most eight), and the largest filtered image
// compressed in one piece when fewer than three threads share the work.
inline constexpr std::size_t kPngWholeImageBytes = std::size_t{64} << 20;
struct PngEncoding {
    int threads = 0;
    std::size_t wholeImageBytes = kPngWholeImageBytes;
};

// Encodes opaque 32-bit pixels (0xAARRGGBB words, the alpha byte ignored) as
// an 8-bit RGB PNG whose pHYs chunk gives `dotsPerInch` (none when 0). Rows
// are filtered with "up". With three threads or more the rows are cut into
// bands, deflated side by side into pieces of one zlib stream; else the image
// is compressed in one piece by libdeflate, or, when its filtered rows exceed
// `wholeImageBytes`, row by row through zlib, so that the memory stays
// bounded. Empty when the memory cannot be had.
std::optional<std::string> EncodePng(PixelBuffer pixels, int dotsPerInch,
                                     PngEncoding encoding = {});

}  // namespace vexo
