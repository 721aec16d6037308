// The built program as a shell script meets it: --help, --version and usage
// errors with no display at all, and the exit statuses of the display-less
// commands (0 written, warnings or not; 1 not written; 2 a usage error).
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/app_cli/program_run.h"
#include "tests/platform/temp_directory.h"

#ifdef VEXOWIN_BINARY
namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

using Environment = std::vector<std::pair<std::string, std::string>>;
using ProgramResult = testing::ProgramOutput;

// `binary` started in `dir` with `arguments` (as testing::Words reads them),
// with no display, no Qt platform (unless `environment` names one) and the C
// locale unless `environment` sets more.
ProgramResult RunIn(const TempDirectory& dir, const std::string& binary, std::string_view arguments,
                    Environment environment = {}) {
    testing::ProgramRun run;
    run.arguments = testing::Words(arguments);
    run.environment = {{"LANG", "C"}, {"XDG_RUNTIME_DIR", dir.path()}};
    run.environment.insert(run.environment.end(), environment.begin(), environment.end());
    run.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
    const auto platform = [](const auto& setting) { return setting.first == "QT_QPA_PLATFORM"; };
    if (std::none_of(environment.begin(), environment.end(), platform))
        run.unset.push_back("QT_QPA_PLATFORM");
    return testing::RunInFolder(binary, std::move(run), dir.path());
}

ProgramResult RunWithoutDisplay(const TempDirectory& dir, std::string_view arguments,
                                Environment environment = {}) {
    return RunIn(dir, VEXOWIN_BINARY, arguments, std::move(environment));
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(ExitStatus, NoDisplayIsNeededToBeToldHowToUseIt) {
    TempDirectory dir;
    ProgramResult help = RunWithoutDisplay(dir, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(FirstLine(help.out), "Usage: vexowin [OPTION]... [FILE]");
    EXPECT_EQ(help.err, "");
    help = RunWithoutDisplay(dir, "-h", {{"LANG", "ja_JP.UTF-8"}});
    EXPECT_EQ(FirstLine(help.out), "使い方: vexowin [オプション]... [ファイル]");

    const ProgramResult version = RunWithoutDisplay(dir, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(FirstLine(version.out), "vexowin 1.5");
    EXPECT_EQ(version.out.find("\nQt 6."), FirstLine(version.out).size()) << version.out;

    // The messages speak the locale's language (English under "C"); the exit
    // statuses are the same in both.
    const struct {
        const char* lang;
        const char* unknown;
        const char* noValue;
        const char* noDisplay;
    } languages[] = {
        {"ja_JP.UTF-8", "vexowin: 不明なオプションです: '--bogus'\n詳しくは vexowin --help\n",
         "vexowin: オプション '--export' には値が要ります\n詳しくは vexowin --help\n",
         "vexowin: 画面がないのでウィンドウを開けません"},
        {"C", "vexowin: unknown option: '--bogus'\nSee vexowin --help for more\n",
         "vexowin: option '--export' needs a value\nSee vexowin --help for more\n",
         "vexowin: cannot open a window without a display"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.lang);
        const Environment environment = {{"LANG", language.lang}};
        const ProgramResult bogus = RunWithoutDisplay(dir, "--bogus", environment);
        EXPECT_EQ(bogus.status, 2);
        EXPECT_EQ(bogus.out, "");
        EXPECT_EQ(bogus.err, language.unknown);
        const ProgramResult missing = RunWithoutDisplay(dir, "--export", environment);
        EXPECT_EQ(missing.status, 2);
        EXPECT_EQ(missing.err, language.noValue);

        // A window asked for without a display says so and ends; Qt is never
        // left to abort the process.
        const ProgramResult window = RunWithoutDisplay(dir, "-- -file.vxp", environment);
        EXPECT_EQ(window.status, 1);
        EXPECT_EQ(window.err.rfind(language.noDisplay, 0), 0u) << window.err;
    }
}

// Libraries are found where the program's own are and where the system's
// are, never in the folder it is started from: files there named like them
// (here not libraries at all) are left alone.
TEST(ExitStatus, LibrariesOfTheSameNameInTheCurrentFolderAreNotLoaded) {
    TempDirectory dir;
    for (const char* name : {"libc.so.6", "libQt6Core.so.6", "libQt6Gui.so.6", "libvexoext.so"})
        WriteBytes(dir / name, "not a library\n");
    const ProgramResult version = RunWithoutDisplay(dir, "--version");
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(FirstLine(version.out), "vexowin 1.5");
}

// The program laid out as it is installed, its private libraries in their
// folder but for the window part: the display-less commands work without it,
// and a window start says what is missing and ends with 1.
TEST(ExitStatus, WithoutItsWindowPartTheCommandsStillWork) {
    namespace fs = std::filesystem;
    TempDirectory dir;
    const fs::path built = fs::path(VEXOWIN_BINARY).parent_path();
    const fs::path libraries = fs::path(dir.path()) / VEXO_PRIVATE_LIBDIR;
    fs::create_directories(dir / "bin");
    fs::create_directories(libraries);
    fs::copy_file(VEXOWIN_BINARY, dir / "bin/vexowin");
    for (const char* name : {"libvexoext.so", "libknotwork.so", "libpictor.so"})
        if (fs::exists(built / name)) fs::copy_file(built / name, libraries / name);
    fs::copy_file(std::string(VEXO_EXAMPLES) + "/cubic.vxp", dir / "cubic.vxp");
    const auto run = [&](std::string_view arguments) {
        return RunIn(dir, dir / "bin/vexowin", arguments, {{"QT_QPA_PLATFORM", "offscreen"}});
    };
    const ProgramResult exported = run("--export c.png cubic.vxp");
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_FALSE(QImage(QString::fromStdString(dir / "c.png")).isNull());
    const ProgramResult window = run("cubic.vxp");
    EXPECT_EQ(window.status, 1);
    EXPECT_EQ(window.err.rfind("vexowin: cannot load the window part of the program: ", 0), 0u)
        << window.err;
}

TEST(ExitStatus, TheLanguageChosenInTheSettingsRulesTheUsageAndTheMessages) {
    TempDirectory dir;
    std::filesystem::create_directories(dir / "config/vexowin");
    const auto in = [&](const char* lang) {
        return Environment{{"XDG_CONFIG_HOME", dir / "config"}, {"LANG", lang}};
    };
    const auto choose = [&](const char* value) {
        WriteBytes(dir / "config/vexowin/vexowin.ini",
                   std::string("[Interface]\r\nLanguage=") + value + "\r\n");
    };
    choose("en");
    ProgramResult run = RunWithoutDisplay(dir, "--help", in("ja_JP.UTF-8"));
    EXPECT_EQ(FirstLine(run.out), "Usage: vexowin [OPTION]... [FILE]");
    run = RunWithoutDisplay(dir, "--bogus", in("ja_JP.UTF-8"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vexowin: unknown option: '--bogus'\nSee vexowin --help for more\n");
    choose("ja");
    run = RunWithoutDisplay(dir, "--help", in("C"));
    EXPECT_EQ(FirstLine(run.out), "使い方: vexowin [オプション]... [ファイル]");
    run = RunWithoutDisplay(dir, "--bogus", in("C"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vexowin: 不明なオプションです: '--bogus'\n詳しくは vexowin --help\n");
    choose("auto");
    run = RunWithoutDisplay(dir, "--help", in("C"));
    EXPECT_EQ(FirstLine(run.out), "Usage: vexowin [OPTION]... [FILE]");
}

// A graph with 60 entries of a data file: the entries after the 50th are
// reported and left out.
std::string SixtyEntries() {
    std::string file = " Plotek ver. 5.3  PRM file\r\n60\r\n";
    for (int i = 0; i < 60; ++i)
        file += "x.dat\r\n1 2 0 0 0 0 20 1 30 30\r\n0 1 -1 0 0\r\n0 0 0\r\n\r\n\r\n";
    return file + "0.1\r\n";
}

bool IsPng(const std::string& path) {
    return ReadBytes(path).rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

TEST(ExitStatus, WrittenIsZeroWhateverWasWarnedAbout) {
    TempDirectory dir;
    WriteBytes(dir / "x.dat", "1 1\r\n2 4\r\n3 9\r\n");
    WriteBytes(dir / "many.prm", SixtyEntries());
    for (const char* command :
         {"--export o.png many.prm", "--report many.prm", "--report --json many.prm",
          "--convert o.vxp many.prm", "--export thumb --thumbnail 64 many.prm"}) {
        const ProgramResult run = RunWithoutDisplay(dir, command);
        EXPECT_EQ(run.status, 0) << command << "\n" << run.err;
        EXPECT_NE(run.err.find("50"), std::string::npos) << command << "\n" << run.err;
    }
    EXPECT_TRUE(IsPng(dir / "o.png"));
    EXPECT_TRUE(IsPng(dir / "thumb"));
    EXPECT_EQ(ReadBytes(dir / "o.vxp").rfind(" VexoWin ver.", 0), 0u);

    // The data file gone: still a picture, and a thumbnail under the name a
    // file manager gives.
    std::filesystem::remove(dir / "x.dat");
    const ProgramResult thumbnail =
        RunWithoutDisplay(dir, "--export .thumb-Zq81 --thumbnail 128 -- many.prm");
    EXPECT_EQ(thumbnail.status, 0) << thumbnail.err;
    EXPECT_NE(thumbnail.err.find("x.dat"), std::string::npos) << thumbnail.err;
    EXPECT_TRUE(IsPng(dir / ".thumb-Zq81"));
}

TEST(ExitStatus, NotWrittenIsOneAndAUsageErrorTwo) {
    TempDirectory dir;
    WriteBytes(dir / "x.dat", "1 1\r\n2 4\r\n3 9\r\n");
    WriteBytes(dir / "many.prm", SixtyEntries());
    struct Case {
        const char* arguments;
        int status;
    };
    for (const Case& c : {
             Case{"--export missing/o.png many.prm", 1},
             Case{"--export o.png none.vxp", 1},
             Case{"--export o.bmp many.prm", 1},
             Case{"--export o.png --graph 2 many.prm", 1},
             Case{"--report none.vxp", 1},
             Case{"--convert missing/o.vxp many.prm", 1},
             Case{"--export missing/t --thumbnail 64 many.prm", 1},
             Case{"--export o.png --dpi 5 many.prm", 2},
             Case{"--export o.png --thumbnail 10000 many.prm", 2},
             Case{"--report --graph 1 many.prm", 2},
             Case{"--convert o.vxp", 2},
         }) {
        const ProgramResult run = RunWithoutDisplay(dir, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.err;
        EXPECT_NE(run.err, "") << c.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "o.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "o.bmp"));
}

}  // namespace
}  // namespace vexo
#endif
