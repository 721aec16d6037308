// Converting between pointer positions in the image window (client pixels)
// and page units (0.01 mm) through the window's interaction mapping.
#pragma once

#include "surface/surface_types.h"

namespace vexo {

// The page point under client position `client`: with the scroll offsets
// (sx, sy) = −viewport origin, x = (cx + sx)·windowExtX / viewportExtX and
// likewise y (32-bit integer arithmetic).
SurfacePoint PointerToPage(const SurfaceMapping& mapping, SurfacePoint client);

// The client position of page point `page`, cx = x·viewportExtX / windowExtX − sx
// and likewise cy, clamped into the client rectangle 0 … width, 0 … height.
SurfacePoint PageToClient(const SurfaceMapping& mapping, SurfaceSize client, SurfacePoint page);

}  // namespace vexo
