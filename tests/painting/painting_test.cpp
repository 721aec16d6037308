// Painting on the recording surface: the screen and preview mappings, the grid
// overlay, the preview paper, scroll ranges and steps, the print mapping with
// its halving, the picture box, and when cached pictures are rendered again.
#include "render/painting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scripted_services.h"
#include "surface/recording_surface.h"

namespace vexo {
namespace {

// The pixel counts expected in the screen, preview and scroll tests follow from this resolution;
// another value would change them.
constexpr SurfaceSize kScreenDpi{96, 96};

// Logical units are hundredths of a millimetre, so 3600 of them are 36 mm. At 100 % they give 3600
// * 300 / 11250 = 96 pixels, one inch on this screen. The zoom changes only the window extent,
// 11250 * 100 / screenSize: 22500 at 50 % gives 48 pixels, and 5625 at 200 % gives 192.
TEST(ScreenMapping, NormalViewPutsThirtySixMillimetresOnAnInch) {
    struct Case {
        int screenSize;
        int windowExt;
        int inchPixels;
    };
    for (const Case& c : {Case{100, 11250, 96}, Case{50, 22500, 48}, Case{200, 5625, 192}}) {
        RecordingSurface surface;
        DisplaySettings settings;
        settings.screenSize = c.screenSize;
        SetScreenMapping(surface, kScreenDpi, settings, {30, 40, 0, 0}, false);
        EXPECT_EQ(surface.Mapping().windowExt, (SurfaceSize{c.windowExt, c.windowExt}));
        EXPECT_EQ(surface.Mapping().viewportExt, (SurfaceSize{300, 300}));
        // The scroll offset becomes a negative viewport origin, which moves the image left and up.
        // The point at 96, 96 thus lands on 66, 56.
        EXPECT_EQ(surface.Mapping().viewportOrg, (SurfacePoint{-30, -40}));
        EXPECT_EQ(surface.LogicalToDevice({3600, 3600}),
                  (SurfacePoint{c.inchPixels - 30, c.inchPixels - 40}));
        EXPECT_EQ(surface.Count(SurfaceCall::LineTo), 0u);  // no grid unless asked
    }
}

// The gaps of the dashed and dotted pens stay transparent: an opaque
// background would fill them before the XOR and show every line solid. XOR
// with white shows black on the white page (black would change no pixel).
TEST(ScreenMapping, GridIsTenMillimetresXoredEveryFiftyDashed) {
    RecordingSurface surface;
    DisplaySettings settings;
    settings.grid = true;
    SetScreenMapping(surface, kScreenDpi, settings, {}, false);
    const std::vector<RecordedCall> rops = surface.Find(SurfaceCall::RasterOp);
    // Exactly two changes are allowed: XOR before the grid and copy after it. Were XOR left on,
    // whatever is painted next would be combined with the page instead of replacing it.
    ASSERT_EQ(rops.size(), 2u);
    EXPECT_EQ(rops[0].line, "Rop xor");
    EXPECT_EQ(rops[1].line, "Rop copy");
    // There are 30 positions, 1000 to 30000 in steps of 1000, with one horizontal and one vertical
    // line at each.
    EXPECT_EQ(surface.Count(SurfaceCall::LineTo), 60u);
    const std::vector<std::string> lines = surface.TranscriptLines();
    // Transparent from before the first line to after the last.
    const auto at = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto firstLine =
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.starts_with("LineTo"); }) -
        lines.begin();
    // base() of a reverse iterator points one past the element found, hence the - 1 to get the
    // index of the last LineTo itself.
    const auto lastLine = std::find_if(lines.rbegin(), lines.rend(),
                                       [](const std::string& l) { return l.starts_with("LineTo"); })
                              .base() -
                          lines.begin() - 1;
    EXPECT_LT(at("BkMode transparent"), firstLine);
    EXPECT_GT(at("BkMode opaque"), lastLine);
    // A missing line makes at() return lines.size(), which would pass the check above. This one
    // proves that the opaque mode is really set again.
    EXPECT_LT(at("BkMode opaque"), static_cast<std::ptrdiff_t>(lines.size()));
    const auto dashed = std::count(lines.begin(), lines.end(), "Pen 0 0xFFFFFF dash");
    const auto dotted = std::count(lines.begin(), lines.end(), "Pen 0 0xFFFFFF dot");
    // One pen serves both lines of a position. The multiples of 5000 up to 30000 give 6 dashed
    // pens, and the other 24 positions are dotted.
    EXPECT_EQ(dashed, 6);
    EXPECT_EQ(dotted, 24);
    const std::vector<RecordedCall> moves = surface.Find(SurfaceCall::MoveTo);
    const std::vector<RecordedCall> ends = surface.Find(SurfaceCall::LineTo);
    // The first two moves show the order within a position: the horizontal line at 1000 comes
    // first, then the vertical one.
    EXPECT_EQ(moves[0].args, (std::vector<int>{0, 1000}));
    EXPECT_EQ(ends[0].args, (std::vector<int>{30000, 1000}));
    EXPECT_EQ(moves[1].args, (std::vector<int>{1000, 0}));
    EXPECT_EQ(ends.back().args, (std::vector<int>{30000, 30000}));

    // With interaction on the preview is off, and the other way round, so each pass has just one
    // reason to leave out the grid.
    for (bool interaction : {true, false}) {
        RecordingSurface other;
        DisplaySettings s = settings;
        s.preview = !interaction;  // the preview never shows the grid; interaction never draws
        SetScreenMapping(other, kScreenDpi, s, {}, interaction);
        EXPECT_EQ(other.Count(SurfaceCall::LineTo), 0u);
    }
}

TEST(ScreenMapping, PreviewShowsPaperAndShadowAtHalfScale) {
    RecordingSurface surface;
    DisplaySettings settings;
    settings.preview = true;
    settings.paperWidth = 210;
    settings.paperHeight = 297;
    SetScreenMapping(surface, kScreenDpi, settings, {}, false);
    const std::vector<RecordedCall> fills = surface.Find(SurfaceCall::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    // The black shadow is the paper shifted by 50 both ways. It has to be filled first, so that
    // the white paper covers all but its right and lower edges. Here the units are tenths of a
    // millimetre: 210 mm is 2100.
    EXPECT_EQ(fills[0].line, "FillRect 50 50 2150 3020 solid 0x000000");
    EXPECT_EQ(fills[1].line, "FillRect 0 0 2100 2970 solid 0xFFFFFF");
    const std::vector<std::string> lines = surface.TranscriptLines();
    // The transcript is searched because Mapping() shows only the extents set last. The paper's
    // 1125 on 150 and the page's 11250 on 150 agree in size: 2100 * 150 / 1125 and 21000 * 150 /
    // 11250 are both 280 pixels.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "WindowExt 1125 1125"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ViewportExt 150 150"), lines.end());
    EXPECT_EQ(surface.Mapping().windowExt, (SurfaceSize{11250, 11250}));
    EXPECT_EQ(surface.Mapping().viewportExt, (SurfaceSize{150, 150}));
    // 100 mm of page at half the normal scale: 10000 units, 133 pixels.
    EXPECT_EQ(surface.LogicalToDevice({10000, 0}).x, 133);

    settings.printSize = 200;
    RecordingSurface doubled;
    SetScreenMapping(doubled, kScreenDpi, settings, {}, true);
    EXPECT_EQ(doubled.Count(SurfaceCall::FillRect), 0u);  // interaction: nothing drawn
    // The print size scales the viewport extent: 150 * 200 / 100 = 300.
    EXPECT_EQ(doubled.Mapping().viewportExt, (SurfaceSize{300, 300}));

    // Interaction is off again here, so the unknown paper size alone keeps the two fills away.
    settings.paperWidth = settings.paperHeight = 0;
    RecordingSurface unknown;
    SetScreenMapping(unknown, kScreenDpi, settings, {}, false);
    EXPECT_EQ(unknown.Count(SurfaceCall::FillRect), 0u);
}

// A maximum is the image size in pixels less the client size, so 853 leaves 453 across. The sizes
// fit fixed lengths under the mapping: 32000 * 300 / 11250 gives 853. For A4 paper 586 is 44000 *
// 150 / 11250, twice 210 mm plus 20 mm, and 818 is twice 297 mm plus 20 mm.
TEST(ScrollRanges, FollowTheViewThePaperAndThePrintSize) {
    struct Case {
        bool preview;
        int width, height, printSize;
        int maxX, maxY, storedPrintSize;
    };
    // 96 dpi, client 400 × 300 pixels.
    for (const Case& c : {Case{false, 210, 297, 100, 853 - 400, 853 - 300, 100},
                          Case{true, 0, 0, 100, 853 - 400, 853 - 300, 100},
                          Case{true, 0, 0, 20, 426 - 400, 426 - 300, 50},
                          Case{true, 210, 297, 100, 586 - 400, 818 - 300, 100},
                          Case{true, 210, 297, 900, 1760 - 400, 2456 - 300, 300}}) {
        DisplaySettings settings;
        settings.preview = c.preview;
        settings.paperWidth = c.width;
        settings.paperHeight = c.height;
        settings.printSize = c.printSize;
        // Both offsets start far beyond every maximum in the table, so each row also shows that
        // they are pulled back.
        ScrollState scroll{5000, 5000, 0, 0};
        UpdateScrollRanges(scroll, settings, kScreenDpi, 400, 300);
        EXPECT_EQ(scroll.maxX, c.maxX);
        EXPECT_EQ(scroll.maxY, c.maxY);
        EXPECT_EQ(scroll.x, c.maxX);  // offsets limited to the maxima
        EXPECT_EQ(scroll.y, c.maxY);
        // The print size is limited to between 50 and 300 and written back into the settings: 20
        // becomes 50 and 900 becomes 300. The limited value also sets the range, as 44000 * 450 /
        // 11250 = 1760 shows.
        EXPECT_EQ(settings.printSize, c.storedPrintSize);
    }
    DisplaySettings big;
    ScrollState scroll{10, 10, 0, 0};
    // The client is larger than the 853 pixel image, so the maximum stops at 0 instead of going
    // negative, and the offset 10 goes back to 0.
    UpdateScrollRanges(scroll, big, kScreenDpi, 2000, 2000);
    EXPECT_EQ(scroll.maxX, 0);
    EXPECT_EQ(scroll.x, 0);
}

// The returned step is the distance really moved, after limiting. From 480 a line of 40 down would
// reach 520, so the offset stops at 500 and the step is 20. The bars differ: across, line and page
// are both 50 and Bottom does nothing; down, a line is 40, a page is the client height, and Bottom
// goes to the maximum. The thumb gives a position, not a distance: 321 from 100 is a step of 221.
TEST(ScrollImage, StepsAreLimitedToTheRange) {
    struct Case {
        ScrollBar bar;
        ScrollRequest request;
        int thumb;
        int start;
        int step;
    };
    using B = ScrollBar;
    using R = ScrollRequest;
    // Maxima 500 × 500, client height 300.
    for (const Case& c :
         {Case{B::Horizontal, R::LineDown, 0, 100, 50}, Case{B::Horizontal, R::PageUp, 0, 100, -50},
          Case{B::Horizontal, R::PageUp, 0, 20, -20},
          Case{B::Horizontal, R::ThumbTrack, 321, 100, 221},
          Case{B::Horizontal, R::Bottom, 0, 100, 0}, Case{B::Vertical, R::LineUp, 0, 100, -40},
          Case{B::Vertical, R::LineDown, 0, 480, 20}, Case{B::Vertical, R::PageDown, 0, 100, 300},
          Case{B::Vertical, R::PageUp, 0, 400, -300}, Case{B::Vertical, R::Top, 0, 123, -123},
          Case{B::Vertical, R::Bottom, 0, 123, 377},
          Case{B::Vertical, R::ThumbPosition, 9999, 0, 500},
          Case{B::Vertical, R::EndScroll, 0, 100, 0}}) {
        // Both offsets start at the same value, so one table serves either bar.
        ScrollState scroll{c.start, c.start, 500, 500};
        const int step = ScrollImage(scroll, c.bar, c.request, c.thumb, 300);
        EXPECT_EQ(step, c.step) << static_cast<int>(c.request);
        // The stored offset must move by exactly the step returned, or a caller shifting its image
        // by that step would drift away from the scroll state.
        EXPECT_EQ(c.bar == B::Horizontal ? scroll.x : scroll.y, c.start + c.step);
    }
    ScrollState small{0, 0, 500, 500};
    EXPECT_EQ(ScrollImage(small, B::Vertical, R::PageDown, 0, 10), 40);  // at least 40 pixels
}

TEST(PrintMapping, TrueSizeDoublingAndHalving) {
    // A4 at 600 dpi and 100 %: 210 mm on 4960 pixels.
    PrintMapping a4 = GetPrintMapping(210, 297, {600, 600}, 100);
    EXPECT_EQ(a4.windowExt, (SurfaceSize{21000, 29700}));
    // Pixels are cut, not rounded: 210 * 600 / 25.4 = 4960.6 gives 4960, and 297 mm, 7015.7, gives
    // 7015.
    EXPECT_EQ(a4.viewportExt, (SurfaceSize{4960, 7015}));
    EXPECT_EQ(a4.clip, (SurfaceRect{0, 0, 4960, 7015}));

    // 200 % on a 200 mm page: twice the pixels for the same page units; the
    // clip stays the printable area.
    PrintMapping twice = GetPrintMapping(200, 200, {300, 300}, 200);
    EXPECT_EQ(twice.windowExt, (SurfaceSize{20000, 20000}));
    // 200 mm at 300 dpi is 2362.2 pixels, and twice that is 4724.4. Only the viewport doubles, so
    // at 200 % the clip cuts off what no longer fits on the page.
    EXPECT_EQ(twice.viewportExt, (SurfaceSize{4724, 4724}));
    EXPECT_EQ(twice.clip, (SurfaceRect{0, 0, 2362, 2362}));

    // A3 landscape (420 mm): window and viewport halve together.
    PrintMapping a3 = GetPrintMapping(420, 297, {300, 300}, 100);
    // The width of 42000 units is above 32000, so everything is halved once. The height halves in
    // whole millimetres, 297 to 148, which gives 14800.
    EXPECT_EQ(a3.windowExt, (SurfaceSize{21000, 14800}));
    EXPECT_EQ(a3.viewportExt, (SurfaceSize{2480, 1753}));
    // Halving both extents keeps the printed scale: about 0.11810 pixels per unit across, before
    // and after.
    EXPECT_NEAR(2480.0 / 21000, 4960.6 / 42000, 1e-4);

    // Extents beyond 32000 pixels halve until they fit.
    PrintMapping dense = GetPrintMapping(300, 300, {2400, 2400}, 300);
    // 300 mm at 2400 dpi and 300 % is about 85039 pixels. One halving leaves 42519, still too
    // many; a second leaves 21259.
    EXPECT_LE(dense.viewportExt.cx, 32000);
    EXPECT_LE(dense.windowExt.cx, 32000);
}

TEST(PictureBounds, UnionOfExtentsWidenedByTenMillimetres) {
    std::vector<std::unique_ptr<Graph>> graphs;
    graphs.push_back(CreateGraph("a"));
    graphs.push_back(CreateGraph("b"));
    for (auto& g : graphs) {
        // Titles are switched off so that the result depends only on the two extents and the arrow
        // set below.
        for (Title& t : g->titles) t.inUse = 0;
    }
    graphs[0]->drawnExtent = {3000, 1000, 18000, 12000};
    graphs[1]->drawnExtent = {5000, 13000, 20000, 25000};
    graphs[1]->arrows[0].inUse = 1;
    graphs[1]->arrows[0].box = {2000, 14000, 2500, 15000};
    // The union of the extents is 3000, 1000, 20000, 25000. The arrow box moves the left edge to
    // 2000, and 1000 units on every side give the result.
    EXPECT_EQ(PictureBounds(graphs), (Box{1000, 0, 21000, 26000}));
}

// Pictures kept as recordings, counting how often a body is rendered.
struct RecordedPicture final : CachedPicture {
    RecordingSurface surface;
};

// Stands in for the platform's picture recorder. Record runs the drawing callback once on a
// surface of its own, while Replay copies those calls to the target without the callback. The
// records count is therefore the number of times a body was really rendered.
class CountingRecorder final : public PictureRecorder {
  public:
    int records = 0;
    int replays = 0;
    std::unique_ptr<CachedPicture> Record(const std::function<void(Surface&)>& draw) override {
        ++records;
        auto picture = std::make_unique<RecordedPicture>();
        draw(picture->surface);
        return picture;
    }
    void Replay(const CachedPicture& picture, Surface& target) override {
        ++replays;
        // The cast is unchecked and relies on every picture passed in having come from Record
        // above.
        static_cast<const RecordedPicture&>(picture).surface.Replay(target);
    }
};

// Graphs, settings and recorder last for the whole test, so the counters add up over several
// paints, while each paint gets a new screen surface.
class PaintTest : public ::testing::Test {
  protected:
    PaintTest() {
        graphs.push_back(CreateGraph("a"));
        graphs.push_back(CreateGraph("b"));
        Title& t = graphs[0]->titles[2];
        PrepareTitle(*graphs[0], 2);
        t.text.assign("Label");
        // Whether the cached pictures are valid is kept outside these objects, so a state left by
        // an earlier test must be cleared before the first paint.
        InvalidatePictures();
    }
    // One paint as the image window does it; the screen's transcript.
    std::unique_ptr<RecordingSurface> Paint() {
        auto screen = std::make_unique<RecordingSurface>();
        // The mapping has to be set before painting, since the pictures are replayed at whatever
        // scale the screen has then.
        SetScreenMapping(*screen, kScreenDpi, settings, {}, false);
        PaintGraphs(graphs, 0, services, *screen, settings, {}, recorder, {});
        return screen;
    }
    std::vector<std::unique_ptr<Graph>> graphs;
    ScriptedServices services;
    CountingRecorder recorder;
    DisplaySettings settings;
};

TEST_F(PaintTest, OnlyTheCurrentGraphUnlessAllAreShown) {
    settings.showAll = false;
    Paint();
    EXPECT_EQ(recorder.records, 1);
    EXPECT_TRUE(PictureCacheValid());
    // Graph 0 is the current one. The other is not merely left undrawn: no picture is made for it.
    EXPECT_FALSE(graphs[1]->picture);
    settings.preview = true;
    InvalidatePictures();
    Paint();
    // One record from the first paint plus two now. The preview shows both graphs although showAll
    // is still false.
    EXPECT_EQ(recorder.records, 3);
}

TEST_F(PaintTest, MovingATextReplaysTheBodyAndChangingAnAxisRendersIt) {
    Paint();
    ASSERT_EQ(recorder.records, 2);
    // The sum is an int, so it is cast back to the 16-bit field. InvalidatePictures is
    // deliberately not called: a title's position is no part of the cached body.
    graphs[0]->titles[2].x = static_cast<std::int16_t>(graphs[0]->titles[2].x + 1000);
    std::unique_ptr<RecordingSurface> screen = Paint();
    EXPECT_EQ(recorder.records, 2);
    // Two replays for each of the two paints, while the number of records stays at 2.
    EXPECT_EQ(recorder.replays, 4);
    // The text is drawn live on the screen, after the replayed body.
    std::vector<RecordedCall> texts = screen->Find(SurfaceCall::Text);
    // Exactly one label: had the title been recorded with the body as well, the replay would add a
    // second one at the old place.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const RecordedCall& c) { return c.text == "Label"; }),
              1);

    graphs[0]->axes[kAxisX].to = 50;
    // An axis belongs to the recorded body, so the change is followed by an explicit invalidation.
    // Both graphs are then rendered again, 2 + 2 = 4.
    InvalidatePictures();
    Paint();
    EXPECT_EQ(recorder.records, 4);
}

TEST_F(PaintTest, ScreenSizeReplaysThePicturesAtTheNewScale) {
    Paint();
    settings.screenSize = 50;
    std::unique_ptr<RecordingSurface> screen = Paint();
    // No new records: the pictures hold logical coordinates, so the wider window extent alone
    // shrinks them on replay.
    EXPECT_EQ(recorder.records, 2);
    EXPECT_EQ(screen->Mapping().windowExt, (SurfaceSize{22500, 22500}));
}

TEST_F(PaintTest, RenderGraphDrawsTheBodyThenTheTexts) {
    RecordingSurface surface;
    RenderGraph(*graphs[0], services, surface, {});
    const std::vector<std::string> lines = surface.TranscriptLines();
    ASSERT_FALSE(lines.empty());
    std::vector<RecordedCall> texts = surface.Find(SurfaceCall::Text);
    ASSERT_FALSE(texts.empty());
    // The title being the last text drawn shows that no text of the body follows it and could
    // cover it.
    EXPECT_EQ(texts.back().text, "Label");
    EXPECT_GT(surface.Count(SurfaceCall::LineTo) + surface.Count(SurfaceCall::Polyline), 0u);
}

}  // namespace
}  // namespace vexo
