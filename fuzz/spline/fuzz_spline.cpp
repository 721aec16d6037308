// Fuzzes SPLINE and the evaluations over arbitrary knots (not-a-number, infinite, equal,
// decreasing, mixed), condition codes, end values and counts up to 65535 knots.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "spline/knotwork.h"

namespace {

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool HasDouble() const { return size - at >= sizeof(double); }
    double Double() {
        double v = 0.0;
        std::memcpy(&v, data + at, sizeof v);
        at += sizeof v;
        return v;
    }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    int start = in.Byte() % 8 - 2;  // -2 ... 5: every code and some beyond
    int end = in.Byte() % 8 - 2;
    // Mostly small counts, which the fuzzer explores fast; flags make them up to 4095 and,
    // rarely, up to 65535.
    std::uint8_t low = in.Byte(), high = in.Byte(), flags = in.Byte();
    int n = (flags & 2) != 0 ? low | ((high % 16) << 8) : low % 64;
    if (flags >= 0xFE) n = low | (high << 8);
    if ((flags & 1) != 0) n = -n;
    double startValue = in.HasDouble() ? in.Double() : 0.0;
    double endValue = in.HasDouble() ? in.Double() : 0.0;

    std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 1;
    std::vector<double> x(count), y(count), c1(count), c2(count), c3(count);
    // Raw knots while the input lasts, then a regular continuation so that long splines are
    // built through, not refused at the first knot.
    for (std::size_t k = 0; k < count; ++k) {
        if (in.HasDouble()) {
            x[k] = in.Double();
            y[k] = in.HasDouble() ? in.Double() : 0.0;
        } else {
            x[k] = k == 0 ? 0.0 : x[k - 1] + 1.0 + static_cast<double>(k % 3);
            y[k] = static_cast<double>((k * 7919) % 13) - 6.0;
        }
    }

    int built = SPLINE(x.data(), y.data(), c1.data(), c2.data(), c3.data(), n, start, end,
                       startValue, endValue);
    if (built == 1) {
        for (std::size_t k = 0; k < count; ++k) {
            if (!std::isfinite(c1[k]) || !std::isfinite(c2[k]) || !std::isfinite(c3[k])) {
                __builtin_trap();  // success promises finite coefficients
            }
        }
    }
    // Evaluation must be safe even on the arrays of a failed build.
    const double t[] = {x[0], x[count - 1], 0.5 * (x[0] + x[count - 1]), -1e300, NAN};
    for (double v : t) {
        (void)SPLINEX(x.data(), y.data(), c1.data(), c2.data(), c3.data(), n, v);
        (void)SPLINEDX(x.data(), y.data(), c1.data(), c2.data(), c3.data(), n, v);
        (void)SPLINEDDX(x.data(), y.data(), c1.data(), c2.data(), c3.data(), n, v);
        (void)SPLINEINTEG(x.data(), y.data(), c1.data(), c2.data(), c3.data(), n, v, t[0]);
    }
    return 0;
}
