// The PNG encoder: signature, IHDR, pHYs, IDAT chunks of one zlib stream of
// the "up"-filtered rows, IEND.
#include "render/qt/png_encoder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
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
// The least output room a band starts with.
constexpr std::size_t kMinBandOutput = 1 << 16;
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
// checksum combines. What it needs is allocated where the band is made, so
// that the threads that deflate bands only compute: a thread's first
// allocation makes it a heap of its own, and eight threads making theirs at
// once queued for the address space longer than they took to deflate.
class Band {
  public:
    Band(PixelBuffer pixels, int firstRow, int endRow, bool last)
        : pixels_(pixels), firstRow_(firstRow), endRow_(endRow), last_(last) {
        const std::size_t rowBytes = RowBytes(pixels.width);
        rowsAtATime_ = static_cast<int>(std::max<std::size_t>(1, kFilteredPieceBytes / rowBytes));
        filtered_.reset(new std::uint8_t[rowBytes * static_cast<std::size_t>(rowsAtATime_) + 1]);
        if (deflateInit2(&z_, kBandLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::bad_alloc();
        // Room for a quarter of the rows (a graph deflates to a fortieth):
        // zlib's bound, rows and all, would reserve the whole image again.
        const std::size_t rows = rowBytes * static_cast<std::size_t>(endRow - firstRow);
        capacity_ = std::min<std::size_t>(deflateBound(&z_, static_cast<uLong>(rows)) + 16,
                                          std::max(kMinBandOutput, rows / 4));
        deflated_.reset(new std::uint8_t[capacity_]);
    }
    ~Band() { deflateEnd(&z_); }
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    void Deflate() noexcept {
        try {
            ok_ = DeflateRows();
        } catch (const std::bad_alloc&) {
            ok_ = false;
        }
    }
    bool Ok() const { return ok_; }
    std::string_view Deflated() const {
        return {reinterpret_cast<const char*>(deflated_.get()), size_};
    }
    std::uint32_t Adler() const { return adler_; }
    std::size_t FilteredBytes() const { return filteredBytes_; }

  private:
    bool DeflateRows() {
        const std::size_t rowBytes = RowBytes(pixels_.width);
        for (int y = firstRow_; y < endRow_; y += rowsAtATime_) {
            const int rows = std::min(rowsAtATime_, endRow_ - y);
            for (int i = 0; i < rows; ++i)
                FilterRow(Row(pixels_, y + i), y + i > 0 ? Row(pixels_, y + i - 1) : nullptr,
                          pixels_.width, filtered_.get() + rowBytes * static_cast<std::size_t>(i));
            const std::size_t bytes = rowBytes * static_cast<std::size_t>(rows);
            adler_ = static_cast<std::uint32_t>(adler32_z(adler_, filtered_.get(), bytes));
            filteredBytes_ += bytes;
            z_.next_in = filtered_.get();
            z_.avail_in = static_cast<uInt>(bytes);
            const int flush = y + rows < endRow_ ? Z_NO_FLUSH : last_ ? Z_FINISH : Z_SYNC_FLUSH;
            if (!DeflateInput(flush)) return false;
        }
        return true;
    }
    // Deflates what is in into the rest of the output, made twice as large
    // whenever it fills.
    bool DeflateInput(int flush) {
        for (;;) {
            z_.next_out = deflated_.get() + size_;
            z_.avail_out = static_cast<uInt>(capacity_ - size_);
            const int status = deflate(&z_, flush);
            size_ = capacity_ - z_.avail_out;
            if (status == Z_STREAM_ERROR) return false;
            if (z_.avail_out != 0) return true;
            Grow();
        }
    }
    void Grow() {
        std::unique_ptr<std::uint8_t[]> larger(new std::uint8_t[2 * capacity_]);
        std::memcpy(larger.get(), deflated_.get(), size_);
        deflated_ = std::move(larger);
        capacity_ *= 2;
    }

    PixelBuffer pixels_;
    int firstRow_;
    int endRow_;
    bool last_;
    int rowsAtATime_ = 1;
    std::unique_ptr<std::uint8_t[]> filtered_;
    z_stream z_{};
    std::unique_ptr<std::uint8_t[]> deflated_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::uint32_t adler_ = 1;
    std::size_t filteredBytes_ = 0;
    bool ok_ = false;
};

std::vector<std::unique_ptr<Band>> CutIntoBands(PixelBuffer pixels, int bandCount) {
    const auto firstRow = [&](int band) {
        return static_cast<int>(static_cast<long long>(pixels.height) * band / bandCount);
    };
    std::vector<std::unique_ptr<Band>> bands;
    for (int i = 0; i < bandCount; ++i)
        bands.push_back(
            std::make_unique<Band>(pixels, firstRow(i), firstRow(i + 1), i + 1 == bandCount));
    return bands;
}

// Every band is deflated on a thread of its own, or here when no thread can
// be had. None is kept for this thread: the scheduler puts the first new
// thread on this one's processor, where it waited for this thread's band.
void DeflateBands(std::vector<std::unique_ptr<Band>>& bands) {
    std::vector<std::thread> threads;
    std::size_t inlineFrom = bands.size();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        try {
            threads.emplace_back(&Band::Deflate, bands[i].get());
        } catch (const std::system_error&) {
            inlineFrom = i;
            break;
        }
    }
    for (std::size_t i = inlineFrom; i < bands.size(); ++i) bands[i]->Deflate();
    for (std::thread& thread : threads) thread.join();
}

// The zlib stream's header: deflate with a 32 KB window at one of zlib's
// faster levels, its check bits making the pair a multiple of 31.
constexpr char kZlibHeader[2] = {0x78, 0x5E};

bool CompressInBands(PixelBuffer pixels, int bandCount, std::string& out) {
    std::vector<std::unique_ptr<Band>> bands = CutIntoBands(pixels, bandCount);
    DeflateBands(bands);
    std::string stream(kZlibHeader, sizeof kZlibHeader);
    std::uint32_t adler = 1;
    for (const auto& band : bands) {
        if (!band->Ok()) return false;
        stream += band->Deflated();
        adler = static_cast<std::uint32_t>(
            adler32_combine(adler, band->Adler(), static_cast<z_off_t>(band->FilteredBytes())));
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

std::optional<std::string> EncodePng(PixelBuffer pixels, int dotsPerInch, PngEncoding encoding) {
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
