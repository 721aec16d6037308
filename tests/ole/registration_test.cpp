// The desktop registration: written into the user's data folder only where
// the desktop has no working copy (missing, or naming a program that is not
// there), each file marked, the Exec lines quoted, and the files accepted by
// the desktop's own tools where they are installed.
#include "ole/registration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/temp_directory.h"
#include "tests/support/environment_override.h"
#include "unreg/registration_files.h"

namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// An executable file at `path`, standing for the program.
std::string MakeProgram(const std::string& path) {
    // The content hardly matters, but the permission does: a file that may not be executed is not
    // taken for a program.
    WriteBytes(path, "#!/bin/sh\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// Three temporary folders take the place of the user's data folder, the system's and a folder on
// PATH, so nothing on the real desktop is read as registered or overwritten. They are declared
// before `environment`, which needs their paths, and `bin` before `program`, which is written into
// it.
class RegistrationTest : public ::testing::Test {
  protected:
    // The test's own folder comes first on PATH, so the bare name "vexowin" finds the program made
    // here. The two usual folders stay on it for the desktop's tools.
    RegistrationTest()
        : environment({{"XDG_DATA_HOME", home.path()},
                       {"XDG_DATA_DIRS", system.path()},
                       {"PATH", bin.path() + ":/usr/bin:/bin"}}) {}
    std::string Read(std::string_view file) const {
        return ReadBytes(home.path() + "/" + std::string(file));
    }
    bool InHome(std::string_view file) const {
        return std::filesystem::exists(home / std::string(file));
    }
    // The registration as an install puts it into the system's folder (not
    // marked), its Exec lines naming `exec`.
    void Install(const std::string& exec) const {
        // The texts carry no marker, as an installed registration would not. Only three of the
        // five name a program; the MIME package and the icon have no Exec line that could go
        // stale.
        const std::pair<std::string_view, std::string> files[] = {
            {registration::kDesktopEntry,
             "[Desktop Entry]\nType=Application\nExec=" + exec + " %f\n"},
            {registration::kMimePackage, "<?xml version=\"1.0\"?>\n<mime-info/>\n"},
            {registration::kBusService,
             "[D-BUS Service]\nName=org.vexowin.VexoWin\nExec=" + exec + " -Embedding\n"},
            {registration::kIcon, "<?xml version=\"1.0\"?>\n<svg/>\n"},
            {registration::kThumbnailer,
             "[Thumbnailer Entry]\nExec=" + exec + " --export %o --thumbnail %s -- %i\n"},
        };
        for (const auto& [file, text] : files) {
            const std::string path = system / std::string(file);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            WriteBytes(path, text);
        }
    }

    TempDirectory home;
    TempDirectory system;
    TempDirectory bin;
    test::EnvironmentOverride environment;
    const std::string program = MakeProgram(bin / "vexowin");
};

TEST_F(RegistrationTest, AnEmptyDataFolderGetsEveryFileMarked) {
    const DataFolders folders = CurrentDataFolders();
    EXPECT_EQ(folders.home, home.path());
    EXPECT_FALSE(IsRegistered(folders));
    ASSERT_TRUE(WriteRegistration(folders, program));
    EXPECT_TRUE(IsRegistered(folders));
    // The marker has to stand near the start of the file, because it is looked for only in the
    // first `kMarkerReach` bytes. Further down it would not count.
    for (std::string_view file : registration::kFiles)
        EXPECT_NE(Read(file).substr(0, registration::kMarkerReach).find(registration::kMarker),
                  std::string::npos)
            << file;
    const std::string desktop = Read(registration::kDesktopEntry);
    EXPECT_NE(desktop.find("\nExec=" + program + " %f\n"), std::string::npos);
    EXPECT_NE(
        desktop.find("\nMimeType=application/x-vexowin-graph;application/x-vexowin-combined;\n"),
        std::string::npos);
    EXPECT_NE(Read(registration::kBusService).find("\nExec=" + program + " -Embedding\n"),
              std::string::npos);
    EXPECT_NE(Read(registration::kThumbnailer)
                  .find("\nExec=" + program + " --export %o --thumbnail %s -- %i\n"),
              std::string::npos);
}

TEST_F(RegistrationTest, OnlyMissingFilesAreWritten) {
    // The entry edited by hand has neither a marker nor an Exec line. It is kept all the same,
    // because without the marker it belongs to the user.
    const std::string desktop = home / std::string(registration::kDesktopEntry);
    std::filesystem::create_directories(std::filesystem::path(desktop).parent_path());
    WriteBytes(desktop, "[Desktop Entry]\nName=Edited by hand\n");
    // A system-wide icon counts as registered too.
    const std::string icon = system / std::string(registration::kIcon);
    std::filesystem::create_directories(std::filesystem::path(icon).parent_path());
    WriteBytes(icon, "<svg/>");
    ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program));
    EXPECT_EQ(ReadBytes(desktop), "[Desktop Entry]\nName=Edited by hand\n");
    EXPECT_FALSE(std::filesystem::exists(home / std::string(registration::kIcon)));
}

TEST_F(RegistrationTest, AnInstalledRegistrationThatWorksIsLeftAsItIs) {
    // The Exec line may give a full path or a bare name that is looked up on PATH; both count as a
    // working program.
    for (const std::string& exec : {program, std::string("vexowin")}) {
        Install(exec);
        EXPECT_TRUE(IsRegistered(CurrentDataFolders())) << exec;
        ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program));
        // Success here means there was nothing to do: not even an empty folder may be left in the
        // user's data folder.
        EXPECT_TRUE(std::filesystem::is_empty(home.path())) << exec;
    }
}

// An installed registration whose program is not there (installed under
// another prefix, or removed) is shadowed by the user's, file for file.
TEST_F(RegistrationTest, AnInstalledRegistrationNamingNoProgramGetsTheUsersOwn) {
    for (const std::string& exec : {std::string("/nonexistent/bin/vexowin"),
                                    std::string("vexowin-not-on-path"), bin / "not-executable"}) {
        // This file exists but has no execute permission, so the third case shows that being there
        // is not enough.
        WriteBytes(bin / "not-executable", "");
        Install(exec);
        EXPECT_FALSE(IsRegistered(CurrentDataFolders())) << exec;
        ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program)) << exec;
        for (std::string_view file :
             {registration::kDesktopEntry, registration::kBusService, registration::kThumbnailer})
            EXPECT_NE(Read(file).find("\nExec=" + program + " "), std::string::npos) << file;
        // What names no program is the system's to keep.
        EXPECT_FALSE(InHome(registration::kMimePackage));
        EXPECT_FALSE(InHome(registration::kIcon));
        // The copies just written name a working program. Left in place they would make the next
        // pass find a valid registration, and its first check would fail.
        std::filesystem::remove_all(home / "applications");
        std::filesystem::remove_all(home / "dbus-1");
        std::filesystem::remove_all(home / "thumbnailers");
    }
}

// The program's own copy that names a program since gone is written anew;
// the user's own copy is the user's, working or not.
TEST_F(RegistrationTest, AStaleCopyOfTheProgramsIsReplacedTheUsersOwnStays) {
    // The registration is written for a program that is then deleted, which leaves marked files
    // whose Exec lines lead nowhere.
    const std::string old = MakeProgram(bin / "old-vexowin");
    ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), old));
    std::filesystem::remove(old);
    EXPECT_FALSE(IsRegistered(CurrentDataFolders()));
    const std::string service = home / std::string(registration::kBusService);
    // One of the marked files is replaced by a text without the marker. It now counts as the
    // user's, so the rewrite must pass over it while it renews the others.
    WriteBytes(service,
               "[D-BUS Service]\nName=org.vexowin.VexoWin\nExec=/mine/vexowin -Embedding\n");
    ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program));
    EXPECT_NE(Read(registration::kDesktopEntry).find("\nExec=" + program + " %f\n"),
              std::string::npos);
    EXPECT_EQ(ReadBytes(service),
              "[D-BUS Service]\nName=org.vexowin.VexoWin\nExec=/mine/vexowin -Embedding\n");
}

TEST_F(RegistrationTest, TheProgramOfAnExecLineIsReadAsTheDesktopReadsIt) {
    struct Case {
        std::string_view file;
        std::string program;
    };
    // Each case goes out and back: the registration is written for the program, and the reader
    // must return the same path. Both kinds of file are tried with the awkward characters because
    // their escaping differs.
    for (const Case& c : {Case{registration::kDesktopEntry, "/x/50% \\y"},
                          Case{registration::kThumbnailer, "/home/a b/\"v\"$`"},
                          Case{registration::kBusService, "/x/50% \\y"},
                          Case{registration::kBusService, "/usr/bin/vexowin"},
                          Case{registration::kDesktopEntry, "vexowin"},
                          // A path that holds the texts' own placeholder is written once.
                          Case{registration::kBusService, "/x/@VEXOWIN_EXEC@/vexowin"}}) {
        EXPECT_EQ(ExecProgram(c.file, RegistrationText(c.file, c.program)), c.program)
            << RegistrationText(c.file, c.program);
    }
    // In the file the value reads "a\sb", where \s stands for a space. The line also ends in a
    // carriage return, which must not become part of the name.
    EXPECT_EQ(ExecProgram(registration::kDesktopEntry, "[Desktop Entry]\r\nExec=\"a\\sb\" %f\r\n"),
              "a b");
    EXPECT_EQ(ExecProgram(registration::kDesktopEntry, "[Desktop Entry]\nName=x\n"), "");
    // An empty name, which is what a missing Exec line yields, must not pass for a program that
    // can run.
    EXPECT_FALSE(CanRun(""));
    EXPECT_TRUE(CanRun("vexowin"));  // on PATH
    EXPECT_TRUE(CanRun(program));
}

TEST_F(RegistrationTest, ExecLinesQuoteWhatTheyMust) {
    EXPECT_EQ(QuoteExecArgument("/usr/bin/vexowin"), "/usr/bin/vexowin");
    EXPECT_EQ(QuoteExecArgument("/home/a b/vexowin"), "\"/home/a b/vexowin\"");
    // Four characters need a backslash inside the quotes: the dollar sign, the double quote, the
    // backtick and the backslash itself.
    EXPECT_EQ(QuoteExecArgument("/x/$a\"b`c\\d"), "\"/x/\\$a\\\"b\\`c\\\\d\"");
    // In the desktop entry a backslash is doubled once more and % is written %%.
    const std::string desktop = RegistrationText(registration::kDesktopEntry, "/x/50% \\y");
    // The path holds one backslash. Quoting makes it two and the desktop entry's own escaping
    // four, which the literal here spells as eight. The service file skips that last step and
    // keeps two, and its % stays single.
    EXPECT_NE(desktop.find("\nExec=\"/x/50%% \\\\\\\\y\" %f\n"), std::string::npos);
    const std::string service = RegistrationText(registration::kBusService, "/x/50% \\y");
    EXPECT_NE(service.find("\nExec=\"/x/50% \\\\y\" -Embedding\n"), std::string::npos);
    // A line break in the path would start a new line in the file, so nothing is written and the
    // call reports failure.
    EXPECT_FALSE(WriteRegistration(CurrentDataFolders(), "/x/a\nb"));
    EXPECT_FALSE(IsRegistered(CurrentDataFolders()));
}

TEST_F(RegistrationTest, TheDesktopEntryValidates) {
    if (!test::HasProgram("desktop-file-validate")) GTEST_SKIP() << "no desktop-file-utils";
    ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program));
    // The slash binds tighter than the plus, so the whole path is built first and then put between
    // the single quotes.
    const test::CommandOutput check = test::RunCommand(
        "desktop-file-validate '" + home / std::string(registration::kDesktopEntry) + "'");
    EXPECT_EQ(check.status, 0) << check.output;
    // The tool can succeed and still print hints, so the output has to be empty as well.
    EXPECT_EQ(check.output, "");
}

TEST_F(RegistrationTest, TheMimeDatabaseKnowsBothTypes) {
    if (!test::HasProgram("update-mime-database")) GTEST_SKIP() << "no shared-mime-info";
    ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program));
    // This file is made by `update-mime-database` from the package. Nothing in the test runs that
    // tool, so `WriteRegistration` has to.
    const std::string globs = Read("mime/globs2");
    EXPECT_NE(globs.find("application/x-vexowin-graph:*.vxp"), std::string::npos) << globs;
    EXPECT_NE(globs.find("application/x-vexowin-combined:*.vxa"), std::string::npos);
    // Recognised by its first line too, whatever the name.
    TempDirectory files;
    // The file has no extension, so only its content can give the type away.
    WriteBytes(files / "graph", " VexoWin ver. 1.5  VXP file\r\n");
    // The test returns here instead of skipping, because the checks above have already run and
    // should count as passed.
    if (!test::HasProgram("gio")) return;
    const test::CommandOutput type =
        test::RunCommand("gio info -a standard::content-type '" + files / "graph" + "'");
    EXPECT_NE(type.output.find("application/x-vexowin-graph"), std::string::npos) << type.output;
}

}  // namespace
}  // namespace vexo
