// The recovery index: what it holds comes back as written, and any text that
// is not a whole index of its form (damaged, cut short or made up) is refused.
#include "recovery/recovery_index.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

// Checks the text form of the recovery index both ways: FormatRecoveryIndex writes it,
// ParseRecoveryIndex reads it or gives nothing. Sample() is the one filled index the tests share.
// WithLine() swaps or drops a single line of its text, so the table of refused texts can damage
// one spot and leave the rest valid. Changing a value here can therefore change what a row of that
// table tests.
RecoveryIndex Sample() {
    RecoveryIndex index;
    index.writer = {4321, 987654};
    index.time = 1798934400;
    index.fileName = "/home/lab/\x8e\xc0\x8c\xb1/run.vxp";  // a directory in code page 932
    index.comment = "\x83\x65\x83\x58\x83\x67 comment";
    // The last number is above 2^53, so a parser that went through a double would lose its final
    // digits.
    index.original = {true, 1234, 1798934000123456789};
    // The entry numbers leave a gap, 0 and then 3, so they have to be written out and cannot
    // follow from the order. The backslashes in the second path must come back unchanged.
    index.dataFiles = {{0, "/home/lab/a.dat"}, {3, "C:\\DATA\\B.DAT"}};
    index.graFiles = {{7, "/home/lab/fig.gra"}};
    return index;
}

TEST(RecoveryIndexTest, WhatIsWrittenIsReadBack) {
    const RecoveryIndex index = Sample();
    const std::string text = FormatRecoveryIndex(index);
    EXPECT_TRUE(text.starts_with(" VexoWin recovery copy 1\r\n"));
    EXPECT_TRUE(text.ends_with("end\r\n"));
    EXPECT_EQ(ParseRecoveryIndex(text), index);

    RecoveryIndex bare;
    // 0 is valid as the second number of a writer, while a first number of 0 is refused below.
    bare.writer = {1, 0};
    bare.fileName = "vexow00.vxp";  // a new graph: no comment, no file on disk
    EXPECT_EQ(ParseRecoveryIndex(FormatRecoveryIndex(bare)), bare);
}

TEST(RecoveryIndexTest, LinesEndedByLineFeedAloneAreReadToo) {
    std::string text = FormatRecoveryIndex(Sample());
    // Only the carriage returns go; the bytes of the names stay, and the result must equal the
    // same index.
    std::erase(text, '\r');
    EXPECT_EQ(ParseRecoveryIndex(text), Sample());
}

// Replaces the line starting with `key` in the sample by `line` (or drops it).
std::string WithLine(std::string_view key, std::string_view line) {
    std::string text = FormatRecoveryIndex(Sample());
    // The line feed in front makes the key match only at the start of a line, and the 1 steps past
    // it. The key must be in the sample: with no match, npos + 1 wraps to 0 and the first line
    // would be replaced instead.
    const std::size_t at = text.find(std::string("\n") + std::string(key)) + 1;
    const std::size_t end = text.find('\n', at) + 1;
    // An empty line drops the old one together with its line end. The new text may itself hold a
    // line break, as in the row with a second writer, and then two lines take the place of one.
    return text.substr(0, at) + std::string(line) + (line.empty() ? "" : "\r\n") + text.substr(end);
}

TEST(RecoveryIndexTest, AnythingButAWholeIndexIsRefused) {
    const std::string good = FormatRecoveryIndex(Sample());
    // Most rows take the valid text and break a single rule, so a row that fails points at the
    // check that is missing. "data 3" in the row for an entry named twice collides with entry 3 of
    // Sample(), and the figures 50 and 99 lie beyond the last slots.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another first line",
         " VexoWin ver. 1.5  VXP file\r\n" + good.substr(good.find('\n') + 1)},
        {"cut before its end line", good.substr(0, good.rfind("end"))},
        {"cut in a line", good.substr(0, good.size() / 2)},
        {"no writer", WithLine("writer", "")},
        {"no time", WithLine("time", "")},
        {"no file name", WithLine("file", "")},
        {"an empty file name", WithLine("file", "file ")},
        {"a writer of pid 0", WithLine("writer", "writer 0 5")},
        {"a negative pid", WithLine("writer", "writer -4 5")},
        {"a writer with words after it", WithLine("writer", "writer 4 5 6")},
        {"a time that is no number", WithLine("time", "time soon")},
        {"a time too large", WithLine("time", "time 99999999999999999999999")},
        {"a second writer", WithLine("time", "writer 5 6\r\ntime 1")},
        {"a control character in the file name", WithLine("file", "file a\x01.vxp")},
        {"a file name of 1024 bytes", WithLine("file", "file " + std::string(1024, 'a'))},
        {"an entry past the last one", WithLine("data 0", "data 50 /x.dat")},
        {"a negative entry", WithLine("data 0", "data -1 /x.dat")},
        {"an entry named twice", WithLine("data 0", "data 3 /x.dat")},
        {"an entry without a path", WithLine("data 0", "data 1")},
        {"a figure slot past the last", WithLine("gra", "gra 99 /f.gra")},
        {"an original state other than 0 or 1", WithLine("original", "original 2 0 0")},
        {"a negative original size", WithLine("original", "original 1 -5 0")},
        {"an unknown key", WithLine("comment", "command rm -rf /")},
        {"a line without a value", WithLine("comment", "comment")},
        {"lines after the end", good + "file /etc/passwd\r\n"},
        {"more than 64 KiB", good + std::string(kMaxRecoveryIndexSize, '\n')},
    };
    // The row's description is printed, since the text itself may hold control characters or be
    // very long.
    for (const auto& c : cases) EXPECT_FALSE(ParseRecoveryIndex(c.text).has_value()) << c.what;
}

}  // namespace
}  // namespace vexo
