// Tests of the graph model: defaults of every record, text and arrow placement,
// the frame change, and the data-entry limits with their messages.
#include "document/graph_model.h"

#include <gtest/gtest.h>

#include "platform/scripted_services.h"

namespace vexo {
namespace {

// One expected field value: a name for the failure message and the two values.
struct FieldCase {
    const char* name;
    double actual;
    double expected;
};

// Compares exactly, without a tolerance: integers of up to 32 bits convert to double without loss.
// EXPECT_EQ carries on after a mismatch, so one run names each field that differs.
void ExpectFields(const std::vector<FieldCase>& cases) {
    for (const FieldCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// The list expected must hold thirteen values in the order used below, from lfHeight to
// lfPitchAndFamily, because it is indexed without a check. The face name is compared on its own.
void ExpectFont(const FontRecord& font, std::vector<double> expected, std::string_view face,
                const char* what) {
    // Field names such as lfHeight repeat from font to font, so the trace is what tells which font
    // failed.
    SCOPED_TRACE(what);
    ExpectFields({{"lfHeight", double(font.lfHeight), expected[0]},
                  {"lfWidth", double(font.lfWidth), expected[1]},
                  {"lfEscapement", double(font.lfEscapement), expected[2]},
                  {"lfOrientation", double(font.lfOrientation), expected[3]},
                  {"lfWeight", double(font.lfWeight), expected[4]},
                  {"lfItalic", double(font.lfItalic), expected[5]},
                  {"lfUnderline", double(font.lfUnderline), expected[6]},
                  {"lfStrikeOut", double(font.lfStrikeOut), expected[7]},
                  {"lfCharSet", double(font.lfCharSet), expected[8]},
                  {"lfOutPrecision", double(font.lfOutPrecision), expected[9]},
                  {"lfClipPrecision", double(font.lfClipPrecision), expected[10]},
                  {"lfQuality", double(font.lfQuality), expected[11]},
                  {"lfPitchAndFamily", double(font.lfPitchAndFamily), expected[12]}});
    EXPECT_EQ(font.lfFaceName.view(), face);
}

void ExpectLineStyle(const LineStyle& style, double width, double color, double pitch,
                     const char* what) {
    SCOPED_TRACE(what);
    ExpectFields({{"width", double(style.width), width},
                  {"color", double(style.color), color},
                  {"pitch", double(style.pitch), pitch}});
}

void ExpectBrush(const Brush& brush, double style, double color, double hatch) {
    ExpectFields({{"brush.style", double(brush.style), style},
                  {"brush.color", double(brush.color), color},
                  {"brush.hatch", double(brush.hatch), hatch}});
}

// Written as escaped Shift JIS bytes, so the comparison does not depend on the encoding of this
// source file.
const char* const kMincho = "\x82\x6c\x82\x72 \x96\xbe\x92\xa9";  // ＭＳ 明朝

// Pins the record of a new graph that has no entries and no masks yet. Later tests build on the
// 14000 by 10000 frame checked here: centres, title positions and frame differences are computed
// from it.
TEST(CreateGraph, GraphRecordDefaults) {
    auto graph = CreateGraph("c:\\data\\plot.vxp");
    ASSERT_TRUE(graph);
    const Graph& g = *graph;
    EXPECT_EQ(g.fileName.view(), "c:\\data\\plot.vxp");
    EXPECT_TRUE(g.comment.empty());
    EXPECT_EQ(g.picture, nullptr);
    ExpectFields({{"frameLeft", double(g.frameLeft), 4000},
                  {"frameTop", double(g.frameTop), 1500},
                  {"frameWidth", double(g.frameWidth), 14000},
                  {"frameHeight", double(g.frameHeight), 10000},
                  {"frameBkColor", double(g.frameBkColor), 0xFFFFFF},
                  {"scaleSet", double(g.scaleSet), 0},
                  {"unchanged", double(g.unchanged), 1},
                  {"spareWord", double(g.spareWord), 0},
                  {"magnification", double(g.magnification), 100},
                  {"entryCount", double(g.entryCount()), 0},
                  {"frameType", double(g.frameType), 1},
                  {"sharedZero", double(g.sharedZero), 0},
                  {"maskCount", double(g.maskCount()), 0}});
    ExpectLineStyle(g.frameLine, 40, 0, 300, "frameLine");
    ExpectFont(g.symbolFont, {-24, 0, 0, 0, 400, 1, 0, 0, 2, 3, 2, 1, 0x12}, "Symbol",
               "symbolFont");
    // The default offered as a function must equal the font a new graph receives, so both are held
    // against the same literal values.
    ExpectFont(DefaultSymbolFont(), {-24, 0, 0, 0, 400, 1, 0, 0, 2, 3, 2, 1, 0x12}, "Symbol",
               "DefaultSymbolFont");
    for (double c : g.constants) EXPECT_EQ(c, 0);
}

// The four axes share one set of defaults apart from the two fields tabled by index here: spare1,
// and drawLabels, which is on for axes 0 and 1 and off for axes 2 and 3.
TEST(CreateGraph, AxisDefaultsPerAxis) {
    auto graph = CreateGraph("");
    const double spare1[4] = {300, 1200, 900, 0};
    const double drawLabels[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Axis& a = graph->axes[static_cast<std::size_t>(i)];
        ExpectFields({{"from", a.from, 0},
                      {"to", a.to, 100},
                      {"increment", a.increment, 20},
                      {"division", double(a.division), 1},
                      {"spare1", double(a.spare1), spare1[i]},
                      {"spare2", double(a.spare2), 100},
                      {"lineLimited", double(a.lineLimited), 0},
                      {"rangeStart", double(a.rangeStart), 0},
                      {"rangeEnd", double(a.rangeEnd), 10000},
                      {"crossing", double(a.crossing), -1},
                      {"labelCount", double(a.labelCount), -1},
                      {"firstLabel", double(a.firstLabel), 0},
                      {"labelInterval", double(a.labelInterval), 1},
                      {"plusSign", double(a.plusSign), 0},
                      {"keepZeros", double(a.keepZeros), 0},
                      {"zeroAsZero", double(a.zeroAsZero), 1},
                      {"intDigits", double(a.intDigits), 5},
                      {"decDigits", double(a.decDigits), 5},
                      {"spareReal", a.spareReal, 1.0},
                      {"scaleType", double(a.scaleType), 0},
                      {"autoStep", double(a.autoStep), 1},
                      {"sameAs", double(a.sameAs), 1},
                      {"draw", double(a.draw), 1},
                      {"drawLabels", double(a.drawLabels), drawLabels[i]},
                      {"overflowDigits", double(a.overflowDigits), 1},
                      {"labelColor", double(a.labelColor), 0},
                      {"labelShiftX", double(a.labelShiftX), 0},
                      {"labelShiftY", double(a.labelShiftY), 0}});
        const TickStyle* ticks[2] = {&a.majorTicks, &a.minorTicks};
        // Major and minor ticks differ in length alone; their other fields and their line style
        // are checked against the same values.
        const double lengths[2] = {300, 150};
        for (int t = 0; t < 2; ++t) {
            SCOPED_TRACE(t == 0 ? "major" : "minor");
            ExpectFields({{"inside", double(ticks[t]->inside), 1},
                          {"outside", double(ticks[t]->outside), 0},
                          {"length", double(ticks[t]->length), lengths[t]},
                          {"lineType", double(ticks[t]->lineType), 1}});
            ExpectLineStyle(ticks[t]->line, 40, 0, 300, "tick line");
        }
        ExpectFont(a.labelFont, {-24, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 2, 0x12}, "Times New Roman",
                   "labelFont");
    }
}

// CreateGraph itself puts titles 0 and 1 in use, with empty text. The remaining title slots must
// be free, and the arrows and dots must be in their initial state.
TEST(CreateGraph, AxisTitlesInUseAndNothingElse) {
    auto graph = CreateGraph("");
    const Title& x = graph->titles[0];
    const Title& y = graph->titles[1];
    EXPECT_TRUE(x.inUse);
    EXPECT_TRUE(y.inUse);
    EXPECT_TRUE(x.text.empty());
    EXPECT_TRUE(y.text.empty());
    // Title positions count from the top left corner of the frame. With a frame 10000 high, y
    // 11500 lies 1500 below its bottom edge; title 1 lies 1200 left of the frame, level with the
    // bottom edge.
    EXPECT_EQ(x.x, 0);
    EXPECT_EQ(x.y, 11500);
    EXPECT_EQ(y.x, -1200);
    EXPECT_EQ(y.y, 10000);
    ExpectFont(x.latinFont, {-24, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 2, 0x12}, "Times New Roman",
               "title 0 latin");
    // The Japanese font differs from the Latin one in its face and in character set 128, which is
    // Shift JIS; size and weight agree.
    ExpectFont(x.japaneseFont, {-24, 0, 0, 0, 400, 0, 0, 0, 128, 0, 0, 2, 0x12}, kMincho,
               "title 0 japanese");
    // Escapement and orientation are in tenths of a degree, so 900 turns title 1 by 90 degrees.
    // Both of its fonts carry the angle, or mixed text would run in two directions.
    ExpectFont(y.latinFont, {-24, 0, 900, 900, 400, 0, 0, 0, 0, 0, 0, 2, 0x12}, "Times New Roman",
               "title 1 latin");
    ExpectFont(y.japaneseFont, {-24, 0, 900, 900, 400, 0, 0, 0, 128, 0, 0, 2, 0x12}, kMincho,
               "title 1 japanese");
    for (const Title* t : {&x, &y}) {
        EXPECT_EQ(t->background, 1);
        EXPECT_EQ(t->color, 0u);
    }
    for (std::size_t i = 2; i < graph->titles.size(); ++i) EXPECT_FALSE(graph->titles[i].inUse);
    for (const Arrow& a : graph->arrows) EXPECT_EQ(a, Arrow{});
    // The reference dot goes through InitDot, so the loop shows that CreateGraph leaves each slot
    // as that function does; the values themselves are pinned in the InitDot test.
    Dot fresh;
    InitDot(fresh);
    for (const Dot& d : graph->dots) EXPECT_EQ(d, fresh);
    EXPECT_EQ(graph->entryCount(), 0);
    EXPECT_EQ(graph->maskCount(), 0);
}

// The dot is first given values that are not defaults, one of them in the middle of the point
// array. Passing therefore shows that InitDot resets a dot that has been used, not only a fresh
// one.
TEST(InitDot, Defaults) {
    Dot d;
    d.inUse = 1;
    d.size = 7;
    d.points[3] = {5, 6};
    InitDot(d);
    ExpectFields({{"inUse", double(d.inUse), 0},
                  {"plotType", double(d.plotType), 2},
                  {"lineWidth", double(d.lineWidth), 40},
                  {"lineColor", double(d.lineColor), 0},
                  {"dotColor", double(d.dotColor), 0},
                  {"lineLength", double(d.lineLength), 1000},
                  {"lineType", double(d.lineType), 0},
                  {"size", double(d.size), 300},
                  {"pitch", double(d.pitch), 300},
                  {"pointCount", double(d.pointCount), 1}});
    ExpectBrush(d.brush, 0, 0xFFFFFF, 5);
    for (const DotPoint& p : d.points) EXPECT_EQ(p, (DotPoint{0, 0}));
}

// Both records are changed before the call, so a function that left fields alone would fail.
// Comparing with Axis{} covers the whole axis, and the literals after it keep the test from
// passing if both sides changed together.
TEST(InitLineStyleAndAxis, ResetToDefaults) {
    LineStyle s{1, 2, 3};
    InitLineStyle(s);
    ExpectLineStyle(s, 40, 0, 300, "InitLineStyle");
    Axis a;
    a.to = 5;
    a.drawLabels = 1;
    a.majorTicks.length = 1;
    InitAxis(a);
    EXPECT_EQ(a, Axis{});
    EXPECT_EQ(a.to, 100);
    // A reset axis has its labels off, while CreateGraph turns them on for axes 0 and 1. InitAxis
    // alone therefore does not bring those two back to their state in a new graph.
    EXPECT_EQ(a.drawLabels, 0);
    EXPECT_EQ(a.majorTicks.length, 300);
}

// The entry starts with the remains of a former fit: kind, block, values and degree. InitDataEntry
// must drop them all and take only the point count, the file name and the two error bar flags from
// its arguments.
TEST(InitDataEntry, DefaultsAndGivenValues) {
    DataEntry e;
    e.kind = Kind::General;
    e.analysisBlock = GeneralFitBlock{};
    e.values = {1, 2};
    e.degree = 4;
    InitDataEntry(e, 17, "run1.dat", 1, 0);
    EXPECT_EQ(e.fileName.view(), "run1.dat");
    // The count of 17 is stored as given although values is empty, so after this call pointCount
    // does not tell how many values can be read.
    EXPECT_TRUE(e.values.empty());
    // monostate is the empty alternative of the variant. The block has to go together with the
    // kind, or a Plain entry would still hold the data of a general fit.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(e.analysisBlock));
    EXPECT_EQ(e.kind, Kind::Plain);
    EXPECT_EQ(e.xTransform.view(), "x");
    EXPECT_EQ(e.yTransform.view(), "y");
    EXPECT_TRUE(e.analysisName.empty());
    ExpectFields({{"countAbsolute", double(e.countAbsolute), 0},
                  {"tabAsSpace", double(e.tabAsSpace), 0},
                  {"countValidOnly", double(e.countValidOnly), 0},
                  {"outsideRange", double(e.outsideRange), 0},
                  {"xColumn", double(e.xColumn), 0},
                  {"yColumn", double(e.yColumn), 1},
                  {"pointCount", double(e.pointCount), 17},
                  {"skipLines", double(e.skipLines), 0},
                  {"maxLines", double(e.maxLines), -1},
                  {"readStep", double(e.readStep), 1},
                  {"firstPoint", double(e.firstPoint), 0},
                  {"lastPoint", double(e.lastPoint), 0},
                  {"xAverage", double(e.xAverage), 0},
                  {"yAverage", double(e.yAverage), 0},
                  {"xErrorBar", double(e.xErrorBar), 1},
                  {"yErrorBar", double(e.yErrorBar), 0},
                  {"resultValid", double(e.resultValid), 0},
                  {"recomputePending", double(e.recomputePending), 1},
                  {"visible", double(e.visible), 1},
                  {"lineType", double(e.lineType), 0},
                  {"plotType", double(e.plotType), 2},
                  {"markerSize", double(e.markerSize), 300},
                  {"xOnU", double(e.xOnU), 0},
                  {"yOnR", double(e.yOnR), 0},
                  {"xTransformOn", double(e.xTransformOn), 0},
                  {"yTransformOn", double(e.yTransformOn), 0},
                  {"markerColor", double(e.markerColor), 0},
                  {"spacing", double(e.spacing), 0},
                  {"curveLineType", double(e.curveLineType), 1},
                  {"fitFlags", double(e.fitFlags), 0},
                  {"curveFrom", e.curveFrom, 0},
                  {"curveTo", e.curveTo, 0},
                  {"fixedX", e.fixedX, 0},
                  {"fixedY", e.fixedY, 0},
                  {"barBase", e.barBase, 0},
                  {"curvePoints", double(e.curvePoints), 0},
                  {"degree", double(e.degree), 0}});
    ExpectLineStyle(e.line, 40, 0, 300, "line");
    ExpectLineStyle(e.curveLine, 40, 0, 300, "curveLine");
    ExpectBrush(e.markerBrush, 0, 0xFFFFFF, 5);
    for (double c : e.coefficients) EXPECT_EQ(c, 0);
}

// Slot 2 goes to the middle of the 14000 by 10000 frame, at (7000, 5000), even though title 1
// before it is in use: an axis title does not count as the preceding line of a free text.
TEST(PrepareTitle, FreeTextGoesToFrameCentreAndNextLineBelowIt) {
    auto graph = CreateGraph("");
    PrepareTitle(*graph, 2);
    EXPECT_TRUE(graph->titles[2].inUse);
    EXPECT_EQ(graph->titles[2].x, 7000);
    EXPECT_EQ(graph->titles[2].y, 5000);
    PrepareTitle(*graph, 3);
    EXPECT_EQ(graph->titles[3].x, 7000);
    // A line step is 40 page units for each unit of font height: height -24 gives 24 * 40 = 960,
    // and 5000 + 960 = 5960.
    EXPECT_EQ(graph->titles[3].y, 5960);
}

// The new text takes the x of slot 7 and lies one line below it. The two heights differ to show
// which one counts: Latin -30 gives 400 + 30 * 40 = 1600, while Japanese -50 would have given
// 2400.
TEST(PrepareTitle, LineStepFollowsPredecessorsLatinHeight) {
    auto graph = CreateGraph("");
    PrepareTitle(*graph, 7);
    graph->titles[7].x = 123;
    graph->titles[7].y = 400;
    graph->titles[7].latinFont.lfHeight = -30;
    graph->titles[7].japaneseFont.lfHeight = -50;
    PrepareTitle(*graph, 8);
    EXPECT_EQ(graph->titles[8].x, 123);
    EXPECT_EQ(graph->titles[8].y, 1600);
}

// Without a text in the slot just before, the position is half the frame size in integer division:
// 13001 / 2 = 6500 and 9999 / 2 = 4999.
TEST(PrepareTitle, WithoutPredecessorInUseGoesToCentreTruncated) {
    auto graph = CreateGraph("");
    graph->frameWidth = 13001;
    graph->frameHeight = 9999;
    PrepareTitle(*graph, 4);  // slot 3 is free
    EXPECT_EQ(graph->titles[4].x, 6500);
    EXPECT_EQ(graph->titles[4].y, 4999);
}

// Position and fonts come from different slots. Slot 3 is placed below slot 2, its direct
// predecessor, but takes its fonts from slot 5, the highest one in use.
TEST(PrepareTitle, CopiesFontsOfHighestSlotInUseWithoutDirection) {
    auto graph = CreateGraph("");
    PrepareTitle(*graph, 2);
    PrepareTitle(*graph, 5);
    Title& five = graph->titles[5];
    five.latinFont.lfHeight = -40;
    // The two fonts get different angles, 1800 and 2700, so that the test notices if only one of
    // them is turned back to zero.
    five.latinFont.lfEscapement = 1800;
    five.latinFont.lfOrientation = 1800;
    five.latinFont.lfFaceName.assign("Arial");
    five.japaneseFont.lfWeight = 700;
    five.japaneseFont.lfEscapement = 2700;
    five.japaneseFont.lfOrientation = 2700;
    graph->titles[2].latinFont.lfHeight = -10;  // a lower slot is not the source

    // The line step uses the height of slot 2, not the height just copied: 5000 + 10 * 40 = 5400,
    // where the copied -40 would have led to 6600.
    PrepareTitle(*graph, 3);
    const Title& three = graph->titles[3];
    // The expected fonts are whole copies with only the two angles cleared. Face, height and
    // weight must come over, while the new text starts out horizontal.
    FontRecord latin = five.latinFont;
    latin.lfEscapement = latin.lfOrientation = 0;
    FontRecord japanese = five.japaneseFont;
    japanese.lfEscapement = japanese.lfOrientation = 0;
    EXPECT_EQ(three.latinFont, latin);
    EXPECT_EQ(three.japaneseFont, japanese);
    EXPECT_EQ(three.y, graph->titles[2].y + 400);  // one line of -10 below slot 2
}

// Calling PrepareTitle for a slot in use must do nothing, so a caller may call it before each edit
// without losing text, position or colour. The whole record is compared, so a change to any
// compared field would show.
TEST(PrepareTitle, SlotInUseIsLeftUnchanged) {
    auto graph = CreateGraph("");
    PrepareTitle(*graph, 2);
    Title& t = graph->titles[2];
    t.text.assign("abc");
    t.x = 1;
    t.color = 0xFF;
    Title before = t;
    PrepareTitle(*graph, 2);
    EXPECT_EQ(t, before);
}

// Titles 0 and 1 follow the change in frame size. Title 0 moves by half the width difference, 2000
// / 2 = 1000, and by the full height difference, -1000. Title 1 keeps its x and moves by half the
// height difference, -500. Free texts stay where they are.
TEST(SetFrame, MovesAxisTitlesOnly) {
    auto graph = CreateGraph("");
    PrepareTitle(*graph, 2);
    Title two = graph->titles[2];
    // The frame origin changes as well, but adds nothing to the titles, because their positions
    // are relative to it.
    SetFrame(*graph, 3000, 2000, 16000, 9000);
    EXPECT_EQ(graph->titles[0].x, 1000);
    EXPECT_EQ(graph->titles[0].y, 10500);
    EXPECT_EQ(graph->titles[1].x, -1200);
    EXPECT_EQ(graph->titles[1].y, 9500);
    EXPECT_EQ(graph->titles[2], two);
    EXPECT_EQ(graph->frameLeft, 3000);
    EXPECT_EQ(graph->frameTop, 2000);
    EXPECT_EQ(graph->frameWidth, 16000);
    EXPECT_EQ(graph->frameHeight, 9000);
}

// Negative odd differences tell division from a right shift, which would round down. Title 0 also
// takes the full height difference: 11500 - 3 = 11497.
TEST(SetFrame, HalvesTruncateTowardZero) {
    auto graph = CreateGraph("");
    SetFrame(*graph, 4000, 1500, 13999, 9997);  // differences -1 and -3
    EXPECT_EQ(graph->titles[0].x, 0);           // -1 / 2 is 0, not -1
    EXPECT_EQ(graph->titles[0].y, 11497);
    EXPECT_EQ(graph->titles[1].y, 9999);  // -3 / 2 is -1, not -2
}

// Arrow ends are real numbers in units of 100 page units. Half of 14001 is 7000.5, stored as
// 70.005, so the half is kept here where a title position would lose it. The arrow starts at the
// centre height, 5000 / 100 = 50, and runs 20 units down.
TEST(PrepareArrow, VerticalArrowAtFrameCentre) {
    auto graph = CreateGraph("");
    graph->frameWidth = 14001;
    PrepareArrow(*graph, 4);
    const Arrow& a = graph->arrows[4];
    ExpectFields({{"shape", double(a.shape), 0},
                  {"color", double(a.color), 0},
                  {"faceColor", double(a.faceColor), 0xFFFFFF},
                  {"width", double(a.width), 40},
                  {"headLength", double(a.headLength), 500},
                  {"pitch", double(a.pitch), 300},
                  {"lineType", double(a.lineType), 1},
                  {"xReference", double(a.xReference), 0},
                  {"yReference", double(a.yReference), 0},
                  {"x1", a.x1, 70.005},
                  {"x2", a.x2, 70.005},
                  {"y1", a.y1, 50},
                  {"y2", a.y2, 70}});
}

// Index -1 asks for a new entry, and the return value is its position. The loop fills the graph to
// kMaxEntries, and no message may appear before that limit has been passed.
TEST(NewDataEntry, FiftyEntriesThenTheLimitMessage) {
    auto graph = CreateGraph("");
    ScriptedServices services;
    for (int i = 0; i < kMaxEntries; ++i) {
        int index = NewDataEntry(*graph, services, "d.dat", 3, -1, 0, 1);
        ASSERT_EQ(index, i);
    }
    EXPECT_TRUE(services.messages.empty());
    // Kept as a plain pointer so that the test can check, after the refused call, that the last
    // entry is still the same object and was not replaced by another.
    const DataEntry* last = graph->entries.back().get();
    EXPECT_EQ(last->pointCount, 3);
    EXPECT_EQ(last->yErrorBar, 1);
    EXPECT_EQ(last->fileName.view(), "d.dat");

    // One request too many returns -1, leaves the entries alone and shows exactly one message. A
    // caller has to test for -1 before using the result as an index.
    EXPECT_EQ(NewDataEntry(*graph, services, "e.dat", 3, -1, 0, 0), -1);
    EXPECT_EQ(graph->entryCount(), kMaxEntries);
    EXPECT_EQ(graph->entries.back().get(), last);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "50個以上のファイルは開けません");
    EXPECT_EQ(services.messages[0].caption, "エラー");
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(services.messages[0].buttons, MessageButtons::Ok);
}

// With the index of an existing entry, the call updates that entry and returns the same index.
// Only the point count and the two error bar flags change; the file name passed in is ignored.
TEST(NewDataEntry, ExistingIndexChangesOnlyCountAndErrorBars) {
    auto graph = CreateGraph("");
    ScriptedServices services;
    NewDataEntry(*graph, services, "a.dat", 1, -1, 0, 0);
    NewDataEntry(*graph, services, "b.dat", 1, -1, 0, 0);
    DataEntry& b = graph->entry(1);
    b.xColumn = 4;
    b.skipLines = 2;
    b.kind = Kind::Spline;
    // Copied after the edits and before the call, then given the three expected changes. Comparing
    // whole entries therefore also catches a reset of xColumn, skipLines or kind.
    DataEntry expected = b;
    expected.pointCount = 99;
    expected.xErrorBar = 1;
    expected.yErrorBar = 1;
    EXPECT_EQ(NewDataEntry(*graph, services, "other.dat", 99, 1, 1, 1), 1);
    EXPECT_EQ(b, expected);
    EXPECT_EQ(graph->entryCount(), 2);
    EXPECT_TRUE(services.messages.empty());
}

// The arguments after the name are x column, y column, lines to skip, line limit and the two error
// bar flags. Their values differ where they can, so swapped columns or limits would show. The call
// takes no point count, so that starts at 0.
TEST(AttachDataFile, NewEntryGetsReadingSettings) {
    auto graph = CreateGraph("");
    ScriptedServices services;
    int index = AttachDataFile(*graph, services, -1, "x.dat", 2, 5, 3, 10, 1, 0);
    ASSERT_EQ(index, 0);
    const DataEntry& e = graph->entry(0);
    EXPECT_EQ(e.fileName.view(), "x.dat");
    ExpectFields({{"xColumn", double(e.xColumn), 2},
                  {"yColumn", double(e.yColumn), 5},
                  {"skipLines", double(e.skipLines), 3},
                  {"maxLines", double(e.maxLines), 10},
                  {"xErrorBar", double(e.xErrorBar), 1},
                  {"yErrorBar", double(e.yErrorBar), 0},
                  {"pointCount", double(e.pointCount), 0},
                  {"countAbsolute", double(e.countAbsolute), 0},
                  {"firstPoint", double(e.firstPoint), 0},
                  {"lastPoint", double(e.lastPoint), 0}});
}

// Attaching to an existing entry stores the new reading settings and clears the count and the
// point range, which belonged to the former reading: 40 points with the range 3 to 39 become 0, 0
// and 0. The file name stays, although another one is passed.
TEST(AttachDataFile, ExistingEntryIsReset) {
    auto graph = CreateGraph("");
    ScriptedServices services;
    AttachDataFile(*graph, services, -1, "x.dat", 0, 1, 0, -1, 0, 0);
    // The reference is still good after the next call, because an existing index changes the entry
    // in place.
    DataEntry& e = graph->entry(0);
    e.countAbsolute = 1;
    e.pointCount = 40;
    e.firstPoint = 3;
    e.lastPoint = 39;
    e.readStep = 4;
    EXPECT_EQ(AttachDataFile(*graph, services, 0, "ignored.dat", 1, 2, 1, 5, 0, 1), 0);
    EXPECT_EQ(e.countAbsolute, 0);
    EXPECT_EQ(e.pointCount, 0);
    EXPECT_EQ(e.firstPoint, 0);
    EXPECT_EQ(e.lastPoint, 0);
    EXPECT_EQ(e.xColumn, 1);
    EXPECT_EQ(e.yColumn, 2);
    EXPECT_EQ(e.yErrorBar, 1);
    EXPECT_EQ(e.readStep, 4);  // not a field this call sets
    EXPECT_EQ(e.fileName.view(), "x.dat");
}

// AttachDataFile reports the limit in its own English words, where NewDataEntry uses Japanese.
// Expecting a single message shows that one refusal is not reported in both languages.
TEST(AttachDataFile, LimitMessageInEnglish) {
    auto graph = CreateGraph("");
    ScriptedServices services;
    for (int i = 0; i < kMaxEntries; ++i)
        AttachDataFile(*graph, services, -1, "d", 0, 1, 0, -1, 0, 0);
    EXPECT_EQ(AttachDataFile(*graph, services, -1, "d", 0, 1, 0, -1, 0, 0), -1);
    EXPECT_EQ(graph->entryCount(), kMaxEntries);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "cannot open over 50 files");
    EXPECT_EQ(services.messages[0].caption, "Error");
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
}

// Later entries move down by one: after entry 1 is removed, "c" is found at 1 instead of 2. An
// index above the removed one that was noted earlier no longer names the same entry.
TEST(RemoveDataEntry, ClosesTheGap) {
    auto graph = CreateGraph("");
    ScriptedServices services;
    for (const char* name : {"a", "b", "c"}) NewDataEntry(*graph, services, name, 0, -1, 0, 0);
    // The entry to be removed owns a block, so the removal also covers an entry that carries
    // analysis data.
    graph->entry(1).analysisBlock = ExternalBlock{{1, 2, 3}};
    RemoveDataEntry(*graph, 1);
    ASSERT_EQ(graph->entryCount(), 2);
    EXPECT_EQ(graph->entry(0).fileName.view(), "a");
    EXPECT_EQ(graph->entry(1).fileName.view(), "c");
    RemoveDataEntry(*graph, 5);  // no such entry
    EXPECT_EQ(graph->entryCount(), 2);
}

TEST(SetGraphFileName, CopyOrCompose) {
    struct Case {
        const char* path;
        const char* name;
        // True joins the directory part of path with name; false takes path as it is and ignores
        // name.
        bool compose;
        const char* expected;
    };
    // The directory part ends after the last backslash, slash or drive colon, so "c:a.vxa" with
    // "b.vxp" gives "c:b.vxp"; without a separator only the name is left. The search must step
    // over two-byte characters whole: by single bytes, the last case would be cut inside its first
    // character and keep those two bytes in front of "b".
    const Case cases[] = {
        {"c:\\data\\a.vxa", "b.vxp", false, "c:\\data\\a.vxa"},
        {"c:\\data\\a.vxa", "b.vxp", true, "c:\\data\\b.vxp"},
        {"/home/u/set.vxa", "g2.vxp", true, "/home/u/g2.vxp"},
        {"c:a.vxa", "b.vxp", true, "c:b.vxp"},
        {"a.vxa", "b.vxp", true, "b.vxp"},
        {"d:/mixed\\dir/a.vxa", "b", true, "d:/mixed\\dir/b"},
        // 表 ends in the byte 0x5C, which is no directory separator.
        {"c:\\\x95\x5c\\a.vxa", "b", true, "c:\\\x95\x5c\\b"},
        {"\x95\x5c.vxa", "b", true, "b"},
    };
    for (const Case& c : cases) {
        // A fresh graph for each case starts from the name "old", so a call that did nothing would
        // fail.
        auto graph = CreateGraph("old");
        SetGraphFileName(*graph, c.path, c.name, c.compose);
        EXPECT_EQ(graph->fileName.view(), c.expected) << c.path;
    }
}

// Checks the index of each kind and the suffix built from the whole entry. For a spline the degree
// picks the ending: 0, 1 and 2 have their own, and another value such as 7 gives a question mark.
TEST(Kinds, IndexAndListSuffix) {
    struct Case {
        Kind kind;
        int index;
        std::int16_t degree;
        const char* suffix;
    };
    const Case cases[] = {
        {Kind::Plain, 0, 0, ""},
        {Kind::Polynomial, 1, 3, " (F\x91\xbd\x8d\x80\x8e\xae)"},  // " (F多項式)"
        {Kind::Spline, 2, 0, " (SPL\x81\x60S)"},                   // " (SPL～S)"
        {Kind::Spline, 2, 1, " (SPL\x81\x60P)"},                   // " (SPL～P)"
        {Kind::Spline, 2, 2, " (SPL \x81\x5a)"},                   // " (SPL 〇)"
        {Kind::Spline, 2, 7, " (SPL ? )"},
        {Kind::Function, 3, 0, " (CAL)"},
        {Kind::Exponential, 4, 1, " (F\x8e\x77\x90\x94)"},  // " (F指数)"
        {Kind::Logarithmic, 5, 1, " (F\x91\xce\x90\x94)"},  // " (F対数)"
        {Kind::Power, 6, 1, " (F\x82\xd7\x82\xab)"},        // " (Fべき)"
        {Kind::General, 7, 8, " (F\x88\xea\x94\xca)"},      // " (F一般)"
        {Kind::ExternalDrawn, 8, 0, " (GAUSS)"},
        {Kind::ExternalHidden, 9, 0, " (GAUSS)"},
        {Kind::NoFile, 10, 0, ""},
    };
    for (const Case& c : cases) {
        DataEntry e;
        e.kind = c.kind;
        e.degree = c.degree;
        // Set for each kind, although only the two external kinds show it in their suffix; the
        // others must ignore it.
        e.analysisName.assign("GAUSS");
        EXPECT_EQ(KindIndex(c.kind), c.index);
        EXPECT_EQ(KindSuffix(e), c.suffix) << c.index;
    }
    // The index is not the numeric value of the enumerator: index 3 belongs to Function, yet the
    // value 3 names no kind and gives -1.
    EXPECT_EQ(KindIndex(static_cast<Kind>(3)), -1);
}

// A cached picture that notes what the graph still holds when it is released.
class ProbePicture : public CachedPicture {
  public:
    // Keeps references only, so the graph and the counter must both outlive the picture.
    ProbePicture(const Graph& graph, int& entriesAtRelease)
        : graph_(graph), entriesAtRelease_(entriesAtRelease) {}
    // Reads the graph during its own destruction, so the graph must still be whole at that moment;
    // this is the order the test below checks.
    ~ProbePicture() override { entriesAtRelease_ = graph_.entryCount(); }

  private:
    const Graph& graph_;
    int& entriesAtRelease_;
};

// The picture must be released while the entries still exist, since its destructor may look at the
// graph that holds it. Two entries are added so that the right order gives 2.
TEST(FreeGraph, PictureFirstThenEverything) {
    auto graph = CreateGraph("");
    ScriptedServices services;
    NewDataEntry(*graph, services, "a", 0, -1, 0, 0);
    NewDataEntry(*graph, services, "b", 0, -1, 0, 0);
    // Starts at -1, a value no count can have, so a destructor that never ran is told apart from
    // one that found no entries.
    int entriesAtRelease = -1;
    graph->picture = std::make_unique<ProbePicture>(*graph, entriesAtRelease);
    FreeGraph(graph);
    // FreeGraph also clears the caller's pointer, which is what makes the second call below
    // possible.
    EXPECT_EQ(graph, nullptr);
    EXPECT_EQ(entriesAtRelease, 2);
    FreeGraph(graph);  // freeing nothing is harmless
}

}  // namespace
}  // namespace vexo
