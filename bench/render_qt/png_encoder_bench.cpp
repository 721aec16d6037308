// The PNG encoder on export-sized pictures (1063 × 785 pixels, 150 dpi): a
// frame and one noisy line of 1000 points, and ten lines of 32000 points;
// compressed in one piece, row by row, and in bands on 3 and 8 threads. The
// counter "bytes" is the file's size, to be weighed against the time.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <random>

#include "bench/support/qt_benchmark_main.h"
#include "render/qt/png_encoder.h"

namespace {

QImage Picture(int lines, int points) {
    QImage image(1063, 785, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.drawRect(236, 88, 827 - 236, 678 - 88);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 4);
    for (int line = 0; line < lines; ++line) {
        QPolygonF polyline;
        for (int i = 0; i < points; ++i) {
            const double x = 236 + 591.0 * i / points;
            const double peak = 300 * std::exp(-0.5 * std::pow((i - points * (line + 1) / 11.0) / (points / 80.0), 2));
            polyline << QPointF(x, 640 - 30.0 * line - peak + noise(random));
        }
        painter.setPen(QPen(QColor::fromHsv(line * 36, 255, 200), 2.36));
        painter.drawPolyline(polyline);
    }
    return image;
}

void BM_EncodePng(benchmark::State& state) {
    QImage image = state.range(0) == 0 ? Picture(1, 1000) : Picture(10, 32000);
    const vexo::PixelBuffer pixels{image.bits(), image.width(), image.height(),
                                   static_cast<int>(image.bytesPerLine())};
    const vexo::PngEncoding encoding{static_cast<int>(state.range(1)),
                                     state.range(2) ? vexo::kPngWholeImageBytes : 0};
    std::size_t bytes = 0;
    for (auto _ : state) bytes = vexo::EncodePng(pixels, 150, encoding).value_or("").size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
// Arguments: the picture (0 one small line, 1 ten dense lines), the threads,
// whether one piece is allowed.
BENCHMARK(BM_EncodePng)
    ->ArgNames({"dense", "threads", "whole"})
    ->ArgsProduct({{0, 1}, {1}, {1, 0}})
    ->ArgsProduct({{0, 1}, {3, 8}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return vexo::bench::RunQtBenchmarks(argc, argv);
}
