// Adjacent-point averaging: the mean of the valid values in a window around
// each point.
#include <algorithm>

#include "data/column_reader.h"

namespace vexo {

namespace {

// Windows up to this half width are summed afresh for each point; wider ones
// slide a running sum so that the cost stays linear in the point count.
constexpr int kDirectHalfWidth = 256;

double WindowMean(long double sum, long count) {
    return count > 0 ? static_cast<double>(sum / static_cast<long double>(count)) : MISSING_VALUE;
}

std::vector<double> DirectAverage(int w, std::span<const double> values) {
    const long n = static_cast<long>(values.size());
    std::vector<double> result(values.size());
    for (long i = 0; i < n; ++i) {
        double sum = 0;
        long count = 0;
        for (long k = std::max(0L, i - w); k <= std::min(n - 1, i + w); ++k) {
            if (IsValidValue(values[static_cast<std::size_t>(k)])) {
                sum += values[static_cast<std::size_t>(k)];
                ++count;
            }
        }
        result[static_cast<std::size_t>(i)] = WindowMean(sum, count);
    }
    return result;
}

std::vector<double> SlidingAverage(int w, std::span<const double> values) {
    const long n = static_cast<long>(values.size());
    std::vector<double> result(values.size());
    long double sum = 0;
    long count = 0;
    auto add = [&](long k, int sign) {
        double v = values[static_cast<std::size_t>(k)];
        if (!IsValidValue(v)) return;
        sum += sign * static_cast<long double>(v);
        count += sign;
        if (count == 0) sum = 0;  // no rounding residue carried into the next window
    };
    for (long k = 0; k <= std::min(n - 1, static_cast<long>(w)); ++k) add(k, 1);
    for (long i = 0; i < n; ++i) {
        result[static_cast<std::size_t>(i)] = WindowMean(sum, count);
        if (i - w >= 0) add(i - w, -1);
        if (i + w + 1 < n) add(i + w + 1, 1);
    }
    return result;
}

}  // namespace

std::vector<double> AdjacentAverage(int halfWidth, std::span<const double> values) {
    if (halfWidth < 1) return std::vector<double>(values.begin(), values.end());
    if (halfWidth <= kDirectHalfWidth) return DirectAverage(halfWidth, values);
    return SlidingAverage(halfWidth, values);
}

}  // namespace vexo
