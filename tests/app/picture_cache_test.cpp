// The cached picture: a body recorded once, copied to the screen from its
// device image like the direct drawing; scrolling copies the same image, a new
// scale makes the image again from the recording without drawing the body.
#include "app/picture_cache.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "render/qt/qt_surface.h"
#include "render/qt/qt_text_measurer.h"
#include "tests/render_qt/qt_image_helpers.h"
#include "tests/render_qt/sample_drawing.h"

namespace vexo {
namespace {

using testing::DifferentPixels;
using testing::DrawSampleBody;
using testing::Ink;
using testing::WhiteImage;

// The screen mapping of a 400 × 300 window showing 200 mm × 150 mm at `percent`,
// scrolled by (sx, sy): whole hatch periods, so that direct hatches fall on
// the same pixels.
void SetScreen(Surface& s, int percent, int sx, int sy) {
    s.SetWindowExt(20000, 15000);
    s.SetViewportExt(4 * percent, 3 * percent);
    s.SetViewportOrg(-sx, -sy);
}

QImage DrawnDirectly(int percent, int sx, int sy) {
    QImage image = WhiteImage(400, 300);
    QPainter painter(&image);
    QtSurface s(painter, QtReferenceMeasurer());
    SetScreen(s, percent, sx, sy);
    DrawSampleBody(s);
    return image;
}

QImage Replayed(QtPictureRecorder& recorder, QPainter& painter, QImage& image,
                const CachedPicture& picture, int percent, int sx, int sy) {
    image.fill(Qt::white);
    QtSurface s(painter, QtReferenceMeasurer());
    SetScreen(s, percent, sx, sy);
    recorder.Replay(picture, s);
    return image.copy();
}

TEST(QtPictureCache, ReplaysLikeTheDirectDrawingAtEveryScrollAndScale) {
    QImage image = WhiteImage(400, 300);
    QPainter painter(&image);
    QtPictureRecorder recorder(painter);
    const auto picture = recorder.Record([](Surface& s) { DrawSampleBody(s); });
    for (auto [percent, sx, sy] :
         {std::tuple{100, 0, 0}, {100, 48, 32}, {150, 64, 16}, {50, 0, 96}}) {
        const QImage replayed = Replayed(recorder, painter, image, *picture, percent, sx, sy);
        const QImage direct = DrawnDirectly(percent, sx, sy);
        // Antialiased edges round differently through the transparent image:
        // the same ink, and no pixel far off.
        EXPECT_NEAR(Ink(replayed), Ink(direct), 0.03 * Ink(direct)) << percent << " " << sx;
        EXPECT_LE(DifferentPixels(replayed, direct, 160), 60) << percent << " " << sx << " " << sy;
    }
    EXPECT_EQ(recorder.Recordings(), 1);
}

TEST(QtPictureCache, ScrollingKeepsTheImageAndANewScaleMakesItAgain) {
    QImage image = WhiteImage(400, 300);
    QPainter painter(&image);
    QtPictureRecorder recorder(painter);
    int draws = 0;
    const auto picture = recorder.Record([&](Surface& s) {
        ++draws;
        DrawSampleBody(s);
    });
    Replayed(recorder, painter, image, *picture, 100, 0, 0);
    Replayed(recorder, painter, image, *picture, 100, 50, 80);
    EXPECT_EQ(recorder.ImagesMade(), 1);
    Replayed(recorder, painter, image, *picture, 200, 50, 80);
    EXPECT_EQ(recorder.ImagesMade(), 2);
    EXPECT_EQ(draws, 1);  // the body itself was drawn once
}

TEST(QtPictureCache, ABodyTooLargeForAnImageIsReplayedEveryTime) {
    QImage image = WhiteImage(400, 300);
    QPainter painter(&image);
    QtPictureRecorder recorder(painter);
    // 300 million pixels at one pixel per page unit.
    const auto picture = recorder.Record([](Surface& s) {
        s.FillSolidRect({0, 0, 20000, 15000}, 0xFF0000);
    });
    for (int paint = 0; paint < 2; ++paint) {
        image.fill(Qt::white);
        QtSurface s(painter, QtReferenceMeasurer());
        s.SetViewportOrg(-100, -100);
        recorder.Replay(*picture, s);
        EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 255)) << paint;
        EXPECT_EQ(image.pixelColor(399, 299), QColor(0, 0, 255)) << paint;
    }
    EXPECT_EQ(recorder.ImagesMade(), 1);
}

}  // namespace
}  // namespace vexo
