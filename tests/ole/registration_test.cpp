// The desktop registration: written into an empty data folder only where
// missing, each file marked, the Exec lines quoted, and the files accepted by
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

// Both data variables point at fresh folders, so the tests neither read nor change what the user
// running them has registered.
class RegistrationTest : public ::testing::Test {
  protected:
    RegistrationTest()
        : environment({{"XDG_DATA_HOME", home.path()}, {"XDG_DATA_DIRS", system.path()}}) {}
    std::string Read(std::string_view file) const {
        return ReadBytes(home.path() + "/" + std::string(file));
    }

    TempDirectory home;
    TempDirectory system;
    // Declared after the two folders because its initializer reads their paths. Members are
    // destroyed in reverse, so the override also ends before the folders do.
    test::EnvironmentOverride environment;
    const std::string program = "/opt/vexo/bin/vexowin";
};

TEST_F(RegistrationTest, AnEmptyDataFolderGetsEveryFileMarked) {
    const DataFolders folders = CurrentDataFolders();
    EXPECT_EQ(folders.home, home.path());
    EXPECT_FALSE(IsRegistered(folders));
    ASSERT_TRUE(WriteRegistration(folders, program));
    EXPECT_TRUE(IsRegistered(folders));
    // Cutting the text to kMarkerReach bytes before searching means that a marker lying beyond
    // that reach, or straddling its end, fails the check.
    for (std::string_view file : registration::kFiles)
        EXPECT_NE(Read(file).substr(0, registration::kMarkerReach).find(registration::kMarker),
                  std::string::npos)
            << file;
    const std::string desktop = Read(registration::kDesktopEntry);
    // The newline on each side makes this match a whole line, so a missing, extra or quoted
    // argument fails. The plain path holds nothing that needs quoting.
    EXPECT_NE(desktop.find("\nExec=/opt/vexo/bin/vexowin %f\n"), std::string::npos);
    EXPECT_NE(
        desktop.find("\nMimeType=application/x-vexowin-graph;application/x-vexowin-combined;\n"),
        std::string::npos);
    EXPECT_NE(Read(registration::kBusService).find("\nExec=/opt/vexo/bin/vexowin -Embedding\n"),
              std::string::npos);
    EXPECT_NE(Read(registration::kThumbnailer)
                  .find("\nExec=/opt/vexo/bin/vexowin --export %o --thumbnail %s %i\n"),
              std::string::npos);
}

TEST_F(RegistrationTest, OnlyMissingFilesAreWritten) {
    const std::string desktop = home / std::string(registration::kDesktopEntry);
    std::filesystem::create_directories(std::filesystem::path(desktop).parent_path());
    WriteBytes(desktop, "[Desktop Entry]\nName=Edited by hand\n");
    // A system-wide icon counts as registered too.
    const std::string icon = system / std::string(registration::kIcon);
    std::filesystem::create_directories(std::filesystem::path(icon).parent_path());
    WriteBytes(icon, "<svg/>");
    ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program));
    // The hand-edited entry must survive byte for byte, although WriteRegistration succeeds and
    // fills in other files around it.
    EXPECT_EQ(ReadBytes(desktop), "[Desktop Entry]\nName=Edited by hand\n");
    EXPECT_FALSE(std::filesystem::exists(home / std::string(registration::kIcon)));
}

TEST_F(RegistrationTest, ExecLinesQuoteWhatTheyMust) {
    EXPECT_EQ(QuoteExecArgument("/usr/bin/vexowin"), "/usr/bin/vexowin");
    EXPECT_EQ(QuoteExecArgument("/home/a b/vexowin"), "\"/home/a b/vexowin\"");
    EXPECT_EQ(QuoteExecArgument("/x/$a\"b`c\\d"), "\"/x/\\$a\\\"b\\`c\\\\d\"");
    // In the desktop entry a backslash is doubled once more and % is written %%.
    const std::string desktop = RegistrationText(registration::kDesktopEntry, "/x/50% \\y");
    // The space forces quotes, and quoting turns \y into \\y. The entry then doubles both
    // backslashes to four and % to %%, while the field code %f stays outside the quotes with its
    // single %.
    EXPECT_NE(desktop.find("\nExec=\"/x/50%% \\\\\\\\y\" %f\n"), std::string::npos);
    const std::string service = RegistrationText(registration::kBusService, "/x/50% \\y");
    // The bus service takes the quoted argument as it is: two backslashes and a single %.
    EXPECT_NE(service.find("\nExec=\"/x/50% \\\\y\" -Embedding\n"), std::string::npos);
    // A newline in the path would end the Exec line early, so the program is refused and the
    // folder stays unregistered.
    EXPECT_FALSE(WriteRegistration(CurrentDataFolders(), "/x/a\nb"));
    EXPECT_FALSE(IsRegistered(CurrentDataFolders()));
}

TEST_F(RegistrationTest, TheDesktopEntryValidates) {
    if (!test::HasProgram("desktop-file-validate")) GTEST_SKIP() << "no desktop-file-utils";
    ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program));
    const test::CommandOutput check = test::RunCommand(
        "desktop-file-validate '" + home / std::string(registration::kDesktopEntry) + "'");
    EXPECT_EQ(check.status, 0) << check.output;
    // The validator can print hints or warnings and still exit with 0, so its output must be empty
    // as well.
    EXPECT_EQ(check.output, "");
}

TEST_F(RegistrationTest, TheMimeDatabaseKnowsBothTypes) {
    if (!test::HasProgram("update-mime-database")) GTEST_SKIP() << "no shared-mime-info";
    ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program));
    // The test never runs update-mime-database itself, so finding globs2 here shows that
    // WriteRegistration had the database built.
    const std::string globs = Read("mime/globs2");
    EXPECT_NE(globs.find("application/x-vexowin-graph:*.vxp"), std::string::npos) << globs;
    EXPECT_NE(globs.find("application/x-vexowin-combined:*.vxa"), std::string::npos);
    // Recognised by its first line too, whatever the name.
    TempDirectory files;
    // The name has no extension, so no glob can match it and only the content rule can give the
    // type.
    WriteBytes(files / "graph", " VexoWin ver. 1.5  VXP file\r\n");
    if (!test::HasProgram("gio")) return;
    const test::CommandOutput type =
        test::RunCommand("gio info -a standard::content-type '" + files / "graph" + "'");
    EXPECT_NE(type.output.find("application/x-vexowin-graph"), std::string::npos) << type.output;
}

}  // namespace
}  // namespace vexo
