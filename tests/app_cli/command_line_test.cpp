// The command line: the embedding switches and the file name, and the
// display-less commands' dispatch and usage errors.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_session.h"
#include "files/data_blocks.h"
#include "files/graph_file.h"
#include "platform/file_io.h"
#include "platform/file_paths.h"
#include "platform/services.h"
#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

// Tests the path from the program's arguments to a finished command. JoinArguments makes one
// string of argv, ParseCommandLine splits it into a mode and a document name, and RunCommandLine
// carries out --export, --report and --convert, reporting through `handled` whether it took the
// arguments. Commands run inside the test process and are judged by return value, captured stderr
// and the files they write.
TEST(ParseCommandLine, SwitchesAndFileNames) {
    struct Case {
        const char* line;
        int mode;
        const char* document;
    };
    // The switch and its first character choose the mode: /Embedded is 1 and -Embedded 2, while
    // -Embedding is 3 alone and 4 with a file. Only one leading switch is read, so a second one
    // becomes part of the document name. Blanks before the name are skipped, those inside it are
    // kept.
    for (const Case& c : {
             Case{"-Embedding", 3, ""},
             Case{"-Embedding C:\\A.VXP", 4, "C:\\A.VXP"},
             Case{"/Embedding   C:\\A.VXP", 4, "C:\\A.VXP"},
             Case{"C:\\A.VXP", 0, "C:\\A.VXP"},
             Case{"  /home/u/my graph.vxp", 0, "/home/u/my graph.vxp"},
             Case{"", 0, ""},
             Case{"/Embedded x", 1, "x"},
             Case{"-Embedded /tmp/b.vxp", 2, "/tmp/b.vxp"},
             Case{"/Embedded", 1, ""},
             Case{"-Embedding ", 3, ""},
             Case{"-Embedded -Embedding f.vxp", 2, "-Embedding f.vxp"},
         }) {
        // The old value shows that the document is overwritten even when the line names none.
        std::string document = "stale";
        EXPECT_EQ(ParseCommandLine(c.line, document), c.mode) << c.line;
        EXPECT_EQ(document, c.document) << c.line;
    }
}

TEST(ParseCommandLine, ArgumentsAreJoinedByBlanks) {
    char program[] = "vexowin";
    char flag[] = "-Embedding";
    char file[] = "/tmp/a.vxp";
    char* argv[] = {program, flag, file, nullptr};
    EXPECT_EQ(JoinArguments(3, argv), "-Embedding /tmp/a.vxp");
    EXPECT_EQ(JoinArguments(1, argv), "");
}

// Builds an argv like the one main receives. The program name is inserted before the pointers are
// collected, because a later insertion could move the strings and leave the pointers dangling. The
// closing null is not included in the count.
int RunVexowin(std::vector<std::string> args, bool& handled) {
    args.insert(args.begin(), "vexowin");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return RunCommandLine(static_cast<int>(args.size()), argv.data(), handled);
}

TEST(RunCommandLine, OnlyTheThreeCommandsAreHandled) {
    // Starting from true shows that the call itself clears the flag. A return of 0 with the flag
    // false means that no command ran, not that one succeeded.
    bool handled = true;
    EXPECT_EQ(RunVexowin({}, handled), 0);
    EXPECT_FALSE(handled);
    EXPECT_EQ(RunVexowin({"/tmp/a.vxp"}, handled), 0);
    EXPECT_FALSE(handled);
    EXPECT_EQ(RunVexowin({"-Embedding"}, handled), 0);
    EXPECT_FALSE(handled);
}

TEST(RunCommandLine, UsageErrorsGiveTwo) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--export"},
             {"--export", "out.png"},
             {"--export", "out.png", "--graph", "x", "in.vxp"},
             {"--export", "out.png", "--dpi"},
             {"--report", "--bogus", "in.vxp"},
             {"--report", "a.vxp", "b.vxp"},
             {"--convert", "out.vxp"},
         }) {
        bool handled = false;
        ::testing::internal::CaptureStderr();
        // Status 2 is kept for usage errors; a well-formed command that fails gives 1, as the next
        // test shows.
        EXPECT_EQ(RunVexowin(args, handled), 2) << args.size();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(handled);
        EXPECT_NE(err.find("usage: vexowin"), std::string::npos);
    }
}

TEST(RunCommandLine, AMissingFileFailsWithTheFileMessage) {
    bool handled = false;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunVexowin({"--report", "/nonexistent/none.vxp"}, handled), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("エラー: "), std::string::npos) << err;
    EXPECT_NE(err.find("none.vxp"), std::string::npos) << err;
}

// A file saved with its data converts with its data: the converted file
// reopens with the same points after the session that converted it (and its
// temporary folder) has gone, and after the original data file has gone too.
TEST(RunCommandLine, AFileSavedWithDataConvertsWithItsData) {
    testing::TempDirectory dir;
    const std::string points = "1 1\r\n2 4\r\n3 9\r\n";
    testing::WriteBytes(dir / "run.dat", points);
    {
        // The block ends the life of the services, the graph and the file object before the
        // conversion, which then has only g.vxp to work from.
        HeadlessServices services;
        std::unique_ptr<Graph> graph = CreateGraph(dir / "g.vxp");
        ASSERT_EQ(AttachDataFile(*graph, services, -1, dir / "run.dat", 0, 1, 0, -1, 0, 0), 0);
        File file;
        ASSERT_EQ(OpenFile(dir / "g.vxp", FileMode::Create, file), 0);
        WriteGraphFile(*graph, file, true);
        // The [DATA] line must stand between the graph and its blocks; the search in the converted
        // file expects the same sequence.
        WriteLine(file, "%s", "[DATA]");
        WriteDataBlocks(*graph, file);
        ASSERT_EQ(file.Close(), 0);
    }
    // With the original gone, the points can only come from the block stored in g.vxp.
    std::filesystem::remove(dir / "run.dat");
    bool handled = false;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunVexowin({"--convert", dir / "out.vxp", dir / "g.vxp"}, handled), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(testing::ReadBytes(dir / "out.vxp").find("\r\n[DATA]\r\n[run.dat] "),
              std::string::npos);

    std::ostringstream messages;
    CommandSession reopened(messages);
    ASSERT_TRUE(reopened.Open(dir / "out.vxp"));
    EXPECT_EQ(messages.str(), "");
    ASSERT_EQ(reopened.set.Current()->entryCount(), 1);
    // The entry names a file that holds the block's data again; the comparison is byte for byte,
    // line ends included.
    EXPECT_EQ(testing::ReadBytes(NativePath(reopened.set.Current()->entry(0).fileName.view())),
              points);
}

}  // namespace
}  // namespace vexo
