// The PNG encoder: what Qt's reader decodes from its files is the image that
// was encoded, both in one piece and row by row, with the resolution given.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cstdint>

#include "render/qt/png_encoder.h"

namespace vexo {
namespace {

// White with a frame, a diagonal anti-aliased line and a row of every grey,
// so that rows repeat, differ a little and differ everywhere.
QImage SampleImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 255), 1.3));
    painter.drawRect(5, 5, width - 11, height - 11);
    painter.drawLine(QPointF(0, height - 1), QPointF(width - 1, 0));
    painter.end();
    for (int x = 0; x < width; ++x)
        image.setPixel(x, height / 2, qRgb(x % 256, (x * 7) % 256, 255 - x % 256));
    return image;
}

PixelBuffer PixelsOf(QImage& image) {
    return {image.bits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())};
}

QImage Decode(const std::string& png) {
    QByteArray bytes(png.data(), static_cast<qsizetype>(png.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

struct EncodeCase {
    const char* name;
    int width;
    int height;
    std::size_t wholeImageBytes;
};

class PngRoundTrip : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixelsAndResolution) {
    const EncodeCase& c = GetParam();
    QImage image = SampleImage(c.width, c.height);
    const std::optional<std::string> png = EncodePng(PixelsOf(image), 150, c.wholeImageBytes);
    ASSERT_TRUE(png);
    const QImage decoded = Decode(*png);
    ASSERT_EQ(decoded.size(), image.size());
    EXPECT_EQ(decoded, image);
    EXPECT_EQ(decoded.dotsPerMeterX(), 5906);  // 150 dpi
    EXPECT_EQ(decoded.dotsPerMeterY(), 5906);
}

INSTANTIATE_TEST_SUITE_P(Paths, PngRoundTrip,
                         ::testing::Values(EncodeCase{"whole", 301, 203, kPngWholeImageBytes},
                                           EncodeCase{"rows", 301, 203, 0},
                                           EncodeCase{"one_pixel", 1, 1, kPngWholeImageBytes},
                                           EncodeCase{"one_row_streamed", 700, 1, 0},
                                           // more output than one IDAT chunk of the row path
                                           EncodeCase{"large_rows", 1500, 900, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngEncoder, RefusesAnEmptyImage) {
    EXPECT_FALSE(EncodePng(PixelBuffer{}, 96));
}

}  // namespace
}  // namespace vexo
