// Dash patterns and dashed lines: integer arithmetic along the segment, with a
// phase carried from one segment to the next.
#include "render/styled_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "surface/surface.h"

namespace vexo {

DashPattern MakeDashPattern(int period, int lineType, int width) {
    DashPattern pattern;
    const int p = std::max(period, 5 * width);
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
    const auto length =
        static_cast<std::int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    if (length == 0) return phase;
    if (pattern.solid) {
        surface.MoveTo(x0, y0);
        surface.LineTo(x1, y1);
        return phase;
    }
    const std::int64_t p = pattern.period;
    auto at = [&](std::int64_t a, std::int64_t delta, int origin) {
        return static_cast<int>(origin + a * delta / length);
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
    return static_cast<int>((phase + length) % p);
}

void DrawStyledLine(Surface& surface, int x0, int y0, int x1, int y1, int width, int period,
                    int lineType) {
    if (lineType == 0) return;
    DrawDashedSegment(surface, MakeDashPattern(period, lineType, width), x0, y0, x1, y1, 0);
}

}  // namespace vexo
