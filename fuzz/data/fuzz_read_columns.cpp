// Fuzzes the column reader and the field-text reader over arbitrary file bytes
// and arbitrary reading settings. The first 12 bytes choose the settings.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/column_reader.h"
#include "data/field_text.h"

namespace {

// Passes each input through one scratch file, created on first use and overwritten by later
// inputs, to ReadDataColumns and then ReadFieldText. It aborts when the returned vector, the
// entry's point count and its stored values disagree, or when there are more than kMaxDataPoints
// points.
const std::string& ScratchPath() {
    static std::string path = [] {
        const char* dir = getenv("TMPDIR");
        std::string p = std::string(dir && *dir ? dir : "/tmp") + "/fuzz_read_columns_XXXXXX";
        int fd = mkstemp(p.data());
        if (fd >= 0) close(fd);
        return p;
    }();
    return path;
}

bool WriteScratch(const std::uint8_t* data, std::size_t size) {
    FILE* f = fopen(ScratchPath().c_str(), "wb");
    if (!f) return false;
    bool ok = size == 0 || fwrite(data, 1, size, f) == size;
    // fclose stands first so that the file is closed even after a short write; it also reports
    // errors that appear only when the buffer is flushed.
    return fclose(f) == 0 && ok;
}

std::int16_t Signed(std::uint8_t byte) {
    // Byte 0xFF becomes -1, so small negative settings come up often.
    return static_cast<std::int8_t>(byte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kSettings = 12;
    if (size < kSettings) return 0;
    if (!WriteScratch(data + kSettings, size - kSettings)) return 0;

    vexo::DataEntry entry;
    vexo::InitDataEntry(entry, 0, ScratchPath(), 0, 0);
    const auto mode = static_cast<vexo::ReadMode>(data[0] % 6);
    entry.xColumn = Signed(data[1]);
    entry.yColumn = Signed(data[2]);
    entry.skipLines = Signed(data[3]);
    // Low byte first; FF FF gives -1.
    entry.maxLines = static_cast<std::int16_t>(data[4] | (data[5] << 8));
    entry.readStep = Signed(data[6]);
    entry.countAbsolute = data[7] & 1;
    entry.countValidOnly = (data[7] >> 1) & 1;
    entry.tabAsSpace = (data[7] >> 2) & 1;
    entry.xAverage = Signed(data[8]);
    entry.yAverage = Signed(data[9]);
    const int column = Signed(data[10]);

    std::optional<std::vector<double>> first = vexo::ReadDataColumns(entry, mode, column);
    // An empty optional is an accepted outcome.
    if (first) {
        if (static_cast<std::size_t>(entry.pointCount) != first->size()) abort();
        // READ_COLUMN is exempt from the comparison with entry.values.
        if (mode != vexo::READ_COLUMN && entry.values.size() != first->size()) abort();
        if (first->size() > static_cast<std::size_t>(vexo::kMaxDataPoints)) abort();
    }
    // The remainder keeps the sign, so this argument runs from -7 to 7.
    vexo::ReadFieldText(ScratchPath(), data[11] % 16, Signed(data[10]) % 8);
    return 0;
}
