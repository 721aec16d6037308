// GRA files parsed once: the packed program plays as the file does, the cache
// keeps a parse by path, size and modification time within its capacity, and
// PlayGraFile uses it for files that have settled; large files play from disk.
#include "gra/gra_program.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "data/line_reader.h"
#include "gra/font_mapping.h"
#include "gra/gra_player.h"
#include "gra/gra_program_cache.h"
#include "surface/recording_surface.h"
#include "tests/gra/gra_test_support.h"

namespace vexo {
namespace {

using testing::GraFile;
using testing::TempFolder;

// Every command, texts with and without Greek letters, an unknown letter, a
// line of 400 bytes that arrives in two pieces, and a CR LF line end.
const std::string kEveryCommand = GraFile(
    "A 0,0,10,4,0\nB 0,0,0,200,100,0\nO 0,2\nB 0,10,10,50,50,1\nC 0,500,500,100,1\n"
    "C 5,500,500,100,0,50\nC 6,500,500,100,1,50,0,2700\nC 6,500,500,100,0,50,900,0\n"
    "D 4,1,0,0,100,0,100,100,0,100\nF 0,2,3,0,0,4,1,900,0\nK    a\\b\x83\xBF"
    "c\r\nM 0,10,20\nN 0,5,5\nP 0,300,300\nS    text\nT 0,600,600\nL 0,1,2,3,4\n"
    "V 0,100,100,900,900,1\nQ 1,2,3\n\nS    " +
    std::string(395, 'y') + "\nL 0,9,9,8,8\n");

std::vector<std::string> Transcript(const std::function<int(Surface&, FontMapping&)>& play) {
    RecordingSurface surface;
    FontMapping fonts = DefaultFontMapping();
    fonts.greekReplacement = true;
    EXPECT_EQ(play(surface, fonts), 0);
    return surface.TranscriptLines();
}

TEST(GraProgram, PlaysAsTheFileDoes) {
    TempFolder folder;
    const std::string path = folder.Write("every.gra", kEveryCommand);
    GraPlayOptions options;
    options.anchor = {50, 70};
    options.clipping = true;
    SurfaceRect fromLines, fromProgram;
    const std::vector<std::string> expected = Transcript([&](Surface& s, FontMapping& fonts) {
        LineReader reader(LineReader::OpenForReading(path.c_str()));
        return PlayGra(reader, s, DefaultTextMeasurer(), fonts, options, fromLines);
    });
    GraProgram program;
    {
        LineReader reader(LineReader::OpenForReading(path.c_str()));
        ASSERT_TRUE(ReadGraHeader(reader));
        ParseGraCommands(reader, program);
    }
    EXPECT_EQ(program.Size(), 20u);  // the unknown letter and the empty line are not kept
    const std::vector<std::string> played = Transcript([&](Surface& s, FontMapping& fonts) {
        return PlayGraProgram(program, s, DefaultTextMeasurer(), fonts, options, fromProgram);
    });
    EXPECT_EQ(played, expected);
    EXPECT_EQ(fromProgram, fromLines);
    EXPECT_GT(expected.size(), 40u);
}

GraFileKey Key(const std::string& path, off_t size, long long modified) {
    GraFileKey key;
    key.path = path;
    key.size = size;
    key.modifiedNs = modified;
    return key;
}

std::shared_ptr<const GraProgram> ProgramOf(std::size_t lines) {
    auto program = std::make_shared<GraProgram>();
    const int values[] = {0, 1, 2, 3, 4};
    for (std::size_t i = 0; i < lines; ++i) program->Append({'L', values, {}});
    program->ShrinkToFit();
    return program;
}

TEST(GraProgramCache, KeepsByPathSizeAndTimeWithinItsCapacity) {
    const auto small = ProgramOf(10);
    GraProgramCache cache(3 * small->Bytes());
    cache.Keep(Key("a", 10, 1), small);
    cache.Keep(Key("b", 10, 1), ProgramOf(10));
    EXPECT_EQ(cache.Find(Key("a", 10, 1)), small);
    // A file that changed is not found, and its old parse is let go.
    EXPECT_EQ(cache.Find(Key("b", 11, 1)), nullptr);
    EXPECT_EQ(cache.Find(Key("b", 10, 1)), nullptr);
    EXPECT_EQ(cache.Count(), 1u);
    cache.Keep(Key("b", 10, 2), ProgramOf(10));
    cache.Keep(Key("c", 10, 1), ProgramOf(10));
    // Full: the least recently used ("a" was found before "b" and "c" came) goes first.
    cache.Find(Key("b", 10, 2));
    cache.Keep(Key("d", 10, 1), ProgramOf(10));
    EXPECT_EQ(cache.Find(Key("a", 10, 1)), nullptr);
    EXPECT_NE(cache.Find(Key("b", 10, 2)), nullptr);
    EXPECT_NE(cache.Find(Key("d", 10, 1)), nullptr);
    EXPECT_LE(cache.Bytes(), 3 * small->Bytes());
    // A program larger than the whole capacity is not kept.
    cache.Keep(Key("e", 10, 1), ProgramOf(100));
    EXPECT_EQ(cache.Find(Key("e", 10, 1)), nullptr);
    EXPECT_EQ(cache.Count(), 3u);
}

TEST(GraProgramCache, OnlyFilesThatHaveSettledAreKept) {
    const long long now = 1'000'000'000'000;
    EXPECT_FALSE(GraFileSettled(Key("f", 1, now), now));
    EXPECT_FALSE(GraFileSettled(Key("f", 1, now - kGraSettleNs / 2), now));
    EXPECT_TRUE(GraFileSettled(Key("f", 1, now - kGraSettleNs), now));
    EXPECT_FALSE(GraFileSettled(Key("f", 1, now + 1'000'000'000), now));  // from the future
}

void SetTime(const std::string& path, timespec time) {
    const timespec times[2] = {time, time};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Sets the modification time of `path` to `seconds` ago and returns it.
timespec Age(const std::string& path, int seconds) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    timespec time{};
    time.tv_sec = std::chrono::duration_cast<std::chrono::seconds>(now).count() - seconds;
    SetTime(path, time);
    return time;
}

class PlayGraFileTest : public ::testing::Test {
  protected:
    std::vector<int> LastLine(const std::string& path) {
        surface_.Clear();
        EXPECT_EQ(PlayGraFile(path, surface_, DefaultTextMeasurer(), fonts_, {}, covered_), 0);
        const std::vector<RecordedCall> lines = surface_.Find(SurfaceCall::LineTo);
        return lines.empty() ? std::vector<int>{} : lines.back().args;
    }

    TempFolder folder_;
    RecordingSurface surface_{DefaultTextMeasurer(), SurfaceRect{0, 0, 1000, 1000}};
    FontMapping fonts_ = DefaultFontMapping();
    SurfaceRect covered_;
};

TEST_F(PlayGraFileTest, ASettledFileIsParsedOnceUntilItChanges) {
    const std::string path = folder_.Write("kept.gra", GraFile("A 0,0,1,0,0\nL 0,0,0,100,100\n"));
    const timespec parsed = Age(path, 10);
    EXPECT_EQ(LastLine(path), (std::vector<int>{100, 100}));
    // New bytes of the same size under the same time: the kept parse plays.
    folder_.Write("kept.gra", GraFile("A 0,0,1,0,0\nL 0,0,0,200,200\n"));
    SetTime(path, parsed);
    EXPECT_EQ(LastLine(path), (std::vector<int>{100, 100}));
    Age(path, 5);
    EXPECT_EQ(LastLine(path), (std::vector<int>{200, 200}));
    folder_.Write("kept.gra", GraFile("A 0,0,1,0,0\nL 0,0,0,300,3000\n"));
    Age(path, 5);
    EXPECT_EQ(LastLine(path), (std::vector<int>{300, 3000}));  // another size
}

TEST_F(PlayGraFileTest, AFileJustWrittenIsReadAgainEveryTime) {
    const std::string path = folder_.Write("new.gra", GraFile("A 0,0,1,0,0\nL 0,0,0,100,100\n"));
    EXPECT_EQ(LastLine(path), (std::vector<int>{100, 100}));
    folder_.Write("new.gra", GraFile("A 0,0,1,0,0\nL 0,0,0,200,200\n"));
    EXPECT_EQ(LastLine(path), (std::vector<int>{200, 200}));
}

TEST_F(PlayGraFileTest, ALargeFileIsPlayedFromDiskAndLooksAhead) {
    // Filler the player ignores, past the size of files kept parsed.
    std::string filler;
    const std::string line = std::string(298, 'x') + "\n";
    while (filler.size() <= static_cast<std::size_t>(kGraProgramFileLimit)) filler += line;
    const std::string path =
        folder_.Write("large.gra", GraFile("A 0,0,1,0,0\nL 0,0,0,100,100\n" + filler +
                                           "B 0,-10,-10,1010,1010,1\nL 0,0,0,300,300\n"));
    Age(path, 10);
    const std::size_t kept = LibraryGraProgramCache().Count();
    EXPECT_EQ(LastLine(path), (std::vector<int>{300, 300}));
    // The first line lies under the fill.
    EXPECT_EQ(surface_.Count(SurfaceCall::LineTo), 1u);
    EXPECT_EQ(surface_.Count(SurfaceCall::Rectangle), 1u);
    EXPECT_EQ(covered_, (SurfaceRect{-10, -10, 1010, 1010}));
    EXPECT_EQ(LibraryGraProgramCache().Count(), kept);
}

}  // namespace
}  // namespace vexo
