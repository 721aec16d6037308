// Tests of the column reader: separators, comments, counting rules, limits,
// read modes, averaging and files that are not plain data.
#include "data/column_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/data_hooks.h"
#include "tests/data/temp_file.h"

namespace vexo {
namespace {

using testing::TempFile;
using Values = std::vector<double>;

// Runs the column reader on short texts written to temporary files and on fixture files, and
// compares the points it finds. The first column comes back as the function's result and the
// second in the entry's `values`. A result without a value means the reading failed, which differs
// from an empty list, the answer for a file without data. The entry is both input and output: its
// settings steer the reading, while point counts and corrected settings are written back, so a
// test that reuses one entry carries these over. AdjacentAverage is also tested by itself.
std::string Fixture(const char* name) {
    return std::string(VEXO_FIXTURES) + "/data/" + name;
}

// With these arguments the first field of a line is X and the second Y; tests that need other
// columns set them afterwards.
DataEntry EntryFor(const std::string& path) {
    DataEntry entry;
    InitDataEntry(entry, 0, path, 0, 0);
    return entry;
}

// Brings the two halves of a reading together: `first` is the returned list, `second` the one left
// in the entry.
struct Read {
    Values first;
    Values second;
};

// Takes the entry by reference, since the caller may want to check what the reader wrote back into
// it.
Read ReadOrFail(DataEntry& entry, ReadMode mode = READ_XY, int column = 0) {
    std::optional<Values> first = ReadDataColumns(entry, mode, column);
    // Not an assertion that returns, as those work only in void functions. After a failure
    // value_or supplies an empty list, so the caller's comparisons fail without a crash.
    EXPECT_TRUE(first.has_value());
    return {first.value_or(Values{}), entry.values};
}

Read ReadText(const std::string& text, ReadMode mode = READ_XY) {
    // `file` stays in scope until the reading is done, and the values returned are copies that no
    // longer need it.
    TempFile file(text);
    DataEntry entry = EntryFor(file.path());
    return ReadOrFail(entry, mode);
}

TEST(ReadDataColumns, SeparatorsGiveTheSamePoint) {
    for (const char* line : {"1 2", "1,2", "1\t2", "1 , 2", "  1   2  ", "1 2 extra"}) {
        Read r = ReadText(std::string(line) + "\r\n");
        EXPECT_EQ(r.first, Values{1}) << line;
        EXPECT_EQ(r.second, Values{2}) << line;
    }
    // Two commas enclose an empty field. The second column then holds no number, and the line
    // gives no point.
    EXPECT_TRUE(ReadText("1,,2\r\n").first.empty());
}

TEST(ReadDataColumns, TabAsCommaOrSpace) {
    TempFile file("1\t\t2\r\n");
    DataEntry entry = EntryFor(file.path());
    // By default a tab separates like a comma, so two tabs leave the second field empty. As
    // spaces, the same two tabs are one gap and 2 becomes the second field.
    EXPECT_TRUE(ReadOrFail(entry).first.empty());
    entry.tabAsSpace = 1;
    Read r = ReadOrFail(entry);
    EXPECT_EQ(r.first, Values{1});
    EXPECT_EQ(r.second, Values{2});
}

// "1.0D2" is read as 100, with D as the exponent letter. A field "=" is a missing value: it keeps
// its line as a point, unlike text that is not a number.
TEST(ReadDataColumns, FortranExponentAndMissingValue) {
    Read r = ReadText("1.0D2 3\r\n5 =\r\n");
    EXPECT_EQ(r.first, (Values{100, 5}));
    EXPECT_EQ(r.second, (Values{3, MISSING_VALUE}));
}

TEST(ReadDataColumns, CommentsAndLinesThatAreNotData) {
    // Lines starting with #, % or an apostrophe are passed over, also after a leading space, and
    // so are blank lines and words. Only "7 8" is left.
    Read r = ReadText("# 1 2\r\n%x\r\n'note\r\n # 1 2\r\n\r\nabc\r\n7 8\r\n");
    EXPECT_EQ(r.first, Values{7});
}

// The comment line takes up a turn of the step, so step 2 reaches 1 and 2. The next test reads the
// same file with only valid lines counted and gets 1 and 3.
TEST(ReadDataColumns, StepCountsCommentLinesByDefault) {
    DataEntry entry = EntryFor(Fixture("step_with_comment.dat"));
    entry.readStep = 2;
    Read r = ReadOrFail(entry);
    EXPECT_EQ(r.first, (Values{1, 2}));
    EXPECT_EQ(r.second, (Values{1, 2}));
}

TEST(ReadDataColumns, StepCountsValidLinesOnly) {
    DataEntry entry = EntryFor(Fixture("step_with_comment.dat"));
    entry.readStep = 2;
    entry.countValidOnly = 1;
    Read r = ReadOrFail(entry);
    EXPECT_EQ(r.first, (Values{1, 3}));
    EXPECT_EQ(r.second, (Values{1, 3}));
}

TEST(ReadDataColumns, HeaderSkipAndStep) {
    // header_comments.dat: 2 header lines, "# comment", 10, blank, 11, "% note",
    // "x y", 12, 13, 14.
    struct Case {
        int skip, step;
        bool validOnly;
        Values x;
    };
    // With only valid lines counted, step 2 takes the first, third and fifth of 10 to 14, and step
    // 3 the first and fourth. The skip counts lines of the file of any sort: skipping 4 drops the
    // two header lines, the comment and 10.
    const Case cases[] = {
        {2, 1, false, {10, 11, 12, 13, 14}},
        {-3, 1, false, {10, 11, 12, 13, 14}},  // a negative skip counts as 0
        {2, 2, false, {12, 14}},               // lines 3, 5, 7, 9, 11 of the file
        {2, 2, true, {10, 12, 14}},
        {2, 3, true, {10, 13}},
        {4, 1, false, {11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        DataEntry entry = EntryFor(Fixture("header_comments.dat"));
        entry.skipLines = static_cast<std::int16_t>(c.skip);
        entry.readStep = static_cast<std::int16_t>(c.step);
        entry.countValidOnly = c.validOnly;
        EXPECT_EQ(ReadOrFail(entry).first, c.x) << c.skip << " " << c.step << " " << c.validOnly;
    }
}

// Column -1 stands for the line number, and the two counting flags choose which number that is.
// Absolute counting gives the place in the file and overrides the valid-only flag.
TEST(ReadDataColumns, LineNumberColumn) {
    struct Case {
        bool absolute, validOnly;
        Values x;
    };
    // Data lines 10 … 14 are physical lines 4, 6, 9, 10, 11 of the file.
    const Case cases[] = {
        {false, false, {2, 4, 7, 8, 9}},  // selected lines after the header, comments included
        {false, true, {1, 2, 3, 4, 5}},
        {true, false, {4, 6, 9, 10, 11}},
        {true, true, {4, 6, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        DataEntry entry = EntryFor(Fixture("header_comments.dat"));
        entry.skipLines = 2;
        entry.xColumn = -1;
        entry.yColumn = 0;
        entry.countAbsolute = c.absolute;
        entry.countValidOnly = c.validOnly;
        Read r = ReadOrFail(entry);
        EXPECT_EQ(r.first, c.x) << c.absolute << c.validOnly;
        EXPECT_EQ(r.second, (Values{10, 11, 12, 13, 14}));
    }
}

TEST(ReadDataColumns, LinesToRead) {
    struct Case {
        int maxLines;
        bool absolute, validOnly;
        Values x;
    };
    // The limit counts lines and not points, unless only valid lines count. Under absolute
    // counting it is a line number of the file, so 6 gives the same two points with either
    // valid-only setting. 0 reads nothing yet succeeds, and -1 sets no limit.
    const Case cases[] = {
        {3, false, false, {10}},         // comment, 10 and the blank line count
        {3, false, true, {10, 11, 12}},  // 3 valid lines
        {3, true, false, {}},            // lines 1 to 3 of the file hold no data
        {6, true, false, {10, 11}},      // lines 1 to 6
        {6, true, true, {10, 11}},
        {0, false, false, {}},
        {-1, false, false, {10, 11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        DataEntry entry = EntryFor(Fixture("header_comments.dat"));
        entry.maxLines = static_cast<std::int16_t>(c.maxLines);
        entry.skipLines = c.absolute ? 0 : 2;
        entry.countAbsolute = c.absolute;
        entry.countValidOnly = c.validOnly;
        EXPECT_EQ(ReadOrFail(entry).first, c.x) << c.maxLines << c.absolute << c.validOnly;
    }
}

// The text has neither comments nor blank lines, so both ways of counting must stop at the same
// line.
TEST(ReadDataColumns, AtMostThreePointsInEitherCountingMode) {
    std::string text;
    for (int i = 1; i <= 10; ++i) text += std::to_string(i) + " 0\r\n";
    TempFile file(text);
    for (int validOnly = 0; validOnly < 2; ++validOnly) {
        DataEntry entry = EntryFor(file.path());
        entry.maxLines = 3;
        entry.countValidOnly = static_cast<Flag>(validOnly);
        EXPECT_EQ(ReadOrFail(entry).first, (Values{1, 2, 3}));
    }
}

// One reading gives at most 32000 points. The file is longer and its X values start at 0, so the
// last point kept is 31999, which is also the index in lastPoint.
TEST(ReadDataColumns, StopsAt32000Points) {
    std::string text;
    for (int i = 0; i < 40000; ++i) text += std::to_string(i) + " 1\r\n";
    TempFile file(text);
    DataEntry entry = EntryFor(file.path());
    Read r = ReadOrFail(entry);
    ASSERT_EQ(r.first.size(), 32000u);
    EXPECT_EQ(r.second.size(), 32000u);
    EXPECT_EQ(r.first.back(), 31999);
    EXPECT_EQ(entry.pointCount, 32000);
    EXPECT_EQ(entry.firstPoint, 0);
    EXPECT_EQ(entry.lastPoint, 31999);
}

// A step below 1 becomes 1 and negative averaging widths become 0, in the entry itself. Negative
// skip and line limits are only interpreted, as no skip and no limit, and keep their values.
TEST(ReadDataColumns, WritesCorrectedSettingsBack) {
    TempFile file("1 2\r\n3 4\r\n");
    DataEntry entry = EntryFor(file.path());
    entry.readStep = -4;
    entry.xAverage = -2;
    entry.yAverage = -1;
    entry.skipLines = -5;
    entry.maxLines = -7;
    ReadOrFail(entry);
    EXPECT_EQ(entry.readStep, 1);
    EXPECT_EQ(entry.xAverage, 0);
    EXPECT_EQ(entry.yAverage, 0);
    EXPECT_EQ(entry.skipLines, -5);  // only counted as 0
    EXPECT_EQ(entry.maxLines, -7);
    EXPECT_EQ(entry.pointCount, 2);
    EXPECT_EQ(entry.lastPoint, 1);
}

TEST(ReadDataColumns, EmptyFileGivesNoPoints) {
    TempFile file("");
    DataEntry entry = EntryFor(file.path());
    // A leftover count shows that the reader resets the field even when it finds nothing. The last
    // point is then -1, one before the first, which marks an empty range.
    entry.pointCount = 9;
    Read r = ReadOrFail(entry);
    EXPECT_TRUE(r.first.empty());
    EXPECT_EQ(entry.pointCount, 0);
    EXPECT_EQ(entry.firstPoint, 0);
    EXPECT_EQ(entry.lastPoint, -1);
}

// The last line counts even without a line end, and line ends of either kind give the same three
// points.
TEST(ReadDataColumns, LineEndsAndCtrlZReadAlike) {
    for (const char* name : {"no_final_line_end.dat", "ctrl_z.dat", "lf_only.dat"}) {
        DataEntry entry = EntryFor(Fixture(name));
        Read r = ReadOrFail(entry);
        EXPECT_EQ(r.first, (Values{1, 3, 5})) << name;
        EXPECT_EQ(r.second, (Values{2, 4, 6})) << name;
    }
}

TEST(ReadDataColumns, ErrorModes) {
    // error_bars.dat: "1 10 -1 2", "2 20 x 3", "3 30 -0.5 =", "4 = 1 1".
    DataEntry entry = EntryFor(Fixture("error_bars.dat"));
    entry.xColumn = 1;  // X is the second field, its offsets the next two
    entry.yColumn = 0;
    // The offsets are added to the base value: 10 with -1 and 2 gives 9 and 12. An offset that is
    // no number makes only its own side missing, as in 20 with "x" and 3, which gives 23. A
    // missing base makes both sides missing, but the point stays.
    Read x = ReadOrFail(entry, READ_XERROR);
    EXPECT_EQ(x.first, (Values{9, MISSING_VALUE, 29.5, MISSING_VALUE}));
    EXPECT_EQ(x.second, (Values{12, 23, MISSING_VALUE, MISSING_VALUE}));

    DataEntry yEntry = EntryFor(Fixture("error_bars.dat"));
    yEntry.yColumn = 1;
    Read y = ReadOrFail(yEntry, READ_YERROR);
    EXPECT_EQ(y.first, (Values{9, MISSING_VALUE, 29.5, MISSING_VALUE}));
    EXPECT_EQ(y.second, (Values{12, 23, MISSING_VALUE, MISSING_VALUE}));
}

// An error mode needs a real field as base, so the line number column is refused with no result.
// Only the mode's own column is checked: reading X errors works although the Y column is -1.
TEST(ReadDataColumns, ErrorModesNeedAField) {
    DataEntry entry = EntryFor(Fixture("error_bars.dat"));
    entry.xColumn = -1;
    EXPECT_FALSE(ReadDataColumns(entry, READ_XERROR));
    entry.xColumn = 0;
    entry.yColumn = -1;
    EXPECT_FALSE(ReadDataColumns(entry, READ_YERROR));
    EXPECT_TRUE(ReadDataColumns(entry, READ_XERROR));
}

TEST(ReadDataColumns, ColumnMode) {
    TempFile file("1 2 3\r\n4 x 6\r\n7 8 9\r\n");
    DataEntry entry = EntryFor(file.path());
    // A marker value: this mode returns its one column and must leave `values` untouched, while
    // pointCount is still updated.
    entry.values = {42};
    std::optional<Values> column = ReadDataColumns(entry, READ_COLUMN, 2);
    ASSERT_TRUE(column);
    EXPECT_EQ(*column, (Values{3, 9}));  // the Y column must hold a number
    EXPECT_EQ(entry.values, Values{42});
    EXPECT_EQ(entry.pointCount, 2);
    // The line numbers are 1 and 3: the rejected second line gives no value but still counts as a
    // line.
    EXPECT_EQ(*ReadDataColumns(entry, READ_COLUMN, -1), (Values{1, 3}));
    // A column beyond the end of the lines is no failure; the list is just empty.
    EXPECT_TRUE(ReadDataColumns(entry, READ_COLUMN, 5)->empty());
}

// These modes read a column and the one after it. X mode starts at xColumn and gives fields 0 and
// 1, Y mode starts at yColumn and gives fields 2 and 3.
TEST(ReadDataColumns, NextColumnModes) {
    TempFile file("1 2 3 4\r\n5 6 7 8\r\n");
    DataEntry entry = EntryFor(file.path());
    entry.xColumn = 0;
    entry.yColumn = 2;
    Read x = ReadOrFail(entry, READ_XNEXT);
    EXPECT_EQ(x.first, (Values{1, 5}));
    EXPECT_EQ(x.second, (Values{2, 6}));
    Read y = ReadOrFail(entry, READ_YNEXT);
    EXPECT_EQ(y.first, (Values{3, 7}));
    EXPECT_EQ(y.second, (Values{4, 8}));
    entry.xColumn = -1;  // the line number, then field 0
    Read lineX = ReadOrFail(entry, READ_XNEXT);
    EXPECT_EQ(lineX.first, (Values{1, 2}));
    EXPECT_EQ(lineX.second, (Values{1, 5}));
    entry.yColumn = -2;  // the column after -2 is -1: the line number again
    Read lineY = ReadOrFail(entry, READ_YNEXT);
    EXPECT_EQ(lineY.first, (Values{1, 2}));
    EXPECT_EQ(lineY.second, (Values{1, 2}));
}

TEST(ReadDataColumns, AveragingWidthsOfTheEntry) {
    TempFile file("1 10\r\n2 20\r\n3 =\r\n4 40\r\n");
    DataEntry entry = EntryFor(file.path());
    entry.xAverage = 1;
    Read r = ReadOrFail(entry);
    // Width 1 averages a value with one neighbour on each side, as far as there are any: (1+2)/2,
    // (1+2+3)/3, (2+3+4)/3 and (3+4)/2.
    EXPECT_EQ(r.first, (Values{1.5, 2, 3, 3.5}));
    EXPECT_EQ(r.second, (Values{10, 20, MISSING_VALUE, 40}));
    entry.xAverage = 0;
    entry.yAverage = 1;
    r = ReadOrFail(entry);
    EXPECT_EQ(r.first, (Values{1, 2, 3, 4}));
    // Missing values are left out of the mean, and a missing place is filled from its neighbours:
    // the third value is (20+40)/2 = 30, and the second is (10+20)/2 = 15.
    EXPECT_EQ(r.second, (Values{15, 15, 30, 40}));
    // A single column is returned as read, although yAverage is still 1.
    EXPECT_EQ(*ReadDataColumns(entry, READ_COLUMN, 1), (Values{10, 20, MISSING_VALUE, 40}));
}

TEST(AdjacentAverage, WindowsOfValidValues) {
    EXPECT_EQ(AdjacentAverage(1, Values{1, 2, MISSING_VALUE, 4}), (Values{1.5, 1.5, 3, 4}));
    // A window without valid values gives MISSING_VALUE, also where the value itself was masked.
    // The third place has 2 as its only valid neighbour and takes it over.
    EXPECT_EQ(AdjacentAverage(1, Values{MISSING_VALUE, MASKED_VALUE, MISSING_VALUE, 2}),
              (Values{MISSING_VALUE, MISSING_VALUE, 2, 2}));
    // The window is cut off at both ends of the list, so a width of 5 over two values is their
    // mean. Width 0 changes nothing.
    EXPECT_EQ(AdjacentAverage(5, Values{1, 3}), (Values{2, 2}));
    EXPECT_EQ(AdjacentAverage(0, Values{1, 3}), (Values{1, 3}));
    EXPECT_TRUE(AdjacentAverage(2, Values{}).empty());
}

// Compares wide windows with a sum taken directly from the definition. The widths cover a window
// inside the list, one that just reaches from end to end, and one wider than the list.
TEST(AdjacentAverage, WideWindowsAgreeWithTheDefinition) {
    Values values;
    for (int i = 0; i < 3000; ++i)
        values.push_back(i % 97 == 0 ? MISSING_VALUE : std::sin(i * 0.01) * 100 + i);
    for (int w : {300, 2999, 5000}) {
        Values averaged = AdjacentAverage(w, values);
        // Every seventh place is enough of a sample and keeps the slow direct summing short.
        for (int i = 0; i < 3000; i += 7) {
            double sum = 0;
            int count = 0;
            for (int k = std::max(0, i - w); k <= std::min(2999, i + w); ++k) {
                if (IsValidValue(values[static_cast<std::size_t>(k)])) {
                    sum += values[static_cast<std::size_t>(k)];
                    ++count;
                }
            }
            // `count` is never 0: the smallest window holds 301 values and only one in 97 is
            // missing. The tolerance allows for rounding that differs with the order of adding.
            EXPECT_NEAR(averaged[static_cast<std::size_t>(i)], sum / count, 1e-9) << w << " " << i;
        }
    }
}

// A path that cannot be opened as a file, a directory included, gives no result at all, where an
// empty file gives an empty list.
TEST(ReadDataColumns, FilesThatCannotBeRead) {
    DataEntry missing = EntryFor("/nonexistent/dir/file.dat");
    EXPECT_FALSE(ReadDataColumns(missing, READ_XY));
    DataEntry empty = EntryFor("");
    EXPECT_FALSE(ReadDataColumns(empty, READ_XY));
    DataEntry directory = EntryFor(VEXO_FIXTURES);
    EXPECT_FALSE(ReadDataColumns(directory, READ_XY));
}

// Paths in the records may use backslashes. The reader has to find the file all the same, whatever
// separator the platform uses.
TEST(ReadDataColumns, RecordPathsWithBackslashes) {
    TempFile file("1 2\r\n");
    std::string path = file.path();
    for (char& c : path)
        if (c == '/') c = '\\';
    DataEntry entry = EntryFor(path);
    EXPECT_EQ(ReadOrFail(entry).first, Values{1});
}

TEST(ReadDataColumns, BinaryBytesAndNuls) {
    std::string bytes;
    // 131 is odd, so each run of 256 steps yields every byte value once, among them NUL, both line
    // end characters and Ctrl-Z. The lines after this block must still be found.
    for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 131) % 256));
    const char tail[] = "\n3 4\r\n5\0 6\r\n7 8\0\r\n";
    // The length is given because the text holds NULs; one is taken off for the terminator that
    // closes the literal.
    bytes.append(tail, sizeof tail - 1);
    Read r = ReadText(bytes);
    // The random bytes may happen to form points, so only the last two are checked. The assertion
    // comes first, as size() - 2 would wrap around for a shorter list.
    ASSERT_GE(r.first.size(), 2u);
    EXPECT_EQ(r.first[r.first.size() - 2], 3);
    // A NUL ends the text of its line: "5" is left without a second field and gives no point,
    // while "7 8" is complete before its NUL.
    EXPECT_EQ(r.first.back(), 7);
    EXPECT_EQ(r.second.back(), 8);
}

TEST(ReadDataColumns, LongLinesAreReadInPieces) {
    // A 700-byte line is two pieces of the 512-byte buffer; the second counts
    // as a line of its own and is no data.
    std::string longLine = "1 2" + std::string(697, ' ');
    TempFile file(longLine + "\r\n3 4\r\n");
    DataEntry entry = EntryFor(file.path());
    entry.xColumn = -1;
    entry.yColumn = 0;
    entry.countAbsolute = 1;
    Read r = ReadOrFail(entry);
    EXPECT_EQ(r.first, (Values{1, 3}));
    EXPECT_EQ(r.second, (Values{1, 3}));
}

// Only the first piece of the line has a known beginning, "9 9", so only the first point is
// checked. The rest must merely be read through to the end.
TEST(ReadDataColumns, TenMegabyteLineWithoutLineEnd) {
    std::string huge = "9 9 " + std::string(10 * 1024 * 1024, '5');
    Read r = ReadText(huge);
    ASSERT_FALSE(r.first.empty());
    EXPECT_EQ(r.first[0], 9);
}

TEST(ReadDataColumns, DrawnFunctionUsesTheSampler) {
    DataEntry entry = EntryFor("CALC.DAT");
    entry.kind = Kind::Function;
    // Without a sampler a function entry cannot be read and gives no result.
    InstallCurveAbscissaeSampler({});
    EXPECT_FALSE(ReadDataColumns(entry, READ_XY));
    InstallCurveAbscissaeSampler([](DataEntry& e) {
        e.curvePoints = 3;
        return Values{0, 0.5, 1};
    });
    Read r = ReadOrFail(entry);
    // The sampler's list becomes the first column, and the second is filled with zeros of the same
    // length. The point count follows from the list too.
    EXPECT_EQ(r.first, (Values{0, 0.5, 1}));
    EXPECT_EQ(r.second, (Values{0, 0, 0}));
    EXPECT_EQ(entry.pointCount, 3);
    EXPECT_EQ(entry.lastPoint, 2);
    // The sampler is installed for the whole program, so it is taken out again and later tests
    // start without one.
    InstallCurveAbscissaeSampler({});
}

}  // namespace
}  // namespace vexo
