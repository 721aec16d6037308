// The PNG encoder: signature, IHDR, pHYs, IDAT chunks of one zlib stream of
// the "up"-filtered rows, IEND.
#include "render/qt/png_encoder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace vexo {
namespace {

// libdeflate's level 2: on graph pictures (long white runs) its files are as
// small as Qt's writer's and take a tenth of the time; level 6 saves 4 % of
// the size for 20 % more time, level 1 is slower (bench_png_encoder).
constexpr int kDeflateLevel = 2;
// zlib's level for images too large to compress in one piece.
constexpr int kStreamLevel = 6;
// IDAT chunks of the row-by-row path.
constexpr std::size_t kChunkBytes = 1 << 16;

void PutBigEndian(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

// Appends one chunk: length, type, data and the CRC of type and data.
void PutChunk(std::string& out, const char (&type)[5], const void* data, std::size_t size) {
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.append(type, 4);
    if (size > 0) out.append(static_cast<const char*>(data), size);
    const auto crc = libdeflate_crc32(0, out.data() + start, size + 4);
    PutBigEndian(out, crc);
}

void PutHeader(std::string& out, int width, int height, int dotsPerInch) {
    out.append("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    PutBigEndian(ihdr, static_cast<std::uint32_t>(width));
    PutBigEndian(ihdr, static_cast<std::uint32_t>(height));
    ihdr.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filters, no interlace
    PutChunk(out, "IHDR", ihdr.data(), ihdr.size());
    if (dotsPerInch > 0) {
        std::string phys;
        const auto perMetre = static_cast<std::uint32_t>(dotsPerInch / 0.0254 + 0.5);
        PutBigEndian(phys, perMetre);
        PutBigEndian(phys, perMetre);
        phys.push_back('\x01');  // the unit is the metre
        PutChunk(out, "pHYs", phys.data(), phys.size());
    }
}

// The bytes of `p` less those of `q`, each modulo 256 without borrowing
// from its neighbour.
std::uint32_t ByteDifferences(std::uint32_t p, std::uint32_t q) {
    constexpr std::uint32_t high = 0x80808080u;
    return ((p | high) - (q & ~high)) ^ ((p ^ ~q) & high);
}

// One row as filter byte 2 ("up") and the RGB differences to the row above
// (`above` null for the first row, which then holds the plain values). Most
// rows of a graph repeat the one above (white margins, the frame's sides):
// those are all zeros, found by one comparison. Each pixel is stored as four
// bytes R, G, B and a fourth that the next pixel overwrites, so `out` needs
// one byte beyond the row.
void FilterRow(const std::uint32_t* row, const std::uint32_t* above, int width, std::uint8_t* out) {
    *out++ = 2;
    const auto n = static_cast<std::size_t>(width);
    if (above && std::memcmp(row, above, n * sizeof(std::uint32_t)) == 0) {
        std::memset(out, 0, 3 * n);
        return;
    }
    for (std::size_t x = 0; x < n; ++x) {
        const std::uint32_t d = above ? ByteDifferences(row[x], above[x]) : row[x];
        // 0xAARRGGBB reversed and shifted lies in memory as R, G, B, 0.
        const std::uint32_t rgb = __builtin_bswap32(d) >> 8;
        std::memcpy(out + 3 * x, &rgb, sizeof rgb);
    }
}

const std::uint32_t* Row(PixelBuffer pixels, int y) {
    return reinterpret_cast<const std::uint32_t*>(pixels.bits +
                                                  static_cast<std::ptrdiff_t>(y) * pixels.stride);
}

std::size_t RowBytes(int width) {
    return 1 + 3 * static_cast<std::size_t>(width);
}

bool CompressWhole(PixelBuffer pixels, std::string& out) {
    const std::size_t rowBytes = RowBytes(pixels.width);
    const std::size_t filteredBytes = rowBytes * static_cast<std::size_t>(pixels.height);
    // Left uninitialised: every byte is written before it is read, and zeroing
    // megabytes that are overwritten at once costs as much as the filtering.
    const std::unique_ptr<std::uint8_t[]> filtered(new std::uint8_t[filteredBytes + 1]);
    for (int y = 0; y < pixels.height; ++y)
        FilterRow(Row(pixels, y), y > 0 ? Row(pixels, y - 1) : nullptr, pixels.width,
                  filtered.get() + rowBytes * static_cast<std::size_t>(y));
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kDeflateLevel), &libdeflate_free_compressor);
    if (!compressor) return false;
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), filteredBytes);
    const std::unique_ptr<std::uint8_t[]> stream(new std::uint8_t[bound]);
    const std::size_t size = libdeflate_zlib_compress(compressor.get(), filtered.get(),
                                                      filteredBytes, stream.get(), bound);
    if (size == 0) return false;
    PutChunk(out, "IDAT", stream.get(), size);
    return true;
}

bool CompressByRows(PixelBuffer pixels, std::string& out) {
    z_stream z{};
    if (deflateInit(&z, kStreamLevel) != Z_OK) return false;
    std::vector<std::uint8_t> row(RowBytes(pixels.width) + 1);
    std::vector<std::uint8_t> chunk(kChunkBytes);
    bool ok = true;
    auto drain = [&](int flush) {
        do {
            z.next_out = chunk.data();
            z.avail_out = static_cast<uInt>(chunk.size());
            const int status = deflate(&z, flush);
            if (status == Z_STREAM_ERROR) return false;
            const std::size_t produced = chunk.size() - z.avail_out;
            if (produced > 0) PutChunk(out, "IDAT", chunk.data(), produced);
        } while (z.avail_out == 0);
        return true;
    };
    for (int y = 0; ok && y < pixels.height; ++y) {
        FilterRow(Row(pixels, y), y > 0 ? Row(pixels, y - 1) : nullptr, pixels.width, row.data());
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size() - 1);
        ok = drain(Z_NO_FLUSH);
    }
    ok = ok && drain(Z_FINISH);
    deflateEnd(&z);
    return ok;
}

}  // namespace

std::optional<std::string> EncodePng(PixelBuffer pixels, int dotsPerInch,
                                     std::size_t wholeImageBytes) {
    if (pixels.bits == nullptr || pixels.width <= 0 || pixels.height <= 0) return std::nullopt;
    try {
        std::string out;
        PutHeader(out, pixels.width, pixels.height, dotsPerInch);
        const bool whole =
            RowBytes(pixels.width) * static_cast<std::size_t>(pixels.height) <= wholeImageBytes;
        if (!(whole ? CompressWhole(pixels, out) : CompressByRows(pixels, out)))
            return std::nullopt;
        PutChunk(out, "IEND", nullptr, 0);
        return out;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace vexo
