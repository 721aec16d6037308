// What a play leaves undrawn on a surface that shows (0, 0) … (1000, 1000):
// shapes wholly outside, shapes drawn again in the same state, everything under
// a later fill of the whole visible area; and rectangles far outside brought in.
// Whatever is left undrawn still counts in the covered rectangle and the state.
#include <gtest/gtest.h>

#include "gra/font_mapping.h"
#include "gra/gra_player.h"
#include "surface/recording_surface.h"
#include "tests/gra/gra_test_support.h"

namespace vexo {
namespace {

using testing::GraFile;
using testing::TempFolder;

class GraDrawFilterTest : public ::testing::Test {
  protected:
    int Play(const std::string& commands) {
        const std::string path = folder_.Write("filter.gra", GraFile(commands));
        surface_.Clear();
        return PlayGraFile(path, surface_, DefaultTextMeasurer(), fonts_, {}, covered_);
    }
    std::size_t Count(SurfaceCall kind) const { return surface_.Count(kind); }
    std::vector<int> Args(SurfaceCall kind, std::size_t i = 0) const {
        return surface_.Find(kind).at(i).args;
    }

    TempFolder folder_;
    RecordingSurface surface_{DefaultTextMeasurer(), SurfaceRect{0, 0, 1000, 1000}};
    FontMapping fonts_ = DefaultFontMapping();
    SurfaceRect covered_;
};

TEST_F(GraDrawFilterTest, ShapesWhollyOutsideAreNotDrawnButCovered) {
    ASSERT_EQ(Play("A 0,0,10,0,0\n"
                   "L 0,2000,2000,3000,3000\n"  // outside
                   "L 0,900,900,2000,2000\n"    // reaches in
                   "C 0,-500,-500,100,1\n"      // outside
                   "P 0,1005,500\n"             // its edge may touch the last column
                   "B 0,1100,0,1200,100,1\n"    // outside
                   "D 3,1,2000,0,2100,0,2100,100\n"),
              0);
    EXPECT_EQ(Count(SurfaceCall::LineTo), 1u);
    EXPECT_EQ(Args(SurfaceCall::LineTo), (std::vector<int>{2000, 2000}));
    EXPECT_EQ(Count(SurfaceCall::Ellipse), 1u);
    EXPECT_EQ(Args(SurfaceCall::Ellipse), (std::vector<int>{1000, 495, 1010, 505}));
    EXPECT_EQ(Count(SurfaceCall::Rectangle), 0u);
    EXPECT_EQ(Count(SurfaceCall::Polygon), 0u);
    EXPECT_EQ(covered_, (SurfaceRect{-600, -600, 3000, 3000}));
}

TEST_F(GraDrawFilterTest, RectanglesFarOutsideAreBroughtInUnlessTheirOutlineIsDashed) {
    ASSERT_EQ(Play("O 0,2\nB 0,-100000,100,100000,200,1\n"
                   "A 0,0,10,0,0\nB 0,100000,300,-100000,400,0\n"
                   "A 0,2,10,0,0\nB 0,-100000,500,100000,600,0\n"),
              0);
    ASSERT_EQ(Count(SurfaceCall::Rectangle), 3u);
    // A few units beyond the visible area: the fill's edge pixels and the
    // outline's width stay outside it.
    const std::vector<int> filled = Args(SurfaceCall::Rectangle, 0);
    EXPECT_LT(filled[0], 0);
    EXPECT_GT(filled[0], -10);
    EXPECT_GT(filled[2], 1000);
    EXPECT_LT(filled[2], 1010);
    EXPECT_EQ((std::vector<int>{filled[1], filled[3]}), (std::vector<int>{100, 200}));
    const std::vector<int> outlined = Args(SurfaceCall::Rectangle, 1);
    EXPECT_GT(outlined[0], 1005);  // the corners keep their order
    EXPECT_LT(outlined[0], 1020);
    EXPECT_LT(outlined[2], -5);
    EXPECT_GT(outlined[2], -20);
    // A dashed outline's dashes start where its corners are: it is left alone.
    EXPECT_EQ(Args(SurfaceCall::Rectangle, 2), (std::vector<int>{-100000, 500, 100000, 600}));
    EXPECT_EQ(covered_, (SurfaceRect{-100000, 100, 100000, 600}));
}

constexpr const char* kRepeats =
    "A 0,0,10,0,0\n"
    "L 0,0,0,100,100\n"
    "L 0,0,0,100,100\n"  // again: not drawn
    "L 0,100,0,0,100\n"
    "L 0,0,0,100,100\n"  // drawn before in this pen: not drawn
    "S    x\n"
    "L 0,0,0,100,100\n"  // over the text: drawn
    "A 0,0,10,4,0\n"
    "L 0,0,0,100,100\n"  // in red: drawn
    "A 0,0,10,0,0\n"
    "L 0,0,0,100,100\n"  // black over the red: drawn
    "O 0,2\n"
    "B 0,10,10,50,50,1\n"
    "B 0,10,10,50,50,1\n";  // not drawn

TEST_F(GraDrawFilterTest, AShapeDrawnAgainInTheSameStateIsDrawnOnce) {
    ASSERT_EQ(Play(kRepeats), 0);
    EXPECT_EQ(Count(SurfaceCall::LineTo), 5u);
    EXPECT_EQ(Count(SurfaceCall::Text), 1u);
    EXPECT_EQ(Count(SurfaceCall::Rectangle), 1u);
}

TEST_F(GraDrawFilterTest, NothingIsLeftOutWhenDrawingInverts) {
    // Inverting twice gives back what was there: every shape counts.
    surface_.SetRasterOp(RasterOp::XorPen);
    ASSERT_EQ(Play(kRepeats), 0);
    EXPECT_EQ(Count(SurfaceCall::LineTo), 7u);
    EXPECT_EQ(Count(SurfaceCall::Rectangle), 2u);
    ASSERT_EQ(Play("A 0,0,10,0,0\nL 0,0,0,100,100\nB 0,-10,-10,1010,1010,1\n"), 0);
    EXPECT_EQ(Count(SurfaceCall::LineTo), 1u);
}

struct CoverCase {
    const char* commands;  // after a line from (0, 0) to (100, 100)
    bool hides;
};

TEST_F(GraDrawFilterTest, OpaqueShapesOverTheWholeVisibleAreaHideWhatCameBefore) {
    const CoverCase cases[] = {
        {"B 0,-10,-10,1010,1010,1", true},
        {"C 0,500,500,2000,1", true},
        {"C 5,500,500,2000,1,1500", true},
        {"D 3,1,-5000,-5000,5000,-5000,0,5000", true},
        {"A 0,0,5000,0,0\nP 0,500,500", true},                         // a wide dot
        {"A 0,0,5000,0,0\nL 0,-200,500,1200,500", true},               // a wide solid line
        {"C 0,500,500,2000,0", false},                                 // an outline only
        {"C 6,500,500,2000,1,2000,0,3599", false},                     // a pie
        {"D 4,1,-5000,-5000,5000,5000,5000,-5000,-5000,5000", false},  // crossing itself
        {"A 0,2,5000,0,0\nL 0,-200,500,1200,500", false},              // dashed: one pixel wide
        {"A 0,0,40000,0,0\nL 0,-200,500,1200,500", false},  // wider than every backend draws
        {"C 0,500,500,600,1", false},                       // not reaching the corners
    };
    for (const CoverCase& c : cases) {
        ASSERT_EQ(Play(std::string("A 0,0,10,0,0\nL 0,0,0,100,100\n") + c.commands + "\n"), 0);
        bool drawn = false;
        for (const RecordedCall& line : surface_.Find(SurfaceCall::LineTo)) {
            drawn = drawn || line.args == std::vector<int>{100, 100};
        }
        EXPECT_EQ(drawn, !c.hides) << c.commands;
    }
}

TEST_F(GraDrawFilterTest, AFillOfTheWholeVisibleAreaHidesWhatCameBefore) {
    ASSERT_EQ(Play("A 0,0,10,0,0\n"
                   "L 0,0,0,100,100\n"
                   "F 0,1,1,0,0,4,0,300,0\n"
                   "M 0,200,2000\n"
                   "S    before\n"
                   "O 0,4\n"
                   "B 0,-10,-10,1010,1010,1\n"
                   "T 0,300,300\n"  // from where the text ended
                   "O 0,5\n"
                   "B 0,100,100,200,200,1\n"),
              0);
    EXPECT_EQ(Count(SurfaceCall::Text), 0u);
    ASSERT_EQ(Count(SurfaceCall::LineTo), 1u);
    const int width = DefaultTextMeasurer().Measure(fonts_.slots[1], "before").width;
    ASSERT_GT(width, 0);
    const std::vector<RecordedCall> moves = surface_.Find(SurfaceCall::MoveTo);
    EXPECT_EQ(moves.back().args, (std::vector<int>{200 + width, 2000}));
    EXPECT_EQ(Count(SurfaceCall::Rectangle), 2u);
    // The hidden commands still set the state: the font, its colour, the pen.
    EXPECT_EQ(fonts_.slots[1].lfWeight, 700);
    EXPECT_EQ(surface_.Find(SurfaceCall::TextColour).back().line, "TextColour 0x0000FF");
    EXPECT_EQ(covered_.left, -10);
    EXPECT_EQ(covered_.bottom, 2000);

    // Edges on the border of the visible area leave its edge pixels half-covered.
    ASSERT_EQ(Play("A 0,0,10,0,0\nL 0,0,0,100,100\nB 0,0,0,1000,1000,1\n"), 0);
    EXPECT_EQ(Count(SurfaceCall::LineTo), 1u);
    // Under a clip of the file's own the fill does not reach everything.
    GraPlayOptions clipping;
    clipping.clipping = true;
    for (const char* view : {"", "V 0,0,0,500,500,1\n"}) {
        const std::string path =
            folder_.Write("clip.gra", GraFile(std::string("A 0,0,10,0,0\nL 0,0,0,100,100\n") +
                                              view + "B 0,-10,-10,40000,40000,1\n"));
        surface_.Clear();
        ASSERT_EQ(PlayGraFile(path, surface_, DefaultTextMeasurer(), fonts_, clipping, covered_),
                  0);
        EXPECT_EQ(Count(SurfaceCall::LineTo), *view ? 1u : 0u) << view;
    }
}

}  // namespace
}  // namespace vexo
