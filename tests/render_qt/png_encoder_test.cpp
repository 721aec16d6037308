// The PNG encoder: what Qt's reader decodes from its files is the image that
// was encoded, in one piece, row by row and in bands deflated side by side,
// with the resolution given.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cstdint>
#include <random>
#include <string>

#include <zlib.h>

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

// The IDAT chunks' zlib stream inflated by zlib, which checks its Adler-32;
// empty when it does not inflate whole.
std::string InflatedRows(const std::string& png) {
    std::string stream;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(png[at + i]); };
        const std::size_t length =
            std::size_t{byte(0)} << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        if (png.compare(at + 4, 4, "IDAT") == 0) stream.append(png, at + 8, length);
        at += 12 + length;
    }
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    std::string rows;
    char piece[1 << 16];
    z.next_in = reinterpret_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(piece);
        z.avail_out = sizeof piece;
        status = inflate(&z, Z_NO_FLUSH);
        rows.append(piece, sizeof piece - z.avail_out);
    }
    inflateEnd(&z);
    return status == Z_STREAM_END && z.avail_in == 0 ? rows : std::string();
}

// Random pixels, which deflate to about their own size.
QImage NoiseImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, random() & 0xFFFFFFu);
    return image;
}

struct EncodeCase {
    const char* name;
    int width;
    int height;
    PngEncoding encoding;
    bool noise = false;
};

class PngRoundTrip : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixelsAndResolution) {
    const EncodeCase& c = GetParam();
    QImage image = c.noise ? NoiseImage(c.width, c.height) : SampleImage(c.width, c.height);
    const std::optional<std::string> png = EncodePng(PixelsOf(image), 150, c.encoding);
    ASSERT_TRUE(png);
    const QImage decoded = Decode(*png);
    ASSERT_EQ(decoded.size(), image.size());
    EXPECT_EQ(decoded, image);
    EXPECT_EQ(decoded.dotsPerMeterX(), 5906);  // 150 dpi
    EXPECT_EQ(decoded.dotsPerMeterY(), 5906);
    EXPECT_EQ(InflatedRows(*png).size(), std::size_t(c.height) * (1 + 3 * std::size_t(c.width)));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PngRoundTrip,
    ::testing::Values(EncodeCase{"whole", 301, 203, {1, kPngWholeImageBytes}},
                      EncodeCase{"rows", 301, 203, {1, 0}},
                      EncodeCase{"two_threads_rows", 301, 203, {2, 0}},
                      EncodeCase{"one_pixel", 1, 1, {8, kPngWholeImageBytes}},
                      EncodeCase{"one_row_streamed", 700, 1, {1, 0}},
                      // more output than one IDAT chunk of the row path
                      EncodeCase{"large_rows", 1500, 900, {1, 0}},
                      // three bands of 67 or 68 rows: the middle one starts and
                      // ends inside the frame and the line
                      EncodeCase{"bands", 301, 203, {4, kPngWholeImageBytes}},
                      // eight bands, each more than one filtered piece and
                      // one output chunk
                      EncodeCase{"eight_bands", 1500, 900, {8, kPngWholeImageBytes}},
                      // bands that deflate to more than the room they start with
                      EncodeCase{"noise_bands", 600, 400, {4, kPngWholeImageBytes}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PngEncoder, RefusesAnEmptyImage) {
    EXPECT_FALSE(EncodePng(PixelBuffer{}, 96));
}

}  // namespace
}  // namespace vexo
