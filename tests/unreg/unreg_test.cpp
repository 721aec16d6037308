// vexounrg on a data folder of its own: it removes exactly what the program
// registered, keeps look-alikes, says so, ends with 0 however often it runs,
// and the program's next start registers again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ole/registration.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/environment_override.h"
#include "unreg/registration_files.h"

namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// Runs the remover as a child process against a temporary data folder and checks its exit status,
// its output and the files left behind. The fixture points the XDG variables at its own folders;
// the tests register in-process, and the child inherits the same environment. Members are built in
// order of declaration, so both folders must stay above the environment override, which reads
// their paths and is undone before they are destroyed.
class UnregTest : public ::testing::Test {
  protected:
    // Messages in Japanese, the program's own language.
    UnregTest()
        : environment({{"XDG_DATA_HOME", home.path()},
                       {"XDG_DATA_DIRS", system.path()},
                       {"LANG", "ja_JP.UTF-8"},
                       {"LC_ALL", ""},
                       {"LC_MESSAGES", ""}}) {}
    bool Exists(std::string_view file) const {
        return std::filesystem::exists(home.path() + "/" + std::string(file));
    }
    // The captured text includes stderr, so a stray error line would also break an exact
    // comparison of the output.
    static test::CommandOutput Unregister() { return test::RunCommand(VEXOUNRG); }

    TempDirectory home;
    TempDirectory system;  // no system-wide registration
    test::EnvironmentOverride environment;
    const std::string program = "/bin/sh";  // a program that is there
};

TEST_F(UnregTest, RemovesTheRegistrationAndTheNextStartWritesItAgain) {
    ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program));
    // Asserted first, since otherwise the absence checked after the run would prove nothing.
    for (std::string_view file : registration::kFiles) ASSERT_TRUE(Exists(file)) << file;

    const test::CommandOutput first = Unregister();
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.output.starts_with("VexoUnreg: VexoWin の登録情報を削除します\n"));
    for (std::string_view file : registration::kFiles) {
        EXPECT_FALSE(Exists(file)) << file;
        // The remover prints the full path, so the relative name is looked for as a part of it.
        EXPECT_NE(first.output.find(std::string(file)), std::string::npos) << file;
    }
    EXPECT_FALSE(IsRegistered(CurrentDataFolders()));
    EXPECT_TRUE(WriteRegistration(CurrentDataFolders(), program));
}

TEST_F(UnregTest, ASecondRunShowsTheMessageAndEndsWithoutError) {
    ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program));
    Unregister();
    const test::CommandOutput second = Unregister();
    EXPECT_EQ(second.status, 0);
    // Equality, not a prefix: missing files print nothing, so the title line stands alone.
    EXPECT_EQ(second.output, "VexoUnreg: VexoWin の登録情報を削除します\n");
}

TEST_F(UnregTest, SpeaksEnglishUnderAnyOtherLocale) {
    ASSERT_TRUE(WriteRegistration(CurrentDataFolders(), program));
    // LANG alone is enough, because the fixture leaves LC_ALL and LC_MESSAGES empty and the
    // remover skips empty values.
    test::EnvironmentOverride english({{"LANG", "C"}});
    const test::CommandOutput run = Unregister();
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.output.starts_with("VexoUnreg: removing the registration of VexoWin\n"))
        << run.output;
    EXPECT_NE(run.output.find("Removed: "), std::string::npos) << run.output;
    EXPECT_FALSE(IsRegistered(CurrentDataFolders()));
}

TEST_F(UnregTest, FilesThatMerelyLookLikeTheRegistrationStay) {
    // The user's own desktop entry of that name, and a link in place of the icon.
    const std::string desktop = home / std::string(registration::kDesktopEntry);
    const std::string icon = home / std::string(registration::kIcon);
    std::filesystem::create_directories(std::filesystem::path(desktop).parent_path());
    std::filesystem::create_directories(std::filesystem::path(icon).parent_path());
    WriteBytes(desktop, "[Desktop Entry]\nName=Mine\n");
    // The link's target does carry the marker, so a check that followed links would take the icon
    // for the program's own. The remover uses lstat and sees a link, not a regular file.
    WriteBytes(home / "marked.svg", "<!-- " + std::string(registration::kMarker) + " -->\n");
    std::filesystem::create_symlink(home / "marked.svg", icon);

    const test::CommandOutput run = Unregister();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ReadBytes(desktop), "[Desktop Entry]\nName=Mine\n");
    EXPECT_TRUE(std::filesystem::is_symlink(icon));
    EXPECT_TRUE(std::filesystem::exists(home / "marked.svg"));
    // Matches the end of the Japanese "kept" text, which the path follows directly.
    EXPECT_NE(run.output.find("残します: " + desktop), std::string::npos);
}

}  // namespace
}  // namespace vexo
