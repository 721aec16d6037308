// Files of versions 1.0 to 1.4, hand-written as each version laid them out,
// read with the fallbacks of their version.
#include <gtest/gtest.h>

#include "files/graph_file.h"
#include "files/graph_sections.h"
#include "files_test_support.h"

namespace vexo {
namespace {

// One row holds what a version's fixture must give where the versions differ; values common to all
// five are written straight into the test. The three bool fields are not compared themselves: each
// picks between the fixture's number and the fallback, such as 2 or -1 for crossing.
struct VersionCase {
    const char* fixture;
    int type;
    const char* comment;
    Flag errorBars;
    Flag sharedZero;
    std::int16_t spareWord;
    Colour background;
    bool axisRangeRead;         // 1.2 on: the whole axis line 2
    bool axisExtrasRead;        // 1.4 on: overflowDigits, lineLimited and the range are kept
    bool sparesRead;            // 1.3 on: spare1 and spare2 on axis line 3
    std::int16_t splineDegree;  // 1.0 - 1.2 make a spline cubic
    const char* titleText;      // 1.0 - 1.1 convert the old field codes
};

// The same title with and without conversion. %D01 becomes %01E and %N02 becomes %02N, while %Dx1
// stays in both because no two digits follow the D.
constexpr const char* kConverted = "%01E data %02N and %Dx1";
constexpr const char* kKept = "%D01 data %N02 and %Dx1";

// Neighbouring rows differ just in what the newer layout brings: 1.1 the error bars; 1.2 the
// shared zero, the axis range and unconverted titles; 1.3 the comment, spare word, background,
// axis spares and spline degree; 1.4 the axis extras.
const VersionCase kCases[] = {
    {"version_1_0.vxp", kVersion10, "", 0, 0, 0, kWhite, false, false, false, 0, kConverted},
    {"version_1_1.vxp", kVersion11, "", 1, 0, 0, kWhite, false, false, false, 0, kConverted},
    {"version_1_2.vxp", kVersion12, "", 1, 1, 0, kWhite, true, false, false, 0, kKept},
    {"version_1_3.vxp", kVersion13, "old comment", 1, 1, 7, 255, true, false, true, 1, kKept},
    {"version_1_4.vxp", kVersion14, "old comment", 1, 1, 7, 255, true, true, true, 1, kKept},
};

class OldVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(OldVersion, ReadsWithTheFallbacksOfItsVersion) {
    const VersionCase& c = GetParam();
    ScriptedServices services;
    const std::string text = test::Fixture(c.fixture);
    auto reader = test::ReaderOn(text);
    std::string first;
    // The first line is consumed here to find the type, so ReadGraphFile gets a reader that
    // already stands on the second line.
    reader->readLine(first);
    ASSERT_EQ(IdentifyGraphFile(first), c.type);
    auto g = CreateGraph("/d/old.vxp");
    EXPECT_EQ(ReadGraphFile(*g, *reader, services, c.type), 0);
    EXPECT_TRUE(services.messages.empty());

    EXPECT_EQ(g->comment, c.comment);
    ASSERT_EQ(g->entryCount(), 1);
    const DataEntry& e = g->entry(0);
    EXPECT_EQ(e.fileName, "C:\\DATA\\RUN1.DAT");
    EXPECT_EQ(e.kind, Kind::Spline);
    EXPECT_EQ(e.xErrorBar, c.errorBars);
    EXPECT_EQ(e.yErrorBar, c.errorBars);
    EXPECT_EQ(e.xColumn, 0);
    EXPECT_EQ(e.yColumn, 1);
    EXPECT_EQ(e.skipLines, 10);
    EXPECT_EQ(e.maxLines, 100);
    EXPECT_EQ(e.analysisName, "");
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    EXPECT_EQ(e.line, (LineStyle{40, 255, 300}));
    EXPECT_EQ(e.tabAsSpace, 0);
    EXPECT_EQ(e.plotType, 3);
    EXPECT_EQ(e.markerColor, 65280u);
    EXPECT_EQ(e.readStep, 1);
    EXPECT_EQ(e.markerBrush, (Brush{0, kWhite, 5}));
    EXPECT_EQ(e.curvePoints, 51);
    EXPECT_EQ(e.degree, c.splineDegree);
    EXPECT_EQ(e.curveTo, 10);
    EXPECT_EQ(e.barBase, 0);
    EXPECT_EQ(e.visible, 1);

    EXPECT_EQ(g->magnification, 150);
    EXPECT_EQ(g->frameType, 2);
    EXPECT_EQ(g->sharedZero, c.sharedZero);
    EXPECT_EQ(g->spareWord, c.spareWord);
    EXPECT_EQ(g->frameBkColor, c.background);

    for (const Axis& a : g->axes) {
        EXPECT_EQ(a.from, 0);
        EXPECT_EQ(a.to, 50);
        EXPECT_EQ(a.increment, 10);
        EXPECT_EQ(a.crossing, c.axisRangeRead ? 2 : -1);
        EXPECT_EQ(a.spareReal, c.axisRangeRead ? 2.5 : 1.0);
        // Versions 1.2 and 1.3 take crossing and spareReal from the file but still end with the
        // fallbacks here: 1, 0 and the range 0 to 10000.
        EXPECT_EQ(a.overflowDigits, c.axisExtrasRead ? 0 : 1);
        EXPECT_EQ(a.lineLimited, c.axisExtrasRead ? 1 : 0);
        EXPECT_EQ(a.rangeStart, c.axisExtrasRead ? 100 : 0);
        EXPECT_EQ(a.rangeEnd, c.axisExtrasRead ? 9000 : 10000);
        EXPECT_EQ(a.labelColor, 255u);
        EXPECT_EQ(a.spare2, c.sparesRead ? 88 : 100);
        EXPECT_EQ(a.majorTicks.lineType, kLineSolid);
    }
    EXPECT_EQ(g->axes[0].spare1, c.sparesRead ? 77 : 300);

    EXPECT_EQ(g->titles[0].text, c.titleText);
    EXPECT_EQ(g->titles[0].background, 1);
    EXPECT_EQ(g->titles[0].latinFont.lfEscapement, 900);
    EXPECT_EQ(g->titles[0].japaneseFont.lfFaceName, test::kMincho);
    EXPECT_EQ(g->titles[1].text, "");  // as CreateGraph left it
    const Arrow& arrow = g->arrows[0];
    EXPECT_EQ(arrow.inUse, 1);
    EXPECT_EQ(arrow.shape, kShapeFilledHead);
    EXPECT_EQ(arrow.pitch, 300);
    EXPECT_EQ(arrow.faceColor, kWhite);
    const Dot& dot = g->dots[0];
    EXPECT_EQ(dot.inUse, 1);
    // The position sits in the first point even though pointCount is 0, so a count of 0 does not
    // mean that points[0] is unused.
    EXPECT_EQ(dot.points[0], (DotPoint{100, 200}));
    EXPECT_EQ(dot.pointCount, 0);
    EXPECT_EQ(dot.brush, (Brush{0, kWhite, 5}));
    EXPECT_EQ(g->dots[1].inUse, 0);
    EXPECT_EQ(g->constants, (std::array<double, 9>{1, 2, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g->symbolFont.lfFaceName, "Symbol");
    EXPECT_EQ(g->maskCount(), 0);
}

// Cuts "1_0" out of "version_1_0.vxp" by position, 8 being the length of "version_". Test names
// must be unique and may hold just letters, digits and underscores, so a fixture named in another
// pattern needs another cut.
INSTANTIATE_TEST_SUITE_P(Versions, OldVersion, testing::ValuesIn(kCases), [](const auto& info) {
    return std::string(info.param.fixture).substr(8, 3);
});

TEST(ConvertOldFieldCodes, RewritesOnlyCodesWithTwoDigits) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Besides the plain codes this covers two codes side by side, a code with one digit and a
    // lower-case letter; the last two stay as they are.
    for (const Case& c :
         {Case{"%D01 data", "%01E data"}, Case{"%N02", "%02N"}, Case{"%Dx1", "%Dx1"},
          Case{"%D1", "%D1"}, Case{"a%N99%D00", "a%99N%00E"}, Case{"%d01", "%d01"}}) {
        std::string text = c.in;
        // The text is rewritten in place, which works because a code keeps its four characters:
        // %D01 turns into %01E.
        ConvertOldFieldCodes(text.data(), text.size());
        EXPECT_EQ(text, c.out) << c.in;
    }
}

}  // namespace
}  // namespace vexo
