// Fuzzes GAUSSJORDAN over arbitrary matrices of up to 21 unknowns (sizes beyond the limit
// and below 1 included), with raw doubles: not-a-number, infinite, tiny pivots.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ext/vexoext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    int n = data[0] % 24 - 2;  // -2 ... 21
    std::size_t cells = n > 0 ? static_cast<std::size_t>(n) : 1;
    std::vector<double> a(cells * cells, 0.0), b(cells, 0.0), x(cells, 0.0);
    std::size_t at = 1;
    for (double* v : {a.data(), b.data()}) {
        std::size_t length = v == a.data() ? a.size() : b.size();
        for (std::size_t i = 0; i < length && size - at >= sizeof(double); ++i) {
            std::memcpy(&v[i], data + at, sizeof(double));
            at += sizeof(double);
        }
    }
    std::vector<double> aBefore = a, bBefore = b;
    int solved = GAUSSJORDAN(n, a.data(), b.data(), x.data());
    // The system stays as it was, compared bitwise so that not-a-number counts as equal.
    if (std::memcmp(a.data(), aBefore.data(), a.size() * sizeof(double)) != 0 ||
        std::memcmp(b.data(), bBefore.data(), b.size() * sizeof(double)) != 0) {
        __builtin_trap();
    }
    if (solved == 1) {
        for (double v : x) {
            if (!std::isfinite(v)) __builtin_trap();  // success promises a finite solution
        }
    }
    return 0;
}
