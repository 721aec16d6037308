// The recording surface: its transcript, its queries and its replay.
#include <gtest/gtest.h>

#include "surface/recording_surface.h"

namespace vexo {
namespace {

// A small picture that uses every kind of call.
void DrawSample(Surface& s) {
    // This save and the restore at the end enclose every state change, so the sample leaves the
    // surface as it found it. A call added in between also needs its line in the expected
    // transcript, and may shift the counts and indexes in the query test.
    s.SaveState();
    s.SetWindowOrg(0, 0);
    s.SetWindowExt(3600, 3600);
    s.SetViewportOrg(0, 0);
    s.SetViewportExt(300, 300);
    s.SelectPen({PenStyle::Solid, 40, 0x000000});
    s.MoveTo(4000, 11500);
    s.LineTo(4000, 11200);
    s.SelectPen({PenStyle::Dot, 0, 0x0000FF});
    const SurfacePoint line[] = {{0, 0}, {100, 50}, {200, 0}};
    s.Polyline(line);
    s.SelectBrush({BrushStyle::Hatched, 0xFF0000, HatchStyle::DiagCross});
    s.Polygon(line);
    // The colour and hatch given here do not reach the transcript: a null brush is written as
    // "Brush null" alone.
    s.SelectBrush({BrushStyle::Null, 0, HatchStyle::Horizontal});
    s.Rectangle({10, 20, 30, 40});
    s.Ellipse({0, 0, 100, 80});
    s.Arc({0, 0, 100, 100}, {100, 50}, {50, 0});
    s.Chord({0, 0, 100, 100}, {100, 50}, {0, 50});
    s.Pie({0, 0, 100, 100}, {50, 0}, {100, 50});
    // Recorded as a FillRect with a solid brush, so the transcript has no call of its own for the
    // solid form.
    s.FillSolidRect({0, 0, 10, 10}, 0xFFFFFF);
    s.SetPixel(3, 4, 0x00FF00);
    s.SetRasterOp(RasterOp::XorPen);
    s.SetRasterOp(RasterOp::CopyPen);
    SurfaceFont font;
    // The other fields keep their defaults, which the transcript shows as weight 400, zeros and
    // the face "Times New Roman".
    font.lfHeight = -800;
    s.SelectFont(font);
    s.SetTextColour(0x000000);
    s.SetBackgroundColour(0xFFFFFF);
    s.SetBackgroundMode(BackgroundMode::Transparent);
    s.SetTextAlign({TextHAlign::Center, TextVAlign::Top, false});
    s.TextOut(4000, 11700, "20");
    s.SetBrushOrigin(0, 0);
    s.SelectClipRect(SurfaceRect{0, 0, 640, 480});
    s.IntersectClipRect({100, 100, 2000, 2000});
    s.SelectClipRect(std::nullopt);
    s.RestoreState();
}

TEST(RecordingSurface, TranscriptHasOneLinePerCall) {
    RecordingSurface s;
    DrawSample(s);
    const std::string expected =
        "Save\n"
        "WindowOrg 0 0\n"
        "WindowExt 3600 3600\n"
        "ViewportOrg 0 0\n"
        "ViewportExt 300 300\n"
        "Pen 40 0x000000 solid\n"
        "MoveTo 4000 11500\n"
        "LineTo 4000 11200\n"
        "Pen 0 0x0000FF dot\n"
        "Polyline 3 0 0 100 50 200 0\n"
        "Brush hatched 0xFF0000 diagcross\n"
        "Polygon 3 0 0 100 50 200 0\n"
        "Brush null\n"
        "Rectangle 10 20 30 40\n"
        "Ellipse 0 0 100 80\n"
        "Arc 0 0 100 100 100 50 50 0\n"
        "Chord 0 0 100 100 100 50 0 50\n"
        "Pie 0 0 100 100 50 0 100 50\n"
        "FillRect 0 0 10 10 solid 0xFFFFFF\n"
        "Pixel 3 4 0x00FF00\n"
        "Rop xor\n"
        "Rop copy\n"
        "Font -800 0 0 0 400 0 0 0 0 0 0 0 0 \"Times New Roman\"\n"
        "TextColour 0x000000\n"
        "BkColour 0xFFFFFF\n"
        "BkMode transparent\n"
        "TextAlign center top\n"
        "Text 4000 11700 center top \"20\"\n"
        "BrushOrg 0 0\n"
        "ClipSelect 0 0 640 480\n"
        "ClipIntersect 100 100 2000 2000\n"
        "ClipSelect none\n"
        "Restore\n";
    EXPECT_EQ(s.Transcript(), expected);
    // One line for each call also means that shapes are recorded as they were asked for: a
    // Rectangle stays one line and is not broken into a polygon.
    EXPECT_EQ(s.TranscriptLines().size(), s.Size());
}

TEST(RecordingSurface, TextsShowAsUtf8WithEscapes) {
    RecordingSurface s;
    SurfaceFont japanese;
    japanese.lfCharSet = kShiftJisCharSet;
    japanese.lfFaceName.assign("\x82\x6c\x82\x72 \x96\xbe\x92\xa9");  // ＭＳ 明朝
    s.SelectFont(japanese);
    // These bytes read as 表ソ only because the selected font has the Shift-JIS charset. The
    // recorder decodes a text by the font current at the call, so the SelectFont must come first.
    s.TextOut(0, 0, "\x95\x5c\x83\x5c");  // 表ソ
    s.TextOut(0, 0, "a\"b\\c\x01\xFF");
    SurfaceFont symbol;
    symbol.lfCharSet = kSymbolCharSet;
    symbol.lfFaceName.assign("Symbol");
    s.SelectFont(symbol);
    // 0x80 has no Symbol character. The transcript keeps it as an escape, where SymbolTextToUtf8
    // drops it, so that no recorded byte is lost.
    s.TextOut(0, 0, "abg\xB4\x80");
    std::vector<std::string> lines = s.TranscriptLines();
    // Two fonts and three texts make five lines; the assertion stops the test before the indexes
    // below could run past the end.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Font -400 0 0 0 400 0 0 0 128 0 0 0 0 \"ＭＳ 明朝\"");
    EXPECT_EQ(lines[1], "Text 0 0 left top \"表ソ\"");
    EXPECT_EQ(lines[2], "Text 0 0 left top \"a\\\"b\\\\c\\x01\\xFF\"");
    EXPECT_EQ(lines[4], "Text 0 0 left top \"αβγ×\\x80\"");
}

TEST(RecordingSurface, TextUpdatingThePositionRecordsWhereItWasDrawn) {
    RecordingSurface s;
    SurfaceFont font;
    font.lfHeight = -800;
    s.SelectFont(font);
    s.SetTextAlign({TextHAlign::Left, TextVAlign::Baseline, true});
    s.MoveTo(100, 500);
    // With updating on, the point (0, 0) is ignored and the text starts at the current position.
    // "20" is 800 wide at this height, so the first text runs from 100 to 900, the second from 900
    // to 1700.
    s.TextOut(0, 0, "20");
    s.TextOut(0, 0, "20");
    std::vector<RecordedCall> texts = s.Find(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].line, "Text 100 500 left baseline \"20\" update");
    EXPECT_EQ(texts[1].line, "Text 900 500 left baseline \"20\" update");
    EXPECT_EQ(texts[1].text, "20");
    EXPECT_EQ(s.CurrentPosition(), (SurfacePoint{1700, 500}));
}

TEST(RecordingSurface, QueriesUnpackTheArguments) {
    RecordingSurface s;
    DrawSample(s);
    EXPECT_EQ(s.Count(SurfaceCall::Pen), 2u);
    std::vector<RecordedCall> lines = s.Find(SurfaceCall::LineTo);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].args, (std::vector<int>{4000, 11200}));
    RecordedCall poly = s.Find(SurfaceCall::Polygon).at(0);
    // A polygon's arguments begin with the number of points, followed by x and y of each; the same
    // points are also unpacked into `points`.
    EXPECT_EQ(poly.args, (std::vector<int>{3, 0, 0, 100, 50, 200, 0}));
    EXPECT_EQ(poly.points.size(), 3u);
    RecordedCall pen = s.Find(SurfaceCall::Pen).at(1);
    // The arguments come as width, colour, style, the order of the transcript line, not the order
    // of the fields in SurfacePen.
    EXPECT_EQ(pen.args, (std::vector<int>{0, 0x0000FF, static_cast<int>(PenStyle::Dot)}));
    RecordedCall font = s.Find(SurfaceCall::Font).at(0);
    EXPECT_EQ(font.font.lfHeight, -800);
    EXPECT_EQ(font.text, "Times New Roman");
    // The thirteen numbers of the font line; the face name is not among them but in `text`.
    EXPECT_EQ(font.args.size(), 13u);
    RecordedCall text = s.Find(SurfaceCall::Text).at(0);
    // The third value packs the alignment into flags: 6 for centre, plus 0 for top and 0 for no
    // update.
    EXPECT_EQ(text.args, (std::vector<int>{4000, 11700, 6}));  // centre, top
    // The last clip selection of the sample is the one with no rectangle, which has nothing to
    // unpack.
    EXPECT_TRUE(s.Find(SurfaceCall::SelectClip).back().args.empty());
    s.Clear();
    EXPECT_TRUE(s.Empty());
}

TEST(RecordingSurface, ReplayDrawsTheSameCallsAndLeavesTheTargetAsItWas) {
    RecordingSurface original;
    DrawSample(original);
    // It comes after the sample's own restore, so only a save and restore made by Replay itself
    // can keep this pen from staying on the target.
    original.SelectPen({PenStyle::Dash, 0, 0x00FF00});  // a state change left standing
    RecordingSurface copy;
    SurfacePen before = copy.Pen();
    original.Replay(copy);
    std::vector<std::string> lines = copy.TranscriptLines();
    ASSERT_EQ(lines.size(), original.Size() + 2);
    EXPECT_EQ(lines.front(), "Save");
    EXPECT_EQ(lines.back(), "Restore");
    // The outer pair added by Replay is taken off first; what remains must match the original line
    // for line.
    lines.erase(lines.begin());
    lines.pop_back();
    EXPECT_EQ(lines, original.TranscriptLines());
    EXPECT_EQ(copy.Pen(), before);
}

TEST(RecordingSurface, ReplayKeepsTextsWhereTheyWereRecorded) {
    // A target that measures differently still draws each text at its place.
    class WideMeasurer final : public TextMeasurer {
      public:
        TextExtent Measure(const SurfaceFont&, std::string_view text) const override {
            return {static_cast<int>(text.size()) * 1000, 10, 8, 2};
        }
    };
    RecordingSurface original;
    // Updating makes the second text's place depend on the measured width of the first, which is
    // what a different measurer could upset.
    original.SetTextAlign({TextHAlign::Left, TextVAlign::Baseline, true});
    original.MoveTo(0, 0);
    original.TextOut(0, 0, "ab");
    original.TextOut(0, 0, "cd");
    WideMeasurer wide;
    RecordingSurface target(wide);
    original.Replay(target);
    std::vector<RecordedCall> texts = target.Find(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 2u);
    // The wide measurer gives "ab" a width of 2000, so a target that worked out the position anew
    // would put "cd" at x = 2000 and not where the original recorded it.
    EXPECT_EQ(texts[1].args[0], original.Find(SurfaceCall::Text)[1].args[0]);
}

}  // namespace
}  // namespace vexo
