// The program's start and the desktop registration, through the built
// binary: a start without any session bus still registers the program for
// its user, and a start that finds a working registration installed writes
// none of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app_cli/program_run.h"
#include "tests/platform/temp_directory.h"
#include "unreg/registration_files.h"

#ifdef VEXOWIN_BINARY
namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;
namespace fs = std::filesystem;

class DesktopStart : public ::testing::Test {
  protected:
    // A windowed start that saves a picture of its window and ends, with no
    // session bus to reach; its exit status.
    int StartWithoutBus() {
        testing::ProgramRun run;
        run.environment = {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir / "no-bus"},
                           {"XDG_RUNTIME_DIR", dir.path()},
                           {"XDG_CONFIG_HOME", dir / "config"},
                           {"XDG_STATE_HOME", dir / "state"},
                           {"XDG_DATA_HOME", dir / "data"},
                           {"XDG_DATA_DIRS", dir / "system"},
                           {"VEXOWIN_GRAB", dir / "window.png"}};
        run.errorFile = dir / "err";
        return testing::RunProgram(VEXOWIN_BINARY, run).status.value_or(-1);
    }
    TempDirectory dir;
};

TEST_F(DesktopStart, WithoutASessionBusTheRegistrationIsStillWritten) {
    ASSERT_EQ(StartWithoutBus(), 0) << ReadBytes(dir / "err");
    for (std::string_view file : registration::kFiles)
        EXPECT_TRUE(fs::is_regular_file(dir / "data/" + std::string(file))) << file;
    const std::string desktop = ReadBytes(dir / "data/" + std::string(registration::kDesktopEntry));
    EXPECT_NE(desktop.find("\nExec=" + fs::canonical(VEXOWIN_BINARY).string() + " %f\n"),
              std::string::npos)
        << desktop;
}

TEST_F(DesktopStart, AWorkingInstalledRegistrationIsNotDoubled) {
    const std::string program = fs::canonical(VEXOWIN_BINARY).string();
    for (const auto& [file, text] : {
             std::pair<std::string_view, std::string>{registration::kDesktopEntry,
                                                      "[Desktop Entry]\nExec=" + program + " %f\n"},
             {registration::kMimePackage, "<?xml version=\"1.0\"?>\n<mime-info/>\n"},
             {registration::kBusService,
              "[D-BUS Service]\nName=org.vexowin.VexoWin\nExec=" + program + " -Embedding\n"},
             {registration::kIcon, "<svg/>\n"},
             {registration::kThumbnailer, "[Thumbnailer Entry]\nExec=" + program + " --export\n"},
         }) {
        const std::string path = dir / "system/" + std::string(file);
        fs::create_directories(fs::path(path).parent_path());
        WriteBytes(path, text);
    }
    ASSERT_EQ(StartWithoutBus(), 0) << ReadBytes(dir / "err");
    EXPECT_FALSE(fs::exists(dir / "data/applications"));
    EXPECT_FALSE(fs::exists(dir / "data/dbus-1"));
}

}  // namespace
}  // namespace vexo
#endif
