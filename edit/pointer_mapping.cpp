// Pointer positions and page units.
#include "edit/pointer_mapping.h"

#include <algorithm>
#include <cstdint>

namespace vexo {
namespace {

// An extent of 0 counts as 1, so the divisions below stay defined.
int Extent(int e) {
    return e == 0 ? 1 : e;
}

}  // namespace

SurfacePoint PointerToPage(const SurfaceMapping& m, SurfacePoint client) {
    const int sx = -m.viewportOrg.x, sy = -m.viewportOrg.y;
    // Multiplying first keeps the fraction: 3 pixels at 1000 units per 300 pixels give 10, where
    // dividing first would give 9.
    return {(client.x + sx) * m.windowExt.cx / Extent(m.viewportExt.cx),
            (client.y + sy) * m.windowExt.cy / Extent(m.viewportExt.cy)};
}

SurfacePoint PageToClient(const SurfaceMapping& m, SurfaceSize client, SurfacePoint page) {
    const int sx = -m.viewportOrg.x, sy = -m.viewportOrg.y;
    const int cx = page.x * m.viewportExt.cx / Extent(m.windowExt.cx) - sx;
    const int cy = page.y * m.viewportExt.cy / Extent(m.windowExt.cy) - sy;
    // The upper bound is held at 0 or more, because std::clamp needs ordered bounds.
    return {std::clamp(cx, 0, std::max(0, client.cx)), std::clamp(cy, 0, std::max(0, client.cy))};
}

}  // namespace vexo
