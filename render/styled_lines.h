// Dash patterns of the line types and the dashed and styled lines drawn with
// them; the data-line drawer, the grid lines and the annotations share them.
// Lengths are page units of 0.01 mm.
#pragma once

#include <array>

namespace vexo {

class Surface;

// The "on" intervals [start, end) of one period of a dash pattern, measured
// along the line. A solid pattern (line type 1, or a period that comes out as
// 0 or less) draws every segment whole.
struct DashPattern {
    struct Interval {
        int start = 0;
        int end = 0;
    };
    int period = 0;
    bool solid = true;
    int count = 0;  // intervals in use
    std::array<Interval, 3> on{};
};

// The pattern of line type `lineType` (2 dashed, 3 dotted, 4 dash-dot,
// 5 dash-dot-dot; anything else is solid) for a line `width` wide with the
// period `period`, both after magnification. The period is at least five widths.
// A period that is still 0 (pitch and width both 0) gives a solid pattern, so
// that such a line is drawn plain rather than stepped through forever.
DashPattern MakeDashPattern(int period, int lineType, int width);

// Draws the "on" pieces of `pattern` along (x0, y0)–(x1, y1) with the current
// pen, the pattern starting `phase` units into its period; returns the phase at
// the end, so that a polyline's pattern runs on across its points. A segment
// longer than 10000 periods is drawn whole (no finer pattern is visible).
int DrawDashedSegment(Surface& surface, const DashPattern& pattern, int x0, int y0, int x1, int y1,
                      int phase);

// One line of line type `lineType` with the current pen: nothing for type 0,
// solid for types 1 and 6, else dashed from phase 0 with the pattern of
// `period` and `width` (page units after magnification).
void DrawStyledLine(Surface& surface, int x0, int y0, int x1, int y1, int width, int period,
                    int lineType);

}  // namespace vexo
