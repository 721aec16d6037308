// Data blocks: writing a graph's files after "[DATA]" and extracting them.
#include "files/data_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>

#include "files_test_support.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDirectory;
using test::WriteBytes;

// Renders the blocks to a scratch file and returns its bytes. The file is closed before it is read
// back, so the comparison sees finished output. The checks are EXPECT because ASSERT cannot be
// used in a function that returns a value.
std::string BlocksOf(const Graph& graph) {
    TempDirectory dir;
    File file;
    EXPECT_EQ(OpenFile(dir / "blocks", FileMode::Create, file), 0);
    WriteDataBlocks(graph, file);
    EXPECT_EQ(file.Close(), 0);
    return ReadBytes(dir / "blocks");
}

// The header lines of the blocks, without their dates.
std::vector<std::string> BlockNames(const std::string& blocks) {
    std::vector<std::string> names;
    for (const std::string& line : test::SplitLines(blocks)) {
        // A dated header has "] " before its date, while "[End of Data]" has nothing after the
        // bracket and is passed over. A header without a date would be passed over too. For
        // "[b.dat] 2024-..." close is 6, so five characters from index 1 give "b.dat".
        const std::size_t close = line.find("] ");
        if (!line.empty() && line[0] == '[' && close != std::string::npos)
            names.push_back(line.substr(1, close - 1));
    }
    return names;
}

// Takes the date as local time, the way the block headers state it. The fields are converted to
// what std::tm expects: years counted from 1900 and months from 0, so March 2024 becomes 124 and
// 2.
void SetDate(const std::string& path, int year, int month, int day, int hour, int minute,
             int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies on that date; a
    // fixed 0 would shift summer dates by an hour in zones that have it.
    local.tm_isdst = -1;
    const auto sys = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // The file clock may count from another epoch than the system clock, so the time point has to
    // be converted, not just cast.
    fs::last_write_time(path, std::chrono::file_clock::from_sys(sys));
}

// Each call reads its bytes from the start through a new reader. Answers queued in the services
// and messages recorded there carry over when a test passes the same object again.
int Extract(ScriptedServices& services, const std::string& bytes, const std::string& temp,
            bool quiet = false, bool dpm = false) {
    auto reader = test::ReaderOn(bytes);
    return ReadDataBlocks(services, *reader, dpm, quiet, temp);
}

// Pins the header format: month and day without padding, the hour padded with a space to two
// places, minutes and seconds with two digits. Seconds are rounded down to an even number, so
// 9:07:31 is written as " 9:07:30".
TEST(WriteDataBlocks, HeaderBytesAndEndLine) {
    ScriptedServices services;
    TempDirectory dir;
    // One line ends in CR LF and the other in a bare LF. Both must come out unchanged, since
    // writing copies the bytes and does not normalize line ends.
    WriteBytes(dir / "RUN1.DAT", "1 2\r\n3 4\n");
    SetDate(dir / "RUN1.DAT", 2024, 3, 5, 9, 7, 31);
    auto graph = CreateGraph(dir / "g.vxp");
    AttachDataFile(*graph, services, -1, dir / "RUN1.DAT", 0, 1, 0, -1, 0, 0);
    EXPECT_EQ(BlocksOf(*graph),
              "[RUN1.DAT] 2024-3-5  9:07:30\r\n1 2\r\n3 4\n[End of Data]\r\n\r\n");
}

TEST(WriteDataBlocks, ANameThatOccursAgainIsWrittenOnlyAtItsLastPlace) {
    ScriptedServices services;
    TempDirectory dir;
    WriteBytes(dir / "a.dat", "1 2\r\n");
    WriteBytes(dir / "b.dat", "5 6\r\n");
    WriteBytes(dir / "FIG.GRA", "G\r\n");
    auto graph = CreateGraph(dir / "g.vxp");
    // a.dat is attached first and third. Its block must stand at the third place, which puts b.dat
    // ahead of it.
    for (const char* name : {"a.dat", "b.dat", "a.dat"}) {
        AttachDataFile(*graph, services, -1, dir / name, 0, 1, 0, -1, 0, 0);
    }
    AttachDataFile(*graph, services, -1, dir / "calc.dat", 0, 1, 0, -1, 0, 0);
    graph->entry(3).kind = Kind::Function;  // no data file is read: no block
    // A GRA figure in use contributes its file as well, and its block follows those of the data
    // files.
    graph->arrows[4].inUse = 1;
    graph->arrows[4].shape = kShapeGra;
    graph->arrows[4].graFile.assign(dir / "FIG.GRA");
    EXPECT_EQ(BlockNames(BlocksOf(*graph)),
              (std::vector<std::string>{"b.dat", "a.dat", "FIG.GRA"}));
}

// A file that cannot be read leaves no trace: neither header nor end line is written, and the user
// is not told. Two such entries therefore give empty output.
TEST(WriteDataBlocks, FilesThatCannotBeOpenedAreLeftOut) {
    ScriptedServices services;
    TempDirectory dir;
    auto graph = CreateGraph(dir / "g.vxp");
    AttachDataFile(*graph, services, -1, dir / "missing.dat", 0, 1, 0, -1, 0, 0);
    AttachDataFile(*graph, services, -1, dir.path(), 0, 1, 0, -1, 0, 0);  // a directory
    EXPECT_EQ(BlocksOf(*graph), "");
    EXPECT_TRUE(services.messages.empty());
}

TEST(WriteDataBlocks, ACtrlZEndingAnyPieceIsDropped) {
    ScriptedServices services;
    TempDirectory dir;
    // The data fills two pieces of 2048 bytes, whose last bytes are at 2047 and 4095. The line
    // feeds go to 99, 199 and so on, so they never fall on the positions given a Ctrl-Z below.
    std::string data(4096, 'x');
    for (std::size_t i = 99; i < data.size(); i += 100) data[i] = '\n';
    data[2047] = '\x1a';
    data[4095] = '\x1a';
    data[3000] = '\x1a';  // not at the end of a piece: kept
    WriteBytes(dir / "z.dat", data);
    auto graph = CreateGraph(dir / "g.vxp");
    AttachDataFile(*graph, services, -1, dir / "z.dat", 0, 1, 0, -1, 0, 0);
    const std::string blocks = BlocksOf(*graph);
    // The data contains bare line feeds only, so the first CR LF found is the one that ends the
    // header line.
    const std::size_t start = blocks.find("\r\n") + 2;
    // Leaves out the bytes at 2047 and 4095 and keeps the Ctrl-Z at 3000, which makes 4094 bytes.
    // The last of them is an 'x'.
    std::string expected = data.substr(0, 2047) + data.substr(2048, 2047);
    const std::string body = blocks.substr(start, expected.size());
    EXPECT_EQ(body, expected);
    // The copy does not end in a line feed: the end line gets a line of its own.
    EXPECT_EQ(blocks.substr(start + expected.size()), "\r\n[End of Data]\r\n\r\n");
}

TEST(ReadDataBlocks, ExtractsEachFileWithItsDate) {
    ScriptedServices services;
    TempDirectory temp;
    // The second block uses bare LF throughout and a space-padded hour. Its header must still be
    // recognized, and its line is written with CR LF, as the check on two.dat shows.
    const std::string input =
        "[DATA]\r\n"
        "[ONE.DAT] 2023-12-24 18:30:08\r\n1 2\r\n3 4\r\n[End of Data]\r\n\r\n"
        "[two.dat] 2020-1-2  3:04:05\n5 6\n[End of Data]\n\n";
    EXPECT_EQ(Extract(services, input, temp.path()), 1);
    EXPECT_EQ(ReadBytes(temp / "ONE.DAT"), "1 2\r\n3 4\r\n");
    EXPECT_EQ(ReadBytes(temp / "two.dat"), "5 6\r\n");
    const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(temp / "ONE.DAT"));
    // The file time may be finer than the system clock's own duration, and to_time_t accepts only
    // the latter, hence the cast.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(written));
    const std::tm local = *std::localtime(&seconds);
    // std::tm counts years from 1900 and months from 0, so 123 and 11 stand for December 2023. The
    // second is even and so comes through the two-second steps unchanged.
    EXPECT_EQ(local.tm_year, 123);
    EXPECT_EQ(local.tm_mon, 11);
    EXPECT_EQ(local.tm_mday, 24);
    EXPECT_EQ(local.tm_hour, 18);
    EXPECT_EQ(local.tm_min, 30);
    EXPECT_EQ(local.tm_sec, 8);
    EXPECT_TRUE(services.messages.empty());
}

// A header may carry any year up to 9999; beyond what the file clock holds
// the file is extracted and keeps the date it was written with.
TEST(ReadDataBlocks, AFarFutureDateIsExtractedWithoutTakingTheDate) {
    ScriptedServices services;
    TempDirectory temp;
    const auto before = std::chrono::file_clock::now();
    EXPECT_EQ(
        Extract(services, "[DATA]\r\n[FAR.DAT] 9999-12-31 23:59:58\r\n1 2\r\n[End of Data]\r\n",
                temp.path()),
        1);
    EXPECT_EQ(ReadBytes(temp / "FAR.DAT"), "1 2\r\n");
    // The file system may stamp files from a coarser clock than the one read above, so the stamp
    // can lie slightly before it. Two seconds of slack cover that.
    EXPECT_GE(fs::last_write_time(temp / "FAR.DAT"), before - std::chrono::seconds(2));
}

// The result 0 says that no data line was met. Once there is one the result is 1, even if some of
// the blocks are refused.
TEST(ReadDataBlocks, WithoutTheDataLineNothingIsExtracted) {
    ScriptedServices services;
    TempDirectory temp;
    EXPECT_EQ(
        Extract(services, "[ONE.DAT] 2023-1-1 0:00:00\r\n1\r\n[End of Data]\r\n", temp.path()), 0);
    EXPECT_FALSE(fs::exists(temp / "ONE.DAT"));
}

// Follows one file through successive reads of the same input. What happens to it depends on
// comparing its date with the header's, not on its contents.
TEST(ReadDataBlocks, EqualDatesLeaveTheFileAloneOtherDatesAskUnlessQuiet) {
    TempDirectory temp;
    const std::string input = "[DATA]\r\n[R.DAT] 2022-6-1 12:00:00\r\nnew\r\n[End of Data]\r\n\r\n";
    ScriptedServices first;
    Extract(first, input, temp.path());
    ASSERT_EQ(ReadBytes(temp / "R.DAT"), "new\r\n");
    // Changed in place but with its date kept: a second read extracts nothing, asks nothing.
    WriteBytes(temp / "R.DAT", "mine\r\n");
    // Dates are compared in steps of two seconds: 12:00:01 falls into the step of 12:00:00, so the
    // file counts as unchanged.
    SetDate(temp / "R.DAT", 2022, 6, 1, 12, 0, 1);  // the same two-second step
    ScriptedServices second;
    Extract(second, input, temp.path());
    EXPECT_EQ(ReadBytes(temp / "R.DAT"), "mine\r\n");
    EXPECT_TRUE(second.messages.empty());
    // Another date: the question, No keeps the file, Yes replaces it.
    SetDate(temp / "R.DAT", 2022, 6, 2, 12, 0, 0);
    ScriptedServices ask;
    ask.QueueMessage(MessageResult::No);
    Extract(ask, input, temp.path());
    ASSERT_EQ(ask.messages.size(), 1u);
    EXPECT_EQ(ask.messages[0].caption, "確認");
    EXPECT_EQ(ask.messages[0].text, temp / "R.DAT" + "は、存在しています\n上書きしますか");
    EXPECT_EQ(ask.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ask.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(ask.messages[0].defaultButton, MessageResult::No);
    EXPECT_EQ(ReadBytes(temp / "R.DAT"), "mine\r\n");
    // No left the file with its date of 2 June, so the next read asks again and needs an answer of
    // its own.
    ask.QueueMessage(MessageResult::Yes);
    Extract(ask, input, temp.path());
    EXPECT_EQ(ReadBytes(temp / "R.DAT"), "new\r\n");
    // Quiet: replaced without a question.
    WriteBytes(temp / "R.DAT", "mine\r\n");
    // The rewrite above gave the file the current time, so its date differs from the header's and
    // a read that is not quiet would ask.
    ScriptedServices quiet;
    Extract(quiet, input, temp.path(), true);
    EXPECT_EQ(ReadBytes(temp / "R.DAT"), "new\r\n");
    EXPECT_TRUE(quiet.messages.empty());
}

// What a read tells as extracted: the blocks whose files the temporary
// directory holds for it, written now, kept with their date or at the user's
// word; never a block whose file could not be made.
TEST(ReadDataBlocks, ExtractedBlocksAreThoseTheTemporaryDirectoryHolds) {
    TempDirectory temp;
    WriteBytes(temp / "same.dat", "same\r\n");
    SetDate(temp / "same.dat", 2022, 6, 1, 12, 0, 0);
    WriteBytes(temp / "kept.dat", "mine\r\n");
    // A directory already holds this name, so no file can be put there. The block must be missing
    // from the extracted names, though the read goes on and returns 1.
    fs::create_directory(temp / "busy.dat");
    const std::string input =
        "[DATA]\r\n[C:\\LAB\\NEW.DAT] 2022-6-1 12:00:00\r\n1\r\n[End of Data]\r\n\r\n"
        "[same.dat] 2022-6-1 12:00:00\r\n2\r\n[End of Data]\r\n\r\n"
        "[kept.dat] 2022-6-1 12:00:00\r\n3\r\n[End of Data]\r\n\r\n"
        "[busy.dat]\r\n4\r\n[End of Data]\r\n\r\n";
    ScriptedServices services;
    services.QueueMessage(MessageResult::No);  // keep kept.dat
    auto reader = test::ReaderOn(input);
    ExtractedBlocks extracted;
    // The null argument stands where a set of referenced names may be passed; without one, blocks
    // are not filtered by name.
    EXPECT_EQ(ReadDataBlocks(services, *reader, false, false, temp.path(), nullptr, &extracted), 1);
    EXPECT_EQ(extracted, (ExtractedBlocks{"NEW.DAT", "same.dat", "kept.dat"}));
    EXPECT_EQ(ReadBytes(temp / "NEW.DAT"), "1\r\n");
    EXPECT_EQ(ReadBytes(temp / "kept.dat"), "mine\r\n");
    EXPECT_EQ(services.messages.size(), 2u);  // the question, then busy.dat refused
}

TEST(ReadDataBlocks, NamesAreReducedToPlainFileNamesInsideTheTemporaryDirectory) {
    ScriptedServices services;
    // The target directory lies one level down, so that a name climbing out of it would show up in
    // root, where the test can look.
    TempDirectory root;
    fs::create_directory(root / "temp");
    const std::string temp = root / "temp";
    // Folders with either separator and a drive prefix are cut off and control characters dropped:
    // "C:sub\x01name.dat" becomes "subname.dat". ".." and "sub/." leave no file name, so their
    // lines are skipped and after.dat is still read.
    const std::string input =
        "[DATA]\r\n"
        "[..\\..\\evil.dat] 2023-1-1 0:00:00\r\nA\r\n[End of Data]\r\n\r\n"
        "[/etc/x/up.dat]\r\nB\r\n[End of Data]\r\n\r\n"
        "[C:sub\x01name.dat]\r\nC\r\n[End of Data]\r\n\r\n"
        "[..] 2023-1-1 0:00:00\r\nD\r\n[End of Data]\r\n\r\n"
        "[sub/.]\r\nE\r\n[End of Data]\r\n\r\n"
        "[after.dat]\r\nF\r\n[End of Data]\r\n\r\n";
    EXPECT_EQ(Extract(services, input, temp), 1);
    EXPECT_EQ(ReadBytes(temp + "/evil.dat"), "A\r\n");
    EXPECT_EQ(ReadBytes(temp + "/up.dat"), "B\r\n");
    EXPECT_EQ(ReadBytes(temp + "/subname.dat"), "C\r\n");
    EXPECT_EQ(ReadBytes(temp + "/after.dat"), "F\r\n");
    EXPECT_FALSE(fs::exists(root / "evil.dat"));
    // Listing root catches stray files under any name, not just evil.dat.
    std::vector<std::string> inRoot;
    for (const auto& item : fs::directory_iterator(root.path()))
        inRoot.push_back(item.path().filename());
    EXPECT_EQ(inRoot, std::vector<std::string>{"temp"});
    // The two names that leave nothing usable are reported.
    EXPECT_EQ(services.MessageTexts(),
              (std::vector<std::string>{"..: 作成できません。", "sub/.: 作成できません。"}));
}

TEST(ReadDataBlocks, ATargetThatCannotBeCreatedIsReportedAndItsLinesSkipped) {
    ScriptedServices services;
    TempDirectory temp;
    fs::create_directory(temp / "busy.dat");
    fs::create_symlink("/etc/passwd", temp / "link.dat");
    const std::string input =
        "[DATA]\r\n[busy.dat]\r\nA\r\n[End of Data]\r\n\r\n"
        "[link.dat]\r\nB\r\n[End of Data]\r\n\r\n[ok.dat]\r\nC\r\n[End of Data]\r\n\r\n";
    // The read is quiet, yet both refusals are still reported: quiet suppresses the question about
    // overwriting, not the error messages.
    EXPECT_EQ(Extract(services, input, temp.path(), true), 1);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text, temp / "busy.dat" + ": 作成できません。");
    EXPECT_EQ(services.messages[1].text, temp / "link.dat" + ": 作成できません。");
    // The link must still be there, neither followed nor replaced by an extracted file.
    EXPECT_TRUE(fs::is_symlink(temp / "link.dat"));
    EXPECT_EQ(ReadBytes(temp / "ok.dat"), "C\r\n");
}

// A block name longer than a file name may be is refused with the file
// message, and the blocks after it are read as usual.
TEST(ReadDataBlocks, ANameTooLongForTheFileSystemIsRefused) {
    ScriptedServices services;
    TempDirectory temp;
    // With ".dat" added the name has 304 bytes, beyond the 255 that common file systems allow for
    // one name.
    const std::string name(300, 'n');
    const std::string input = "[DATA]\r\n[" + name + ".dat]\r\nA\r\n[End of Data]\r\n\r\n" +
                              "[ok.dat]\r\nB\r\n[End of Data]\r\n\r\n";
    EXPECT_EQ(Extract(services, input, temp.path(), true), 1);
    EXPECT_EQ(services.MessageTexts(),
              std::vector<std::string>{temp / name + ".dat: 作成できません。"});
    EXPECT_EQ(ReadBytes(temp / "ok.dat"), "B\r\n");
}

// A hard link in the temporary directory would carry the block's bytes into
// a file elsewhere: such a target is refused, whatever its date.
TEST(ReadDataBlocks, ATargetWithOtherLinksIsNeverWrittenThrough) {
    ScriptedServices services;
    TempDirectory root;
    fs::create_directory(root / "temp");
    WriteBytes(root / "outside.dat", "mine\r\n");
    // The date differs from the header's and the read is quiet, a combination that replaces an
    // ordinary file without asking. The second link alone causes the refusal.
    SetDate(root / "outside.dat", 2001, 1, 1, 0, 0, 0);
    fs::create_hard_link(root / "outside.dat", root / "temp/R.DAT");
    const std::string input = "[DATA]\r\n[R.DAT] 2022-6-1 12:00:00\r\nnew\r\n[End of Data]\r\n\r\n";
    EXPECT_EQ(Extract(services, input, root / "temp", true), 1);
    EXPECT_EQ(services.MessageTexts(),
              std::vector<std::string>{root / "temp/R.DAT" + ": 作成できません。"});
    EXPECT_EQ(ReadBytes(root / "outside.dat"), "mine\r\n");
}

// Every block goes through a fresh file renamed over its target, so an
// extracted file is whole or absent and nothing else stays behind.
TEST(ReadDataBlocks, OnlyReferencedBlocksAreExtractedAndNothingElseIsLeft) {
    ScriptedServices services;
    TempDirectory temp;
    // Differs from the block name B.dat only in case. On a case-sensitive file system the two are
    // separate files, so this one must survive beside the extracted one.
    WriteBytes(temp / "b.dat", "old\r\n");
    std::string input = "[DATA]\r\n[A.DAT]\r\n1\r\n[End of Data]\r\n\r\n";
    for (int i = 0; i < 1000; ++i)
        input += "[junk" + std::to_string(i) + ".dat]\r\nx\r\n[End of Data]\r\n\r\n";
    input += "[B.dat]\r\n2\r\n[End of Data]\r\n\r\n";
    // The set holds names folded to lower case, and block names are matched regardless of case:
    // "A.DAT" is found as "a.dat". The thousand junk blocks match nothing and must leave no files.
    const std::set<std::string> referenced{"a.dat", "b.dat"};
    auto reader = test::ReaderOn(input);
    ExtractedBlocks extracted;
    EXPECT_EQ(ReadDataBlocks(services, *reader, false, true, temp.path(), &referenced, &extracted),
              1);
    // Each under the name its file has in the temporary directory.
    EXPECT_EQ(extracted, (ExtractedBlocks{"A.DAT", "B.dat"}));
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(temp.path()))
        names.push_back(item.path().filename());
    // A directory is listed in no particular order. Sorting by bytes puts capitals first, so
    // "B.dat" comes before "b.dat".
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.DAT", "B.dat", "b.dat"}));
    EXPECT_EQ(ReadBytes(temp / "A.DAT"), "1\r\n");
    EXPECT_TRUE(services.messages.empty());
}

// Works on the names alone, so none of the files has to exist. Folders are cut at Windows
// separators and case is folded: "C:\\DATA\\Run1.DAT" gives "run1.dat".
TEST(ReferencedBlockNames, TheFilesOfTheGraphsAsPlainFoldedNames) {
    std::unique_ptr<Graph> graph = CreateGraph("g.vxp");
    ScriptedServices services;
    AttachDataFile(*graph, services, -1, "C:\\DATA\\Run1.DAT", 0, 1, 0, -1, 0, 0);
    Arrow& figure = graph->arrows[3];
    figure.inUse = 1;
    figure.shape = kShapeGra;
    figure.graFile.assign("fig.GRA");
    const Graph* graphs[] = {graph.get()};
    EXPECT_EQ(ReferencedBlockNames(graphs), (std::set<std::string>{"fig.gra", "run1.dat"}));
}

// This form needs no "[DATA]" line. An "[EOF]" inside a block ends that block, and one met between
// blocks ends the data, so P3.DAT after the double "[EOF]" is not reached.
TEST(ReadDataBlocks, DpmFormEndsBlocksAndTheDataWithEof) {
    ScriptedServices services;
    TempDirectory temp;
    const std::string input =
        "[P1.DAT] 2021-5-6 7:08:10\r\n1 2\r\n[EOF]\r\n[P2.DAT]\r\n3\r\n[EOF]\r\n[EOF]\r\n"
        "[P3.DAT]\r\nnever\r\n[EOF]\r\n";
    EXPECT_EQ(Extract(services, input, temp.path(), false, true), 1);
    EXPECT_EQ(ReadBytes(temp / "P1.DAT"), "1 2\r\n");
    EXPECT_EQ(ReadBytes(temp / "P2.DAT"), "3\r\n");
    EXPECT_FALSE(fs::exists(temp / "P3.DAT"));
}

TEST(ReadDataBlocks, InputEndingInsideABlockKeepsWhatCame) {
    ScriptedServices services;
    TempDirectory temp;
    // The last line has neither a line end nor an end line after it. It is still written,
    // completed with CR LF, and the read counts as successful.
    EXPECT_EQ(Extract(services, "[DATA]\r\n[CUT.DAT]\r\n1 2\r\n3", temp.path()), 1);
    EXPECT_EQ(ReadBytes(temp / "CUT.DAT"), "1 2\r\n3\r\n");
}

TEST(DataBlocks, LongLinesAreCopiedWhole) {
    ScriptedServices services;
    TempDirectory dir;
    const std::string longLine(200000, '7');
    WriteBytes(dir / "long.dat", "1 2\r\n" + longLine + "\r\n3 4\r\n");
    auto graph = CreateGraph(dir / "g.vxp");
    AttachDataFile(*graph, services, -1, dir / "long.dat", 0, 1, 0, -1, 0, 0);
    // A directory apart from the source is needed: the block carries the source's date, so
    // extracting beside the source would find equal dates and leave the file alone, proving
    // nothing.
    TempDirectory temp;
    // WriteDataBlocks writes the blocks without the "[DATA]" line, so the line is put in front
    // here; without it nothing would be extracted.
    Extract(services, "[DATA]\r\n" + BlocksOf(*graph), temp.path());
    EXPECT_EQ(ReadBytes(temp / "long.dat"), "1 2\r\n" + longLine + "\r\n3 4\r\n");
}

}  // namespace
}  // namespace vexo
