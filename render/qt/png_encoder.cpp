// The PNG encoder: signature, IHDR, pHYs, IDAT chunks of one zlib stream of
// the "up"-filtered rows, IEND.
#include "render/qt/png_encoder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace vexo {
namespace {

// libdeflate's level 2: on graph pictures (long white runs) its files are as
// small as Qt's writer's and take a tenth of the time; level 6 saves 4 % of
// the size for 20 % more time, level 1 is slower (bench_png_encoder).
constexpr int kDeflateLevel = 2;
// zlib's level for bands: the smallest whose files are as small as
// libdeflate's (levels 1 to 3 write a fifth more); it takes twice
// libdeflate's time for the same rows, so that bands pay from three threads on.
constexpr int kBandLevel = 4;
constexpr int kMinParallelBands = 3;
constexpr int kMaxThreads = 8;
// A band has at least this many rows: fewer cost more in starting a thread
// and flushing than they save.
constexpr int kMinBandRows = 64;
// The rows a band filters at a time, and the size of its output pieces.
constexpr std::size_t kFilteredPieceBytes = 1 << 16;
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

// One band of rows, deflated as a piece of the image's zlib stream: raw
// deflate ended by a sync flush, which leaves it at a byte boundary, so that
// the pieces laid end to end are one stream (the last band ends the stream
// instead); and the Adler-32 of its filtered bytes, which the stream's
// checksum combines.
struct Band {
    int firstRow = 0;
    int endRow = 0;
    bool last = false;
    std::string deflated;
    std::uint32_t adler = 1;
    std::size_t filteredBytes = 0;
    bool ok = false;
};

bool DeflateRows(PixelBuffer pixels, Band& band) {
    z_stream z{};
    if (deflateInit2(&z, kBandLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const std::size_t rowBytes = RowBytes(pixels.width);
    const int rowsAtATime = static_cast<int>(std::max<std::size_t>(1, kFilteredPieceBytes / rowBytes));
    std::vector<std::uint8_t> filtered(rowBytes * static_cast<std::size_t>(rowsAtATime) + 1);
    std::vector<std::uint8_t> chunk(kChunkBytes);
    bool ok = true;
    for (int y = band.firstRow; ok && y < band.endRow; y += rowsAtATime) {
        const int rows = std::min(rowsAtATime, band.endRow - y);
        for (int i = 0; i < rows; ++i)
            FilterRow(Row(pixels, y + i), y + i > 0 ? Row(pixels, y + i - 1) : nullptr,
                      pixels.width, filtered.data() + rowBytes * static_cast<std::size_t>(i));
        const std::size_t bytes = rowBytes * static_cast<std::size_t>(rows);
        band.adler = static_cast<std::uint32_t>(adler32_z(band.adler, filtered.data(), bytes));
        band.filteredBytes += bytes;
        z.next_in = filtered.data();
        z.avail_in = static_cast<uInt>(bytes);
        const int flush = y + rows < band.endRow ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
        do {
            z.next_out = chunk.data();
            z.avail_out = static_cast<uInt>(chunk.size());
            if (deflate(&z, flush) == Z_STREAM_ERROR) ok = false;
            band.deflated.append(reinterpret_cast<const char*>(chunk.data()),
                                 chunk.size() - z.avail_out);
        } while (ok && z.avail_out == 0);
    }
    deflateEnd(&z);
    return ok;
}

void DeflateBand(PixelBuffer pixels, Band& band) noexcept {
    try {
        band.ok = DeflateRows(pixels, band);
    } catch (const std::bad_alloc&) {
        band.ok = false;
    }
}

std::vector<Band> CutIntoBands(int height, int bandCount) {
    std::vector<Band> bands(static_cast<std::size_t>(bandCount));
    for (int i = 0; i < bandCount; ++i) {
        Band& band = bands[static_cast<std::size_t>(i)];
        band.firstRow = static_cast<int>(static_cast<long long>(height) * i / bandCount);
        band.endRow = static_cast<int>(static_cast<long long>(height) * (i + 1) / bandCount);
        band.last = i + 1 == bandCount;
    }
    return bands;
}

// The first band is deflated on the calling thread, the others each on a
// thread of its own, or here as well when no thread can be had.
void DeflateBands(PixelBuffer pixels, std::vector<Band>& bands) {
    std::vector<std::thread> threads;
    std::size_t inlineFrom = bands.size();
    for (std::size_t i = 1; i < bands.size(); ++i) {
        try {
            threads.emplace_back(DeflateBand, pixels, std::ref(bands[i]));
        } catch (const std::system_error&) {
            inlineFrom = i;
            break;
        }
    }
    DeflateBand(pixels, bands[0]);
    for (std::size_t i = inlineFrom; i < bands.size(); ++i) DeflateBand(pixels, bands[i]);
    for (std::thread& thread : threads) thread.join();
}

// The zlib stream's header: deflate with a 32 KB window at one of zlib's
// faster levels, its check bits making the pair a multiple of 31.
constexpr char kZlibHeader[2] = {0x78, 0x5E};

bool CompressInBands(PixelBuffer pixels, int bandCount, std::string& out) {
    std::vector<Band> bands = CutIntoBands(pixels.height, bandCount);
    DeflateBands(pixels, bands);
    std::string stream(kZlibHeader, sizeof kZlibHeader);
    std::uint32_t adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) return false;
        stream += band.deflated;
        adler = static_cast<std::uint32_t>(
            adler32_combine(adler, band.adler, static_cast<z_off_t>(band.filteredBytes)));
    }
    PutBigEndian(stream, adler);
    for (std::size_t at = 0; at < stream.size(); at += kChunkBytes)
        PutChunk(out, "IDAT", stream.data() + at, std::min(kChunkBytes, stream.size() - at));
    return true;
}

int ThreadsFor(const PngEncoding& encoding) {
    const int wanted = encoding.threads > 0 ? encoding.threads
                                            : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(wanted, 1, kMaxThreads);
}

}  // namespace

std::optional<std::string> EncodePng(PixelBuffer pixels, int dotsPerInch,
                                     PngEncoding encoding) {
    if (pixels.bits == nullptr || pixels.width <= 0 || pixels.height <= 0) return std::nullopt;
    try {
        std::string out;
        PutHeader(out, pixels.width, pixels.height, dotsPerInch);
        const int bands = std::min(ThreadsFor(encoding), std::max(1, pixels.height / kMinBandRows));
        const bool whole = RowBytes(pixels.width) * static_cast<std::size_t>(pixels.height) <=
                           encoding.wholeImageBytes;
        const bool compressed = bands < kMinParallelBands && whole
                                    ? CompressWhole(pixels, out)
                                    : CompressInBands(pixels, bands, out);
        if (!compressed) return std::nullopt;
        PutChunk(out, "IEND", nullptr, 0);
        return out;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace vexo
