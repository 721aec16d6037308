// Zoom steps and the size that fits a part of the page.
#include "render/screen_zoom.h"

#include "render/axis_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vexo {
namespace {

// Must stay in ascending order, since both stepping loops search it by bisection.
constexpr std::array<int, 11> kSizes = {50, 60, 70, 85, 100, 120, 144, 170, 200, 250, 300};
constexpr int kFitMargin = 500;  // page units beyond what is drawn

}  // namespace

int SteppedScreenSize(int current, int steps) {
    int size = std::clamp(current, kMinScreenSize, kMaxScreenSize);
    for (; steps > 0; --steps) {
        // The first entry strictly above size, so 100 and 110 both go to 120; past the last entry
        // the size stays at the maximum.
        auto next = std::upper_bound(kSizes.begin(), kSizes.end(), size);
        size = next == kSizes.end() ? kMaxScreenSize : *next;
    }
    for (; steps < 0; ++steps) {
        // The entry before the first one not below size is strictly smaller: 110 finds 120 and
        // steps to 100, while 100 finds itself and steps to 85.
        auto next = std::lower_bound(kSizes.begin(), kSizes.end(), size);
        size = next == kSizes.begin() ? kMinScreenSize : *(next - 1);
    }
    return size;
}

int FittingScreenSize(int current, SurfaceSize extent, SurfaceSize client) {
    if (extent.cx <= 0 || extent.cy <= 0 || client.cx <= 0 || client.cy <= 0) return current;
    // The tighter direction decides: at 100, an extent of 800 × 600 in a client of 600 × 500 gives
    // min(0.75, 0.83), hence 75.
    const double ratio = std::min(static_cast<double>(client.cx) / extent.cx,
                                  static_cast<double>(client.cy) / extent.cy);
    const double size = std::floor(current * ratio);
    return static_cast<int>(std::clamp(size, double{kMinScreenSize}, double{kMaxScreenSize}));
}

SurfaceRect PageToFit(const DisplaySettings& settings, std::span<Graph* const> graphs) {
    if (settings.preview && settings.PaperKnown())
        return {0, 0, settings.paperWidth * 100, settings.paperHeight * 100};
    // Starting from 0 keeps the rectangle at least the margin wide and high, even without graphs.
    int right = 0, bottom = 0;
    for (Graph* graph : graphs) {
        const Box box = GetGraphExtent(*graph);
        // Either corner of the box may be the larger one.
        right = std::max(right, std::max<int>(box.x1, box.x2));
        bottom = std::max(bottom, std::max<int>(box.y1, box.y2));
    }
    return {0, 0, right + kFitMargin, bottom + kFitMargin};
}

}  // namespace vexo
