// Exporting graphs to image files without a display: PNG through QImage, SVG
// through QSvgGenerator, PDF through QPdfWriter, all drawn by QtSurface on
// the same render path as the screen and the printer.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

class CurveProvider;
class GraphSet;
class Services;

enum class ExportFormat { Png, Svg, Pdf };

// The format named by the extension of `path` (".png", ".svg", ".pdf", any
// case); nullopt for anything else.
std::optional<ExportFormat> ExportFormatOf(std::string_view path);
// The format named "png", "svg" or "pdf" (any case); nullopt for anything else.
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

// The output name that means standard output.
inline constexpr std::string_view kStandardOutput = "-";

struct ExportOptions {
    int graph = 0;  // 1 … count: that graph alone; 0: the page with all of them
    int dpi = 150;  // pixels per inch of the PNG; resolution of SVG and PDF
    // A PNG whose longer side is at most this many pixels (the dpi follows
    // from it), whatever the output's name; none for a picture at `dpi` in
    // the format the name's extension gives.
    std::optional<int> thumbnail;
    std::optional<ExportFormat> format;  // the output's extension chooses when none
};

// The most pixels a PNG export may have (1.6 GB of pixels); a larger picture
// is refused before anything is allocated.
inline constexpr long long kMaxExportPixels = 400'000'000;

// The picture size in pixels for a box of `width` × `height` page units at `dpi`.
struct ExportSize {
    int width = 0;
    int height = 0;
};
ExportSize PixelSize(int width, int height, int dpi);

// Renders the chosen graphs of `set` into `outputPath` (a native path, or
// kStandardOutput to write the picture to standard output),
// the picture framed by the graphs' drawn extents and annotations widened by
// 10 mm, on white. The file is replaced only once the new one is complete.
// Returns true on success; failures are reported through `services`: a PNG
// beyond kMaxExportPixels, or one whose memory cannot be had, with its size.
// Needs a QGuiApplication.
bool ExportGraphs(GraphSet& set, Services& services, CurveProvider* curves,
                  const std::string& outputPath, const ExportOptions& options);

// The picture of all graphs (the metafile of the picture copy and the
// embedding server): SVG or PNG bytes at `dpi`, framed as the export frames it;
// empty when it cannot be made (a PNG beyond kMaxExportPixels, no memory).
QByteArray RenderPicture(GraphSet& set, Services& services, CurveProvider* curves,
                         ExportFormat format, int dpi);

}  // namespace vexo
