// Text layout on the recording surface: pieces and their fonts, sub- and
// superscripts, the symbol font, line breaks, rotation, the marker sample, the
// recorded box, and double-byte characters whose trail bytes look like markup.
#include "render/text_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "surface/recording_surface.h"

namespace vexo {
namespace {

// Checks LayoutText by the calls it makes on a recording surface. The fixture anchors title 2 of a
// fresh graph at (4000, 1500). Draw stores a text in that title and lays it out, and Pieces then
// turns the recording into positioned strings with their fonts. The recording keeps growing from
// one layout to the next, so a test that inspects a second layout clears the surface first.
// Expected positions mostly come from a character height of 800 and from character widths in
// thousandths of that height.
struct DrawnPiece {
    int x = 0;
    int y = 0;
    std::string text;
    SurfaceFont font;
};

// Every Text call with the font selected at that moment.
std::vector<DrawnPiece> Pieces(const RecordingSurface& surface) {
    std::vector<DrawnPiece> pieces;
    SurfaceFont font;
    for (std::size_t i = 0; i < surface.Size(); ++i) {
        RecordedCall call = surface.Call(i);
        // A selected font stays in force until the next Font call, so it is remembered here and
        // copied into each piece that follows.
        if (call.kind == SurfaceCall::Font) font = call.font;
        if (call.kind == SurfaceCall::Text) {
            pieces.push_back({call.args[0], call.args[1], call.text, font});
        }
    }
    return pieces;
}

class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        graph = CreateGraph("");
        PrepareTitle(*graph, 2);
        title().x = 0;
        title().y = 0;  // the anchor is the frame corner (4000, 1500)
    }
    Title& title() { return graph->titles[2]; }
    std::vector<DrawnPiece> Draw(std::string_view text) {
        title().text.assign(text);
        // The first flag erases (white, transparent background) and the second one draws. With the
        // second flag false only the title's box is recorded.
        LayoutText(*graph, surface, title(), false, true);
        return Pieces(surface);
    }

    std::unique_ptr<Graph> graph;
    RecordingSurface surface;
};

// Default Latin height −24 at magnification 100: H = −800.
TEST_F(TextLayoutTest, SubAndSuperscriptsArePlacedAndSized) {
    auto p = Draw("x^2@ + y_i@");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].text, "x");
    EXPECT_EQ(p[0].font.lfHeight, -800);
    EXPECT_EQ(p[0].y, 1500);
    EXPECT_EQ(p[1].text, "2");
    EXPECT_EQ(p[1].font.lfHeight, -560);  // 70 %
    EXPECT_EQ(p[1].x, 4000 + 400);        // after "x", 500/1000 em
    EXPECT_EQ(p[1].y, 1500 - 400);        // raised by 50 %
    EXPECT_EQ(p[2].text, " + y");
    EXPECT_EQ(p[2].font.lfHeight, -800);
    EXPECT_EQ(p[2].y, 1500);
    // The superscript advances by its own reduced size: "2" is 500/1000 of 560, which is 280.
    EXPECT_EQ(p[2].x, 4400 + 280);
    EXPECT_EQ(p[3].text, "i");
    EXPECT_EQ(p[3].font.lfHeight, -560);
    EXPECT_EQ(p[3].y, 1500 + 160);  // lowered by 20 %
}

// A height of 32767 at magnification 32767 with large subscript percentages
// stays within the drawn-height limit instead of overflowing.
TEST_F(TextLayoutTest, HugeHeightsAndPercentagesAreClampedNotWrapped) {
    graph->magnification = 32767;
    title().latinFont.lfHeight = 32767;
    title().text.assign("x^2_3@%S900y");
    // Heights grow by 800/24 and by magnification/100, so without a limit the base height alone
    // would reach about 358 million. Taking 32767 % of that would no longer fit a 32-bit int.
    LayoutText(*graph, surface, title(), false, true, SubscriptSetting{32767, 32767, 32767});
    for (const DrawnPiece& piece : Pieces(surface)) {
        EXPECT_LE(std::abs(piece.font.lfHeight), 1000000) << piece.text;
    }
}

TEST_F(TextLayoutTest, SubscriptSettingChangesSizeAndPositions) {
    title().text.assign("x^2");
    // The first value is the size and the second the raise, both in percent of the base height: 50
    // % of 800 is 400 and 25 % is 200. The third plays no part in this text.
    LayoutText(*graph, surface, title(), false, true, SubscriptSetting{50, 25, 10});
    auto p = Pieces(surface);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].font.lfHeight, -400);
    EXPECT_EQ(p[1].y, 1500 - 200);
}

TEST_F(TextLayoutTest, GreekLettersUseTheSymbolFont) {
    graph->titles[2].latinFont.lfWeight = 700;
    // %G switches to the symbol font and %A back again. The codes produce no piece of their own,
    // but each switch ends the current piece.
    auto p = Draw("%Ga%Am");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].text, "a");
    EXPECT_EQ(p[0].font.lfCharSet, kSymbolCharSet);
    EXPECT_EQ(p[0].font.lfFaceName.view(), "Symbol");
    EXPECT_EQ(p[0].font.lfHeight, -800);
    EXPECT_EQ(p[1].text, "m");
    EXPECT_EQ(p[1].font.lfCharSet, kAnsiCharSet);
    // The graph's symbol font takes the Latin font's height and weight.
    EXPECT_EQ(graph->symbolFont.lfHeight, -800);
    EXPECT_EQ(graph->symbolFont.lfWeight, 700);
}

TEST_F(TextLayoutTest, HalfWidthKatakanaBytesAreSymbolsUnderG) {
    // In Shift-JIS 0xB4 is a half-width katakana, which would otherwise call for the Japanese
    // font. Under %G it has to stay a single symbol code. The digits after %A are ordinary text,
    // not an argument of the code.
    auto p = Draw("[%G\xB4%A10]");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1].text, "\xB4");
    EXPECT_EQ(p[1].font.lfCharSet, kSymbolCharSet);
}

TEST_F(TextLayoutTest, WeightAndItalicCodesApplyToBothFonts) {
    auto p = Draw("a%Bb%I\x89\xB7%Oc%Rd");
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].font.lfWeight, 400);
    EXPECT_EQ(p[1].font.lfWeight, 700);
    EXPECT_EQ(p[1].font.lfItalic, 0);
    EXPECT_EQ(p[2].font.lfCharSet, kShiftJisCharSet);
    EXPECT_EQ(p[2].font.lfWeight, 400);
    EXPECT_EQ(p[2].font.lfItalic, 1);
    EXPECT_EQ(p[3].font.lfWeight, 700);
    EXPECT_EQ(p[3].font.lfItalic, 1);
    EXPECT_EQ(p[4].font.lfWeight, 400);
    EXPECT_EQ(p[4].font.lfItalic, 0);
}

TEST_F(TextLayoutTest, SizeAndShiftCodes) {
    auto p = Draw("a%S150b^c%S200d@e%X+50f%Y-25g");
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[1].font.lfHeight, -1200);
    // 70 % of the base height 800, not of the 1200 set by %S150: a superscript starts again from
    // the base size.
    EXPECT_EQ(p[2].font.lfHeight, -560);
    EXPECT_EQ(p[3].font.lfHeight, -1120);  // 200 % of the base, times 70 % again
    // The @ ends the superscript and the %S200 given inside it, so "e" is back at the plain base
    // height.
    EXPECT_EQ(p[4].font.lfHeight, -800);
    EXPECT_EQ(p[5].x, p[4].x + 355 /* "e" */ + 400 /* 50 % of 800 */);
    EXPECT_EQ(p[6].y, 1500 + 200);  // moved down by 25 %
}

TEST_F(TextLayoutTest, LineBreaksGoOnePitchDown) {
    // The C++ literal holds a backslash and an "n", which is the markup for a line break, not a
    // newline character. Without a %W code the pitch equals the character height, 800.
    auto p = Draw("ABC\\nDEF");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].x, 4000);
    EXPECT_EQ(p[1].y, 1500 + 800);
    surface.Clear();
    // The three digits of %W are tenths of a millimetre, so 050 is 500 page units. The code
    // replaces the height-based pitch for the break that follows it.
    p = Draw("%W050ABC\\nDEF");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].y, 1500 + 500);  // 5 mm
}

TEST_F(TextLayoutTest, VerticalShiftCarriesToTheNextLine) {
    auto p = Draw("%Y+50A\\nB");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].y, 1500 - 400);
    // The raise of 400 from the first line is still in force when the pitch of 800 is added.
    EXPECT_EQ(p[1].y, 1500 - 400 + 800);
}

TEST_F(TextLayoutTest, RotationWritesUpwardsAndRecordsATallBox) {
    // Escapement counts tenths of a degree, so 900 is a quarter turn counterclockwise. It is set
    // on both fonts because a text can switch between them.
    title().latinFont.lfEscapement = 900;
    title().japaneseFont.lfEscapement = 900;
    auto p = Draw("ABC");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].x, 4000);
    EXPECT_EQ(p[0].y, 1500);
    EXPECT_EQ(p[0].font.lfEscapement, 900);
    const Box& box = title().box;
    EXPECT_EQ(box.x1, 4000 - 800);   // one height to the left, "above" the text
    EXPECT_EQ(box.y1, 1500 - 1645);  // "ABC": (722 + 667 + 667)/1000 em upwards
    EXPECT_EQ(box.y2, 1500);
    // The margin of 0.2 height below the text, 160 units, turns to the right-hand side along with
    // the text.
    EXPECT_EQ(box.x2, 4000 + 160);
    EXPECT_GT(box.y2 - box.y1, box.x2 - box.x1);
    // The second line lies one pitch to the right (below, seen along the text).
    surface.Clear();
    p = Draw("ABC\\nD");
    ASSERT_EQ(p.size(), 2u);
    // Turned by 90 degrees, the pitch of 800 moves x instead of y, and the new line starts again
    // at the anchor's y.
    EXPECT_EQ(p[1].x, 4800);
    EXPECT_EQ(p[1].y, 1500);
}

TEST_F(TextLayoutTest, BoxIsRecordedWithoutDrawing) {
    title().text.assign("AB");
    LayoutText(*graph, surface, title(), false, false);
    EXPECT_TRUE(surface.Empty());
    // One height above the start to 0.2 height below the end of "AB".
    EXPECT_EQ(title().box, (Box{4000, 700, 4000 + 1111, 1660}));
}

TEST_F(TextLayoutTest, LiteralCharactersAndOrdinaryPercents) {
    // After C++ unescaping the text is a\^b\_\@\\\%G. A backslash makes the next character literal
    // without ending the piece, so everything stays in one piece and %G does not switch fonts.
    auto p = Draw("a\\^b\\_\\@\\\\\\%G");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].text, "a^b_@\\%G");
    surface.Clear();
    p = Draw("100%%");
    ASSERT_EQ(p.size(), 1u);
    // Unlike in printf, a doubled percent sign is not reduced to one: a percent that starts no
    // code is kept as it is.
    EXPECT_EQ(p[0].text, "100%%");
}

TEST_F(TextLayoutTest, JapaneseAndLatinPiecesSwitchFonts) {
    // 温度 T (K)
    auto p = Draw("\x89\xB7\x93\x78 T (K)");
    // The space after the Japanese characters belongs to the Latin piece, so there is one font
    // switch and not two.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].text, "\x89\xB7\x93\x78");
    EXPECT_EQ(p[0].font.lfCharSet, kShiftJisCharSet);
    EXPECT_EQ(p[1].text, " T (K)");
    EXPECT_EQ(p[1].font.lfCharSet, kAnsiCharSet);
    EXPECT_EQ(p[1].x, 4000 + 1600);  // two full-width characters
}

// Double-byte characters whose trail byte is a markup character: ァ (0x40 '@'),
// ソ (0x5C '\'), 表 (0x5C), タ (0x5E '^'), ダ (0x5F '_').
struct TrailCase {
    // Becomes the suffix of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    const char* character;
};

class TrailByteTest : public TextLayoutTest, public ::testing::WithParamInterface<TrailCase> {};

TEST_P(TrailByteTest, TrailBytesAreNeverMarkup) {
    const std::string kana = GetParam().character;
    // The "n" is chosen to expose a misread trail byte: 0x5C followed by "n" would look like a
    // line break, and 0x5E would raise the "n" as a superscript.
    auto p = Draw(kana + "n^2");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].text, kana);
    EXPECT_EQ(p[0].font.lfCharSet, kShiftJisCharSet);
    EXPECT_EQ(p[0].y, 1500);
    EXPECT_EQ(p[1].text, "n");
    EXPECT_EQ(p[1].y, 1500);
    EXPECT_EQ(p[1].font.lfHeight, -800);
    EXPECT_EQ(p[2].text, "2");
    EXPECT_EQ(p[2].y, 1500 - 400);
}

TEST_P(TrailByteTest, CodesRightAfterTheCharacterWork) {
    const std::string kana = GetParam().character;
    // Here real markup directly follows the trail byte. If 0x5C counted as a backslash, it would
    // make the "_" literal, and before the line break it would pair with the real backslash and
    // leave a plain "n".
    auto p = Draw(kana + "_i@" + kana + "\\n" + kana);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[1].text, "i");
    EXPECT_EQ(p[1].y, 1500 + 160);
    EXPECT_EQ(p[2].text, kana);
    EXPECT_EQ(p[3].text, kana);
    EXPECT_EQ(p[3].x, 4000);
    EXPECT_EQ(p[3].y, 2300);
}

INSTANTIATE_TEST_SUITE_P(Kana, TrailByteTest,
                         ::testing::Values(TrailCase{"a", "\x83\x40"}, TrailCase{"so", "\x83\x5C"},
                                           TrailCase{"hyou", "\x95\x5C"},
                                           TrailCase{"ta", "\x83\x5E"},
                                           TrailCase{"da", "\x83\x5F"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLayoutTest, MarkerSampleOfAnEntry) {
    InitDataEntry(*graph->entries.emplace_back(std::make_unique<DataEntry>()), 0, "a.dat", 0, 0);
    DataEntry& e = graph->entry(0);
    e.plotType = 5;  // square
    e.markerSize = 200;
    e.lineType = kLineSolid;
    // Entries are numbered from one in the markup, so %01E shows entry 0. The "A" behind it
    // reveals how far the sample moved the text position.
    auto p = Draw("%01EA");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].x, 4000 + 1600);  // moved by twice the height
    auto rects = surface.Find(SurfaceCall::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    // Centred at (x − H, y + 3H/8) = (4800, 1200), half-size 100.
    EXPECT_EQ(rects[0].args, (std::vector<int>{4700, 1100, 4900, 1300}));
    auto lines = surface.Find(SurfaceCall::LineTo);
    ASSERT_EQ(lines.size(), 1u);
    // The sample line ends at 5600, exactly where the text continues.
    EXPECT_EQ(lines[0].args, (std::vector<int>{4800 + 800, 1200}));
}

TEST_F(TextLayoutTest, MarkerSampleOfAMissingEntryOnlyMoves) {
    auto p = Draw("%07EA");
    ASSERT_EQ(p.size(), 1u);
    // The space for the sample is kept even when no such entry exists, so the rest of the text
    // lands where it would with one.
    EXPECT_EQ(p[0].x, 4000 + 1600);
    EXPECT_EQ(surface.Count(SurfaceCall::Rectangle) + surface.Count(SurfaceCall::Ellipse), 0u);
}

TEST_F(TextLayoutTest, EraseDrawsWhiteAndTransparent) {
    title().color = 0x0000FF;
    title().background = 2;
    title().text.assign("A");
    // Erasing overrides the title's own red colour and opaque background. The second layout below,
    // with the flag off, shows that those settings themselves are untouched.
    LayoutText(*graph, surface, title(), true, true);
    auto colours = surface.Find(SurfaceCall::TextColour);
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours[0].args[0], static_cast<int>(kWhite));
    auto modes = surface.Find(SurfaceCall::BackgroundMode);
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes[0].args[0], static_cast<int>(BackgroundMode::Transparent));
    surface.Clear();
    LayoutText(*graph, surface, title(), false, true);
    EXPECT_EQ(surface.Find(SurfaceCall::TextColour)[0].args[0], 0x0000FF);
    EXPECT_EQ(surface.Find(SurfaceCall::BackgroundMode)[0].args[0],
              static_cast<int>(BackgroundMode::Opaque));
}

TEST_F(TextLayoutTest, MagnificationScalesHeightAndAnchor) {
    graph->magnification = 50;
    title().x = 1000;
    auto p = Draw("A");
    ASSERT_EQ(p.size(), 1u);
    // Only the title's offset is scaled, 1000 to 500. The frame corner at 4000 does not move with
    // the magnification.
    EXPECT_EQ(p[0].x, 4000 + 500);
    EXPECT_EQ(p[0].font.lfHeight, -400);
}

// Texts full of markup, cut codes and dangling bytes never read outside the
// text and always record a box.
TEST_F(TextLayoutTest, DenseAndBrokenMarkupIsSafe) {
    // The cases cover long runs of one markup character, codes cut off before or within their
    // digits, zero and extreme values, an entry number without an entry, and a Shift-JIS lead byte
    // with nothing after it.
    const std::vector<std::string> texts = {
        std::string(511, '^'),
        std::string(255, '\\') + std::string(256, '_'),
        "%S",
        "%S000x",
        "%X+",
        "%X+00a",
        "%Y-9",
        "%W",
        "%0",
        "%01",
        "%99E",
        "\\",
        "\x83",
        "a\x83",
        "%G\xDF\x81",
        "%Q",
        "%S999%S999%S999^%S999_%S999",
    };
    // The repeated unit mixes font switches, shifts, sizes and line breaks, and puts a code right
    // behind a character whose trail byte is 0x5C.
    std::string mixed;
    while (mixed.size() < 600) mixed += "%G^a_b@%A\\n%W999%Y+99%X-99%S300\x95\x5C%01E";
    for (const std::string& text : texts) {
        title().text.assign(text);
        LayoutText(*graph, surface, title(), false, true);
        // Equal edges are accepted, so a text that places no characters may record a box without
        // extent.
        EXPECT_LE(title().box.x1, title().box.x2) << text;
        EXPECT_LE(title().box.y1, title().box.y2) << text;
    }
    title().text.assign(mixed);
    LayoutText(*graph, surface, title(), false, true);
    EXPECT_GT(surface.Size(), 0u);
}

}  // namespace
}  // namespace vexo
