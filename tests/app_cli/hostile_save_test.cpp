// The vexowin binary saving onto targets it does not own: devices, FIFOs,
// links to them and links that lead nowhere, other users' links in shared
// folders, folders without write permission, and standard output asked for
// by name. A refused save renames nothing: every file is as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app_cli/hostile_support.h"

#ifdef VEXOWIN_BINARY
namespace vexo {
namespace {

// A folder of the test with the cubic example in "in/", targets in
// "victim/", the run's own temporary directory "tmp/" and its messages in
// "err": a run's effect is what changed in "victim/" and "tmp/".
class HostileSave : public ::testing::Test {
  protected:
    void SetUp() override { MakeFoldersWithCubic(dir, {"in", "victim", "tmp", "state"}); }

    ProgramEnd Run(std::vector<std::string> arguments, std::string output = "/dev/null") {
        ProgramRun run = RunInFolder(dir, std::move(arguments));
        run.outputFile = std::move(output);
        run.deadline = std::chrono::seconds(20);
        return RunVexowin(run);
    }
    std::string Errors() const { return ReadBytes(dir / "err"); }

    TempDirectory dir;
};

TEST_F(HostileSave, ATargetThatIsNotARegularFileIsRefusedAndNothingIsRenamed) {
    const std::string victim = dir / "victim";
    ASSERT_EQ(::mkfifo((victim + "/fifo").c_str(), 0600), 0);
    fs::create_directory(victim + "/folder");
    WriteBytes(victim + "/kept.vxp", "kept");
    const bool device = ::mknod((victim + "/null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    std::vector<std::string> names = {"fifo", "folder", "to-fifo", "dangling", "to-dangling"};
    fs::create_symlink("fifo", victim + "/to-fifo");
    fs::create_symlink("gone.vxp", victim + "/dangling");
    fs::create_symlink("dangling", victim + "/to-dangling");
    if (device) {
        fs::create_symlink("null", victim + "/to-null");
        names.insert(names.end(), {"null", "to-null"});
    }
    const auto before = Snapshot(victim);
    for (const std::string& name : names) {
        for (const char* command : {"--convert", "--export"}) {
            std::vector<std::string> args = {command, victim + "/" + name};
            if (std::string(command) == "--export") args.insert(args.end(), {"--format", "png"});
            args.push_back(dir / "in/cubic.vxp");
            const ProgramEnd end = Run(args);
            EXPECT_EQ(end.status, 1) << command << " " << name << ": " << Errors();
            // A link that leads nowhere cannot be created; the rest are no regular files.
            const std::string message = name.find("dangling") != std::string::npos
                                            ? name + ": 作成できません。"
                                            : name + " は通常のファイルではありません。";
            EXPECT_NE(Errors().find(message), std::string::npos)
                << command << " " << name << ": " << Errors();
            EXPECT_EQ(Snapshot(victim), before) << command << " " << name;
        }
    }
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

TEST_F(HostileSave, StandardOutputIsReachedByItsNameInEveryFormat) {
    struct Case {
        const char* format;
        std::string start;  // the file's first bytes
    };
    for (const Case& c : {Case{"png", "\x89PNG\r\n"}, Case{"svg", "<?xml"}, Case{"PDF", "%PDF-"}}) {
        const ProgramEnd end =
            Run({"--export", "-", "--format", c.format, dir / "in/cubic.vxp"}, dir / "out");
        EXPECT_EQ(end.status, 0) << c.format << ": " << Errors();
        EXPECT_EQ(ReadBytes(dir / "out").rfind(c.start, 0), 0u) << c.format;
        EXPECT_GT(ReadBytes(dir / "out").size(), 200u) << c.format;
    }
    // The format may also overrule the extension of a file.
    EXPECT_EQ(
        Run({"--export", dir / "victim/pic.png", "--format", "svg", dir / "in/cubic.vxp"}).status,
        0);
    EXPECT_EQ(ReadBytes(dir / "victim/pic.png").rfind("<?xml", 0), 0u);
    // Without a format "-" has none, and an unknown format: both usage errors.
    EXPECT_EQ(Run({"--export", "-", dir / "in/cubic.vxp"}, dir / "out").status, 2);
    EXPECT_NE(Errors().find("--format が要ります"), std::string::npos) << Errors();
    EXPECT_EQ(ReadBytes(dir / "out"), "");
    EXPECT_EQ(Run({"--export", "-", "--format", "bmp", dir / "in/cubic.vxp"}).status, 2);
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

// In a sticky folder everyone may write (/tmp), another user's link to a
// file of the caller's is not followed; the caller's own link is.
TEST_F(HostileSave, AnotherUsersLinkInASharedFolderIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs links of other users (root)";
    const std::string shared = dir / "victim/shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    WriteBytes(dir / "victim/mine.vxp", "mine");
    fs::create_symlink(dir / "victim/mine.vxp", shared + "/planted.vxp");
    ASSERT_EQ(::lchown((shared + "/planted.vxp").c_str(), 54321, 54321), 0);
    fs::create_symlink(dir / "victim/mine.vxp", shared + "/own.vxp");
    const auto before = Snapshot(dir / "victim");
    for (const char* command : {"--convert", "--export"}) {
        const std::string target = shared + "/planted.vxp";
        const ProgramEnd end =
            std::string(command) == "--convert"
                ? Run({command, target, dir / "in/cubic.vxp"})
                : Run({command, target, "--format", "svg", dir / "in/cubic.vxp"});
        EXPECT_EQ(end.status, 1) << command;
        EXPECT_NE(Errors().find("planted.vxp: 作成できません。"), std::string::npos) << Errors();
        EXPECT_EQ(Snapshot(dir / "victim"), before) << command;
    }
    EXPECT_EQ(Run({"--convert", shared + "/own.vxp", dir / "in/cubic.vxp"}).status, 0) << Errors();
    EXPECT_EQ(ReadBytes(dir / "victim/mine.vxp").rfind(" VexoWin ver.", 0), 0u);
    EXPECT_TRUE(fs::is_symlink(shared + "/own.vxp"));
}

// A folder without write permission bits takes no new file and no
// replacement, also for the super-user, as a read-only file is not replaced.
TEST_F(HostileSave, AFolderWithoutWritePermissionTakesNothing) {
    const std::string folder = dir / "victim/read-only";
    fs::create_directory(folder);
    WriteBytes(folder + "/old.vxp", "old");
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const auto before = Snapshot(dir / "victim");
    for (const char* name : {"new.vxp", "old.vxp"}) {
        EXPECT_EQ(Run({"--convert", folder + "/" + name, dir / "in/cubic.vxp"}).status, 1) << name;
        EXPECT_NE(Errors().find(std::string(name) + ": 作成できません。"), std::string::npos)
            << Errors();
        EXPECT_EQ(Snapshot(dir / "victim"), before) << name;
    }
    ::chmod(folder.c_str(), 0755);
}

}  // namespace
}  // namespace vexo
#endif
