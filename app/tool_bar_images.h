// The pictures of the ten tool-bar buttons (the bitmaps 40 … 49 normal and
// 50 … 59 pressed), painted in code at 23 × 23 pixels.
#pragma once

#include <QPixmap>

namespace vexo {

// The side of every button picture, pixels.
inline constexpr int kToolButtonSize = 23;

// The picture of tool-bar button `buttonId` (1 … 10): raised when `pressed`
// is false, sunken with its symbol moved one pixel right and down when true.
// An id outside 1 … 10 gives the bare button face.
QPixmap ToolButtonImage(int buttonId, bool pressed);

}  // namespace vexo
