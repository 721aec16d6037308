// The Plotek import: the tables, then hand-written PRM and DPM files read
// through the importer, and files cut short or out of range.
#include "files/plotek_import.h"

#include <gtest/gtest.h>

#include "files/data_blocks.h"
#include "files/plotek_tables.h"
#include "files_test_support.h"

namespace vexo {
namespace {

using test::ReadBytes;

// The escapes give the face name byte by byte, so comparing it does not depend on the encoding
// this source is saved or compiled in.
constexpr const char* kGothic = "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e";

// Returns the whole file as one string, so that a test can cut it or replace fields before handing
// it to the importer.
std::string PlotekFixture(const std::string& name) {
    return ReadBytes(std::string(VEXO_FIXTURES) + "/plotek/" + name);
}

// Imports `bytes` (a whole Plotek file, first line included) into a new graph.
std::unique_ptr<Graph> Import(const std::string& bytes, ScriptedServices& services) {
    // The reader lives only as long as this call. A test that has to read on after the import, as
    // DpmBlocksFollowTheDrawings does, must set up its own.
    auto reader = test::ReaderOn(bytes);
    std::string first;
    reader->readLine(first);
    // The first line has to be consumed here, because the import starts on the second. An upper
    // limit is checked instead of one kind, since PRM files, DPM files and files cut inside their
    // first line all pass through. EXPECT is needed because the fatal ASSERT macros do not compile
    // in a function that returns a value.
    EXPECT_LE(IdentifyGraphFile(first), kPlotekDpm);
    auto graph = CreateGraph("/nowhere/p.prm");
    // The result 1 is expected of truncated files too: running out of lines does not count as a
    // failed import.
    EXPECT_EQ(ImportPlotekFile(*graph, *reader, services), 1);
    return graph;
}

// Covers the number lookups, including what numbers outside the tables fall back to: white for
// colours, solid for line types and 0 for plot types.
TEST(PlotekTables, ColoursLineTypesAndPlotTypes) {
    // The colour numbers add up bit by bit: 1 fills the high byte, 2 the middle one and 4 the low
    // one. So 5 = 1 + 4 gives 0xFF00FF, and 7 gives 0xFFFFFF.
    const std::vector<std::pair<long, Colour>> colours = {
        {0, 0x000000}, {1, 0xFF0000}, {2, 0x00FF00}, {3, 0xFFFF00}, {4, 0x0000FF},
        {5, 0xFF00FF}, {6, 0x00FFFF}, {7, 0xFFFFFF}, {-1, 0xFFFFFF}};
    for (auto [number, colour] : colours) EXPECT_EQ(PlotekColour(number), colour) << number;
    EXPECT_EQ(PlotekLineType(1), kLineDotted);
    EXPECT_EQ(PlotekLineType(2), kLineDashed);
    EXPECT_EQ(PlotekLineType(3), kLineDashDot);
    EXPECT_EQ(PlotekLineType(0), kLineSolid);
    EXPECT_EQ(PlotekLineType(9), kLineSolid);
    // Each range of the table at both ends.
    const std::vector<std::pair<int, int>> plot = {
        {0, 0},  {6, 0},   {7, 2},   {9, 2},   {10, 1},  {11, 1},  {12, 14}, {13, 14}, {14, 6},
        {15, 5}, {16, 5},  {17, 10}, {18, 9},  {19, 9},  {20, 4},  {21, 3},  {22, 3},  {23, 8},
        {24, 7}, {25, 7},  {26, 11}, {27, 12}, {28, 13}, {30, 13}, {31, 26}, {33, 26}, {34, 0},
        {35, 0}, {36, 28}, {37, 27}, {39, 27}, {40, 0},  {-1, 0}};
    for (auto [t, value] : plot) EXPECT_EQ(PlotekPlotType(t), value) << t;
    // Marker figures have a numbering of their own. At 4 and 25 the result equals that of
    // PlotekPlotType three numbers higher (7 gives 2, 28 gives 13), but 26 already gives 27, where
    // plot number 29 lies in the range for 13.
    const std::vector<std::pair<int, int>> figure = {{0, 29}, {1, 30},  {2, 31},  {3, 31},
                                                     {4, 2},  {25, 13}, {26, 27}, {28, 27}};
    for (auto [u, value] : figure) EXPECT_EQ(PlotekFigurePlotType(u), value) << u;
}

TEST(PlotekTables, FontDescriptorGivesBothFontsAndTheColour) {
    // The fields sit in fixed columns counted from the offset, here 5: the Latin face letter at 2,
    // the Japanese one at 5, the size at 8 and 9, then the style letter and last the colour digit.
    // The five leading x must therefore have no effect. O means bold and italic together.
    const PlotekFont courier = ReadFontDescriptor("xxxxx  C  G  10      O  2", 5);
    EXPECT_EQ(courier.latin.lfFaceName, "Courier New");
    EXPECT_EQ(courier.latin.lfPitchAndFamily, 0x31);
    EXPECT_EQ(courier.latin.lfCharSet, 0);
    EXPECT_EQ(courier.japanese.lfFaceName, kGothic);
    EXPECT_EQ(courier.japanese.lfCharSet, 128);
    EXPECT_EQ(courier.japanese.lfPitchAndFamily, 0x12);
    for (const FontRecord& f : {courier.latin, courier.japanese}) {
        // A negative lfHeight asks Windows for a character height, not a cell height, so size 10
        // is stored as -10 in both fonts.
        EXPECT_EQ(f.lfHeight, -10);
        EXPECT_EQ(f.lfWeight, 700);
        EXPECT_EQ(f.lfItalic, 1);
        EXPECT_EQ(f.lfQuality, 2);
    }
    EXPECT_EQ(courier.color, 0x00FF00u);
    // Letters that name no face or style fall back to Times New Roman, upright and of normal
    // weight, and an unknown colour to white. The size 08 is read as decimal 8.
    const PlotekFont plain = ReadFontDescriptor("  x  x  08      x  x", 0);
    EXPECT_EQ(plain.latin.lfFaceName, "Times New Roman");
    EXPECT_EQ(plain.japanese.lfFaceName, "\x82\x6c\x82\x72 \x96\xbe\x92\xa9");
    EXPECT_EQ(plain.latin.lfHeight, -8);
    EXPECT_EQ(plain.latin.lfWeight, 400);
    EXPECT_EQ(plain.latin.lfItalic, 0);
    EXPECT_EQ(plain.color, kWhite);
    // A line cut inside the descriptor reads the missing characters as blanks.
    EXPECT_EQ(ReadFontDescriptor("  H", 0).latin.lfFaceName, "Arial");
    // Blank size columns give height 0, the base height at which RewriteSizeCodes leaves its text
    // alone.
    EXPECT_EQ(ReadFontDescriptor("  H", 0).latin.lfHeight, 0);
}

// ApplyLeadingCodes takes codes off the front of a text, changes the font in place and returns the
// rest. It stops at the first thing that is not a complete code. RewriteSizeCodes deals with the
// size codes that remain further inside.
TEST(PlotekTables, LeadingCodesAndSizeCodes) {
    struct Case {
        const char* text;
        const char* rest;
        Colour colour;
        const char* face;
        int height, weight, italic;
    };
    // Codes work in either case, and a later one overrides an earlier one: %R undoes %O. An
    // unknown code (%X) or one lacking its argument (%C, %S1, %SabX) stays in the text and leaves
    // the font as it was.
    for (const Case& c : {
             Case{"%CF%FH%S12Title", "Title", kWhite, "Arial", -12, 400, 0},
             Case{"%c4%fcText", "Text", 0x0000FF, "Courier New", -20, 400, 0},
             Case{"%B%IBoth", "Both", kBlack, "Times New Roman", -20, 700, 1},
             Case{"%O%RPlain", "Plain", kBlack, "Times New Roman", -20, 400, 0},
             Case{"%s09%Xmore", "%Xmore", kBlack, "Times New Roman", -9, 400, 0},
             Case{"%C", "%C", kBlack, "Times New Roman", -20, 400, 0},
             Case{"%S1", "%S1", kBlack, "Times New Roman", -20, 400, 0},
             Case{"%SabX", "%SabX", kBlack, "Times New Roman", -20, 400, 0},
             Case{"%", "%", kBlack, "Times New Roman", -20, 400, 0},
         }) {
        // The font is made anew for each case, because the call changes it and the settings of one
        // case would otherwise show up in the next.
        PlotekFont font = ReadFontDescriptor("  T  M  20      R  0", 0);
        EXPECT_EQ(ApplyLeadingCodes(c.text, font), c.rest) << c.text;
        EXPECT_EQ(font.color, c.colour) << c.text;
        EXPECT_EQ(font.latin.lfFaceName, c.face) << c.text;
        EXPECT_EQ(font.latin.lfHeight, c.height) << c.text;
        EXPECT_EQ(font.japanese.lfHeight, c.height) << c.text;
        EXPECT_EQ(font.latin.lfWeight, c.weight) << c.text;
        EXPECT_EQ(font.japanese.lfItalic, c.italic) << c.text;
    }
    PlotekFont gothic = ReadFontDescriptor("  T  M  20      R  0", 0);
    // %J takes a letter for the Japanese face, as %F does for the Latin one.
    ApplyLeadingCodes("%JGx", gothic);
    EXPECT_EQ(gothic.japanese.lfFaceName, kGothic);

    // A two-digit size becomes a three-digit percentage of the base height: 6 of 12 gives 050, 24
    // of 12 gives 200.
    EXPECT_EQ(RewriteSizeCodes("a%S06b", -12), "a%S050b");
    EXPECT_EQ(RewriteSizeCodes("%S24x%S06", -12), "%S200x%S050");
    EXPECT_EQ(RewriteSizeCodes("a%S0", -12), "a%S0");      // cut short
    EXPECT_EQ(RewriteSizeCodes("a%s06b", -12), "a%s06b");  // only the capital code
    EXPECT_EQ(RewriteSizeCodes("a%S06b", 0), "a%S06b");    // no base height
}

TEST(PlotekTables, ExpressionForms) {
    // Each % turns into #00 and the digits after it are copied, so %01 becomes #0001. Nothing
    // checks that digits follow, which is why the lone % at the end becomes #00.
    EXPECT_EQ(DataFormExpression("%01*2+%"), "#0001*2+#00");
    // Here a % counts only with two digits after it, and the number picks a letter: 00 is a, 01 is
    // b, 08 is i. That covers the nine parameters of a general fit. Anything else, such as 100% or
    // %0x, stays as written.
    EXPECT_EQ(ParameterFormExpression("%00*exp(-%01*x)+%08"), "a*exp(-b*x)+i");
    EXPECT_EQ(ParameterFormExpression("100%"), "100%");
    EXPECT_EQ(ParameterFormExpression("%0x"), "%0x");
}

class PlotekPrmTest : public ::testing::Test {
  protected:
    PlotekPrmTest() : graph(Import(PlotekFixture("edges.prm"), services)) {}
    // Must stay declared before graph: members are initialised in declaration order, and the
    // initialiser of graph already uses services.
    ScriptedServices services;
    std::unique_ptr<Graph> graph;
};

TEST_F(PlotekPrmTest, EntriesTakeTheirKindsAndPlotSettings) {
    EXPECT_EQ(graph->comment, kPlotekComment);
    // Fatal on failure, because the lines below index the entries up to 2.
    ASSERT_EQ(graph->entryCount(), 3);
    const DataEntry& poly = graph->entry(0);
    EXPECT_EQ(poly.fileName, "C:\\DATA\\RUN1.DAT");
    EXPECT_EQ(poly.kind, Kind::Polynomial);
    EXPECT_EQ(poly.degree, 3);
    EXPECT_EQ(poly.xColumn, 0);
    EXPECT_EQ(poly.yColumn, 1);
    EXPECT_EQ(poly.markerColor, 0x0000FFu);
    // The extra parentheses are needed, as the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(poly.line, (LineStyle{30, 0x0000FF, 400}));
    EXPECT_EQ(poly.markerSize, 250);
    EXPECT_EQ(poly.plotType, 0);
    // A fitted entry passes its line type on to the curve and leaves its own at none. A plain
    // entry keeps it in lineType, as the DPM test shows.
    EXPECT_EQ(poly.lineType, kLineNone);
    EXPECT_EQ(poly.curveLineType, kLineDashed);
    EXPECT_EQ(poly.skipLines, 5);
    EXPECT_EQ(poly.readStep, 2);
    EXPECT_EQ(poly.maxLines, 100);
    EXPECT_EQ(poly.xAverage, 1);
    EXPECT_EQ(poly.countAbsolute, 1);
    EXPECT_EQ(poly.fitFlags, 1);
    EXPECT_EQ(poly.fixedX, 1.5);
    EXPECT_EQ(poly.fixedY, 2.5);
    EXPECT_EQ(poly.xTransformOn, 1);
    // Transforms are stored in the # form that DataFormExpression produces, where %01*2 reads
    // #0001*2.
    EXPECT_EQ(poly.xTransform, "#0001*2");
    EXPECT_EQ(poly.yTransformOn, 0);  // an empty expression leaves it off
    // The fit draws over its X axis with the entry's line.
    EXPECT_EQ(poly.spacing, 0);
    EXPECT_EQ(poly.curveFrom, 0);
    EXPECT_EQ(poly.curveTo, 10);
    EXPECT_EQ(poly.curvePoints, 101);
    EXPECT_EQ(poly.curveLine, poly.line);

    const DataEntry& exp = graph->entry(1);
    EXPECT_EQ(exp.kind, Kind::Exponential);
    EXPECT_EQ(exp.xColumn, 1);
    EXPECT_EQ(exp.xOnU, 1);
    EXPECT_EQ(exp.yOnR, 1);
    EXPECT_EQ(exp.curveLineType, kLineSolid);
    // This entry lies on the U axis, so its curve has to end where U ends. The polynomial above
    // takes its range from X.
    EXPECT_EQ(exp.curveTo, graph->axes[kAxisU].to);

    const DataEntry& spline = graph->entry(2);
    EXPECT_EQ(spline.kind, Kind::Spline);
    EXPECT_EQ(spline.degree, 1);  // parametric
    EXPECT_EQ(spline.curveLineType, kLineDotted);
    EXPECT_EQ(spline.xTransform, "#0001");
}

TEST_F(PlotekPrmTest, FrameSharedZeroAndMasks) {
    EXPECT_EQ(graph->frameType, 1);
    EXPECT_EQ(graph->magnification, 100);
    EXPECT_EQ(graph->frameLeft, 4000);
    EXPECT_EQ(graph->frameTop, 1500);
    EXPECT_EQ(graph->frameWidth, 14000);
    EXPECT_EQ(graph->frameHeight, 10000);
    EXPECT_EQ(graph->sharedZero, 1);
    // The frame line comes from the X axis's first width and colour.
    EXPECT_EQ(graph->frameLine.width, 60);
    EXPECT_EQ(graph->frameLine.color, 0x0000FFu);
    ASSERT_EQ(graph->maskCount(), 2);
    EXPECT_EQ(graph->masks[0], (Mask{0, 1, 2, 3, 4}));
    EXPECT_EQ(graph->masks[1], (Mask{2, -1.5, 2.5, 10, 20}));
}

TEST_F(PlotekPrmTest, TextsTakeTheirSlotsFontsAndCodes) {
    const Title& xTitle = graph->titles[0];
    EXPECT_EQ(xTitle.text, "X axis");
    EXPECT_EQ(xTitle.y, 1500 + 10000);
    EXPECT_EQ(xTitle.latinFont.lfFaceName, "Arial");
    EXPECT_EQ(xTitle.latinFont.lfWeight, 700);
    EXPECT_EQ(xTitle.japaneseFont.lfFaceName, kGothic);
    EXPECT_EQ(xTitle.color, 0x0000FFu);
    const Title& yTitle = graph->titles[1];
    EXPECT_EQ(yTitle.text, "Y axis");
    EXPECT_EQ(yTitle.x, -1200);
    EXPECT_EQ(yTitle.y, 10000);
    // Windows counts this angle in tenths of a degree, so 900 is a quarter turn. Both fonts must
    // be turned, or the Latin and Japanese parts of one title would run in different directions.
    EXPECT_EQ(yTitle.latinFont.lfEscapement, 900);
    EXPECT_EQ(yTitle.japaneseFont.lfOrientation, 900);

    const Title& main = graph->titles[2];
    EXPECT_EQ(main.text, "Main title");
    EXPECT_EQ(main.inUse, 1);
    EXPECT_EQ(main.background, 1);
    EXPECT_EQ(main.x, 1000);
    EXPECT_EQ(main.y, 500);
    EXPECT_EQ(main.latinFont.lfHeight, -14);

    const Title& coded = graph->titles[3];
    EXPECT_EQ(coded.text, "Title");
    EXPECT_EQ(coded.color, kWhite);
    EXPECT_EQ(coded.latinFont.lfFaceName, "Arial");
    EXPECT_EQ(coded.latinFont.lfHeight, -12);
    EXPECT_EQ(coded.latinFont.lfItalic, 1);  // D2 is italic
    // The file gives the place on the page, while the title keeps it relative to the frame's
    // corner: 6000 becomes 2000 and 4000 becomes 2500.
    EXPECT_EQ(coded.x, 6000 - 4000);
    EXPECT_EQ(coded.y, 4000 - 1500);

    const Title& sized = graph->titles[4];
    // A size code inside the text cannot go into the title's font, so it stays there as a
    // percentage. The result matches 06 on a height of 12.
    EXPECT_EQ(sized.text, "a%S050b");
    EXPECT_EQ(sized.latinFont.lfEscapement, 900);
    EXPECT_EQ(graph->titles[5].text, "%C");  // a code at the end of its line stays
    EXPECT_EQ(graph->titles[6].inUse, 0);
}

TEST_F(PlotekPrmTest, AxisLabelFontsFromTheLastFourDescriptors) {
    // X, Y and R are checked for three different colours, so a descriptor given to the wrong one
    // of these axes would be noticed.
    EXPECT_EQ(graph->axes[kAxisX].labelFont.lfFaceName, "Courier New");
    EXPECT_EQ(graph->axes[kAxisX].labelFont.lfWeight, 700);
    EXPECT_EQ(graph->axes[kAxisX].labelColor, 0x00FF00u);
    EXPECT_EQ(graph->axes[kAxisY].labelFont.lfHeight, -9);
    EXPECT_EQ(graph->axes[kAxisY].labelColor, 0xFFFF00u);
    EXPECT_EQ(graph->axes[kAxisU].labelFont.lfFaceName, "Arial");
    EXPECT_EQ(graph->axes[kAxisR].labelColor, 0x00FFFFu);
}

TEST_F(PlotekPrmTest, ArrowsAndMarkerFigures) {
    const Arrow& a = graph->arrows[0];
    EXPECT_EQ(a.inUse, 1);
    // Arrow ends are held in units of a hundred frame units, unlike titles and figure points,
    // which use the frame's own.
    EXPECT_DOUBLE_EQ(a.x1, 5);
    EXPECT_DOUBLE_EQ(a.y1, 5);
    EXPECT_DOUBLE_EQ(a.x2, 50);
    EXPECT_DOUBLE_EQ(a.y2, 45);
    EXPECT_EQ(a.headLength, 300);
    EXPECT_EQ(a.lineType, kLineDashed);
    EXPECT_EQ(a.width, 50);
    EXPECT_EQ(a.color, 0x0000FFu);
    EXPECT_EQ(a.shape, kShapeFilledHead);
    EXPECT_EQ(a.pitch, 100);
    EXPECT_EQ(a.faceColor, kWhite);

    const Dot& filled = graph->dots[0];
    EXPECT_EQ(filled.inUse, 1);
    EXPECT_EQ(filled.pointCount, 2);
    // Figure points count upwards from the bottom of a page 21000 high, so y is flipped before the
    // frame's top is taken off: 21000 - 2000 - 1500 = 17500. For x only the left edge is
    // subtracted: 1000 - 4000 = -3000.
    EXPECT_EQ(filled.points[0], (DotPoint{1000 - 4000, 21000 - 2000 - 1500}));
    EXPECT_EQ(filled.points[1], (DotPoint{1500 - 4000, 21000 - 2500 - 1500}));
    EXPECT_EQ(filled.plotType, 27);
    EXPECT_EQ(filled.lineType, kLineDashed);
    EXPECT_EQ(filled.brush.style, 0);  // type 27 is solid
    EXPECT_EQ(filled.brush.hatch, 4);
    EXPECT_EQ(filled.lineColor, 0xFF0000u);
    EXPECT_EQ(filled.dotColor, kWhite);
    EXPECT_EQ(filled.size, 200);
    EXPECT_EQ(filled.pitch, 300);
    EXPECT_EQ(filled.lineLength, 0);
    EXPECT_EQ(graph->dots[1].inUse, 0);  // no points
    // A figure without points still uses up its slot, so the third figure is found in slot 2 and
    // does not move up. Drawings behave differently and fill free arrow slots in sequence.
    const Dot& line = graph->dots[2];
    // 29 is what PlotekFigurePlotType gives for figure number 0, as 27 is for numbers from 26 to
    // 28.
    EXPECT_EQ(line.plotType, 29);
    EXPECT_EQ(line.brush.style, 1);
    EXPECT_EQ(line.lineType, kLineSolid);
    EXPECT_EQ(line.dotColor, 0x0000FFu);
}

// The ten drawings of the file: absent, FIG.GRA, absent, LOGO.GRA, then six
// absent ones, each absent drawing an empty name and its place line. The
// present ones fill the first free arrow slot and the next ones; no place
// line is ever taken for a name.
TEST_F(PlotekPrmTest, AbsentDrawingsSkipTheirPlaceLine) {
    const Arrow& fig = graph->arrows[1];  // the first free slot
    EXPECT_EQ(fig.inUse, 1);
    EXPECT_EQ(fig.shape, kShapeGra);
    EXPECT_EQ(fig.graFile, "C:\\PLOTEK\\FIG.GRA");
    // The frame's left edge, 4000, is scaled by 0.01 to arrow units before it is subtracted: 5 -
    // 40 = -35. The top edge gives 4 - 15 = -11.
    EXPECT_DOUBLE_EQ(fig.x1, 5 - 40);
    EXPECT_DOUBLE_EQ(fig.y1, 4 - 15);
    EXPECT_EQ(fig.headLength, 20000);
    const Arrow& logo = graph->arrows[2];
    EXPECT_EQ(logo.inUse, 1);
    EXPECT_EQ(logo.shape, kShapeGra);
    EXPECT_EQ(logo.graFile, "C:\\PLOTEK\\LOGO.GRA");
    EXPECT_DOUBLE_EQ(logo.x1, 10 - 40);
    EXPECT_DOUBLE_EQ(logo.y1, 8 - 15);
    EXPECT_EQ(logo.headLength, 10000);
    for (std::size_t i = 3; i < graph->arrows.size(); ++i)
        EXPECT_EQ(graph->arrows[i].inUse, 0) << i;
}

TEST_F(PlotekPrmTest, AxesScalesColumnsAndTicks) {
    const Axis& x = graph->axes[kAxisX];
    EXPECT_EQ(x.from, 0);
    EXPECT_EQ(x.to, 10);
    EXPECT_EQ(x.increment, 2);
    EXPECT_EQ(x.autoStep, 1);
    // The link is marked on both axes of the pair, so U below has sameAs set as well, while Y and
    // R have it clear.
    EXPECT_EQ(x.sameAs, 1);  // U follows it
    EXPECT_EQ(x.drawLabels, 1);
    EXPECT_EQ(x.division, 5);
    EXPECT_EQ(x.draw, 1);
    EXPECT_EQ(x.lineLimited, 1);
    EXPECT_EQ(x.crossing, -1);
    EXPECT_EQ(x.labelCount, 3);
    EXPECT_EQ(x.firstLabel, 1);
    EXPECT_EQ(x.labelInterval, 2);
    EXPECT_EQ(x.intDigits, 4);
    EXPECT_EQ(x.decDigits, 2);
    EXPECT_EQ(x.plusSign, 1);
    EXPECT_EQ(x.keepZeros, 0);
    EXPECT_EQ(x.overflowDigits, 1);
    EXPECT_EQ(x.labelShiftX, 50);
    EXPECT_EQ(x.labelShiftY, -30);
    // Without a grid frame the major and minor ticks share their direction, line type, width and
    // colour. They differ in length, the minor ones being half as long.
    for (const TickStyle* t : {&x.majorTicks, &x.minorTicks}) {
        EXPECT_EQ(t->inside, 1);
        EXPECT_EQ(t->outside, 1);
        EXPECT_EQ(t->lineType, kLineDashDot);  // not a grid: g for both
        EXPECT_EQ(t->line.width, 30);
        EXPECT_EQ(t->line.color, 0xFF00FFu);
    }
    EXPECT_EQ(x.minorTicks.length, 150);
    EXPECT_EQ(x.majorTicks.length, 300);

    const Axis& y = graph->axes[kAxisY];
    EXPECT_EQ(y.autoStep, 0);
    EXPECT_EQ(y.from, 10);
    EXPECT_EQ(y.to, 10000);
    EXPECT_EQ(y.scaleType, 3);  // logarithmic with r = 0
    EXPECT_EQ(y.draw, 0);
    EXPECT_EQ(y.lineLimited, 0);
    EXPECT_EQ(y.crossing, 1);
    EXPECT_EQ(y.labelCount, -1);
    EXPECT_EQ(y.keepZeros, 1);
    EXPECT_EQ(y.majorTicks.inside, 1);
    EXPECT_EQ(y.majorTicks.outside, 0);
    EXPECT_EQ(y.sameAs, 0);

    const Axis& u = graph->axes[kAxisU];
    EXPECT_EQ(u.sameAs, 1);
    EXPECT_EQ(u.drawLabels, 0);
    EXPECT_EQ(u.majorTicks.inside, 0);
    EXPECT_EQ(u.majorTicks.outside, 1);

    const Axis& r = graph->axes[kAxisR];
    EXPECT_EQ(r.sameAs, 0);
    EXPECT_EQ(r.drawLabels, 1);
    EXPECT_EQ(r.scaleType, 4);
    // EXPECT_DOUBLE_EQ tolerates a few units in the last place, whereas the limits of X and Y are
    // compared exactly.
    EXPECT_DOUBLE_EQ(r.from, 2);
    EXPECT_DOUBLE_EQ(r.to, 10);
    EXPECT_DOUBLE_EQ(r.increment, 10);
}

TEST(PlotekImport, FrameLineOfTheEdgeCase) {
    ScriptedServices services;
    std::string file = PlotekFixture("edges.prm");
    auto graph = Import(file, services);
    EXPECT_EQ(graph->frameType, 1);
    EXPECT_EQ(graph->magnification, 100);
    EXPECT_EQ((Box{graph->frameLeft, graph->frameTop, graph->frameWidth, graph->frameHeight}),
              (Box{4000, 1500, 14000, 10000}));
}

TEST(PlotekImport, DpmGeneralFitGridAndFrameMove) {
    ScriptedServices services;
    auto graph = Import(PlotekFixture("two_blocks.dpm"), services);
    ASSERT_EQ(graph->entryCount(), 2);
    EXPECT_EQ(graph->entry(0).kind, Kind::Plain);
    EXPECT_EQ(graph->entry(0).lineType, kLineDashed);
    EXPECT_EQ(graph->entry(0).plotType, 0);
    EXPECT_EQ(graph->entry(0).xTransformOn, 0);
    const DataEntry& fit = graph->entry(1);
    // Must be fatal, because std::get below throws if the variant holds another kind of block.
    ASSERT_EQ(fit.kind, Kind::General);
    const auto& block = std::get<GeneralFitBlock>(fit.analysisBlock);
    EXPECT_EQ(block.tolerance, 0.5);
    // The file sets three values for the three parameters a, b and c. The remaining six stay 0,
    // yet all nine are flagged free.
    EXPECT_EQ(block.initialValues, (std::array<double, 9>{4, 0.5, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(block.freeFlags, (std::array<std::int16_t, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // The function and its derivatives are stored with parameter letters, the form
    // ParameterFormExpression gives. Derivative i belongs to the i-th letter, so index 1 is the
    // derivative by b, and index 3 is empty because the function has no d.
    EXPECT_EQ(block.function, "a*exp(-b*x)+c");
    EXPECT_EQ(block.derivatives[0], "exp(-b*x)");
    EXPECT_EQ(block.derivatives[1], "-a*x*exp(-b*x)");
    EXPECT_EQ(block.derivatives[2], "1");
    EXPECT_EQ(block.derivatives[3], "");
    // Grid frame: minor ticks take q, major ticks r.
    EXPECT_EQ(graph->frameType, 0);
    EXPECT_EQ(graph->axes[kAxisX].minorTicks.lineType, kLineDotted);
    EXPECT_EQ(graph->axes[kAxisX].majorTicks.lineType, kLineDashed);
    EXPECT_EQ(graph->axes[kAxisX].minorTicks.line.width, 10);
    EXPECT_EQ(graph->axes[kAxisX].majorTicks.line.width, 20);
    // The frame moved by the offsets after the annotations were placed.
    EXPECT_EQ(graph->frameLeft, 4200);
    EXPECT_EQ(graph->frameTop, 1600);
    EXPECT_EQ(graph->titles[0].text, "time / s");
    EXPECT_EQ(graph->sharedZero, 0);
}

// A DPM file whose drawings (one present among absent ones) are followed by
// its data blocks: the drawing lands in the first free slot and both blocks
// are found after it.
TEST(PlotekImport, DpmBlocksFollowTheDrawings) {
    ScriptedServices services;
    // The reader is kept here instead of calling Import, because ReadDataBlocks has to go on from
    // the line where the import stopped. The order is fixed: first line, import, data blocks.
    auto reader = test::ReaderOn(PlotekFixture("two_blocks.dpm"));
    std::string first;
    reader->readLine(first);
    ASSERT_EQ(IdentifyGraphFile(first), kPlotekDpm);
    auto graph = CreateGraph("/nowhere/p.dpm");
    ASSERT_EQ(ImportPlotekFile(*graph, *reader, services), 1);
    std::vector<std::string> drawings;
    for (const Arrow& a : graph->arrows)
        if (a.inUse && a.shape == kShapeGra) drawings.push_back(a.graFile.str());
    // Comparing the whole list also shows that no place line of an absent drawing was taken for a
    // file name.
    EXPECT_EQ(drawings, std::vector<std::string>{"C:\\PLOTEK\\MARK.GRA"});
    const Arrow& mark = graph->arrows[0];
    EXPECT_EQ(mark.graFile, "C:\\PLOTEK\\MARK.GRA");
    // frameLeft is 4200 after this import, so the expected place is 3 - 42 = -39. With frameTop at
    // 1600, y1 is 2 - 16 = -14.
    EXPECT_DOUBLE_EQ(mark.x1, 3 - graph->frameLeft * 0.01);
    EXPECT_DOUBLE_EQ(mark.y1, 2 - graph->frameTop * 0.01);
    EXPECT_EQ(mark.headLength, 10000);

    test::TempDirectory temp;
    EXPECT_EQ(ReadDataBlocks(services, *reader, true, true, temp.path()), 1);
    // The exact bytes matter: had the import read one line too many or too few, the first block
    // would not start at its proper line.
    EXPECT_EQ(test::ReadBytes(temp / "LINE.DAT"),
              "0 0.5\r\n2 1.5\r\n4 2.5\r\n6 3.5\r\n8 4.5\r\n10 4.9\r\n");
    EXPECT_TRUE(std::filesystem::exists(temp / "DECAY.DAT"));
    EXPECT_TRUE(services.messages.empty());
}

TEST(PlotekImport, GeneralFitBlockIsCopiedToEveryOtherGeneralEntry) {
    std::string file = PlotekFixture("two_blocks.dpm");
    // The first entry becomes a general fit too (type 0 → 51).
    const std::string plain = "1 2 0 0 0 2 20 4 30 30";
    // If the fixture no longer contains this line, find returns npos and replace throws, so the
    // test cannot pass on an unchanged file.
    file.replace(file.find(plain), plain.size(), "1 2 0 0 51 2 20 4 30 30");
    ScriptedServices services;
    auto graph = Import(file, services);
    ASSERT_EQ(graph->entryCount(), 2);
    ASSERT_EQ(graph->entry(0).kind, Kind::General);
    // Comparing the variants covers both the kind of block and its contents.
    EXPECT_EQ(graph->entry(0).analysisBlock, graph->entry(1).analysisBlock);
}

// Bad input: cut anywhere, counts beyond the tables or negative.
TEST(PlotekImport, AFileCutAnywhereGivesTheGraphItHolds) {
    const std::string file = PlotekFixture("edges.prm");
    // Steps of 97 bytes do not follow the line lengths, so cuts can fall within lines and numbers
    // as well as between them. The first cut, at 0, leaves an empty file.
    for (std::size_t cut = 0; cut < file.size(); cut += 97) {
        ScriptedServices services;
        auto graph = Import(file.substr(0, cut), services);
        EXPECT_LE(graph->entryCount(), 3);
        EXPECT_GT(graph->magnification, 0);
        EXPECT_TRUE(services.messages.empty()) << cut;
    }
    ScriptedServices services;
    // With nothing but the first line, the frame and magnification must still get usable defaults,
    // and the comment is set regardless of the contents.
    auto empty = Import(" Plotek ver. 5.3  PRM file\r\n", services);
    EXPECT_EQ(empty->entryCount(), 0);
    EXPECT_EQ(empty->magnification, 100);
    EXPECT_EQ(empty->frameWidth, 14000);
    EXPECT_EQ(empty->comment, kPlotekComment);
}

TEST(PlotekImport, CountsBeyondTheTablesOrNegative) {
    // One entry takes six lines, the last two of them empty. An entry that no longer fits must
    // still have all six read, or the next would begin on the wrong line.
    std::string entry = "x.dat\r\n1 2 0 0 0 0 20 1 30 30\r\n0 1 -1 0 0\r\n0 0 0\r\n\r\n\r\n";
    std::string many = " Plotek ver. 5.3  PRM file\r\n60\r\n";
    // 60 has to stay above kMaxEntries, otherwise no message would be raised.
    for (int i = 0; i < 60; ++i) many += entry;
    ScriptedServices services;
    auto full = Import(many + "0.1\r\n", services);
    EXPECT_EQ(full->entryCount(), kMaxEntries);
    EXPECT_EQ(services.messages.size(), 1u);  // reported once, the rest skipped line for line

    ScriptedServices quiet;
    auto negative = Import(" Plotek ver. 5.3  PRM file\r\n-5\r\n", quiet);
    EXPECT_EQ(negative->entryCount(), 0);

    // A mask count of 99 keeps the 20 records; a figure of 40 points its 10.
    std::string file = PlotekFixture("edges.prm");
    // The search text includes the first mask record, so that it finds the mask count and not some
    // other line holding a 2. Only the first five characters are replaced, which leaves the record
    // itself in place.
    file.replace(file.find("\r\n2\r\n0 1 2 3 4"), 5, "\r\n99\r\n");
    // The third field is the figure number, raised from 27 to 99, and the fifth the point count,
    // raised from 2 to 40. Number 99 is outside the figure table, so the plot type falls back to
    // 0.
    file.replace(file.find("2 30 27 1 2 20 30"), 17, "2 30 99 1 40 20 30");
    auto graph = Import(file, quiet);
    EXPECT_EQ(graph->maskCount(), kMaxMasks);
    EXPECT_EQ(graph->dots[0].pointCount, kDotPoints);
    EXPECT_EQ(graph->dots[0].plotType, 0);
}

}  // namespace
}  // namespace vexo
