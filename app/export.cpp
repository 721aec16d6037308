// Export of graphs to PNG, SVG and PDF: a measuring pass that records every
// drawn extent, the picture box, then the real pass onto the Qt device.
#include "app/export.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "app/pdf_compression.h"
#include "data/read_memo.h"
#include "dialogs/export_dialog.h"
#include "graphset/graph_set.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "render/painting.h"
#include "render/qt/png_encoder.h"
#include "render/qt/qt_surface.h"
#include "render/qt/qt_text_measurer.h"

namespace vexo {
namespace {

// Standard output as a File of its own: the bytes, then the first failure.
int WriteToStandardOutput(const std::function<bool(File&)>& write) {
    // The duplicate gives the File a descriptor it can close without closing the process's own
    // standard output, and close-on-exec keeps it from programs started later.
    const int descriptor = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0) return dos_error::kWriteFault;
    File out = File::Adopt(descriptor);
    const bool written = write(out);
    // Close runs even after a failed write, and its code takes precedence. When only `write`
    // reported failure there is no code to pass on, so -1 stands for it and ExportGraphs turns it
    // into a write fault.
    const int code = out.Close();
    return code != 0 ? code : (written ? 0 : -1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char comes first because tolower is undefined for negative values,
    // which the bytes of a UTF-8 path can be where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The drawn extents come from drawing: a first pass onto a surface without
// output, measured as the real pass will be.
void MeasureGraphs(std::span<const std::unique_ptr<Graph>> graphs, Services& services,
                   const RenderSettings& render) {
    // Clipping and curves are taken from the same settings the real pass gets, so that both passes
    // draw the same things and the box fits what is drawn later.
    BodyRenderOptions options;
    options.clipping = render.clipping;
    options.curves = render.curves;
    for (const auto& graph : graphs) {
        NullSurface surface(QtReferenceMeasurer());
        RenderGraph(*graph, services, surface, options);
    }
}

// The drawing shared by the three formats. Only the SVG path passes `deferred`; with null the
// polylines go straight to the painter.
void Draw(QPaintDevice& device, QPainter& painter, std::span<const std::unique_ptr<Graph>> graphs,
          Services& services, const Box& box, const RenderSettings& render,
          SvgPolylines* deferred = nullptr) {
    // A new QImage has undefined pixels, so the whole device is painted before any graph is.
    painter.fillRect(QRect(0, 0, device.width(), device.height()), Qt::white);
    QtSurface surface(painter, QtReferenceMeasurer());
    surface.SetViewportExt(device.width(), device.height());
    surface.DeferLongPolylines(deferred);
    RenderAllGraphs(graphs, services, surface, box, render);
}

QByteArray RenderPng(std::span<const std::unique_ptr<Graph>> graphs, Services& services,
                     const Box& box, const RenderSettings& render, int dpi) {
    const ExportSize size = PixelSize(box.x2 - box.x1, box.y2 - box.y1, dpi);
    QImage image(size.width, size.height, QImage::Format_RGB32);
    // The empty array is the failure signal of the renderers here; the callers test for it instead
    // of catching an error.
    if (image.isNull()) return {};  // the memory for the pixels was not there
    QPainter painter(&image);
    Draw(image, painter, graphs, services, box, render);
    // Drawing has to be finished before the pixels are handed to the encoder.
    painter.end();
    const PixelBuffer pixels{image.bits(), image.width(), image.height(),
                             static_cast<int>(image.bytesPerLine())};
    const std::optional<std::string> png = EncodePng(pixels, dpi);
    if (!png) return {};
    return QByteArray(png->data(), static_cast<qsizetype>(png->size()));
}

// With `deferred`, its placeholders stand for the long polylines.
QByteArray GenerateSvg(std::span<const std::unique_ptr<Graph>> graphs, Services& services,
                       const Box& box, const RenderSettings& render, int dpi,
                       SvgPolylines* deferred) {
    const ExportSize size = PixelSize(box.x2 - box.x1, box.y2 - box.y1, dpi);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(size.width, size.height));
    svg.setViewBox(QRect(0, 0, size.width, size.height));
    // The view box counts in pixels, and the resolution lets Qt state the physical size: 794
    // pixels at 96 dpi come out as about 210 mm.
    svg.setResolution(dpi);
    svg.setTitle(QStringLiteral("VexoWin"));
    QPainter painter(&svg);
    Draw(svg, painter, graphs, services, box, render, deferred);
    // QSvgGenerator writes its document to the buffer when painting ends, so `bytes` is complete
    // only after this call.
    painter.end();
    return bytes;
}

// Draws once with the long polylines left out and lets Resolve put them in afterwards. If none
// were deferred, the first result already is the finished document.
QByteArray RenderSvg(std::span<const std::unique_ptr<Graph>> graphs, Services& services,
                     const Box& box, const RenderSettings& render, int dpi) {
    SvgPolylines deferred;
    const QByteArray svg = GenerateSvg(graphs, services, box, render, dpi, &deferred);
    if (deferred.empty()) return svg;
    if (std::optional<QByteArray> resolved = deferred.Resolve(svg)) return *std::move(resolved);
    // Resolve gave nothing, and the first result still holds placeholders, so it cannot be
    // returned. The graphs are drawn again with every polyline written directly.
    return GenerateSvg(graphs, services, box, render, dpi, nullptr);
}

QByteArray RenderPdf(std::span<const std::unique_ptr<Graph>> graphs, Services& services,
                     const Box& box, const RenderSettings& render, int dpi) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Declared before the writer and therefore destroyed after it, so the scope covers everything
    // the writer puts out.
    const PdfCompressionScope compression;
    QPdfWriter pdf(&buffer);
    pdf.setResolution(dpi);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Box units are hundredths of a millimetre: a box 21000 wide gives a 210 mm page. The page
    // size does not depend on `dpi`, which only sets how fine the device's coordinates are.
    pdf.setPageSize(QPageSize(QSizeF((box.x2 - box.x1) / 100.0, (box.y2 - box.y1) / 100.0),
                              QPageSize::Millimeter));
    pdf.setCreator(QStringLiteral("VexoWin"));
    QPainter painter(&pdf);
    Draw(pdf, painter, graphs, services, box, render);
    // Ending the painter completes the PDF in the buffer; before that its closing part is absent.
    painter.end();
    return bytes;
}

QByteArray Render(ExportFormat format, std::span<const std::unique_ptr<Graph>> graphs,
                  Services& services, const Box& box, const RenderSettings& render, int dpi) {
    switch (format) {
        case ExportFormat::Png:
            return RenderPng(graphs, services, box, render, dpi);
        case ExportFormat::Svg:
            return RenderSvg(graphs, services, box, render, dpi);
        case ExportFormat::Pdf:
            break;
    }
    return RenderPdf(graphs, services, box, render, dpi);
}

}  // namespace

std::optional<ExportFormat> ExportFormatOf(std::string_view path) {
    const std::string lower = Lower(path);
    auto endsWith = [&](std::string_view suffix) {
        // The strict comparison demands something before the suffix: "a.PNG" is a PNG, while a
        // path that is just ".png" has no format.
        return lower.size() > suffix.size() && lower.ends_with(suffix);
    };
    if (endsWith(".png")) return ExportFormat::Png;
    if (endsWith(".svg")) return ExportFormat::Svg;
    if (endsWith(".pdf")) return ExportFormat::Pdf;
    return std::nullopt;
}

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
    const std::string lower = Lower(name);
    if (lower == "png") return ExportFormat::Png;
    if (lower == "svg") return ExportFormat::Svg;
    if (lower == "pdf") return ExportFormat::Pdf;
    return std::nullopt;
}

ExportSize PixelSize(int width, int height, int dpi) {
    // 2540 page units to the inch; at least one pixel each way.
    auto pixels = [dpi](int units) {
        // Rounded up so that no partial pixel is cut off: 21000 units at 96 dpi are 793.7, hence
        // 794. Multiplying as double keeps large boxes from overflowing int, and an empty extent
        // still gives 1.
        return std::max(1, static_cast<int>(std::ceil(double(units) * dpi / 2540.0)));
    };
    return {pixels(width), pixels(height)};
}

namespace {

// The resolution at which the longer side of `box` takes `pixels` pixels.
int ThumbnailDpi(const Box& box, int pixels) {
    // The 1 keeps the division below defined when the box is empty.
    const int longer = std::max({box.x2 - box.x1, box.y2 - box.y1, 1});
    // Rounded down, so the longer side does not exceed `pixels` unless the resolution is raised to
    // 1: for 29700 units and 256 pixels the result is 21 dpi, which gives 246 pixels.
    return std::max(1, static_cast<int>(static_cast<long long>(pixels) * 2540 / longer));
}

}  // namespace

// Draws all graphs of the set into memory. Unlike ExportGraphs it shows no message of its own for
// a picture that is too large or lacks memory; the caller gets an empty array.
QByteArray RenderPicture(GraphSet& set, Services& services, CurveProvider* curves,
                         ExportFormat format, int dpi) {
    RenderSettings render;
    render.curves = curves;
    const DataReadScope reads;
    MeasureGraphs(set.Graphs(), services, render);
    // The bounds are valid only after the measuring pass, which is why MeasureGraphs comes first.
    const Box box = PictureBounds(set.Graphs());
    const ExportSize size = PixelSize(box.x2 - box.x1, box.y2 - box.y1, dpi);
    // Only PNG needs a buffer for every pixel, so the limit does not apply to SVG and PDF.
    if (format == ExportFormat::Png &&
        static_cast<long long>(size.width) * size.height > kMaxExportPixels)
        return {};
    try {
        return Render(format, set.Graphs(), services, box, render, dpi);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

// Checks the options, renders completely into memory and only then opens the output, so a failed
// rendering leaves an existing file untouched. Each return of false follows a message.
bool ExportGraphs(GraphSet& set, Services& services, CurveProvider* curves,
                  const std::string& outputPath, const ExportOptions& options) {
    // A thumbnail is a PNG whatever the name: file managers pass temporary names.
    const std::optional<ExportFormat> format = options.format      ? options.format
                                               : options.thumbnail ? ExportFormat::Png
                                                                   : ExportFormatOf(outputPath);
    if (!format) {
        ShowError(services, "エラー",
                  Arg(Tr("app", "出力の形式がわかりません (.png, .svg, .pdf): %1"), {outputPath}));
        return false;
    }
    // An explicitly chosen format wins over the thumbnail's PNG, so a thumbnail asked for as SVG
    // or PDF ends here.
    if (options.thumbnail &&
        (*format != ExportFormat::Png || *options.thumbnail < 16 || *options.thumbnail > 4096)) {
        ShowError(services, "エラー", "サムネイルは 16 … 4096 ピクセルの PNG です");
        return false;
    }
    // 0 means all graphs, and 1 to Count() picks a single one.
    if (options.graph < 0 || options.graph > set.Count()) {
        ShowError(services, "エラー",
                  Arg(Tr("app", "グラフ %1 はありません"), {std::to_string(options.graph)}));
        return false;
    }
    // This tests the requested resolution even for a thumbnail, whose real one is computed later
    // and is not held to these limits.
    if (options.dpi < kMinExportDpi || options.dpi > kMaxExportDpi) {
        ShowError(services, "エラー",
                  Arg(Tr("app", "解像度は %1 … %2 dpi です"),
                      {std::to_string(kMinExportDpi), std::to_string(kMaxExportDpi)}));
        return false;
    }
    std::span<const std::unique_ptr<Graph>> graphs = set.Graphs();
    // The option counts from 1 and the span from 0: graph 3 becomes the one element at index 2.
    // The box is then measured from that graph alone.
    if (options.graph > 0) graphs = graphs.subspan(static_cast<std::size_t>(options.graph - 1), 1);
    RenderSettings render;
    render.curves = curves;
    // Declared outside the block because the bytes are written after the data reads have been
    // released.
    QByteArray bytes;
    {
        // The measuring pass and the drawing pass read each data file once between them.
        const DataReadScope reads;
        MeasureGraphs(graphs, services, render);
        const Box box = PictureBounds(graphs);
        const int dpi = options.thumbnail ? ThumbnailDpi(box, *options.thumbnail) : options.dpi;
        const ExportSize size = PixelSize(box.x2 - box.x1, box.y2 - box.y1, dpi);
        const std::string pixels = Arg(Tr("app", "%1 × %2 ピクセル"),
                                       {std::to_string(size.width), std::to_string(size.height)});
        // Widened before multiplying: 50000 × 50000 is 2.5 thousand million, more than a 32-bit
        // int holds.
        if (*format == ExportFormat::Png &&
            static_cast<long long>(size.width) * size.height > kMaxExportPixels) {
            ShowError(services, "エラー",
                      Arg(Tr("app", "画像が大きすぎます: %1 (上限 %2 メガピクセル)"),
                          {pixels, std::to_string(kMaxExportPixels / 1000000)}));
            return false;
        }
        try {
            bytes = Render(*format, graphs, services, box, render, dpi);
        } catch (const std::bad_alloc&) {
            // Clearing brings the exception together with the renderers' own empty result, so one
            // test below handles both.
            bytes.clear();
        }
        if (bytes.isEmpty()) {
            ShowError(services, "エラー", Arg(Tr("app", "画像のメモリが足りません: %1"), {pixels}));
            return false;
        }
    }
    const auto writeBytes = [&](File& file) {
        return file.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
    // Both writers return 0 for success, so the result is checked in one place.
    const int code = outputPath == kStandardOutput ? WriteToStandardOutput(writeBytes)
                                                   : SaveFileAtomically(outputPath, writeBytes);
    if (code != 0) {
        ShowError(services, "エラー",
                  FileOpenErrorText(code < 0 ? dos_error::kWriteFault : code, outputPath));
        return false;
    }
    return true;
}

}  // namespace vexo
