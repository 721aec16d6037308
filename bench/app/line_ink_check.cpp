// The picture check of dense wide lines: a graph file's page rendered as the
// export draws it (pixel paths) and as QPainter alone strokes it, each compared
// inside the frames with the exact union of the line segments sampled 8 × 8
// per pixel. Prints the ink of each against the reference and the share of
// pixels off by more than a quarter of full scale; writes the three PNGs.
//
//     bench_line_ink_check GRAPH_FILE OUT_FOLDER [DPI]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_session.h"
#include "app/export.h"
#include "render/axis_scaling.h"
#include "render/painting.h"
#include "render/qt/qt_fonts.h"
#include "render/qt/qt_surface.h"
#include "render/qt/qt_text_measurer.h"
#include "render/qt/wide_lines.h"

namespace vexo {
namespace {

constexpr int kSamples = 8;          // per pixel and axis
// The limit is inclusive: a polyline of 100 points is kept, one of 99 is dropped.
constexpr std::size_t kDense = 100;  // polylines with fewer points are not data lines

// One collected line as the reference needs it: its points in device pixels, the radius around
// each segment, and the colour packed with red in the lowest byte.
struct DeviceLine {
    std::vector<PixelPoint> points;
    double halfWidth = 0;
    SurfaceColour colour = 0;
};

// Collects the wide solid polylines of a render in device pixels.
class LineCollector final : public Surface {
  public:
    using Surface::Surface;
    // In the order they were painted, which the reference repeats so that later lines cover
    // earlier ones.
    std::vector<DeviceLine> lines;

  protected:
    void PaintPolyline(std::span<const SurfacePoint> points) override {
        const SurfacePen& pen = State().pen;
        // The reference models an unbroken stroke of known width, so dashed pens and pens of width
        // 0 are left out.
        if (pen.style != PenStyle::Solid || pen.width <= 0 || points.size() < kDense) return;
        const SurfaceMapping& m = State().mapping;
        // Page units to pixels for each axis. The cast keeps the division from being an integer
        // one: a viewport of 1000 over a window of 4000 gives 0.25, not 0.
        const double sx = double(m.viewportExt.cx) / m.windowExt.cx;
        const double sy = double(m.viewportExt.cy) / m.windowExt.cy;
        // The pen has one width but the axes may scale differently, so the geometric mean of the
        // two scales is used. With both at 0.25, a pen of 40 units is 10 pixels wide and the half
        // width is 5.
        DeviceLine line{{}, pen.width * std::sqrt(sx * sy) / 2, pen.colour};
        for (const SurfacePoint& p : points) {
            line.points.push_back({(p.x - m.windowOrg.x) * sx + m.viewportOrg.x,
                                   (p.y - m.windowOrg.y) * sy + m.viewportOrg.y});
        }
        lines.push_back(std::move(line));
    }
    // Polygons and text are swallowed, so nothing but lines enters the reference.
    void PaintPolygon(std::span<const SurfacePoint>) override {}
    void PaintText(SurfacePoint, std::string_view, const TextExtent&) override {}
};

// The x interval of the capsule around a–b on the horizontal line at y.
bool CapsuleSpan(PixelPoint a, PixelPoint b, double r, double y, double& left, double& right) {
    // Starts as an empty interval, left beyond right. A capsule is convex, so its cut with a row
    // is one interval, and taking the outermost ends of its three parts (two end discs and the
    // rectangle between them) gives it exactly.
    left = 1e300, right = -1e300;
    auto widen = [&](double l, double h) {
        if (l > h) return;
        left = std::min(left, l), right = std::max(right, h);
    };
    // The chord of each end disc. With r = 5 and the row 3 pixels from the centre, h is 25 - 9 =
    // 16 and the chord reaches 4 pixels to either side.
    for (const PixelPoint& c : {a, b}) {
        const double h = r * r - (y - c.y) * (y - c.y);
        if (h >= 0) widen(c.x - std::sqrt(h), c.x + std::sqrt(h));
    }
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    // A segment of two equal points is just its disc. Without this test both conditions below
    // would hold for every x, and the whole row would count as covered.
    if (length > 0) {
        // |−(x − ax)·dy + (y − ay)·dx| ≤ r·L and 0 ≤ (x − ax)·dx + (y − ay)·dy ≤ L².
        double l = -1e300, h = 1e300;
        // Narrows l..h to the x values that also meet this condition.
        auto within = [&](double k, double c, double lo, double hi) {  // lo ≤ k·x + c ≤ hi
            // The condition does not depend on x here: it holds along the whole row or nowhere on
            // it. In the second case the interval is made empty, and there is no division by zero.
            if (k == 0) {
                if (c < lo || c > hi) l = 1e300, h = -1e300;
                return;
            }
            double x0 = (lo - c) / k, x1 = (hi - c) / k;
            // Dividing by a negative k turns the bounds round.
            if (x0 > x1) std::swap(x0, x1);
            l = std::max(l, x0), h = std::min(h, x1);
        };
        // The first condition bounds the distance from the axis, the second the position along it.
        // For a = (0,0), b = (10,0), r = 2 and y = 1 the first holds for every x and the second
        // gives 0..10; the discs, reaching 1.73 beyond each end, widen the result to -1.73..11.73.
        within(-dy, a.x * dy + (y - a.y) * dx, -r * length, r * length);
        within(dx, -a.x * dx + (y - a.y) * dy, 0, length * length);
        widen(l, h);
    }
    return left <= right;
}

// Composites the exact union of one line's capsules over `image` inside `region`.
void DrawReferenceLine(QImage& image, const QRect& region, const DeviceLine& line) {
    const int w = region.width() * kSamples, h = region.height() * kSamples;
    // One flag per sample, not a count: where segments of the line overlap, a sample is still
    // covered once, which makes this a union.
    std::vector<std::uint8_t> inside(static_cast<std::size_t>(w) * h, 0);
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const PixelPoint a = line.points[i - 1], b = line.points[i];
        const double r = line.halfWidth;
        // The sample rows the capsule can touch, clamped to the region. A segment wholly above or
        // below it leaves row0 greater than row1, and the loop does not run.
        const int row0 =
            std::max(0, int(std::floor((std::min(a.y, b.y) - r - region.top()) * kSamples)));
        const int row1 =
            std::min(h - 1, int(std::ceil((std::max(a.y, b.y) + r - region.top()) * kSamples)));
        for (int row = row0; row <= row1; ++row) {
            double left = 0, right = 0;
            const double y = region.top() + (row + 0.5) / kSamples;
            if (!CapsuleSpan(a, b, r, y, left, right)) continue;
            // The first and last samples whose centres lie in the interval. For an interval from
            // 1.0 to 2.0 pixels into the region, c0 = ceil(7.5) = 8 and c1 = floor(15.5) = 15,
            // exactly the eight samples of pixel 1.
            const int c0 = std::max(0, int(std::ceil((left - region.left()) * kSamples - 0.5)));
            const int c1 =
                std::min(w - 1, int(std::floor((right - region.left()) * kSamples - 0.5)));
            // The interval can fall between two sample centres or outside the region; the length
            // given to memset would then be wrong.
            if (c0 <= c1)
                std::memset(&inside[std::size_t(row) * w + c0], 1, std::size_t(c1 - c0 + 1));
        }
    }
    const QColor colour(line.colour & 0xFF, (line.colour >> 8) & 0xFF, (line.colour >> 16) & 0xFF);
    for (int py = 0; py < region.height(); ++py) {
        for (int px = 0; px < region.width(); ++px) {
            int n = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                const std::uint8_t* s =
                    &inside[std::size_t(py * kSamples + sy) * w + px * kSamples];
                for (int sx = 0; sx < kSamples; ++sx) n += s[sx];
            }
            if (n == 0) continue;
            // Coverage serves as opacity: 32 of 64 samples set mix the line's colour half and half
            // with what earlier lines left in the pixel.
            const double a = n / double(kSamples * kSamples);
            const QColor d = image.pixelColor(region.left() + px, region.top() + py);
            image.setPixelColor(region.left() + px, region.top() + py,
                                QColor::fromRgbF(d.redF() + (colour.redF() - d.redF()) * a,
                                                 d.greenF() + (colour.greenF() - d.greenF()) * a,
                                                 d.blueF() + (colour.blueF() - d.blueF()) * a));
        }
    }
}

// Dense bands: each line alone, drawn by the rasteriser in black on white
// and compared pixel by pixel with the exact union of its capsules, sampled
// 16 × 16 per pixel a pixel row at a time. The pixels that three or more of
// its segments reach are the band; those wholly inside the union must be
// full.
constexpr int kFine = 16;

// Sums over all lines and regions, with 1 standing for a fully black pixel. The full pair yields
// the mean ink of the pixels wholly inside a line.
struct BandTally {
    double bandInk = 0, bandReference = 0;
    double fullInk = 0;
    long fullPixels = 0;
};

void TallyDenseBand(const DeviceLine& line, const QRect& region, BandTally& tally) {
    // The image starts at the device origin, not at the region's corner, so the line's points need
    // no shift. QRect's right and bottom are the last pixels inside, hence the + 1.
    QImage drawn(region.right() + 1, region.bottom() + 1, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    WideLineRasteriser rasteriser;
    rasteriser.Draw({drawn.bits(), drawn.width(), drawn.height(), int(drawn.bytesPerLine())},
                    line.points, line.halfWidth, 0x000000,
                    {region.left(), region.top(), region.right() + 1, region.bottom() + 1});
    const double r = line.halfWidth;
    // For each pixel row, the segments that can reach it, each named by the index of its end
    // point. The loop below then visits just those, and needs sample flags for one pixel row at a
    // time.
    std::vector<std::vector<std::size_t>> rows(std::size_t(region.height()));
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const PixelPoint a = line.points[i - 1], b = line.points[i];
        const int top = std::max(region.top(), int(std::floor(std::min(a.y, b.y) - r)));
        const int bottom = std::min(region.bottom(), int(std::floor(std::max(a.y, b.y) + r)));
        for (int y = top; y <= bottom; ++y) rows[std::size_t(y - region.top())].push_back(i);
    }
    const int w = region.width() * kFine;
    std::vector<std::uint8_t> inside(std::size_t(w) * kFine);
    std::vector<int> reach(std::size_t(region.width()));
    for (int py = region.top(); py <= region.bottom(); ++py) {
        std::fill(inside.begin(), inside.end(), 0);
        std::fill(reach.begin(), reach.end(), 0);
        for (std::size_t i : rows[std::size_t(py - region.top())]) {
            // The outermost samples the segment sets in this pixel row, empty until one is found.
            int first = w, last = -1;
            for (int sub = 0; sub < kFine; ++sub) {
                double left = 0, right = 0;
                if (!CapsuleSpan(line.points[i - 1], line.points[i], r, py + (sub + 0.5) / kFine,
                                 left, right))
                    continue;
                const int c0 = std::max(0, int(std::ceil((left - region.left()) * kFine - 0.5)));
                const int c1 =
                    std::min(w - 1, int(std::floor((right - region.left()) * kFine - 0.5)));
                if (c0 > c1) continue;
                std::memset(&inside[std::size_t(sub) * w + c0], 1, std::size_t(c1 - c0 + 1));
                first = std::min(first, c0), last = std::max(last, c1);
            }
            // Each segment counts once per pixel, however many of its samples it sets there.
            // Samples 20 to 50 raise the count of pixels 1 to 3.
            for (int px = first / kFine; px <= last / kFine && last >= 0; ++px) ++reach[px];
        }
        for (int px = 0; px < region.width(); ++px) {
            int n = 0;
            for (int sub = 0; sub < kFine; ++sub)
                for (int sx = 0; sx < kFine; ++sx)
                    n += inside[std::size_t(sub) * w + px * kFine + sx];
            const double reference = n / double(kFine * kFine);
            // Black on white leaves the three channels equal, so red alone tells the ink.
            const double ink = (255 - qRed(drawn.pixel(region.left() + px, py))) / 255.0;
            // Two neighbouring segments meet at every ordinary joint; from three on, the line is
            // crowding or folding over itself.
            if (reach[px] >= 3) tally.bandInk += ink, tally.bandReference += reference;
            if (n == kFine * kFine) tally.fullInk += ink, ++tally.fullPixels;
        }
    }
}

bool ReportDenseBands(const std::vector<DeviceLine>& lines, const std::vector<QRect>& regions) {
    BandTally tally;
    for (const QRect& region : regions)
        for (const DeviceLine& line : lines) TallyDenseBand(line, region, tally);
    // The relative excess: ink of 102 against a reference of 100 gives 0.02. A page with no band,
    // or with no pixel wholly inside a line, takes the ideal value and passes that part.
    const double band = tally.bandReference > 0 ? tally.bandInk / tally.bandReference - 1 : 0;
    const double full = tally.fullPixels ? tally.fullInk / tally.fullPixels : 1;
    const bool ok = std::abs(band) <= 0.02 && full >= 0.995;
    std::printf(
        "  dense bands (pixels reached by 3 or more segments of a line, 16 x 16 samples):\n"
        "    ink %+6.2f %% of the exact union, pixels wholly inside at %.3f: %s\n",
        100 * band, full, ok ? "met" : "MISSED");
    return ok;
}

// Draws the whole page on white. The two renderings to be compared differ in pixelPaths alone.
QImage RenderPage(CommandSession& session, const Box& box, QSize size, bool pixelPaths) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtSurface surface(painter, QtReferenceMeasurer());
    surface.SetRasterPaths(pixelPaths);
    // The collector is given the same extent and box, so its points fall on the pixels drawn here.
    surface.SetViewportExt(size.width(), size.height());
    RenderSettings render;
    render.curves = &session.curves;
    RenderAllGraphs(session.set.Graphs(), session.services, surface, box, render);
    return image;
}

struct Comparison {
    double ink = 0;       // of the image, in pixels of full black
    double offShare = 0;  // pixels off the reference by more than a quarter
};

Comparison Compare(const QImage& image, const QImage& reference,
                   const std::vector<QRect>& regions) {
    Comparison c;
    long pixels = 0, off = 0;
    for (const QRect& r : regions) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = image.pixel(x, y), q = reference.pixel(x, y);
                // The mean darkness of the three channels, so coloured lines count in part: pure
                // red is 510/765, or 0.67 of a black pixel.
                c.ink += (3 * 255 - qRed(p) - qGreen(p) - qBlue(p)) / (3 * 255.0);
                const int d =
                    std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
                // Judged by the channel that differs most; a difference of 64 still passes, 65
                // does not.
                off += d > 64;
                ++pixels;
            }
        }
    }
    c.offShare = pixels ? double(off) / pixels : 0;
    return c;
}

// Returns 0 when both ink checks are met, 2 when one is missed and 1 when the graph file cannot be
// opened.
int Run(const std::string& graphFile, const std::string& folder, int dpi) {
    CommandSession session;
    if (!session.Open(graphFile)) return 1;
    // The measuring pass gives every graph its drawn extent, as the export makes it.
    RenderSettings render;
    render.curves = &session.curves;
    for (const auto& graph : session.set.Graphs()) {
        NullSurface null(QtReferenceMeasurer());
        RenderGraph(*graph, session.services, null, {});
    }
    // Read after the measuring pass, since it depends on the extents found there. The box then
    // fixes both the image size and the mapping of every later render.
    const Box box = PictureBounds(session.set.Graphs());
    const ExportSize pixels = PixelSize(box.x2 - box.x1, box.y2 - box.y1, dpi);
    const QSize size(pixels.width, pixels.height);

    LineCollector collector(QtReferenceMeasurer());
    collector.SetViewportExt(size.width(), size.height());
    RenderAllGraphs(session.set.Graphs(), session.services, collector, box, render);

    // Inside each frame, a few pixels in from its edges: the data lines alone.
    std::vector<QRect> regions;
    for (const auto& graph : session.set.Graphs()) {
        const FrameBox f = GetFrameBox(*graph);
        // Page units to image pixels: in a box from 1000 to 5000 drawn 1000 pixels wide, 3000
        // becomes 500.
        auto px = [&](int v) { return (v - box.x1) * double(size.width()) / (box.x2 - box.x1); };
        auto py = [&](int v) { return (v - box.y1) * double(size.height()) / (box.y2 - box.y1); };
        // A frame's corners may come in either order, hence the min and max. The cut with the
        // image's own rectangle keeps later pixel reads inside it.
        regions.push_back(
            QRect(QPoint(int(px(std::min(f.x1, f.x2))) + 4, int(py(std::min(f.y1, f.y2))) + 4),
                  QPoint(int(px(std::max(f.x1, f.x2))) - 4, int(py(std::max(f.y1, f.y2))) - 4)) &
            QRect(QPoint(0, 0), size));
    }
    const QImage pixelPaths = RenderPage(session, box, size, true);
    const QImage painted = RenderPage(session, box, size, false);
    QImage reference = pixelPaths;  // outside the regions it is not compared
    for (const QRect& r : regions) {
        // Wipes the copied drawing first, so that its ink cannot count towards the reference. The
        // temporary painter ends with this statement, before the pixels are set directly.
        QPainter(&reference).fillRect(r, Qt::white);
        for (const DeviceLine& line : collector.lines) DrawReferenceLine(reference, r, line);
    }
    // Compared with itself for its ink alone, the divisor of the ratios below.
    const Comparison ref = Compare(reference, reference, regions);
    const Comparison now = Compare(pixelPaths, reference, regions);
    const Comparison old = Compare(painted, reference, regions);
    std::printf("picture check at %d dpi: %zu dense lines, %dx%d px, reference ink %.0f px\n", dpi,
                collector.lines.size(), size.width(), size.height(), ref.ink);
    std::printf(
        "  pixel paths:      ink %+6.2f %% of the reference, %.3f %% of pixels off by > 1/4\n",
        100 * (now.ink / ref.ink - 1), 100 * now.offShare);
    std::printf(
        "  QPainter strokes: ink %+6.2f %% of the reference, %.3f %% of pixels off by > 1/4\n",
        100 * (old.ink / ref.ink - 1), 100 * old.offShare);
    // The pixel paths alone decide the result; the figures for QPainter and the shares of pixels
    // off are printed for information.
    bool ok = std::abs(now.ink / ref.ink - 1) <= 0.02;
    std::printf("  ink within 2 %%: %s\n", ok ? "met" : "MISSED");
    // The call stands before the && so that the band report is printed even when the first check
    // was missed.
    ok = ReportDenseBands(collector.lines, regions) && ok;
    const std::string suffix = "_" + std::to_string(dpi) + "dpi.png";
    reference.save(QString::fromStdString(folder + "/check_reference" + suffix));
    pixelPaths.save(QString::fromStdString(folder + "/check_pixel_paths" + suffix));
    painted.save(QString::fromStdString(folder + "/check_qpainter" + suffix));
    return ok ? 0 : 2;
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GRAPH_FILE OUT_FOLDER [DPI]\n", argv[0]);
        return 64;
    }
    // Has to precede the application object, which picks its platform plugin when constructed. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Set after the application object, because Qt's constructor adopts the environment's locale
    // on Unix, where a decimal comma would change how numbers are read and printed.
    std::setlocale(LC_NUMERIC, "C");
    vexo::RegisterFontSubstitutions();
    vexo::InstallCoreHooks();
    return vexo::Run(argv[1], argv[2], argc > 3 ? std::atoi(argv[3]) : 150);
}
