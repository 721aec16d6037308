// Field codes (names, dates, times and field values of data files and of the
// graph file), the 511-byte limit of an expansion, the date and time forms, and
// renumbering entry references when entries are removed or moved.
#include "render/field_codes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/fixed_text.h"

namespace vexo {
namespace {

// Expands field codes in short texts and compares the result byte for byte, then checks that entry
// numbers inside titles follow the entries when these are removed or moved. The first fixture
// gives each test a scratch directory and a graph named by a DOS path. AddEntry writes a real data
// file there and attaches it, and SetTime can then fix that file's time so that its dates are
// known. The second fixture works on names, titles and masks alone, so its entries have no files
// behind them.
class FieldCodesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the directory's real name over the X's, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/vexo_field_codes_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        graph = CreateGraph("C:\\GRAPHS\\my_plot.vxp");
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    // Writes a data file and attaches it as the next entry.
    std::string AddEntry(const std::string& name, const std::string& contents) {
        const std::string path = dir + "/" + name;
        // The stream is a temporary that closes at the end of this statement, so the contents are
        // on disk before the entry is initialised.
        std::ofstream(path, std::ios::binary) << contents;
        auto& e = graph->entries.emplace_back(std::make_unique<DataEntry>());
        InitDataEntry(*e, 0, path, 0, 0);
        return path;
    }
    static void SetTime(const std::string& path, int year, int month, int day, int hour, int min) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = min;
        // With -1 mktime works out itself whether daylight saving applies, so the hour given is
        // the local hour at any time of year.
        t.tm_isdst = -1;
        utimbuf times{std::mktime(&t), std::mktime(&t)};
        ASSERT_EQ(utime(path.c_str(), &times), 0);
    }

    std::string dir;
    std::unique_ptr<Graph> graph;
};

TEST_F(FieldCodesTest, EntryNamesAreCasedAndEscaped) {
    AddEntry("run_1.txt", "1 2\n");
    EXPECT_EQ(ExpandFieldCodes(*graph, "%01N"), "RUN\\_1.TXT");
    EXPECT_EQ(ExpandFieldCodes(*graph, "%01n"), "run\\_1.txt");
    EXPECT_EQ(ExpandFieldCodes(*graph, "%00N"), "RUN\\_1.TXT");  // 00 is entry 1 too
    // Without digits the code names the graph file, and the directory part of its path is dropped.
    EXPECT_EQ(ExpandFieldCodes(*graph, "%N %n"), "MY\\_PLOT.VXP my\\_plot.vxp");
}

TEST_F(FieldCodesTest, CasingLeavesDoubleByteCharactersAlone) {
    // ａ (0x82 0x81) and ソ (0x83 0x5C): trail bytes that are letters or "\".
    graph->fileName.assign("C:\\\x82\x81x\x83\x5C_y.vxp");
    // If the 0x5C after 0x83 counted as a path separator, the name would begin at "_y.vxp"; if it
    // counted as a backslash, it could be escaped. Just the single-byte x and y change case.
    EXPECT_EQ(ExpandFieldCodes(*graph, "%N"), "\x82\x81X\x83\x5C\\_Y.VXP");
}

TEST_F(FieldCodesTest, CodesThatCannotBeExpandedStay) {
    AddEntry("a.dat", "1 2\n");
    // With one entry, %02N points past the end. Others break off early or have too few digits, and
    // %Q takes neither 000 nor 256, which does not fit in a byte.
    for (const char* text :
         {"%02N", "%01X", "%01", "%0", "%", "%Z", "100%%", "%01C01", "%Q256", "%Q000", "%Q12"}) {
        EXPECT_EQ(ExpandFieldCodes(*graph, text), text) << text;
    }
}

TEST_F(FieldCodesTest, LiteralCharacterCode) {
    // 065 is the decimal code of "A"; the inserted character gets a backslash in front of it.
    EXPECT_EQ(ExpandFieldCodes(*graph, "%Q065b"), "\\Ab");
    // An inserted "%" is a character, never the start of another code.
    EXPECT_EQ(ExpandFieldCodes(*graph, "%Q037N"), "\\%N");
}

TEST_F(FieldCodesTest, FieldValuesOfADataFile) {
    AddEntry("v.dat", "# header\n1 2 3\n4 five,6\n");
    // The first two digits are the line and the last two the field, both from 1. The header counts
    // as a line, so 0302 is the second field of "4 five,6", which ends at the comma.
    EXPECT_EQ(ExpandFieldCodes(*graph, "[%01C0302]"), "[five]");
    EXPECT_EQ(ExpandFieldCodes(*graph, "%01c0201"), "1");
    EXPECT_EQ(ExpandFieldCodes(*graph, "%01C0401"), "%01C0401");  // no fourth line
    EXPECT_EQ(ExpandFieldCodes(*graph, "%01C0009"), "%01C0009");  // line 0 does not exist
}

TEST_F(FieldCodesTest, DatesAndTimesOfADataFile) {
    const std::string path = AddEntry("t.dat", "1 2\n");
    SetTime(path, 1995, 3, 14, 15, 5);
    EXPECT_EQ(ExpandFieldCodes(*graph, "%01D"), "Mar 14 1995");
    EXPECT_EQ(ExpandFieldCodes(*graph, "%01d"), "3-14-1995");
    // The 12-hour form pads the hour with a blank to two places, which keeps its width constant.
    EXPECT_EQ(ExpandFieldCodes(*graph, "%01T"), " 3:05 pm");
    EXPECT_EQ(ExpandFieldCodes(*graph, "%01t"), "15:05");
}

TEST_F(FieldCodesTest, AFileThatCannotBeOpenedGivesEmptyDates) {
    auto& e = graph->entries.emplace_back(std::make_unique<DataEntry>());
    // Date and time codes of such a file vanish from the text, whereas a field code stays as it
    // was typed.
    InitDataEntry(*e, 0, dir, 0, 0);  // a directory
    EXPECT_EQ(ExpandFieldCodes(*graph, "<%01D%01t>"), "<>");
    EXPECT_EQ(ExpandFieldCodes(*graph, "%01C0101"), "%01C0101");
    EXPECT_EQ(FormatDateTime(std::string_view(dir + "/missing"), true, false), "");
    EXPECT_EQ(ExpandFieldCodes(*graph, "<%D>"), "<>");  // the graph file does not exist
}

TEST_F(FieldCodesTest, TodayCodes) {
    EXPECT_EQ(ExpandFieldCodes(*graph, "%m"), FormatDateTime(std::nullopt, false, false));
    EXPECT_EQ(ExpandFieldCodes(*graph, "%M").size(),
              FormatDateTime(std::nullopt, true, false).size());
    // These widths hold at any hour because of the padding: " 3:05 pm" has eight characters and "
    // 3:05" has five.
    EXPECT_EQ(ExpandFieldCodes(*graph, "%V").size(), 8u);
    EXPECT_EQ(ExpandFieldCodes(*graph, "%v").size(), 5u);
}

struct TimestampCase {
    int hour, minute;
    const char* longTime;
    const char* shortTime;
};

TEST(FormatTimestampTest, TwelveAndTwentyFourHourForms) {
    // Midnight and noon are the edge cases: hour 0 prints as 12 am in the long form but as a
    // padded 0 in the short one, and hour 12 is already pm.
    const TimestampCase cases[] = {
        {0, 5, "12:05 am", " 0:05"},  {11, 59, "11:59 am", "11:59"}, {12, 0, "12:00 pm", "12:00"},
        {13, 7, " 1:07 pm", "13:07"}, {23, 30, "11:30 pm", "23:30"},
    };
    for (const auto& c : cases) {
        std::tm t{};
        t.tm_year = 2024 - 1900;
        t.tm_mon = 11;
        t.tm_mday = 1;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_isdst = -1;
        const std::time_t moment = std::mktime(&t);
        EXPECT_EQ(FormatTimestamp(moment, true, true), c.longTime);
        EXPECT_EQ(FormatTimestamp(moment, false, true), c.shortTime);
        EXPECT_EQ(FormatTimestamp(moment, true, false), "Dec 1 2024");
        EXPECT_EQ(FormatTimestamp(moment, false, false), "12-1-2024");
    }
}

// A name that holds its own code makes the text grow with every expansion; the
// result stops at 511 bytes, never inside a double-byte character.
TEST_F(FieldCodesTest, SelfReferringNamesStopAt511Bytes) {
    // The limit is odd, so a row of two-byte characters cannot fill it: 255 of them take 510
    // bytes, and one more byte would be half a character.
    for (const char* name : {"x%N", "\x95\x5C%N", "a\x95\x5C%n"}) {
        graph->fileName.assign(name);
        const std::string out = ExpandFieldCodes(*graph, "%N");
        EXPECT_LE(out.size(), kExpandedTextLimit) << name;
        // The lower bound shows that the name really was expanded again and again, not just once.
        EXPECT_GT(out.size(), 400u) << name;
        EXPECT_EQ(CharBoundaryPrefix(out, out.size()), out.size()) << name;
    }
}

TEST_F(FieldCodesTest, LongInputIsCutAndCodesNearTheEndStaySafe) {
    // One round adds 18 bytes, so the loop stops at 34 rounds and 612 bytes. There are no entries,
    // so %01C0101 cannot be expanded, and the last "%" of a round stands right before the next
    // code.
    std::string text;
    while (text.size() < 600) text += "%N%01C0101%Q065\x83\x5C%";
    const std::string out = ExpandFieldCodes(*graph, text);
    EXPECT_LE(out.size(), kExpandedTextLimit);
    EXPECT_EQ(CharBoundaryPrefix(out, out.size()), out.size());
}

class RenumberTest : public ::testing::Test {
  protected:
    void SetUp() override {
        graph = CreateGraph("");
        for (const char* name : {"one.dat", "two.dat", "three.dat"}) {
            auto& e = graph->entries.emplace_back(std::make_unique<DataEntry>());
            InitDataEntry(*e, 0, name, 0, 0);
        }
        // Puts title 2 in use; titles that are not in use are passed over when references are
        // renumbered.
        PrepareTitle(*graph, 2);
    }
    std::string Names() {
        std::string s;
        for (const auto& e : graph->entries) s += e->fileName.str() + ";";
        return s;
    }
    std::unique_ptr<Graph> graph;
};

TEST_F(RenumberTest, RemovingAnEntryDropsItsLegendLine) {
    // The line break in a title is a backslash and an "n", two characters, and it goes together
    // with the dropped line. What was entry 2 is then written as 01.
    graph->titles[2].text.assign("%01E%01N\\n%02E%02N");
    RenumberEntryReferences(*graph, {true, false, false}, true);
    EXPECT_EQ(graph->titles[2].text.view(), "%01E%01N");
    EXPECT_EQ(Names(), "two.dat;three.dat;");
}

TEST_F(RenumberTest, RemovingRewritesNumbersAndWholeFieldCodes) {
    // Text around a removed code is kept as it is, so %07N leaves the blanks on both of its sides.
    graph->titles[2].text.assign("a%03N b%02C0102c %00N %07N d");
    graph->titles[0].text.assign("%03d");
    RenumberEntryReferences(*graph, {false, true, false}, true);
    // Entry 2 goes (with all eight characters of its field code); 3 becomes 2;
    // 00 stays; a number beyond the count goes too.
    EXPECT_EQ(graph->titles[2].text.view(), "a%02N bc %00N  d");
    EXPECT_EQ(graph->titles[0].text.view(), "%02d");
}

TEST_F(RenumberTest, MovingToTheFrontKeepsReferencesWithTheirEntries) {
    graph->titles[2].text.assign("%01E%01N\\n%02E%02N\\n%03E%03N");
    // With false as the last argument the marked entry moves to the front: 3 becomes 1, 1 becomes
    // 2 and 2 becomes 3. The title's lines keep their order and just the numbers change.
    RenumberEntryReferences(*graph, {false, false, true}, false);
    EXPECT_EQ(Names(), "three.dat;one.dat;two.dat;");
    EXPECT_EQ(graph->titles[2].text.view(), "%02E%02N\\n%03E%03N\\n%01E%01N");
}

TEST_F(RenumberTest, MasksFollowTheirEntries) {
    // One mask goes with the removed entry and later targets close up, so targets 0 to 3 end as 0,
    // 1 and 2.
    graph->masks = {Mask{0, 0, 1, 0, 1}, Mask{1, 0, 1, 0, 1}, Mask{2, 0, 1, 0, 1},
                    Mask{3, 0, 1, 0, 1}};
    RenumberEntryReferences(*graph, {true, false, false}, true);
    ASSERT_EQ(graph->masks.size(), 3u);
    EXPECT_EQ(graph->masks[0].target, 0);
    EXPECT_EQ(graph->masks[1].target, 1);
    EXPECT_EQ(graph->masks[2].target, 2);
}

TEST_F(RenumberTest, TextsNotInUseAndTrailBytesAreLeftAlone) {
    graph->titles[5].text.assign("%01N");  // not in use
    // The 0x5C is the second half of a character and not a backslash before the code, so %01N is
    // still found and removed while both bytes stay.
    graph->titles[2].text.assign("\x83\x5C%01N");
    RenumberEntryReferences(*graph, {true}, true);
    EXPECT_EQ(graph->titles[5].text.view(), "%01N");
    EXPECT_EQ(graph->titles[2].text.view(), "\x83\x5C");
}

}  // namespace
}  // namespace vexo
