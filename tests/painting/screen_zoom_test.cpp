// The zoom steps of the screen size and the size that fits a part of the page.
#include "render/screen_zoom.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

// Checks the arithmetic of the screen zoom on plain values: stepping through a list of sizes,
// fitting a page into a client area, and finding how large that page is. A size between two list
// entries moves to its neighbour, so 130 goes up to 144 and down to 120. Zero steps still bring 10
// up to 50 and 900 down to 300.
TEST(ScreenZoom, StepsThroughTheListWithinFiftyToThreeHundred) {
    struct Case {
        int from, steps, to;
    };
    for (const Case& c :
         {Case{100, 1, 120}, Case{100, -1, 85}, Case{100, 3, 170}, Case{130, 1, 144},
          Case{130, -1, 120}, Case{300, 1, 300}, Case{50, -2, 50}, Case{250, 5, 300},
          Case{10, 0, 50}, Case{900, 0, 300}, Case{144, -4, 70}}) {
        EXPECT_EQ(SteppedScreenSize(c.from, c.steps), c.to) << c.from << " " << c.steps;
    }
}

// The smaller client/extent ratio scales the current size: at 120, 700/600 gives 140 and 900/600
// gives 180, so 140 wins. An empty extent leaves the size as it is.
TEST(ScreenZoom, FitsTheNarrowerWayAndHoldsTheLimits) {
    struct Case {
        int current;
        SurfaceSize extent, client;
        int fitted;
    };
    for (const Case& c :
         {Case{100, {1000, 500}, {500, 500}, 50}, Case{100, {400, 300}, {800, 450}, 150},
          Case{120, {600, 600}, {700, 900}, 140}, Case{100, {100, 100}, {1000, 1000}, 300},
          Case{100, {5000, 5000}, {100, 100}, 50}, Case{100, {0, 0}, {100, 100}, 100}}) {
        EXPECT_EQ(FittingScreenSize(c.current, c.extent, c.client), c.fitted) << c.fitted;
    }
}

TEST(ScreenZoom, ThePageIsWhatTheShownGraphsDrewOrThePreviewsPaper) {
    DisplaySettings display;
    auto a = CreateGraph("a.vxp");
    auto b = CreateGraph("b.vxp");
    a->drawnExtent = {3000, 1000, 18000, 12000};
    b->drawnExtent = {20000, 500, 26000, 9000};
    Graph* both[] = {a.get(), b.get()};
    // The page runs from 0,0 to 500 past the furthest edges: right 26000 from b, bottom 12000 from
    // a.
    EXPECT_EQ(PageToFit(display, both), (SurfaceRect{0, 0, 26500, 12500}));
    EXPECT_EQ(PageToFit(display, std::span(both, 1)), (SurfaceRect{0, 0, 18500, 12500}));
    display.paperWidth = 200;
    display.paperHeight = 287;
    EXPECT_EQ(PageToFit(display, both), (SurfaceRect{0, 0, 26500, 12500}));  // not shown
    display.preview = true;
    EXPECT_EQ(PageToFit(display, both), (SurfaceRect{0, 0, 20000, 28700}));
}

}  // namespace
}  // namespace vexo
