// The version 1.5 writer against the layout, line by line.
#include <gtest/gtest.h>

#include "files/graph_file.h"
#include "files_test_support.h"

namespace vexo {
namespace {

using test::Fixture;
using test::MakeFullGraph;
using test::SplitLines;
using test::WrittenText;

// Holds the version 1.5 writer to the exact text it has to produce. WrittenText turns a graph into
// bytes, SplitLines cuts them into lines, and the tests find a section heading and compare the
// lines at fixed distances below it. One test compares a new graph with a stored file as a whole.
// The last tests read the text back, because a line too many or too few would only show in the
// sections after it.
TEST(WriteGraphFile, NewGraphGivesTheHandWrittenFileByteForByte) {
    auto graph = CreateGraph("vexow00.vxp");
    EXPECT_EQ(WrittenText(*graph), Fixture("new_graph_1_5.vxp"));
}

TEST(WriteGraphFile, EveryLineEndsInCrLf) {
    ScriptedServices services;
    const std::string text = WrittenText(*MakeFullGraph(services));
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The test for i > 0 comes first, so a line feed at the very start fails without reading
        // in front of the text. ASSERT stops at the first bad byte and avoids a long run of
        // failures.
        if (text[i] == '\n') ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "at byte " << i;
    }
    // Has to hold before the next line, where size() - 2 would wrap around for a shorter text.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

// The first line of each entry block after the entry count.
std::vector<std::string> EntryLine(const std::string& text, int lineOfBlock) {
    std::vector<std::string> found;
    const std::vector<std::string> lines = SplitLines(text);
    // Writing the condition as i + 1 < size keeps it correct for an empty list, where size - 1
    // would wrap around to a huge number.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].size() > 1 && lines[i][0] == '[' &&
            lines[i].find(".dat]") != std::string::npos)
            found.push_back(lines[i + static_cast<std::size_t>(lineOfBlock) - 1]);
    }
    return found;
}

TEST(WriteGraphFile, EntryLineThreeStoresTheKindIndex) {
    ScriptedServices services;
    auto graph = MakeFullGraph(services);
    const std::vector<std::string> third = EntryLine(WrittenText(*graph), 3);
    ASSERT_EQ(third.size(), 11u);
    for (std::size_t k = 0; k < third.size(); ++k) {
        EXPECT_EQ(third[k].substr(0, third[k].find(' ')), std::to_string(k)) << third[k];
    }
    EXPECT_EQ(third[7],
              "7 0 1 1 1 2 0 2 500 ");  // kind 128, empty analysis name: a blank at the end
    EXPECT_EQ(third[8], "8 0 0 1 2 3 0 2 500 GAUSS_F");
}

TEST(WriteGraphFile, EntryBlockLinesFollowTheLayout) {
    ScriptedServices services;
    auto graph = MakeFullGraph(services);
    const std::vector<std::string> lines = SplitLines(WrittenText(*graph));
    // Entry 0 starts after the id line, the comment, the empty line and the count.
    const std::vector<std::string> expected = {"[run0.dat]",
                                               "/data/run0.dat",
                                               "0 0 0 1 0 1 0 2 500 ",
                                               "80 1122867 400 1 1 1 1",
                                               "2 3 250 4478310",
                                               "1 1 3 2 4 2 7833753 3",
                                               "1 1",
                                               "x*2+a",
                                               "log(y)",
                                               "1 201 3 1 0.5 1234.5 -2.25 3.125 0.75",
                                               "4 30 11259375 150 1",
                                               "",
                                               ""};
    // Guards the indexing below. A plain entry takes thirteen lines: eleven with values or texts
    // and two empty ones at the end.
    ASSERT_GE(lines.size(), 4 + expected.size());
    EXPECT_EQ(lines[1], "comment \x83\x65\x83\x58\x83\x67");
    EXPECT_EQ(lines[3], "11");
    // Colours appear as decimal numbers: 0x112233 is 1122867 and 0xABCDEF is 11259375.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[4 + i], expected[i]) << i;
}

TEST(WriteGraphFile, GeneralFitSettingsAndExternalLines) {
    ScriptedServices services;
    auto graph = MakeFullGraph(services);
    const std::vector<std::string> lines = SplitLines(WrittenText(*graph));
    auto at = std::find(lines.begin(), lines.end(), "[run7.dat]");
    ASSERT_NE(at, lines.end());
    // Skips the eleven common lines and takes thirteen: the numbers, the function, nine
    // derivatives and the two empty lines.
    const std::vector<std::string> settings(at + 11, at + 11 + 13);
    // The count comes first, then the tolerance 0.01 and the nine initial values. The free flags
    // are not among them.
    EXPECT_EQ(settings[0], "9 0.01 1.5 0.25 -3 4 5 6 7 8 9.5");
    EXPECT_EQ(settings[1], "a*exp(-b*x)+c");
    EXPECT_EQ(settings[2], "exp(-b*x)");
    EXPECT_EQ(settings[3], "");
    EXPECT_EQ(settings[4], "1");
    EXPECT_EQ(settings[11], "");  // the two empty lines ending the block
    EXPECT_EQ(settings[12], "");
    auto ext = std::find(lines.begin(), lines.end(), "[run8.dat]");
    ASSERT_NE(ext, lines.end());
    // An external analysis writes the number of its settings lines and then the lines themselves.
    // The first was loaded as "0.1" but is written with six decimals.
    EXPECT_EQ(*(ext + 11), "2");
    EXPECT_EQ(*(ext + 12), "0.100000");
    EXPECT_EQ(*(ext + 13), "1 2 1 5 1 1");
    EXPECT_EQ(*(ext + 14), "");
}

TEST(WriteGraphFile, LeavesTheGraphAsItWas) {
    ScriptedServices services;
    auto graph = MakeFullGraph(services);
    const std::string first = WrittenText(*graph);
    const auto& block = std::get<GeneralFitBlock>(graph->entry(7).analysisBlock);
    // The zeros must still be there after writing, although the file cannot hold them and reading
    // would give ones.
    EXPECT_EQ(block.freeFlags, (std::array<std::int16_t, 9>{1, 0, 1, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(WrittenText(*graph), first);
}

TEST(WriteGraphFile, FontEscapementIsWrittenNegated) {
    auto graph = CreateGraph("g.vxp");
    const std::vector<std::string> lines = SplitLines(WrittenText(*graph));
    auto title = std::find(lines.begin(), lines.end(), "[TITLE]");
    ASSERT_NE(title, lines.end());
    // The heading and the count take offsets 0 and 1 and title 0 takes 2 to 8, so title 1 has its
    // values at 9, its text at 10 and its Latin font at 11. Only the escapement is negated; the
    // orientation stays 900.
    EXPECT_EQ(*(title + 11), "-24 0 -900 900 400 0 0 0 0 0 0 2 18");  // title 1, Latin font
}

TEST(WriteGraphFile, ArrowAndDotBlocks) {
    ScriptedServices services;
    auto graph = MakeFullGraph(services);
    const std::vector<std::string> lines = SplitLines(WrittenText(*graph));
    auto arrows = std::find(lines.begin(), lines.end(), "[ARROW]");
    ASSERT_NE(arrows, lines.end());
    EXPECT_EQ(*(arrows + 1), "3");
    // Each arrow takes two lines, so arrow 2 starts at offset 6. Without a GRA file the line ends
    // in a blank, and 0x123456 is written as 1193046.
    EXPECT_EQ(*(arrows + 2), "75 45 75 65 0 0 40 500 1193046 0 300 1 16777215 ");
    EXPECT_EQ(*(arrows + 6), "75 45 75 65 0 0 40 15000 0 10 300 1 16777215 /data/figure one.gra");
    auto dots = std::find(lines.begin(), lines.end(), "[DOT]");
    ASSERT_NE(dots, lines.end());
    EXPECT_EQ(*(dots + 1), "3");
    // The line begins with the first point, 5 0, followed by the plot type 7. A dot of one point
    // therefore has no point lines, and an empty line comes directly after its count.
    EXPECT_EQ(*(dots + 2), "5 0 7 55 800 1 350 43520 11141120 200 1 1052688 4");
    EXPECT_EQ(*(dots + 3), "1");
    EXPECT_EQ(*(dots + 4), "");
    EXPECT_EQ(*(dots + 6), "3");  // a dot of three points: the count, then two point lines
    EXPECT_EQ(*(dots + 7), "105 -50");
    EXPECT_EQ(*(dots + 8), "205 -100");
    EXPECT_EQ(*(dots + 9), "");
    auto masks = std::find(lines.begin(), lines.end(), "[MASKS]");
    ASSERT_NE(masks, lines.end());
    // The mask count is written with a leading blank.
    EXPECT_EQ(*(masks + 1), " 2");
    EXPECT_EQ(*(masks + 3), "3 -1.5 2.5 1e-05 100");
    auto others = std::find(lines.begin(), lines.end(), "[OTHERS]");
    EXPECT_EQ(*(others + 2), "1 -2 3.5 0.001 1e+10 6 7 8 9.25");
}

TEST(WriteGraphFile, EntriesWithoutASettingsBlockStillWriteTheLinesTheReaderExpects) {
    ScriptedServices services;
    auto graph = CreateGraph("/d/g.vxp");
    AttachDataFile(*graph, services, -1, "/d/fit.dat", 0, 1, 0, -1, 0, 0);
    AttachDataFile(*graph, services, -1, "/d/ext.dat", 0, 1, 0, -1, 0, 0);
    AttachDataFile(*graph, services, -1, "/d/after.dat", 0, 1, 0, -1, 0, 0);
    // Only the kind is set and no settings block is attached, yet the reader expects settings
    // lines for these kinds.
    graph->entry(0).kind = Kind::General;
    graph->entry(1).kind = Kind::ExternalHidden;
    const std::string text = WrittenText(*graph);
    const std::vector<std::string> lines = SplitLines(text);
    auto fit = std::find(lines.begin(), lines.end(), "[fit.dat]");
    // A missing fit block is written as the count 9 with ten zeros, for the tolerance and nine
    // initial values. A missing external block becomes a count of 0.
    EXPECT_EQ(*(fit + 11), "9 0 0 0 0 0 0 0 0 0 0");
    auto ext = std::find(lines.begin(), lines.end(), "[ext.dat]");
    EXPECT_EQ(*(ext + 11), "0");
    auto back = test::ReadText(text, services);
    ASSERT_EQ(back->entryCount(), 3);
    // The third entry and the frame after it are read correctly only if the two entries before
    // them wrote the number of lines that their kind calls for.
    EXPECT_EQ(back->entry(2).fileName, "/d/after.dat");
    EXPECT_EQ(back->frameLeft, 4000);
}

TEST(WriteGraphFile, ATextNeverSpillsOntoTheNextLine) {
    auto graph = CreateGraph("g.vxp");
    // A text is cut at its first line break, whether LF or CR LF, so "first\nsecond" is stored as
    // "first". The escapement of title 1 is checked as it would be wrong if a line had been added.
    graph->titles[0].text.assign("first\nsecond");
    graph->comment.assign("a\r\nb");
    const std::string text = WrittenText(*graph);
    ScriptedServices services;
    auto back = test::ReadText(text, services);
    EXPECT_EQ(back->titles[0].text, "first");
    EXPECT_EQ(back->comment, "a");
    EXPECT_EQ(back->titles[1].latinFont.lfEscapement, 900);
}

// A text of a lone Ctrl-Z read back would end the file at its line.
TEST(WriteGraphFile, ATrailingCtrlZNeverEndsTheFileEarly) {
    auto graph = CreateGraph("g.vxp");
    graph->titles[0].text.assign("\x1A");
    // A Ctrl-Z at the end is dropped also when text stands before it: "y\x1A" comes back as "y".
    // The third title shows that reading went on past both.
    graph->titles[1].text.assign("y\x1A");
    PrepareTitle(*graph, 2);
    graph->titles[2].text.assign("after");
    ScriptedServices services;
    auto back = test::ReadText(WrittenText(*graph), services);
    EXPECT_EQ(back->titles[0].text, "");
    EXPECT_EQ(back->titles[1].text, "y");
    EXPECT_EQ(back->titles[2].text, "after");
    EXPECT_EQ(back->titles[2].inUse, 1);
}

TEST(WriteGraphFile, WrittenAlikeUnderADecimalCommaLocale) {
    ScriptedServices services;
    auto graph = MakeFullGraph(services);
    // The reference text is made before the locale changes, so it has decimal points for certain.
    const std::string inC = WrittenText(*graph);
    test::DecimalCommaLocale locale;
    if (!locale.active()) GTEST_SKIP() << "no locale with a decimal comma";
    char check[16];
    std::snprintf(check, sizeof check, "%g", 1.5);
    // Makes sure that printf formatting really uses the comma now; without that the comparisons
    // below would prove nothing.
    ASSERT_STREQ(check, "1,5");
    EXPECT_EQ(WrittenText(*graph), inC);
    auto back = test::ReadText(inC, services);
    EXPECT_EQ(WrittenText(*back), inC);
    // A conversion that followed the locale would stop at the point and give -1 here and 9 for the
    // last constant.
    EXPECT_EQ(back->axes[0].from, -1.5);
    EXPECT_EQ(back->constants[8], 9.25);
}

}  // namespace
}  // namespace vexo
