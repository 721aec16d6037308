// Fuzzes the external analyses' settings: arbitrary graph-file lines (or, in one mode, raw
// block bytes) taken back by LOADEXTERNALANALYZE, then a fit of two peaks' worth of small
// data, the curves, the results (lines and values) and the lines written again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ext/vexoext.h"

namespace {

void Discard(void*, const char*) {}
int Accept(void*, const char*, std::size_t) {
    return 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const char* name = (data[0] & 1) != 0 ? "LOREN_F" : "GAUSS_F";
    VexoExtBlock block{nullptr, 0};
    if (INITEXTERNALANALYZE(nullptr, name, &block, nullptr, 1, nullptr) != 0) return 0;
    std::size_t at = 1;
    if ((data[0] & 2) != 0 && size - at >= block.size) {
        std::memcpy(block.bytes, data + at, block.size);  // a block as the host might hold it
        at += block.size;
    }
    // The rest: lines separated by LF; a line's index is its place, shifted by data[0].
    int index = (data[0] >> 2) % 4 - 1;
    std::string line;
    for (; at <= size; ++at) {
        if (at == size || data[at] == '\n') {
            LOADEXTERNALANALYZE(nullptr, line.c_str(), index++, name, block);
            line.clear();
        } else {
            line.push_back(static_cast<char>(data[at]));
        }
    }
    std::vector<double> x, y;
    for (int i = 0; i < 24; ++i) {
        x.push_back(i * 0.5);
        y.push_back(std::exp(-(x.back() - 4) * (x.back() - 4)) +
                    1 / (1 + (x.back() - 8) * (x.back() - 8)));
    }
    int curves = SETEXTERNALANALYZEFIRST(name, block, 24, x.data(), y.data());
    std::vector<double> ordinates(x.size());
    for (int k = -1; k <= VEXOEXT_MAX_PEAKS + 1; ++k)
        SETEXTERNALANALYZESECOND(name, block, k, 24, x.data(), ordinates.data(), 24, x.data(),
                                 y.data());
    (void)curves;
    VexoExtList list{nullptr, &Discard};
    ENDEXTERNALANALYZE(&list, name, block);
    double peaks[VEXOEXT_MAX_PEAKS * VEXOEXT_PEAK_PARAMETERS];
    EXTERNALANALYZEPEAKS(name, &block, peaks, static_cast<int>(data[0] % 20));
    VexoExtWriter writer{nullptr, &Accept};
    SAVEEXTERNALANALYZE(nullptr, &writer, name, block);
    std::free(block.bytes);
    return 0;
}
