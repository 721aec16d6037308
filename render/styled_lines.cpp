// Dash patterns and dashed lines: integer arithmetic along the segment, with a
// phase carried from one segment to the next.
#include "render/styled_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "surface/surface.h"

namespace vexo {

namespace {
constexpr std::int64_t kMaxDashPeriod = 1 << 28;
constexpr std::int64_t kMaxDashPeriods = 10000;
}  // namespace

DashPattern MakeDashPattern(int period, int lineType, int width) {
    DashPattern pattern;
    // 64-bit and bounded, so that no width or period from a record overflows.
    const int p = static_cast<int>(
        std::clamp<std::int64_t>(std::max<std::int64_t>(period, 5LL * width), -1, kMaxDashPeriod));
    pattern.period = p;
    if (lineType < 2 || lineType > 5 || p <= 0) return pattern;
    const int d = (width >= p / 2) ? p / 4 : width;
    pattern.solid = false;
    auto add = [&](int start, int length) {
        pattern.on[static_cast<std::size_t>(pattern.count++)] = {start, start + length};
    };
    switch (lineType) {
        case 2:
            add(0, p / 2);
            break;
        case 3:
            add(0, d);
            break;
        case 4:
            add(0, p / 2);
            add(3 * p / 4 - d / 2, d);
            break;
        default:  // 5
            add(0, p / 2);
            add(4 * p / 6 - d / 2, d);
            add(5 * p / 6 - d / 2, d);
            break;
    }
    return pattern;
}

int DrawDashedSegment(Surface& surface, const DashPattern& pattern, int x0, int y0, int x1, int y1,
                      int phase) {
    const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
    const std::int64_t dy = static_cast<std::int64_t>(y1) - y0;
    const double fx = static_cast<double>(dx), fy = static_cast<double>(dy);
    const auto length = static_cast<std::int64_t>(std::sqrt(fx * fx + fy * fy));
    if (length == 0) return phase;
    // A pattern finer than a segment can show (more than kMaxDashPeriods
    // periods on it) is drawn solid, so that no setting makes a line endless work.
    if (pattern.solid || length / pattern.period > kMaxDashPeriods) {
        surface.MoveTo(x0, y0);
        surface.LineTo(x1, y1);
        return phase;
    }
    const std::int64_t p = pattern.period;
    // a·Δ/L truncated; in long double so that no pair of int end points overflows.
    auto at = [&](std::int64_t a, std::int64_t delta, int origin) {
        const long double step = static_cast<long double>(a) * static_cast<long double>(delta) /
                                 static_cast<long double>(length);
        return static_cast<int>(origin + static_cast<std::int64_t>(step));
    };
    for (std::int64_t c = phase > 0 ? -phase : 0; c < length; c += p) {
        for (int k = 0; k < pattern.count; ++k) {
            const auto& piece = pattern.on[static_cast<std::size_t>(k)];
            const std::int64_t a = std::clamp<std::int64_t>(c + piece.start, 0, length);
            const std::int64_t b = std::clamp<std::int64_t>(c + piece.end, 0, length);
            if (a >= b) continue;
            surface.MoveTo(at(a, dx, x0), at(a, dy, y0));
            surface.LineTo(at(b, dx, x0), at(b, dy, y0));
        }
    }
    return static_cast<int>(((phase + length) % p + p) % p);
}

void DrawStyledLine(Surface& surface, int x0, int y0, int x1, int y1, int width, int period,
                    int lineType) {
    if (lineType == 0) return;
    DrawDashedSegment(surface, MakeDashPattern(period, lineType, width), x0, y0, x1, y1, 0);
}

}  // namespace vexo
