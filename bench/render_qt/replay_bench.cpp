// Replaying a cached picture of about 200 000 line calls onto an image: from the
// recording surface and from a QPicture recorded through QtSurface.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPicture>

#include "bench/support/qt_benchmark_main.h"
#include "render/qt/qt_surface.h"
#include "surface/recording_surface.h"

namespace {

constexpr int kLines = 200000;

// 50 polylines of 4000 segments each, zig-zagging over a 200 mm × 150 mm page.
void DrawLines(vexo::Surface& s) {
    s.SelectPen({vexo::PenStyle::Solid, 20, 0x800000});
    for (int entry = 0; entry < 50; ++entry) {
        s.MoveTo(1000, 1000 + entry * 250);
        for (int i = 1; i <= kLines / 50; ++i) {
            // The offset (i % 7) * 40 runs from 0 to 240, less than the 250 between entries, so
            // neighbouring polylines never cross. The last entry peaks at y = 1000 + 49 * 250 +
            // 240 = 13490 and x ends at 17000, inside the 20000 by 15000 page.
            s.LineTo(1000 + i * 4, 1000 + entry * 250 + (i % 7) * 40);
        }
    }
}

QImage TargetImage() {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void ScaleToImage(QPainter& painter) {
    // Both factors are 0.04, so the shape is kept and the 20-unit pen comes out 0.8 pixels wide.
    painter.scale(800.0 / 20000.0, 600.0 / 15000.0);
}

void BM_ReplayRecordingOntoImage(benchmark::State& state) {
    vexo::RecordingSurface recording;
    DrawLines(recording);
    QImage image = TargetImage();
    for (auto _ : state) {
        QPainter painter(&image);
        ScaleToImage(painter);
        vexo::QtSurface surface(painter);
        // Each iteration sends the recorded calls through QtSurface again, so its cost is part of
        // the time here.
        recording.Replay(surface);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ReplayRecordingOntoImage)->Unit(benchmark::kMillisecond);

void BM_ReplayQPictureOntoImage(benchmark::State& state) {
    QPicture picture;
    {
        // The inner scope ends the painter, which completes the picture before it is replayed.
        QPainter painter(&picture);
        vexo::QtSurface surface(painter);
        DrawLines(surface);
    }
    QImage image = TargetImage();
    for (auto _ : state) {
        QPainter painter(&image);
        ScaleToImage(painter);
        // QtSurface took part only in the recording above, so the loop times QPicture's own
        // playback.
        painter.drawPicture(0, 0, picture);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ReplayQPictureOntoImage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return vexo::bench::RunQtBenchmarks(argc, argv);
}
