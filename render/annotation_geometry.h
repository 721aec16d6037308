// Converting annotation positions to the page: a position relative to the
// frame corner, unmagnified, times m/100 plus the frame corner, truncated and
// kept within the 16-bit page the records can hold.
#pragma once

#include <algorithm>
#include <cstdint>

#include "document/graph_model.h"
#include "render/axis_scaling.h"

namespace vexo {

// A page coordinate limited to the 16-bit range of the records (also what
// keeps dashed lines of absurd positions short).
inline int ClampPage(double value) {
    return std::clamp(TruncatePage(value), -32768, 32767);
}
inline std::int16_t PageWord(int value) {
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

inline int FramePageX(const Graph& graph, double x) {
    return ClampPage(x * graph.magnification / 100.0 + graph.frameLeft);
}
inline int FramePageY(const Graph& graph, double y) {
    return ClampPage(y * graph.magnification / 100.0 + graph.frameTop);
}

}  // namespace vexo
