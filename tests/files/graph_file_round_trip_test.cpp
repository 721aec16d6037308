// Graphs written as version 1.5 and read back.
#include <gtest/gtest.h>

#include "files/graph_file.h"
#include "files_test_support.h"

namespace vexo {
namespace {

using test::MakeFullGraph;
using test::ReadText;
using test::WrittenText;

// Checks that a graph comes back from a version 1.5 file as it was, apart from the changes that
// the format itself makes. A graph is built, turned into text by WrittenText, read into a fresh
// graph by ReadText and compared field by field. The later tests pin those changes: numbers are
// rounded to six significant digits, font angles are brought into one range and titles move up
// into free slots. Where the text is written a second time it has to be identical, which also
// covers values that no comparison names.
TEST(GraphRoundTrip, NewGraphReadsBackAsCreated) {
    ScriptedServices services;
    auto created = CreateGraph("g.vxp");
    // The text comes from the stored fixture and not from the writer, so an error that writer and
    // reader have in common would still be noticed.
    auto back = ReadText(test::Fixture("new_graph_1_5.vxp"), services);
    EXPECT_EQ(back->entryCount(), 0);
    EXPECT_EQ(back->frameLeft, created->frameLeft);
    EXPECT_EQ(back->frameTop, created->frameTop);
    EXPECT_EQ(back->frameWidth, created->frameWidth);
    EXPECT_EQ(back->frameHeight, created->frameHeight);
    EXPECT_EQ(back->frameBkColor, created->frameBkColor);
    EXPECT_EQ(back->magnification, 100);
    EXPECT_EQ(back->frameLine, created->frameLine);
    EXPECT_EQ(back->axes, created->axes);
    EXPECT_EQ(back->titles, created->titles);
    EXPECT_EQ(back->arrows, created->arrows);
    EXPECT_EQ(back->dots, created->dots);
    EXPECT_EQ(back->symbolFont, created->symbolFont);
    EXPECT_EQ(back->constants, created->constants);
    EXPECT_TRUE(back->masks.empty());
    EXPECT_TRUE(services.messages.empty());
}

TEST(GraphRoundTrip, EveryKindOfRecordSurvives) {
    ScriptedServices services;
    auto graph = MakeFullGraph(services);
    const std::string text = WrittenText(*graph);
    auto back = ReadText(text, services);

    EXPECT_EQ(back->comment, graph->comment);
    ASSERT_EQ(back->entryCount(), graph->entryCount());
    for (int i = 0; i < graph->entryCount(); ++i) {
        // Works on a copy, because the flags are changed for the comparison only and `graph` is
        // still needed unchanged.
        DataEntry expected = graph->entry(i);
        if (auto* block = std::get_if<GeneralFitBlock>(&expected.analysisBlock)) {
            block->freeFlags.fill(1);  // the form has no place for them; reading sets them
        }
        EXPECT_TRUE(back->entry(i) == expected) << "entry " << i;
    }
    EXPECT_EQ(back->frameLeft, 3000);
    EXPECT_EQ(back->frameTop, 1200);
    EXPECT_EQ(back->frameWidth, 15000);
    EXPECT_EQ(back->frameHeight, 9000);
    EXPECT_EQ(back->frameBkColor, graph->frameBkColor);
    EXPECT_EQ(back->magnification, 120);
    EXPECT_EQ(back->frameType, 3);
    EXPECT_EQ(back->sharedZero, 1);
    EXPECT_EQ(back->spareWord, 9);
    EXPECT_EQ(back->frameLine, graph->frameLine);
    EXPECT_EQ(back->axes, graph->axes);
    EXPECT_EQ(back->titles, graph->titles);
    EXPECT_EQ(back->arrows, graph->arrows);
    EXPECT_EQ(back->dots, graph->dots);
    EXPECT_EQ(back->symbolFont, graph->symbolFont);
    EXPECT_EQ(back->constants, graph->constants);
    EXPECT_EQ(back->masks, graph->masks);
    // A second write from the graph just read catches a field that was read into the wrong place
    // or lost, even if it is not compared above.
    EXPECT_EQ(WrittenText(*back), text);  // and it writes the same file again
    EXPECT_TRUE(services.messages.empty());
}

TEST(GraphRoundTrip, DoublesKeepSixSignificantDigits) {
    ScriptedServices services;
    auto graph = CreateGraph("g.vxp");
    // Seven digits are one more than the file keeps, so 0.1234567 is written as 0.123457, and a
    // third as 0.333333. Exact comparison works because the literal and the file text convert to
    // the same double.
    graph->axes[0].to = 0.1234567;
    graph->axes[1].to = 1.0 / 3.0;
    graph->constants[8] = 42.5;
    auto back = ReadText(WrittenText(*graph), services);
    EXPECT_EQ(back->axes[0].to, 0.123457);
    EXPECT_EQ(back->axes[1].to, 0.333333);
    EXPECT_EQ(back->constants[8], 42.5);
}

TEST(GraphRoundTrip, EscapementComesBackInZeroTo3600AndOrientationFollowsIt) {
    struct Case {
        std::int16_t escapement;
        const char* written;
        std::int16_t readBack;
    };
    // The sign is turned on writing and turned back on reading, and a negative result is raised by
    // 3600: -900 is written as 900, read as -900 and becomes 2700. The value 3600 is kept and not
    // reduced to 0.
    for (const Case& c : {Case{0, "0", 0}, Case{900, "-900", 900}, Case{-900, "900", 2700},
                          Case{2700, "-2700", 2700}, Case{3600, "-3600", 3600}}) {
        ScriptedServices services;
        auto graph = CreateGraph("g.vxp");
        graph->symbolFont.lfEscapement = c.escapement;
        // An orientation unlike any escapement in the table shows that it is written unchanged but
        // ignored on reading.
        graph->symbolFont.lfOrientation = 123;
        const std::string text = WrittenText(*graph);
        // The line ends on both sides make the search match a complete line and not part of a
        // longer one.
        EXPECT_NE(
            text.find("\r\n-24 0 " + std::string(c.written) + " 123 400 1 0 0 2 3 2 1 18\r\n"),
            std::string::npos)
            << c.escapement;
        auto back = ReadText(text, services);
        EXPECT_EQ(back->symbolFont.lfEscapement, c.readBack) << c.escapement;
        EXPECT_EQ(back->symbolFont.lfOrientation, c.readBack) << c.escapement;
    }
}

TEST(GraphRoundTrip, TitlesArePackedIntoTheSlotsOnReading) {
    ScriptedServices services;
    auto graph = CreateGraph("g.vxp");
    // A title that is not in use is not written, so the file holds two titles and the reader fills
    // slots 0 and 1. The former title 1 moves to slot 0 and brings its escapement of 900 along.
    graph->titles[0].inUse = 0;
    graph->titles[1].text.assign("one");
    PrepareTitle(*graph, 2);
    graph->titles[2].text.assign("two");
    auto back = ReadText(WrittenText(*graph), services);
    EXPECT_EQ(back->titles[0].text, "one");
    EXPECT_EQ(back->titles[0].latinFont.lfEscapement, 900);
    EXPECT_EQ(back->titles[1].text, "two");
    EXPECT_EQ(back->titles[1].x, graph->titles[2].x);
    EXPECT_FALSE(back->titles[2].inUse);
}

TEST(GraphRoundTrip, EmbeddedDataFlagComesFromEntriesThatReadAFile) {
    ScriptedServices services;
    for (const auto& [kind, flag] : {std::pair{Kind::Plain, 1}, std::pair{Kind::Function, 0},
                                     std::pair{Kind::NoFile, 0}, std::pair{Kind::Spline, 1}}) {
        auto graph = CreateGraph("/d/g.vxp");
        AttachDataFile(*graph, services, -1, "/d/sub/run.dat", 0, 1, 0, -1, 0, 0);
        graph->entry(0).kind = kind;
        // Starting from -1, which is not an expected result, shows that the flag was really set.
        int embedded = -1;
        auto back = ReadText(WrittenText(*graph, true), services, &embedded);
        EXPECT_EQ(embedded, flag) << static_cast<int>(kind);
        // With embedded data the entry is stored under its bare name, so the directory "/d/sub/"
        // is gone after reading.
        EXPECT_EQ(back->entry(0).fileName, "run.dat");
        embedded = -1;
        // Without embedded data the result is 0 for each of the four kinds, even for those that
        // read a file.
        ReadText(WrittenText(*graph, false), services, &embedded);
        EXPECT_EQ(embedded, 0);
    }
}

TEST(GraphRoundTrip, LfLineEndsReadLikeCrLf) {
    ScriptedServices services;
    auto graph = MakeFullGraph(services);
    const std::string crlf = WrittenText(*graph);
    std::string lf;
    for (char c : crlf) {
        // Dropping each CR leaves LF as the only line end. Fields that run to the end of their
        // line, such as the transforms, the font names and the GRA file name, would show a wrongly
        // handled line end first.
        if (c != '\r') lf += c;
    }
    auto back = ReadText(lf, services);
    EXPECT_EQ(back->comment, graph->comment);
    EXPECT_EQ(back->titles, graph->titles);
    EXPECT_EQ(back->entry(0).xTransform, "x*2+a");
    EXPECT_EQ(back->symbolFont.lfFaceName, "Symbol");
    EXPECT_EQ(back->arrows[2].graFile, "/data/figure one.gra");
    EXPECT_EQ(WrittenText(*back), crlf);
}

}  // namespace
}  // namespace vexo
