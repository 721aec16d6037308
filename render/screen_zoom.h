// The zoom of the image window: the screen size (percent, the "ScreenSize"
// setting of "表示の拡大/縮小(&Z)") stepped through a list of sizes, and the
// size at which a part of the page fits the window. The graph files never
// change with it; page units are 0.01 mm.
#pragma once

#include <memory>
#include <span>

#include "document/graph_model.h"
#include "render/painting.h"
#include "surface/surface_types.h"

namespace vexo {

inline constexpr int kMinScreenSize = 50;
inline constexpr int kMaxScreenSize = 300;

// The size `steps` places up (positive) or down (negative) the list 50, 60,
// 70, 85, 100, 120, 144, 170, 200, 250, 300 from `current`; a size between two
// of the list steps to the next one. Held within 50 … 300.
int SteppedScreenSize(int current, int steps);

// The largest size, within 50 … 300, at which `extent` (pixels at the size
// `current`) fits into `client` pixels.
int FittingScreenSize(int current, SurfaceSize extent, SurfaceSize client);

// The part of the page "ページ全体を表示" fits into the window: in the preview
// the paper, when its size is known; otherwise from the page's corner to the
// right and bottom of what the shown graphs drew (their drawn extents and
// their annotations' recorded boxes), 5 mm beyond. `graphs` are the shown ones.
SurfaceRect PageToFit(const DisplaySettings& settings, std::span<Graph* const> graphs);

}  // namespace vexo
