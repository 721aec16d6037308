// Dense data on an image, as the export draws it at 150 dpi: ten noisy spectra
// of 32000 points 0.4 mm wide across a 140 mm frame (about 39 points per pixel
// column), and ten entries of 32000 filled circle markers; each through the
// pixel paths and through QPainter alone.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <random>
#include <vector>

#include "bench/support/qt_benchmark_main.h"
#include "render/qt/qt_surface.h"

namespace {

constexpr int kEntries = 10;
constexpr int kPoints = 32000;

// Page-unit points of one spectrum: a peak over a sloping base, with noise.
std::vector<vexo::SurfacePoint> Spectrum(int entry) {
    std::mt19937 random(static_cast<unsigned>(entry));
    std::normal_distribution<double> noise(0, 70);
    std::vector<vexo::SurfacePoint> points;
    for (int i = 0; i < kPoints; ++i) {
        const double peak = 5000 * std::exp(-0.5 * std::pow((i - 3000.0 * (entry + 1)) / 400, 2));
        const double y = 11000 - 700 - 700.0 * i / kPoints - peak + noise(random);
        points.push_back({4000 + static_cast<int>(i * 14000.0 / kPoints), static_cast<int>(y)});
    }
    return points;
}

// The export's mapping of a 182 mm × 133 mm page onto the image (1075 × 785
// pixels at 150 dpi), lines `width` page units wide.
void DrawPage(bool pixelPaths, bool markers,
              const std::vector<std::vector<vexo::SurfacePoint>>& data, QImage& image,
              int width = 40) {
    image.fill(Qt::white);
    QPainter painter(&image);
    vexo::QtSurface s(painter);
    s.SetRasterPaths(pixelPaths);
    s.SetWindowOrg(2800, 500);
    s.SetWindowExt(18200, 13300);
    s.SetViewportExt(image.width(), image.height());
    for (int e = 0; e < kEntries; ++e) {
        const vexo::SurfaceColour colour = 0x101010u * static_cast<unsigned>(e);
        s.SelectPen({vexo::PenStyle::Solid, width, colour});
        if (!markers) {
            s.Polyline(data[static_cast<std::size_t>(e)]);
            continue;
        }
        s.SelectBrush({vexo::BrushStyle::Solid, colour, vexo::HatchStyle::Horizontal});
        for (const vexo::SurfacePoint& p : data[static_cast<std::size_t>(e)])
            s.Ellipse({p.x - 100, p.y - 100, p.x + 100, p.y + 100});
    }
}

void BM_DenseLines(benchmark::State& state) {
    std::vector<std::vector<vexo::SurfacePoint>> data;
    for (int e = 0; e < kEntries; ++e) data.push_back(Spectrum(e));
    QImage image(1075, 785, QImage::Format_RGB32);
    for (auto _ : state) DrawPage(state.range(0) != 0, state.range(1) != 0, data, image);
    state.SetItemsProcessed(state.iterations() * kEntries * kPoints);
}
// Arguments: pixel paths on, markers instead of lines.
BENCHMARK(BM_DenseLines)
    ->ArgNames({"pixels", "markers"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

// The same lines at smaller resolutions, where they are under two device
// pixels wide (0.4 mm at 126 dpi: 1.98 pixels, at 68 dpi, the screen's 100 %,
// 1.07 pixels): pixel paths, lines `width` page units wide.
void BM_DenseThinLines(benchmark::State& state) {
    std::vector<std::vector<vexo::SurfacePoint>> data;
    for (int e = 0; e < kEntries; ++e) data.push_back(Spectrum(e));
    const double dpi = static_cast<double>(state.range(0));
    QImage image(static_cast<int>(182 / 25.4 * dpi + 0.5), static_cast<int>(133 / 25.4 * dpi + 0.5),
                 QImage::Format_RGB32);
    for (auto _ : state) DrawPage(true, false, data, image, static_cast<int>(state.range(1)));
    state.SetItemsProcessed(state.iterations() * kEntries * kPoints);
}
BENCHMARK(BM_DenseThinLines)
    ->ArgNames({"dpi", "width"})
    ->Args({150, 40})
    ->Args({126, 40})
    ->Args({110, 40})
    ->Args({96, 40})
    ->Args({68, 40})
    ->Args({68, 20})
    ->Args({68, 10})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return vexo::bench::RunQtBenchmarks(argc, argv);
}
