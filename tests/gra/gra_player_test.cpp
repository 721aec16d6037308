// The GRA player on the recording surface: the header, every command, the
// covered rectangle, scaling, pies, texts and their fonts, clipping, bad input.
#include "gra/gra_player.h"

#include <gtest/gtest.h>

#include "gra/font_mapping.h"
#include "surface/recording_surface.h"
#include "tests/gra/gra_test_support.h"

namespace vexo {
namespace {

using testing::GraFile;
using testing::TempFolder;

class GraPlayerTest : public ::testing::Test {
  protected:
    // Plays `bytes` as a whole file.
    int PlayBytes(const std::string& bytes, GraPlayOptions options = {}) {
        const std::string path = folder_.Write("figure.gra", bytes);
        surface_.Clear();
        return PlayGraFile(path, surface_, DefaultTextMeasurer(), fonts_, options, covered_);
    }
    int Play(const std::string& commands, GraPlayOptions options = {}) {
        return PlayBytes(GraFile(commands), options);
    }
    std::vector<RecordedCall> Calls(SurfaceCall kind) const { return surface_.Find(kind); }
    std::size_t Count(SurfaceCall kind) const { return surface_.Count(kind); }

    TempFolder folder_;
    RecordingSurface surface_;
    FontMapping fonts_ = DefaultFontMapping();
    SurfaceRect covered_;
};

TEST_F(GraPlayerTest, HeaderAnywhereInTheFirstLine) {
    EXPECT_EQ(PlayBytes("%Plotek GRA file 1.0\nsecond\nL 0,0,0,10,10\n"), 0);
    EXPECT_EQ(PlayBytes("Plotek GRA file\n"), 0);  // no second line, no commands
    EXPECT_EQ(covered_, kEmptyGraRect);
    for (const char* bytes : {"Plotek GRA\nPlotek GRA file\nL 0,0,0,1,1\n", "", "\n",
                              "plotek gra file\n\nL 0,0,0,1,1\n"}) {
        EXPECT_EQ(PlayBytes(bytes), -1) << bytes;
        EXPECT_TRUE(surface_.Empty());
        EXPECT_EQ(covered_, kEmptyGraRect);
    }
}

TEST_F(GraPlayerTest, FilesThatCannotBePlayed) {
    for (const std::string& path : {folder_.path() + "/missing.gra", folder_.path()}) {
        covered_ = {};
        EXPECT_EQ(PlayGraFile(path, surface_, DefaultTextMeasurer(), fonts_, {}, covered_), -1);
        EXPECT_EQ(covered_, kEmptyGraRect);
        EXPECT_TRUE(surface_.Empty());
    }
}

TEST_F(GraPlayerTest, CoveredRectangleOfASingleLine) {
    GraPlayOptions options;
    options.anchor = {100, 200};
    ASSERT_EQ(Play("L 0,0,0,1000,500\n", options), 0);
    EXPECT_EQ(covered_, (SurfaceRect{100, 200, 1100, 700}));
    // Without an A command the width is 0: the line only moves the current point.
    EXPECT_EQ(Count(SurfaceCall::LineTo), 0u);
    ASSERT_EQ(Play("A 0,0,1,0,0\nL 0,0,0,1000,500\n", options), 0);
    ASSERT_EQ(Count(SurfaceCall::LineTo), 1u);
    EXPECT_EQ(Calls(SurfaceCall::LineTo)[0].args, (std::vector<int>{1100, 700}));
}

TEST_F(GraPlayerTest, StateIsPutBackAndTheInitialStateIsSet) {
    ASSERT_EQ(Play("L 0,0,0,1,1\n"), 0);
    const std::vector<std::string> lines = surface_.TranscriptLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "Save");
    EXPECT_EQ(lines.back(), "Restore");
    EXPECT_EQ(Calls(SurfaceCall::Pen)[0].line, "Pen 40 0x000000 solid");
    EXPECT_EQ(Calls(SurfaceCall::BackgroundMode)[0].line, "BkMode transparent");
    EXPECT_EQ(Calls(SurfaceCall::TextColour)[0].line, "TextColour 0x000000");
    EXPECT_EQ(Calls(SurfaceCall::Font)[0].font, fonts_.slots[0]);
    EXPECT_EQ(surface_.State().pen, SurfacePen{});  // the caller's pen again
}

// One drawing of every unfilled shape and a line, at two scales.
constexpr const char* kOutlines =
    "A 0,0,1,4,0\n"
    "B 0,0,0,2000,1000,0\n"
    "C 0,1000,1000,500,0\n"
    "C 5,1000,1000,500,0,300\n"
    "C 6,1000,1000,500,0,300,0,900\n"
    "D 3,0,0,0,100,0,100,100\n"
    "P 0,10,10\n"
    "M 0,0,0\n"
    "T 0,4000,2000\n";

TEST_F(GraPlayerTest, ScaleHalvesEverythingAndSkipsHairlineOutlines) {
    ASSERT_EQ(Play(kOutlines), 0);
    EXPECT_EQ(Count(SurfaceCall::Rectangle), 1u);
    EXPECT_EQ(Count(SurfaceCall::Ellipse), 3u);  // circle, ellipse, dot
    EXPECT_EQ(Count(SurfaceCall::Arc), 1u);
    EXPECT_EQ(Count(SurfaceCall::Polygon), 1u);
    EXPECT_EQ(Count(SurfaceCall::LineTo), 1u);
    EXPECT_EQ(Calls(SurfaceCall::Pen)[1].line, "Pen 1 0x0000FF solid");
    EXPECT_EQ(covered_, (SurfaceRect{0, 0, 4000, 2000}));

    GraPlayOptions half;
    half.scale = 5000;
    ASSERT_EQ(Play(kOutlines, half), 0);
    // The pen width 1 becomes 0: no outline, no dot, and T only moves.
    EXPECT_EQ(Calls(SurfaceCall::Pen)[1].line, "Pen 0 0x0000FF solid");
    EXPECT_EQ(Count(SurfaceCall::Rectangle), 0u);
    EXPECT_EQ(Count(SurfaceCall::Ellipse), 0u);
    EXPECT_EQ(Count(SurfaceCall::Arc), 0u);
    EXPECT_EQ(Count(SurfaceCall::Polygon), 0u);
    EXPECT_EQ(Count(SurfaceCall::LineTo), 0u);
    EXPECT_EQ(covered_, (SurfaceRect{0, 0, 2000, 1000}));
}

TEST_F(GraPlayerTest, FilledShapesUseTheFillColourAndThenTheLastPen) {
    ASSERT_EQ(Play("A 0,2,30,1,0\nO 0,2\nB 0,0,0,100,100,1\nD 3,1,0,0,10,0,10,10\n"), 0);
    const std::vector<std::string> lines = surface_.TranscriptLines();
    auto at = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    // A filled B: a one-pixel pen and a solid brush in the fill colour, then the A pen.
    const auto rectangle = at("Rectangle 0 0 100 100");
    ASSERT_LT(rectangle, static_cast<long>(lines.size()));
    EXPECT_EQ(lines[static_cast<std::size_t>(rectangle - 2)], "Pen 0 0x00FF00 solid");
    EXPECT_EQ(lines[static_cast<std::size_t>(rectangle - 1)], "Brush solid 0x00FF00");
    EXPECT_EQ(lines[static_cast<std::size_t>(rectangle + 1)], "Pen 30 0xFF0000 dash");
    ASSERT_EQ(Count(SurfaceCall::Polygon), 1u);
    EXPECT_EQ(Calls(SurfaceCall::Polygon)[0].args, (std::vector<int>{3, 0, 0, 10, 0, 10, 10}));
}

TEST_F(GraPlayerTest, FilledArcOfThreeQuartersIsAHalfChordThenTheRest) {
    // Centre (1000, 1000), radii 400 and 200, from 0° to 270° counter-clockwise.
    ASSERT_EQ(Play("C 6,1000,1000,400,1,200,0,2700\n"), 0);
    const std::vector<RecordedCall> chords = Calls(SurfaceCall::Chord);
    ASSERT_EQ(chords.size(), 2u);
    // The box, then the start and end points on the ellipse (x + rx cos a, y − ry sin a).
    EXPECT_EQ(chords[0].args, (std::vector<int>{600, 800, 1400, 1200, 1400, 1000, 600, 1000}));
    EXPECT_EQ(chords[1].args, (std::vector<int>{600, 800, 1400, 1200, 600, 1000, 1000, 1200}));
    const std::vector<RecordedCall> triangles = Calls(SurfaceCall::Polygon);
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_EQ(triangles[0].args, (std::vector<int>{3, 1000, 1000, 600, 1000, 1000, 1200}));
    EXPECT_EQ(covered_, (SurfaceRect{600, 800, 1400, 1200}));

    // A sweep of at most 180° is one chord and the triangle.
    ASSERT_EQ(Play("C 6,1000,1000,400,1,200,2700,900\n"), 0);
    EXPECT_EQ(Count(SurfaceCall::Chord), 1u);
    EXPECT_EQ(Count(SurfaceCall::Polygon), 1u);
}

TEST_F(GraPlayerTest, FontCommandSetsTheSlotAndTextsRunUpwards) {
    // Slot 1 (Helvetica), bold, red, direction 1, size 1200 (400 logical units at 1:1).
    ASSERT_EQ(Play("M 0,1000,5000\nF 0,1,1,0,0,4,1,1200,0\nS    AB\nA 0,0,10,0,0\nT 0,1000,0\n"),
              0);
    ASSERT_EQ(Count(SurfaceCall::Font), 2u);
    const SurfaceFont font = Calls(SurfaceCall::Font)[1].font;
    EXPECT_EQ(font.lfFaceName, "Arial");
    EXPECT_EQ(font.lfHeight, -400);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_EQ(font.lfEscapement, 900);
    EXPECT_EQ(font.lfOrientation, 900);
    EXPECT_EQ(fonts_.slots[1], font);  // the slot keeps it for later plays
    EXPECT_EQ(Calls(SurfaceCall::TextColour).back().line, "TextColour 0x0000FF");
    const std::vector<RecordedCall> texts = Calls(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "AB");
    EXPECT_EQ(texts[0].args[0], 1000);
    EXPECT_EQ(texts[0].args[1], 5000);
    // The current point moved up by the text's width; T draws on from there.
    const int width = DefaultTextMeasurer().Measure(font, "AB").width;
    ASSERT_GT(width, 0);
    const std::vector<RecordedCall> moves = Calls(SurfaceCall::MoveTo);
    EXPECT_EQ(moves.back().args, (std::vector<int>{1000, 5000 - width}));
    EXPECT_EQ(Calls(SurfaceCall::LineTo)[0].args, (std::vector<int>{1000, 0}));
    // Covered: the start, the end, and one height across the text (to the left).
    EXPECT_EQ(covered_, (SurfaceRect{1000 - 400, 0, 1000, 5000}));
}

TEST_F(GraPlayerTest, FontStylesAndSizeOfQSix) {
    struct Case {
        const char* command;
        int weight;
        int italic;
        int height;
        int escapement;
    };
    const Case cases[] = {
        {"F 0,0,0,0,0,0,0,300,0", 400, 0, -100, 0},
        {"F 0,0,2,0,0,0,2,300,0", 400, 1, -100, 1800},
        {"F 0,0,3,0,0,0,3,300,0", 700, 1, -100, 2700},
        {"F 6,0,0,9,0,0,0,300,0", 400, 0, -300, 0},  // q = 6: size = a·100
        {"F 0,0,0,0,0,0,-1,300,0", 400, 0, -100, 2700},
        {"F 0,9,0,0,0,0,0,300,0", 400, 0, -100, 0},  // slot 9 clamped to 5
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Play(std::string(c.command) + "\n"), 0);
        const SurfaceFont f = Calls(SurfaceCall::Font).back().font;
        EXPECT_EQ(f.lfWeight, c.weight) << c.command;
        EXPECT_EQ(f.lfItalic, c.italic) << c.command;
        EXPECT_EQ(f.lfHeight, c.height) << c.command;
        EXPECT_EQ(f.lfEscapement, c.escapement) << c.command;
    }
    EXPECT_EQ(Calls(SurfaceCall::Font).back().font.lfFaceName, "Symbol");
}

TEST_F(GraPlayerTest, TextsEndAtTheLineEndWhateverItIs) {
    ASSERT_EQ(PlayBytes(GraFile("S    one\r\nS    two\nS    three")), 0);
    const std::vector<RecordedCall> texts = Calls(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "one");
    EXPECT_EQ(texts[1].text, "two");
    EXPECT_EQ(texts[2].text, "three");
}

TEST_F(GraPlayerTest, GreekLettersOfKTextsInTheGreekSlotWhenAsked) {
    // Slot 2 (明朝), then "aαb" as a K text.
    const std::string file =
        "F 0,2,2,0,0,0,0,600,0\nK    a\x83\xBF"
        "b\n";
    fonts_.greekReplacement = true;
    ASSERT_EQ(Play(file), 0);
    std::vector<RecordedCall> texts = Calls(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "a");
    EXPECT_EQ(texts[1].text, "a");
    EXPECT_EQ(texts[2].text, "b");
    const std::vector<RecordedCall> fontCalls = Calls(SurfaceCall::Font);
    ASSERT_GE(fontCalls.size(), 4u);
    const SurfaceFont greek = fontCalls[2].font;
    EXPECT_EQ(greek.lfFaceName, "Symbol");
    EXPECT_EQ(greek.lfCharSet, kSymbolCharSet);
    EXPECT_EQ(greek.lfHeight, -200);  // the current font's height, italic flag, …
    EXPECT_EQ(greek.lfItalic, 1);
    EXPECT_EQ(fontCalls[3].font, fonts_.slots[2]);      // then the current font again
    EXPECT_EQ(fonts_.slots[kGreekSlot].lfHeight, -24);  // the Greek slot itself is unchanged
    // Each piece starts where the one before ended.
    EXPECT_EQ(texts[1].args[0],
              texts[0].args[0] + DefaultTextMeasurer().Measure(fonts_.slots[2], "a").width);

    fonts_.greekReplacement = false;
    ASSERT_EQ(Play(file), 0);
    texts = Calls(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text,
              "a\x83\xBF"
              "b");
}

TEST_F(GraPlayerTest, ViewMovesTheOriginAndClipsOnlyWhenAsked) {
    GraPlayOptions options;
    options.anchor = {1000, 1000};
    ASSERT_EQ(Play("V 0,500,500,1500,1500,1\nM 0,0,0\n", options), 0);
    EXPECT_EQ(Calls(SurfaceCall::MoveTo).back().args, (std::vector<int>{1500, 1500}));
    EXPECT_EQ(Count(SurfaceCall::SelectClip), 0u);  // clipping off

    options.clipping = true;
    ASSERT_EQ(Play("V 0,500,500,1500,1500,1\nV 4,0,0,10,10,1\nV 0,0,0,10,10,0\n", options), 0);
    const std::vector<RecordedCall> clips = Calls(SurfaceCall::SelectClip);
    ASSERT_EQ(clips.size(), 2u);  // the page, then the first V only
    EXPECT_EQ(clips[0].args, (std::vector<int>{0, 0, 30000, 30000}));
    EXPECT_EQ(clips[1].args, (std::vector<int>{1500, 1500, 2500, 2500}));
    EXPECT_FALSE(surface_.State().clip.has_value());  // put back afterwards
}

TEST_F(GraPlayerTest, MovesAndDots) {
    ASSERT_EQ(Play("M 0,100,100\nN 0,50,-30\nA 0,0,20,0,0\nO 0,6\nP 0,1000,1000\nQ 1,2,3\n"), 0);
    EXPECT_EQ(Calls(SurfaceCall::MoveTo)[2].args, (std::vector<int>{150, 70}));
    const std::vector<RecordedCall> dots = Calls(SurfaceCall::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].args, (std::vector<int>{990, 990, 1010, 1010}));
    EXPECT_EQ(Calls(SurfaceCall::Brush).back().line, "Brush solid 0x00FFFF");
    EXPECT_EQ(covered_, (SurfaceRect{100, 70, 1010, 1010}));
}

TEST_F(GraPlayerTest, PolygonTakesOnlyThePointsOnItsLine) {
    ASSERT_EQ(Play("A 0,0,1,0,0\nD 1000000,0,0,0,100,0,100,100,7\nD -5,0,0,0,1,1\nD 2,0,5\n"), 0);
    const std::vector<RecordedCall> polygons = Calls(SurfaceCall::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].args, (std::vector<int>{3, 0, 0, 100, 0, 100, 100}));
}

TEST_F(GraPlayerTest, HugeAndNegativeParametersAreClamped) {
    ASSERT_EQ(Play("A 0,0,2147483647,9,0\nC 0,0,0,2147483647,0\nC 0,0,0,-2147483648,1\n"
                   "L 0,-99999999999,0,99999999999,5\nF 0,0,0,0,0,0,2147483647,2147483647,0\n"
                   "S    x\nO 0,-7\nB 0,0,0,1,1,1\n"),
              0);
    for (const RecordedCall& e : Calls(SurfaceCall::Ellipse)) {
        EXPECT_EQ(e.args, (std::vector<int>{-kGraCoordinateLimit, -kGraCoordinateLimit,
                                            kGraCoordinateLimit, kGraCoordinateLimit}));
    }
    EXPECT_EQ(Calls(SurfaceCall::Pen)[1].line,
              "Pen " + std::to_string(kGraCoordinateLimit) + " 0xFFFFFF solid");  // colour 9 → 7
    EXPECT_EQ(Calls(SurfaceCall::LineTo)[0].args, (std::vector<int>{kGraCoordinateLimit, 5}));
    EXPECT_EQ(Calls(SurfaceCall::Font).back().font.lfHeight, -32767);
    EXPECT_EQ(Calls(SurfaceCall::Brush).back().line, "Brush solid 0x000000");  // colour −7 → 0
    EXPECT_EQ(covered_.left, -kGraCoordinateLimit);
    EXPECT_EQ(covered_.right, kGraCoordinateLimit);
}

TEST_F(GraPlayerTest, LongLinesArriveInPiecesAndBinaryIsHarmless) {
    // A 700-byte S line: three pieces of at most 300 bytes, each read as a command;
    // the second and third start with 'x' and are ignored.
    std::string longText = "S    " + std::string(695, 'x') + "\n";
    std::string binary("\0\xFF\x1A\x83\n\x01,2,3\nL\0,1,2\n", 18);
    ASSERT_EQ(Play(longText + binary), 0);
    const std::vector<RecordedCall> texts = Calls(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, std::string(295, 'x'));
}

}  // namespace
}  // namespace vexo
