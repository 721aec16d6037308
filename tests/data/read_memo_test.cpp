// Tests of the read memo: inside a scope a file is parsed once per set of read
// settings; a file that changed on disk, other settings and the end of the
// scope all read afresh.
#include "data/read_memo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/column_reader.h"
#include "tests/data/temp_file.h"

namespace vexo {
namespace {

using testing::TempFile;
using Values = std::vector<double>;

DataEntry EntryFor(const std::string& path) {
    DataEntry entry;
    InitDataEntry(entry, 0, path, 0, 0);
    return entry;
}

// Rewrites the file with `bytes` (of the same length) and puts its old
// modification time back, so that only a fresh parse can see the change.
void RewriteKeepingTime(const std::string& path, const std::string& bytes) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

Values ReadX(DataEntry& entry, ReadMode mode = READ_XY) {
    return ReadDataColumns(entry, mode).value_or(Values{});
}

TEST(DataReadScope, ParsesEachFileOncePerSettings) {
    TempFile file("1 10 7\r\n2 20 8\r\n");
    DataEntry entry = EntryFor(file.path());
    const DataReadScope scope;
    EXPECT_EQ(ReadX(entry), (Values{1, 2}));
    RewriteKeepingTime(file.path(), "3 30 7\r\n4 40 8\r\n");
    // The same settings give the memoised arrays and the same count in the entry.
    entry.pointCount = 0;
    EXPECT_EQ(ReadX(entry), (Values{1, 2}));
    EXPECT_EQ(entry.values, (Values{10, 20}));
    EXPECT_EQ(entry.pointCount, 2);
    // Other settings read the file again.
    entry.yColumn = 2;
    EXPECT_EQ(ReadX(entry), (Values{3, 4}));
    EXPECT_EQ(entry.values, (Values{7, 8}));
    EXPECT_EQ(ReadX(entry, READ_XNEXT), (Values{3, 4}));
    EXPECT_EQ(entry.values, (Values{30, 40}));
}

TEST(DataReadScope, AFileThatChangedOnDiskIsReadAgain) {
    TempFile file("1 10\r\n");
    DataEntry entry = EntryFor(file.path());
    const DataReadScope scope;
    EXPECT_EQ(ReadX(entry), (Values{1}));
    FILE* f = std::fopen(file.path().c_str(), "ab");
    std::fputs("2 20\r\n", f);
    std::fclose(f);
    EXPECT_EQ(ReadX(entry), (Values{1, 2}));
    EXPECT_EQ(entry.pointCount, 2);
}

TEST(DataReadScope, NestedScopesShareTheMemoUntilTheOuterEnds) {
    TempFile file("1 10\r\n");
    DataEntry entry = EntryFor(file.path());
    {
        const DataReadScope outer;
        {
            const DataReadScope inner;
            EXPECT_EQ(ReadX(entry), (Values{1}));
        }
        RewriteKeepingTime(file.path(), "5 50\r\n");
        EXPECT_EQ(ReadX(entry), (Values{1}));
    }
    EXPECT_EQ(ReadX(entry), (Values{5}));
}

TEST(DataReadScope, ACallerMayChangeTheArraysItGot) {
    TempFile file("1 10\r\n2 20\r\n");
    DataEntry entry = EntryFor(file.path());
    const DataReadScope scope;
    Values first = ReadX(entry);
    first[0] = -1;
    entry.values[1] = -1;
    EXPECT_EQ(ReadX(entry), (Values{1, 2}));
    EXPECT_EQ(entry.values, (Values{10, 20}));
}

}  // namespace
}  // namespace vexo
