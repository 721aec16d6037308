// Reading version 1.5 files: identification, the fallbacks for short lines,
// counts beyond the model's limits, and the template.
#include <gtest/gtest.h>

#include "files/graph_file.h"
#include "files_test_support.h"

namespace vexo {
namespace {

using test::JoinLines;
using test::ReadText;
using test::SplitLines;
using test::WrittenText;

// The text of `graph` with the line `offset` after the first line equal to
// `marker` replaced by `replacement` lines.
std::string Edited(const std::string& text, const std::string& marker, int offset,
                   const std::vector<std::string>& replacement) {
    // The marker must equal a whole line, and its first occurrence counts. With "[GRAPH]" and an
    // offset of 2 the second line below that heading is replaced; the offset has to stay inside
    // the text.
    std::vector<std::string> lines = SplitLines(text);
    auto at = std::find(lines.begin(), lines.end(), marker);
    EXPECT_NE(at, lines.end()) << marker;
    at += offset;
    // erase returns the position of the line that followed, so the insertion lands exactly where
    // the old line stood. One replacement line leaves the later lines in place, while six of them
    // push those down by five.
    at = lines.erase(at);
    lines.insert(at, replacement.begin(), replacement.end());
    return JoinLines(lines);
}

std::unique_ptr<Graph> OneEntryGraph(ScriptedServices& services, Kind kind = Kind::Plain) {
    auto graph = CreateGraph("/d/g.vxp");
    AttachDataFile(*graph, services, -1, "/d/run.dat", 0, 1, 0, -1, 0, 0);
    // The kind is changed after attaching and no settings block is added, so for Kind::General the
    // writer puts out a settings section of zeros and empty lines.
    graph->entry(0).kind = kind;
    PrepareArrow(*graph, 0);
    // One arrow and one dot in use give the [ARROW] and [DOT] sections a line that a test can
    // shorten.
    graph->arrows[0].inUse = 1;
    graph->dots[0].inUse = 1;
    return graph;
}

// The match is exact down to the blanks: without the leading one, or with a single blank before
// "VXP", the result is -1. Only a line feed at the end is tolerated. Versions 1.0 to 1.5 map to 2
// to 7 in order, and an unknown version such as 1.6 gives -1.
TEST(IdentifyGraphFile, KnowsEveryIdentificationLine) {
    struct Case {
        const char* line;
        int type;
    };
    for (const Case& c :
         {Case{" Plotek ver. 5.3  PRM file", 0}, Case{" Plotek ver. 5.3  DPM file", 1},
          Case{" VexoWin ver. 1.0  VXP file", 2}, Case{" VexoWin ver. 1.1  VXP file", 3},
          Case{" VexoWin ver. 1.2  VXP file", 4}, Case{" VexoWin ver. 1.3  VXP file", 5},
          Case{" VexoWin ver. 1.4  VXP file", 6}, Case{" VexoWin ver. 1.5  VXP file", 7},
          Case{" VexoWin ver. 1.1  VXA file", 100}, Case{" VexoWin ver. 1.5  VXP file\n", 7},
          Case{"VexoWin ver. 1.5  VXP file", -1}, Case{" VexoWin ver. 1.5 VXP file", -1},
          Case{" VexoWin ver. 1.6  VXP file", -1}, Case{"", -1}}) {
        EXPECT_EQ(IdentifyGraphFile(c.line), c.type) << c.line;
    }
}

TEST(ReadGraphFile, EntryLinesWithFewerValuesGetTheirFallbacks) {
    ScriptedServices services;
    auto graph = OneEntryGraph(services);
    DataEntry& e = graph->entry(0);
    e.tabAsSpace = e.countAbsolute = e.countValidOnly = e.outsideRange = 1;
    const std::string text = WrittenText(*graph);
    // Line 4 with two values: all four flags 0; line 6 with exactly two: the
    // step, averages and brush fall back; line 10 without the bar base; line 11 without `visible`.
    std::string edited = Edited(text, "[run.dat]", 3, {"50 255"});
    edited = Edited(edited, "[run.dat]", 5, {"1 1"});
    edited = Edited(edited, "[run.dat]", 9, {"2 101 4 1 1 2 3 4"});
    edited = Edited(edited, "[run.dat]", 10, {"3 20 255 100"});
    graph->entry(0).visible = 0;
    // On the shortened lines the values are still taken by position. In "2 101 4 1 1 2 3 4" the
    // third is the degree 4 and the eighth is fixedY 4; the ninth, the bar base, is absent and
    // becomes 0. In "3 20 255 100" the missing fifth value makes the entry visible.
    auto back = ReadText(edited, services);
    const DataEntry& r = back->entry(0);
    EXPECT_EQ(r.line.width, 50);
    EXPECT_EQ(r.line.color, 255u);
    EXPECT_EQ(r.tabAsSpace, 0);
    EXPECT_EQ(r.countAbsolute, 0);
    EXPECT_EQ(r.countValidOnly, 0);
    EXPECT_EQ(r.outsideRange, 0);
    EXPECT_EQ(r.xOnU, 1);
    EXPECT_EQ(r.readStep, 1);
    EXPECT_EQ(r.markerBrush, (Brush{0, kWhite, 5}));
    EXPECT_EQ(r.degree, 4);
    EXPECT_EQ(r.fixedY, 4);
    EXPECT_EQ(r.barBase, 0);
    EXPECT_EQ(r.curveLineType, 3);
    EXPECT_EQ(r.visible, 1);
}

TEST(ReadGraphFile, GraphAndAnnotationLinesWithFewerValuesGetTheirFallbacks) {
    ScriptedServices services;
    auto graph = OneEntryGraph(services);
    std::string text = WrittenText(*graph);
    // The count is the first line below [TITLE], [ARROW] and [DOT], which puts the first record of
    // each at offset 2.
    text = Edited(text, "[GRAPH]", 3, {"40 0 300"});              // no background colour
    text = Edited(text, "[AXIS-0]", 5, {"1 0 300 40 0 300"});     // tick line of six values
    text = Edited(text, "[TITLE]", 2, {"10 20 255"});             // title line of three values
    text = Edited(text, "[ARROW]", 2, {"1 2 3 4 0 0 40 500 0"});  // nine values
    text = Edited(text, "[DOT]", 2, {"1 2 3 40 1000 0 300 0 0 300 1"});  // eleven values
    text = Edited(text, "[OTHERS]", 2, {"1 2"});  // constants missing at the end
    graph->axes[0].majorTicks.lineType = 4;
    auto back = ReadText(text, services);
    EXPECT_EQ(back->frameBkColor, kWhite);
    EXPECT_EQ(back->axes[0].majorTicks.lineType, kLineSolid);
    EXPECT_EQ(back->titles[0].x, 10);
    EXPECT_EQ(back->titles[0].background, 1);
    // The nine values end with the colour, so the shape, the pitch, the line type and the face
    // colour take their fallbacks while x2 is still read as 3.
    const Arrow& a = back->arrows[0];
    EXPECT_EQ(a.x2, 3);
    EXPECT_EQ(a.shape, kShapeFilledHead);
    EXPECT_EQ(a.pitch, 300);
    EXPECT_EQ(a.lineType, kLineSolid);
    EXPECT_EQ(a.faceColor, kWhite);
    // The eleventh value is the first of the three brush values. A brush that is not complete is
    // dropped as a whole, so the 1 on the line is not kept.
    EXPECT_EQ(back->dots[0].brush, (Brush{0, kWhite, 5}));
    // Constants that the line does not reach become 0, here the last seven.
    EXPECT_EQ(back->constants, (std::array<double, 9>{1, 2, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ReadGraphFile, GeneralFitWithSixParameters) {
    ScriptedServices services;
    auto graph = OneEntryGraph(services, Kind::General);
    GeneralFitBlock block;
    // Flags of 0 in the source prove that the ones expected below come from reading and not from
    // the file.
    block.freeFlags.fill(0);
    graph->entry(0).analysisBlock = block;
    std::string text = WrittenText(*graph);
    // The settings follow the eleven common lines of an entry, so the numbers stand at offset 11,
    // the function at 12 and the first derivative at 13.
    text = Edited(text, "[run.dat]", 11, {"6 0.5 1 2 3 4 5 6 7 8"});
    text = Edited(text, "[run.dat]", 13, {"da", "db", "dc", "dd", "de", "df"});
    // With the count of 6 only six derivative lines follow.
    std::vector<std::string> lines = SplitLines(text);
    auto at = std::find(lines.begin(), lines.end(), "df") + 1;
    // Nine derivative lines were written. The first was replaced by six, so the other eight still
    // follow "df" and have to go; the two empty lines that close the block stay.
    lines.erase(at, at + 8);
    auto back = ReadText(JoinLines(lines), services);
    const auto& r = std::get<GeneralFitBlock>(back->entry(0).analysisBlock);
    EXPECT_EQ(r.tolerance, 0.5);
    // The count of 6 fills slots 0 to 5. Of the two values after them the 7 is not kept and the 8
    // lands in slot 7; slots 6 and 8 are 0.
    EXPECT_EQ(r.initialValues, (std::array<double, 9>{1, 2, 3, 4, 5, 6, 0, 8, 0}));
    EXPECT_EQ(r.freeFlags, (std::array<std::int16_t, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.derivatives[5], "df");
    EXPECT_EQ(r.derivatives[6], "");
    // The frame position is read after the entries, so the value 4000 shows that exactly the right
    // number of settings lines was taken.
    EXPECT_EQ(back->frameLeft, 4000);
}

TEST(ReadGraphFile, MagnificationOfZeroOrLessBecomes100) {
    ScriptedServices services;
    for (const char* line : {"0 1 0 0", "-50 1 0 0"}) {
        // The second line below [GRAPH] starts with the magnification. The temporary graph lives
        // until the end of the full expression, so passing it by reference is valid.
        const std::string text = Edited(WrittenText(*CreateGraph("g.vxp")), "[GRAPH]", 2, {line});
        EXPECT_EQ(ReadText(text, services)->magnification, 100) << line;
    }
}

TEST(ReadGraphFile, KindIndexOutsideTheListReadsAsPlainDataInLineOrder) {
    ScriptedServices services;
    auto graph = OneEntryGraph(services);
    AttachDataFile(*graph, services, -1, "/d/next.dat", 0, 1, 0, -1, 0, 0);
    std::string text = Edited(WrittenText(*graph), "[run.dat]", 2, {"42 0 0 0 0 1 0 0 -1 "});
    auto back = ReadText(text, services);
    ASSERT_EQ(back->entryCount(), 2);
    EXPECT_EQ(back->entry(0).kind, Kind::Plain);
    EXPECT_EQ(back->entry(1).fileName, "/d/next.dat");
}

TEST(ReadGraphFile, ModeThreeNumbersTheLines) {
    ScriptedServices services;
    auto graph = OneEntryGraph(services);
    // The second value is the mode. With 3 the x column 4 from the line is replaced by -1, while
    // the y column 5 is kept.
    std::string text = Edited(WrittenText(*graph), "[run.dat]", 2, {"0 3 0 0 4 5 0 0 -1 "});
    auto back = ReadText(text, services);
    EXPECT_EQ(back->entry(0).xColumn, -1);
    EXPECT_EQ(back->entry(0).yColumn, 5);
}

TEST(ReadGraphFile, The51stEntryIsReportedOnceAndSkippedWithItsSettingsLines) {
    ScriptedServices services;
    auto graph = CreateGraph("/d/g.vxp");
    // Fills the graph to the limit of 50, so both entries spliced in below are beyond it.
    for (int i = 0; i < 50; ++i)
        AttachDataFile(*graph, services, -1, "/d/a.dat", 0, 1, 0, -1, 0, 0);
    const std::string text = WrittenText(*graph);
    // Two more entries: a general fit (with its settings lines) and a plain one.
    auto extra = OneEntryGraph(services, Kind::General);
    AttachDataFile(*extra, services, -1, "/d/b.dat", 0, 1, 0, -1, 0, 0);
    const std::vector<std::string> extraLines = SplitLines(WrittenText(*extra));
    // The range from the first entry heading up to [GRAPH] holds both extra entries with all their
    // lines.
    auto from = std::find(extraLines.begin(), extraLines.end(), "[run.dat]");
    auto to = std::find(extraLines.begin(), extraLines.end(), "[GRAPH]");
    std::vector<std::string> lines = SplitLines(text);
    // Index 3 is the entry count, after the identification line, the comment and an empty line. It
    // has to match the spliced text or the reader would stop before the extra entries.
    lines[3] = "52";
    lines.insert(std::find(lines.begin(), lines.end(), "[GRAPH]"), from, to);
    // Only messages from reading are to be counted, so anything reported while the graphs were
    // built is dropped.
    services.messages.clear();
    auto back = ReadText(JoinLines(lines), services);
    EXPECT_EQ(back->entryCount(), 50);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "cannot open over 50 files");
    // Values from the sections after the entries show that the skipped lines were counted
    // correctly. One settings line too few or too many would shift everything from here on.
    EXPECT_EQ(back->frameLeft, 4000);
    EXPECT_EQ(back->axes, graph->axes);
    EXPECT_EQ(back->titles[1].latinFont.lfEscapement, 900);
}

TEST(ReadGraphFile, CountsBeyondTheLimitsKeepTheLineOrder) {
    ScriptedServices services;
    auto graph = CreateGraph("g.vxp");
    // Slots 0 and 1 are already in use in a new graph, so this occupies the whole table before
    // another title is added to the text.
    for (int i = 2; i < kTitleCount; ++i) PrepareTitle(*graph, i);
    graph->dots[0].inUse = 1;
    graph->dots[0].pointCount = 1;
    graph->masks.assign(1, Mask{0, 1, 2, 3, 4});
    std::vector<std::string> lines = SplitLines(WrittenText(*graph));
    // A 53rd title: a copy of the last title block.
    auto arrow = std::find(lines.begin(), lines.end(), "[ARROW]");
    // A title block has seven lines: its values, its text at index 1 and five more. The block is
    // copied before the insertion, which invalidates iterators into `lines`; each later position
    // is searched anew for the same reason.
    std::vector<std::string> last(arrow - 7, arrow);
    last[1] = "extra";
    lines.insert(arrow, last.begin(), last.end());
    *(std::find(lines.begin(), lines.end(), "[TITLE]") + 1) = "53";
    // A dot with twelve points, and 22 masks.
    auto dot = std::find(lines.begin(), lines.end(), "[DOT]") + 3;
    *dot = "12";
    std::vector<std::string> points;
    // The first point is on the dot's own line, so twelve points need only eleven further lines.
    // Line p holds "p -p", and the last point kept, index 9, is therefore (9, -9).
    for (int p = 1; p < 12; ++p) points.push_back(std::to_string(p) + " " + std::to_string(-p));
    lines.insert(dot + 1, points.begin(), points.end());
    auto masks = std::find(lines.begin(), lines.end(), "[MASKS]") + 1;
    *masks = " 22";
    // `masks` points at the count, so this inserts behind the one mask already there, and 1 + 21
    // gives the announced 22.
    lines.insert(masks + 2, 21, "1 -1 1 -1 1");
    auto back = ReadText(JoinLines(lines), services);
    EXPECT_EQ(back->titles[51].inUse, 1);
    EXPECT_EQ(back->dots[0].pointCount, kDotPoints);
    EXPECT_EQ(back->dots[0].points[9], (DotPoint{9, -9}));
    EXPECT_EQ(back->maskCount(), kMaxMasks);
    EXPECT_EQ(back->masks[0], (Mask{0, 1, 2, 3, 4}));
    EXPECT_EQ(back->symbolFont, graph->symbolFont);  // sections after them still in place
}

TEST(ReadGraphFile, OverlongLinesAreCutToTheirFieldsWithoutShiftingLaterLines) {
    ScriptedServices services;
    auto graph = CreateGraph("g.vxp");
    std::string text = WrittenText(*graph);
    // The comment is cut to 63 characters and the title text to 511. The rest of each long line
    // has to be discarded, otherwise it would be read as the next line and the font names would no
    // longer match.
    text = Edited(text, " VexoWin ver. 1.5  VXP file", 1, {std::string(100, 'c')});
    text = Edited(text, "[TITLE]", 3, {std::string(200000, 't')});
    auto back = ReadText(text, services);
    EXPECT_EQ(back->comment.view(), std::string(63, 'c'));
    EXPECT_EQ(back->titles[0].text.view(), std::string(511, 't'));
    EXPECT_EQ(back->titles[0].latinFont.lfFaceName, "Times New Roman");
    EXPECT_EQ(back->titles[1].latinFont.lfEscapement, 900);
}

TEST(ReadGraphFile, AFileThatEndsEarlyLeavesTheDefaults) {
    ScriptedServices services;
    std::vector<std::string> lines = SplitLines(WrittenText(*CreateGraph("g.vxp")));
    lines.resize(30);  // inside the axis blocks
    auto back = ReadText(JoinLines(lines), services);
    // ReadText fills a graph made by CreateGraph, so whatever the shortened file does not reach
    // must equal a newly created one.
    auto fresh = CreateGraph("g.vxp");
    EXPECT_EQ(back->axes[3], fresh->axes[3]);
    EXPECT_EQ(back->titles, fresh->titles);
    EXPECT_EQ(back->symbolFont, fresh->symbolFont);
}

TEST(ReadTemplateFile, ReadsAGraphFileAndClearsTheScaleSetFlag) {
    ScriptedServices services;
    test::TempDirectory dir;
    auto source = OneEntryGraph(services);
    test::WriteBytes(dir / "t.vxp", WrittenText(*source));
    auto graph = CreateGraph("vexow00.vxp");
    // Both flags start with the opposite of the expected value, so the checks below fail if
    // reading leaves them alone.
    graph->scaleSet = 1;
    graph->unchanged = 0;
    EXPECT_EQ(ReadTemplateFile(*graph, services, dir / "t.vxp"), 1);
    EXPECT_EQ(graph->scaleSet, 0);
    EXPECT_EQ(graph->unchanged, 1);
    EXPECT_EQ(graph->entryCount(), 1);  // the template's entries come along
}

TEST(ReadTemplateFile, RefusesOtherFilesAndReportsAMissingOne) {
    ScriptedServices services;
    test::TempDirectory dir;
    test::WriteBytes(dir / "c.vxp", " VexoWin ver. 1.1  VXA file\r\n 0 0 0 0 0\r\n");
    test::WriteBytes(dir / "p.prm", " Plotek ver. 5.3  PRM file\r\n");
    auto graph = CreateGraph("g.vxp");
    // A file of another type is refused with 0 and without a message. Only the missing file
    // further down is reported to the user.
    EXPECT_EQ(ReadTemplateFile(*graph, services, dir / "c.vxp"), 0);
    EXPECT_EQ(ReadTemplateFile(*graph, services, dir / "p.prm"), 0);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(ReadTemplateFile(*graph, services, dir / "none.vxp"), 0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "エラー");
    // Only the end of the message is searched for, as the directory in front of the file name
    // changes with each run.
    EXPECT_NE(services.messages[0].text.find("none.vxp が見つかりません。"), std::string::npos);
}

}  // namespace
}  // namespace vexo
