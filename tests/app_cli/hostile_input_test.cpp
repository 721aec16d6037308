// The vexowin binary against hostile inputs and faults of the process: files
// that are FIFOs, an unusable temporary directory, a file-size limit, an
// address-space limit, read-only targets and signals. Each run must end (no
// hang), by an exit and never a signal, with a message for what failed, and
// write nothing where it must not.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app_cli/hostile_support.h"

#ifdef VEXOWIN_BINARY
namespace vexo {
namespace {

TEST(HostileFiles, AFifoIsRefusedWithTheFileMessageAndNeverWaitedOn) {
    struct Case {
        const char* fifo;  // the file that is a FIFO, in the test's folder
        const char* graph;
        int status;
        const char* message;  // a part of standard error
    };
    for (const Case& c : {
             // A data file that cannot be read is a warning: the picture is written without it.
             Case{"cubic.dat", "cubic.vxp", 0,
                  "エラー: cubic.dat は通常のファイルではありません。"},
             Case{"in.vxp", "in.vxp", 1, "in.vxp は通常のファイルではありません。"},
             Case{"figure.gra", "annotations.vxp", 0, ""},
             Case{"config/vexowin/pictor.ini", "annotations.vxp", 0, ""},
         }) {
        TempDirectory dir;
        WriteCubicWithDateTitle(dir);
        for (const char* name : {"cubic.dat", "annotations.vxp", "figure.gra"})
            fs::copy_file(Example(name), dir / name);
        fs::create_directories(dir / "config/vexowin");
        fs::remove(dir / c.fifo);
        ASSERT_EQ(::mkfifo((dir / c.fifo).c_str(), 0600), 0);
        ProgramRun run;
        run.arguments = {"--export", dir / "out.png", dir / c.graph};
        run.environment = {{"XDG_CONFIG_HOME", dir / "config"}};
        run.errorFile = dir / "err";
        run.deadline = std::chrono::seconds(10);
        const ProgramEnd end = RunVexowin(run);
        EXPECT_FALSE(end.hung) << c.fifo;
        if (end.hung) continue;
        EXPECT_EQ(end.status, c.status) << c.fifo << ": " << ReadBytes(dir / "err");
        EXPECT_NE(ReadBytes(dir / "err").find(c.message), std::string::npos)
            << c.fifo << ": " << ReadBytes(dir / "err");
    }
}

TEST(HostileFiles, NoUsableTemporaryDirectoryMeansNoExtraction) {
    TempDirectory dir;
    const std::string name = "vexo-hostile-" + std::to_string(::getpid()) + ".dat";
    WriteBytes(dir / "g.vxp", CubicWithData(name));
    WriteBytes(dir / "a-file", "x");
    fs::create_directories(dir / "work");
    for (const std::string& tmp : {dir / "missing", dir / "a-file", std::string("/proc")}) {
        ProgramRun run;
        run.arguments = {"--report", dir / "g.vxp"};
        run.environment = {{"TMPDIR", tmp}};
        run.directory = dir / "work";
        run.errorFile = dir / "err";
        // The report is written, of the graph without the data it could not extract.
        const ProgramEnd end = RunVexowin(run);
        EXPECT_EQ(end.status, 0) << tmp;
        EXPECT_NE(ReadBytes(dir / "err").find(name + ": 作成できません。"), std::string::npos)
            << tmp << ": " << ReadBytes(dir / "err");
        EXPECT_TRUE(fs::is_empty(dir / "work")) << tmp;
        EXPECT_FALSE(fs::exists("/" + name)) << tmp;
        fs::remove("/" + name);
    }
    // With a usable one the data is extracted there and read.
    ProgramRun run;
    run.arguments = {"--report", dir / "g.vxp"};
    run.environment = {{"TMPDIR", dir / "work"}};
    run.errorFile = dir / "err";
    EXPECT_EQ(RunVexowin(run).status, 0) << ReadBytes(dir / "err");
}

// A GRA figure of one rectangle over the whole of the 16-bit page, placed by
// the annotations example.
void WritePageWideFigure(const TempDirectory& dir) {
    for (const char* name : {"annotations.vxp", "cubic.dat"})
        fs::copy_file(Example(name), dir / name);
    WriteBytes(dir / "figure.gra",
               "%Plotek GRA file 1.0\r\nwide\r\nA 0,0,20,0,0\r\n"
               "B 0,-2147483648,-2147483648,2147483647,2147483647,1\r\n");
}

// AddressSanitizer reserves terabytes of shadow address space at start-up, so
// a program built with it cannot start under an address-space limit at all.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceLimitsWork = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceLimitsWork = false;
#else
constexpr bool kAddressSpaceLimitsWork = true;
#endif
#else
constexpr bool kAddressSpaceLimitsWork = true;
#endif

TEST(HostileFiles, ARasterExportIsCappedAndAFailedAllocationSaysSo) {
    if (!kAddressSpaceLimitsWork) GTEST_SKIP() << "built with AddressSanitizer";
    TempDirectory dir;
    WritePageWideFigure(dir);
    fs::copy_file(Example("cubic.vxp"), dir / "cubic.vxp");
    struct Case {
        const char* graph;
        rlim_t addressSpace;
        const char* message;
    };
    for (const Case& c : {
             Case{"annotations.vxp", rlim_t{4} << 30, "エラー: 画像が大きすぎます: "},
             Case{"cubic.vxp", rlim_t{1} << 30, "エラー: 画像のメモリが足りません: "},
         }) {
        ProgramRun run;
        run.arguments = {"--export", dir / "out.png", "--dpi", "2400", dir / c.graph};
        run.limits = {{RLIMIT_AS, c.addressSpace}};
        run.errorFile = dir / "err";
        const ProgramEnd end = RunVexowin(run);
        EXPECT_EQ(end.signal, std::nullopt) << c.graph;
        EXPECT_EQ(end.status, 1) << c.graph;
        const std::string err = ReadBytes(dir / "err");
        EXPECT_NE(err.find(c.message), std::string::npos) << c.graph << ": " << err;
        EXPECT_NE(err.find(" ピクセル"), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(dir / "out.png")) << c.graph;
    }
}

TEST(HostileFiles, AFileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
    TempDirectory dir;
    for (const char* name : {"cubic.dat", "cubic.vxp"}) fs::copy_file(Example(name), dir / name);
    fs::create_directories(dir / "out");
    for (const char* target : {"out/old.vxp", "out/old.png"}) {
        WriteBytes(dir / target, "old");
        for (int attempt = 0; attempt < 2; ++attempt) {
            ProgramRun run;
            run.arguments = {std::string_view(target).ends_with(".vxp") ? "--convert" : "--export",
                             dir / target, dir / "cubic.vxp"};
            run.limits = {{RLIMIT_FSIZE, 1000}};
            run.errorFile = dir / "err";
            const ProgramEnd end = RunVexowin(run);
            EXPECT_EQ(end.signal, std::nullopt) << target;
            EXPECT_EQ(end.status, 1) << target;
            EXPECT_NE(ReadBytes(dir / "err").find("書き込みに失敗しました。"), std::string::npos)
                << target << ": " << ReadBytes(dir / "err");
        }
        EXPECT_TRUE(ReadBytes(dir / target) == "old") << target;
    }
    EXPECT_EQ(Listing(dir / "out"), (std::vector<std::string>{"old.png", "old.vxp"}));
}

TEST(HostileFiles, ATargetWithoutWritePermissionIsNeverReplaced) {
    TempDirectory dir;
    for (const char* name : {"cubic.dat", "cubic.vxp"}) fs::copy_file(Example(name), dir / name);
    for (const char* target : {"old.vxp", "old.png"}) {
        WriteBytes(dir / target, "old");
        ::chmod((dir / target).c_str(), 0444);
        ProgramRun run;
        run.arguments = {std::string_view(target).ends_with(".vxp") ? "--convert" : "--export",
                         dir / target, dir / "cubic.vxp"};
        run.errorFile = dir / "err";
        EXPECT_EQ(RunVexowin(run).status, 1) << target;
        EXPECT_NE(ReadBytes(dir / "err").find(target + std::string(": 作成できません。")),
                  std::string::npos)
            << ReadBytes(dir / "err");
        EXPECT_TRUE(ReadBytes(dir / target) == "old") << target;
        EXPECT_EQ(fs::status(dir / target).permissions(), fs::perms(0444));
    }
}

TEST(HostileFiles, TerminationRemovesTheSessionsTemporaryFolder) {
    TempDirectory dir;
    // Data big enough that the extraction is still going on when the signal comes.
    WriteBytes(dir / "g.vxp", GraphWithBigData());
    fs::create_directories(dir / "tmp");
    for (int signal : {SIGTERM, SIGINT, SIGQUIT, SIGABRT}) {
        ProgramRun run;
        run.arguments = {"--report", dir / "g.vxp"};
        run.environment = {{"TMPDIR", dir / "tmp"}};
        run.limits = {{RLIMIT_CORE, 0}};
        run.errorFile = dir / "err";
        run.sendSignal = signal;
        run.signalWhen = [&] { return !fs::is_empty(dir / "tmp"); };
        const ProgramEnd end = RunVexowin(run);
        if (end.status == 0) GTEST_SKIP() << "the run ended before the signal";
        EXPECT_EQ(end.signal, signal);
        EXPECT_TRUE(fs::is_empty(dir / "tmp")) << signal << ": " << Listing(dir / "tmp").front();
    }
}

}  // namespace
}  // namespace vexo
#endif
