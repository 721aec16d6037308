// The vexowin binary and what its runs leave behind: a name longer than the
// system allows, a run killed while it extracts or saves. No run ends by an
// exception, and the next start removes what killed runs left, and nothing
// that is not theirs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app_cli/hostile_support.h"

#ifdef VEXOWIN_BINARY
namespace vexo {
namespace {

class HostileLeftovers : public ::testing::Test {
  protected:
    void SetUp() override { MakeFoldersWithCubic(dir, {"in", "out", "tmp", "state"}); }

    ProgramRun Run(std::vector<std::string> arguments) const {
        ProgramRun run = RunInFolder(dir, std::move(arguments));
        run.deadline = std::chrono::seconds(30);
        return run;
    }
    std::string Errors() const { return ReadBytes(dir / "err"); }

    TempDirectory dir;
};

// Sets the modification time of everything in `folder` two minutes back: a
// session's folder counts as left behind once it has not changed for a minute.
void MakeOld(const std::string& folder) {
    const timespec times[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    for (const auto& entry : fs::directory_iterator(folder))
        ::utimensat(AT_FDCWD, entry.path().c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// The pictures and reports are made without the block's data (a warning);
// the conversion, which would lose them, writes nothing.
TEST_F(HostileLeftovers, ANameLongerThanTheSystemAllowsGetsTheFileMessageInEveryMode) {
    const std::string name = std::string(300, 'n') + ".dat";
    WriteBytes(dir / "in/long.vxp", CubicWithData(name));
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    const std::vector<Case> cases = {
        {{"--report", dir / "in/long.vxp"}, 0},
        {{"--report", "--json", dir / "in/long.vxp"}, 0},
        {{"--export", dir / "out/long.png", dir / "in/long.vxp"}, 0},
        {{"--export", dir / "out/thumb.png", "--thumbnail", "64", dir / "in/long.vxp"}, 0},
        {{"--convert", dir / "out/long.vxp", dir / "in/long.vxp"}, 1},
    };
    for (const Case& c : cases) {
        const ProgramEnd end = RunVexowin(Run(c.arguments));
        const std::string what = c.arguments[0] + " " + c.arguments[1];
        EXPECT_EQ(end.signal, std::nullopt) << what;
        EXPECT_EQ(end.status, c.status) << what << ": " << Errors();
        EXPECT_NE(Errors().find(name + ": 作成できません。"), std::string::npos) << Errors();
        EXPECT_TRUE(fs::is_empty(dir / "tmp")) << Listing(dir / "tmp").front();
    }
    EXPECT_EQ(Listing(dir / "out"), (std::vector<std::string>{"long.png", "thumb.png"}));
}

// A graph saved with its data, converted in place when its data cannot be
// extracted (a file-size limit below the block's size, no usable temporary
// directory): the conversion writes nothing, and says why.
TEST_F(HostileLeftovers, AFailedReadNeverBecomesASave) {
    std::string data;
    for (int i = 0; data.size() < 50'000; ++i) data += std::to_string(i) + " 2\r\n";
    std::string graph = CubicWithData("run.dat");
    graph.replace(graph.find("[DATA]"), std::string::npos,
                  "[DATA]\r\n[run.dat] 2020-1-2 3:04:06\r\n" + data + "[End of Data]\r\n\r\n");
    WriteBytes(dir / "out/g.vxp", graph);
    WriteBytes(dir / "not-a-folder", "");
    const auto before = Snapshot(dir / "out");
    ProgramRun limited = Run({"--convert", dir / "out/g.vxp", dir / "out/g.vxp"});
    limited.limits = {{RLIMIT_FSIZE, 20'000}};
    ProgramRun noTemporary = Run({"--convert", dir / "out/g.vxp", dir / "out/g.vxp"});
    noTemporary.environment[0].second = dir / "not-a-folder";
    for (const ProgramRun& run : {limited, noTemporary}) {
        const ProgramEnd end = RunVexowin(run);
        EXPECT_EQ(end.status, 1) << Errors();
        EXPECT_NE(Errors().find("データの一部を読み込めなかったので、変換しません"),
                  std::string::npos)
            << Errors();
        EXPECT_EQ(Snapshot(dir / "out"), before);
        EXPECT_TRUE(fs::is_empty(dir / "tmp"));
    }
    // With the data at hand the same conversion goes through.
    EXPECT_EQ(RunVexowin(Run({"--convert", dir / "out/g.vxp", dir / "out/g.vxp"})).status, 0);
    EXPECT_NE(ReadBytes(dir / "out/g.vxp").find("[run.dat] 2020-1-2"), std::string::npos);
}

// The window started in the home folder with a graph whose block is named
// like a shell's start file: the block goes into the session's folder, never
// into the current folder, and the folder goes when the window is ended.
TEST_F(HostileLeftovers, TheWindowExtractsOnlyIntoItsSessionFolder) {
    fs::create_directories(dir / "home");
    WriteBytes(dir / "in/crafted.vxp", CubicWithData(".bash_aliases"));
    const auto home = Snapshot(dir / "home");
    ProgramRun run = Run({dir / "in/crafted.vxp"});
    run.directory = dir / "home";
    run.environment.emplace_back("HOME", dir / "home");
    run.environment.emplace_back("XDG_DATA_HOME", dir / "data");  // the desktop registration
    run.sendSignal = SIGTERM;
    run.signalWhen = [&] {
        for (const auto& folder : fs::directory_iterator(dir / "tmp"))
            if (fs::exists(folder.path() / ".bash_aliases")) return true;
        return false;
    };
    const ProgramEnd end = RunVexowin(run);
    ASSERT_FALSE(end.hung) << Errors();
    EXPECT_EQ(end.signal, SIGTERM) << Errors();
    EXPECT_EQ(Snapshot(dir / "home"), home);
    EXPECT_TRUE(fs::is_empty(dir / "tmp")) << Listing(dir / "tmp").front();
}

// A run killed (SIGKILL, nothing can clean up) while it extracts, and one
// killed while it saves, leave their folder and their new file; the next
// start removes both and nothing else: not another user's folder, not a
// folder a live session holds, not a file of the same form no save noted.
TEST_F(HostileLeftovers, TheNextStartRemovesWhatKilledRunsLeftAndNothingElse) {
    WriteBytes(dir / "in/big.vxp", GraphWithBigData());
    WriteBytes(dir / "out/g.vxp", "old");
    WriteBytes(dir / "out/.h.vxp.abcd1234", "not a save's");
    const auto before = Snapshot(dir / "out");

    ProgramRun extracting = Run({"--report", dir / "in/big.vxp"});
    extracting.sendSignal = SIGKILL;
    extracting.signalWhen = [&] { return !fs::is_empty(dir / "tmp"); };
    ProgramRun saving = Run({"--convert", dir / "out/g.vxp", dir / "in/big.vxp"});
    saving.sendSignal = SIGKILL;
    saving.signalWhen = [&] { return Listing(dir / "out").size() > before.size(); };
    for (const ProgramRun& run : {extracting, saving}) {
        const ProgramEnd end = RunVexowin(run);
        if (end.status) GTEST_SKIP() << "the run ended before the signal";
        ASSERT_EQ(end.signal, SIGKILL);
    }
    ASSERT_EQ(Listing(dir / "tmp").size(), 2u);  // one folder of each run
    ASSERT_EQ(Listing(dir / "out").size(), before.size() + 1);
    EXPECT_EQ(ReadBytes(dir / "out/g.vxp"), "old");

    // What is not a killed run's own.
    fs::create_directory(dir / "tmp/vexowin-Alive1");
    const int held = ::open((dir / "tmp/vexowin-Alive1").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    fs::create_directory(dir / "tmp/vexowin-seven77");
    fs::create_directory(dir / "tmp/unrelated");
    const bool root = ::geteuid() == 0;
    if (root) {
        fs::create_directory(dir / "tmp/vexowin-Other1");
        ASSERT_EQ(::chown((dir / "tmp/vexowin-Other1").c_str(), 54321, 54321), 0);
    }
    MakeOld(dir / "tmp");
    const std::size_t kept = Listing(dir / "tmp").size() - 2;

    ASSERT_EQ(RunVexowin(Run({"--report", dir / "in/cubic.vxp"})).status, 0) << Errors();
    EXPECT_EQ(Snapshot(dir / "out"), before);
    EXPECT_EQ(Listing(dir / "tmp").size(), kept);
    for (const char* name : {"vexowin-Alive1", "vexowin-seven77", "unrelated"})
        EXPECT_TRUE(fs::exists(dir / "tmp/" + name)) << name;
    if (root) EXPECT_TRUE(fs::exists(dir / "tmp/vexowin-Other1"));
    EXPECT_TRUE(fs::is_empty(dir / "state/vexowin/saving"));
    ::close(held);
}

// A folder of a session killed a moment ago may still be one being made:
// it waits for a later start.
TEST_F(HostileLeftovers, AFolderThatJustChangedStays) {
    fs::create_directory(dir / "tmp/vexowin-Recent");
    ASSERT_EQ(RunVexowin(Run({"--report", dir / "in/cubic.vxp"})).status, 0) << Errors();
    EXPECT_TRUE(fs::exists(dir / "tmp/vexowin-Recent"));
    MakeOld(dir / "tmp");
    ASSERT_EQ(RunVexowin(Run({"--report", dir / "in/cubic.vxp"})).status, 0) << Errors();
    EXPECT_FALSE(fs::exists(dir / "tmp/vexowin-Recent"));
}

}  // namespace
}  // namespace vexo
#endif
