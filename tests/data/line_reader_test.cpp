// Tests of the buffered line reader: line ends, Ctrl-Z, pieces of long lines,
// and files that are not plain text files.
#include "data/line_reader.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/temp_file.h"

namespace vexo {
namespace {

using testing::TempFile;

// Collects what readLine delivers for a file with the given bytes. The buffer size includes the
// terminating NUL, so a piece holds at most bufferSize - 1 characters.
std::vector<std::string> ReadAll(const std::string& bytes, std::size_t bufferSize) {
    TempFile file(bytes);
    LineReader reader(LineReader::OpenForReading(file.path().c_str()));
    std::vector<std::string> lines;
    std::vector<char> buffer(bufferSize);
    // The loop ends on an empty optional, not on length 0: an empty line yields a length of 0 and
    // must not end the reading.
    while (auto length = reader.readLine(buffer.data(), buffer.size())) {
        EXPECT_LT(*length, bufferSize);
        EXPECT_EQ(buffer[*length], '\0');
        // Built from the returned length, so a NUL inside the line survives; the terminator alone
        // would cut it short.
        lines.emplace_back(buffer.data(), *length);
    }
    return lines;
}

using Lines = std::vector<std::string>;

// Only the pair CR LF is removed. A bare LF stays in the text, which lets a caller tell a line
// ended by LF from one that was cut off or ended with the file.
TEST(LineReader, LineEnds) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"a\r\nb\nc", {"a", "b\n", "c"}},
        {"\r\n\n", {"", "\n"}},
        {"a\rb\r\n", {"a\rb"}},  // a lone CR stays
        {"a\r", {"a\r"}},
        {"1 2\r\n\x1a", {"1 2"}},  // Ctrl-Z at the end is ignored
        {"1 2\x1a", {"1 2"}},
        {"1 2\r\n\x1a\r\n3 4\r\n", {"1 2"}},  // a piece of only Ctrl-Z ends the file
        {std::string("a\0b\n", 4), {std::string("a\0b\n", 4)}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAll(c.bytes, 512), c.lines) << c.bytes;
}

TEST(LineReader, LongLineComesInPieces) {
    // A buffer of 8 leaves room for 7 characters, so the 16 characters and their LF arrive as 7 +
    // 7 + 3. The next line starts a new piece.
    EXPECT_EQ(ReadAll("0123456789abcdef\nxy\r\n", 8), (Lines{"0123456", "789abcd", "ef\n", "xy"}));
    // The CR LF pair split over two pieces: the first keeps its CR.
    EXPECT_EQ(ReadAll("abcdefg\r\nz", 9), (Lines{"abcdefg\r", "\n", "z"}));
}

TEST(LineReader, LinesAcrossBlocks) {
    std::string bytes;
    Lines expected;
    for (int i = 0; i < 500; ++i) {
        // The lengths vary from line to line, so the line ends fall at changing positions relative
        // to the blocks.
        std::string line = std::to_string(i) + std::string(static_cast<std::size_t>(i % 37), 'x');
        bytes += line + "\r\n";
        expected.push_back(line);
    }
    // Longer than three blocks, so a single call has to refill several times and join the parts
    // without a gap.
    std::string longLine(3 * LineReader::kBlockSize + 5, 'q');
    bytes += longLine;
    expected.push_back(longLine);
    // The buffer must be larger than the longest line, or that line would come back in pieces.
    EXPECT_EQ(ReadAll(bytes, 16384), expected);
}

// Without a limit the string form returns a line whole, here 10 MiB with no line end. After the
// end of the file each further call keeps returning false.
TEST(LineReader, StringFormReadsWholeLines) {
    std::string huge(10 * 1024 * 1024, '7');
    TempFile file("a\r\n" + huge);
    LineReader reader(LineReader::OpenForReading(file.path().c_str()));
    std::string line;
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, "a");
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line.size(), huge.size());
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_FALSE(reader.readLine(line));
}

// The limit counts characters only. A limit of 4 gives "abcd", whereas a buffer of 4 would give
// three characters and the NUL.
TEST(LineReader, StringFormWithPieceLimit) {
    TempFile file("abcdef\n");
    LineReader reader(LineReader::OpenForReading(file.path().c_str()));
    std::string line;
    Lines lines;
    while (reader.readLine(line, 4)) lines.push_back(line);
    EXPECT_EQ(lines, (Lines{"abcd", "ef\n"}));
}

TEST(LineReader, TooSmallBufferAndClosedReader) {
    TempFile file("abc\n");
    LineReader reader(LineReader::OpenForReading(file.path().c_str()));
    char buffer[2];
    // One byte has room only for the NUL. The call fails but consumes nothing, so the next call
    // still reads the "a".
    EXPECT_FALSE(reader.readLine(buffer, 1));
    EXPECT_EQ(reader.readLine(buffer, 2), 1u);
    reader.close();
    EXPECT_FALSE(reader.readLine(buffer, 2));
    // -1 is what a failed OpenForReading returns, so its result can be passed on unchecked and
    // simply reads as no lines.
    LineReader none(-1);
    EXPECT_FALSE(none.readLine(buffer, 2));
}

TEST(LineReader, OpenRefusesWhatIsNotARegularFile) {
    EXPECT_EQ(LineReader::OpenForReading("/nonexistent/file.dat"), -1);
    const char* dir = getenv("TMPDIR");
    std::string tmp = dir && *dir ? dir : "/tmp";
    EXPECT_EQ(LineReader::OpenForReading(tmp.c_str()), -1);
    // The process id keeps test runs at the same time from colliding on the name.
    std::string fifo = tmp + "/vexo_line_reader_fifo_" + std::to_string(getpid());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(LineReader::OpenForReading(fifo.c_str()), -1);  // and does not block
    unlink(fifo.c_str());
}

TEST(LineReader, ExclusiveWriterRefusesTheOpen) {
    TempFile file("1 2\n");
    int writer = open(file.path().c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    // An flock lock belongs to the open file, not to the process, so it conflicts with the
    // reader's own open even within this one process. LOCK_NB makes the test fail instead of hang
    // if the lock is not available.
    ASSERT_EQ(flock(writer, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(LineReader::OpenForReading(file.path().c_str()), -1);
    // Closing the only descriptor releases the lock, after which the same path opens normally.
    close(writer);
    int fd = LineReader::OpenForReading(file.path().c_str());
    EXPECT_GE(fd, 0);
    LineReader reader(fd);
}

TEST(LineReader, FileRemovedWhileOpenStillReads) {
    auto file = std::make_unique<TempFile>("5 6\n");
    LineReader reader(LineReader::OpenForReading(file->path().c_str()));
    // Deletes the file. On POSIX systems the data stay readable through a descriptor that is
    // already open.
    file.reset();
    std::string line;
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, "5 6\n");
}

}  // namespace
}  // namespace vexo
