// The command line: the embedding switches and the file name, --help and
// --version, and the display-less commands' dispatch and usage errors.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <algorithm>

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
#include "tests/support/environment_override.h"

namespace vexo {
namespace {

// Feeds command lines to the parser and to the program's entry, and checks what comes out:
// embedding mode, document name, arguments kept for Qt, exit status and printed text. Tests of the
// entry go through RunVexowin, which builds an argument array like that of main; no status means
// that a window would start, 0 is success, 1 a failed file and 2 wrong usage. Output is captured
// around each run. The conversion tests work in a temporary folder and read the converted file
// back.
TEST(ParseCommandLine, SwitchesAndFileNames) {
    struct Case {
        const char* line;
        int mode;
        const char* document;
    };
    for (const Case& c : {
             // What follows the switch is the name, spaces included, and blanks alone are no name:
             // "-Embedding " gives 3, with a file 4. The first character makes no difference for
             // Embedding but does for Embedded, where a slash gives 1 and a dash 2. Only one
             // switch is taken, so in "-Embedded -Embedding f.vxp" the second belongs to the name.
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
        // A leftover value, so the cases with an empty name show that the parser clears it.
        std::string document = "stale";
        EXPECT_EQ(ParseCommandLine(c.line, document), c.mode) << c.line;
        EXPECT_EQ(document, c.document) << c.line;
    }
}

// The command line through RunCommandLine: its status, or nullopt when the
// window would start (`start` then says how).
std::optional<int> RunVexowin(std::vector<std::string> args, WindowStart& start) {
    // Inserted before the pointers are collected, because growing the vector may move its strings.
    // `args` is a copy held by this function, which keeps the characters writable and alive during
    // the call.
    args.insert(args.begin(), "vexowin");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // Ends the array as in main. The count comes from `args`, so this entry is not included in it.
    argv.push_back(nullptr);
    return RunCommandLine(static_cast<int>(args.size()), argv.data(), start);
}

// For tests that look at the status and not at how the window would start.
std::optional<int> RunVexowin(std::vector<std::string> args) {
    WindowStart start;
    return RunVexowin(std::move(args), start);
}

TEST(RunCommandLine, AWindowStartIsLeftToTheWindow) {
    struct Case {
        std::vector<std::string> args;
        int mode;
        std::string document;
        std::vector<std::string> qt;
    };
    for (const Case& c : {
             // After "--" a name may begin with a dash. Qt's own options are gathered from both
             // sides of the file name and keep their order, and "-style" takes its value along, so
             // "fusion" is not mistaken for the document.
             Case{{}, 0, "", {}},
             Case{{"/tmp/a.vxp"}, 0, "/tmp/a.vxp", {}},
             Case{{"--", "-file.vxp"}, 0, "-file.vxp", {}},
             Case{{"-Embedding"}, 3, "", {}},
             Case{{"-Embedding", "/tmp/my graph.vxp"}, 4, "/tmp/my graph.vxp", {}},
             Case{{"-style", "fusion", "-Embedding", "f.vxp", "-reverse"},
                  4,
                  "f.vxp",
                  {"-style", "fusion", "-reverse"}},
         }) {
        // Fresh for each case, so that nothing from the previous one can satisfy the checks.
        WindowStart start;
        EXPECT_EQ(RunVexowin(c.args, start), std::nullopt) << ::testing::PrintToString(c.args);
        EXPECT_EQ(start.embeddingMode, c.mode);
        EXPECT_EQ(start.documentName, c.document);
        EXPECT_EQ(start.qtArguments, c.qt);
    }
}

TEST(RunCommandLine, UsageErrorsGiveTwoWithOneLineAndTheHint) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--export"},
             {"--export", "out.png"},
             {"--export", "out.png", "--graph", "x", "in.vxp"},
             {"--export", "out.png", "--dpi"},
             {"--report", "--bogus", "in.vxp"},
             {"--report", "a.vxp", "b.vxp"},
             {"--convert", "out.vxp"},
             {"-x"},
         }) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(RunVexowin(args), 2) << ::testing::PrintToString(args);
        // Fetching the text also ends the capture, which has to happen before the next pass starts
        // a new one.
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(err.rfind("vexowin: ", 0), 0u) << err;
        // Two line ends: one for the message, one for the hint checked below.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
        EXPECT_TRUE(err.ends_with("\n詳しくは vexowin --help\n")) << err;
    }
}

// Every mode and option, and the exit statuses, in the language of the locale.
TEST(RunCommandLine, HelpListsEverythingInTheLocalesLanguage) {
    struct Case {
        std::string lcAll, lcMessages, lang;
        const char* first;
        const char* statuses;
    };
    // The cases fix the precedence: LC_ALL before LC_MESSAGES before LANG, with an empty value
    // counting as not set. In the fourth, an English LC_ALL wins over a Japanese LANG; with all
    // three empty the help is in English.
    for (const Case& c : {
             Case{"", "", "ja_JP.UTF-8", "使い方: vexowin", "終了ステータス"},
             Case{"", "ja_JP.UTF-8", "C", "使い方: vexowin", "終了ステータス"},
             Case{"", "", "C.UTF-8", "Usage: vexowin", "Exit status"},
             Case{"en_GB.UTF-8", "", "ja_JP.UTF-8", "Usage: vexowin", "Exit status"},
             Case{"", "", "", "Usage: vexowin", "Exit status"},
         }) {
        // Lives to the end of the pass, so both spellings of the option run under the same locale.
        test::EnvironmentOverride locale(
            {{"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}});
        for (const char* option : {"--help", "-h"}) {
            ::testing::internal::CaptureStdout();
            EXPECT_EQ(RunVexowin({option}), 0);
            const std::string help = ::testing::internal::GetCapturedStdout();
            EXPECT_EQ(help.rfind(c.first, 0), 0u) << help;
            // The blanks around the numbers and around "--" are part of the search, so a digit or
            // a dash inside another word does not count as a match.
            for (const char* item :
                 {"--export", "--report", "--convert", "--thumbnail", "--graph", "--dpi",
                  "--format", "--json", "-Embedding", "--help", "--version", "-h,", "-V,", "  --  ",
                  c.statuses, "  0  ", "  1  ", "  2  "})
                EXPECT_NE(help.find(item), std::string::npos) << item << "\n" << help;
        }
    }
}

TEST(RunCommandLine, VersionNamesTheProgramAndQt) {
    for (const char* option : {"--version", "-V"}) {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(RunVexowin({option}), 0);
        // Compares the whole output. The second line uses the version of the running Qt, so the
        // test does not depend on a particular one.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  std::string("vexowin 1.5\nQt ") + qVersion() + "\n");
    }
}

TEST(RunCommandLine, AMissingFileFailsWithTheFileMessage) {
    ::testing::internal::CaptureStderr();
    // Status 1 and not 2: the command line is well formed and it is the file that fails.
    EXPECT_EQ(RunVexowin({"--report", "/nonexistent/none.vxp"}), 1);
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
        // The inner block ends the services, the graph and the file before the conversion starts,
        // so what it finds is on disk.
        HeadlessServices services;
        std::unique_ptr<Graph> graph = CreateGraph(dir / "g.vxp");
        ASSERT_EQ(AttachDataFile(*graph, services, -1, dir / "run.dat", 0, 1, 0, -1, 0, 0), 0);
        File file;
        ASSERT_EQ(OpenFile(dir / "g.vxp", FileMode::Create, file), 0);
        WriteGraphFile(*graph, file, true);
        // The graph comes first, then the line that announces the data, then the blocks. The
        // conversion below depends on this layout.
        WriteLine(file, "%s", "[DATA]");
        WriteDataBlocks(*graph, file);
        ASSERT_EQ(file.Close(), 0);
    }
    // With the data file gone, the points can come only from the block inside g.vxp.
    std::filesystem::remove(dir / "run.dat");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunVexowin({"--convert", dir / "out.vxp", dir / "g.vxp"}), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // The block follows its heading directly and is named by the bare file name, without the
    // folder.
    EXPECT_NE(testing::ReadBytes(dir / "out.vxp").find("\r\n[DATA]\r\n[run.dat] "),
              std::string::npos);

    std::ostringstream messages;
    CommandSession reopened(messages);
    ASSERT_TRUE(reopened.Open(dir / "out.vxp"));
    // An empty stream means that the file was reopened without a complaint, for instance about the
    // removed data file.
    EXPECT_EQ(messages.str(), "");
    ASSERT_EQ(reopened.set.Current()->entryCount(), 1);
    // Read while the session is still alive, through the name the entry now has. The bytes must
    // match exactly, line ends included.
    EXPECT_EQ(testing::ReadBytes(NativePath(reopened.set.Current()->entry(0).fileName.view())),
              points);
}

// A Plotek DPM file converts with the data blocks it carries. Its drawing is
// a file the DPM only names (a path of the machine that wrote it) and never
// carried: the converted file names it (by its title, as a file saved with its
// data names every file) and goes without it, as the DPM did.
TEST(RunCommandLine, APlotekDpmConvertsWithItsBlocksThoughItsDrawingIsMissing) {
    testing::TempDirectory dir;
    testing::WriteBytes(dir / "two.dpm",
                        testing::ReadBytes(std::string(VEXO_FIXTURES) + "/plotek/two_blocks.dpm"));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunVexowin({"--convert", dir / "out.vxp", dir / "two.dpm"}), 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Looks for the one message that refuses the conversion. Other messages are allowed, so the
    // text is not required to be empty.
    EXPECT_EQ(err.find("変換しません"), std::string::npos) << err;
    const std::string out = testing::ReadBytes(dir / "out.vxp");
    // The block keeps its name and time from the DPM and starts with its first point.
    EXPECT_NE(out.find("\r\n[LINE.DAT] 1995-3-4 12:30:00\r\n0 0.5\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\r\n[DECAY.DAT] 1995-3-4 12:30:02\r\n0 4.5\r\n"), std::string::npos) << out;
    // The blank before the name and the line end after it show that the title stands alone: with a
    // path, a separator would come before it.
    EXPECT_NE(out.find(" MARK.GRA\r\n"), std::string::npos) << out;  // under its title
}

}  // namespace
}  // namespace vexo
