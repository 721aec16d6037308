// Where the program finds its fallback template: beside it in the build tree,
// in share/vexowin once installed, and the user's own default file before both.
#include "app/program_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_paths.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/config_home.h"

namespace vexo {
namespace {

using testing::TempDirectory;
using testing::WriteBytes;

TEST(ProgramPaths, TheShippedTemplateIsFoundInBothLayoutsAndTheUsersOwnComesFirst) {
    TempDirectory dir;
    test::ConfigHomeOverride config(dir / "config");
    std::filesystem::create_directories(dir / "build/bin");
    std::filesystem::create_directories(dir / "usr/bin");
    std::filesystem::create_directories(dir / "usr/share/vexowin");
    WriteBytes(dir / "build/bin/vexowin.VXP", "x");
    WriteBytes(dir / "usr/share/vexowin/vexowin.VXP", "x");

    EXPECT_EQ(LocateProgramPaths(dir / "build/bin").templatePath, dir / "build/bin/vexowin.VXP");
    EXPECT_EQ(LocateProgramPaths(dir / "usr/bin").templatePath,
              dir / "usr/bin/../share/vexowin/vexowin.VXP");
    WriteBytes(dir / "config/vexowin/vexowin.VXP", "mine");
    EXPECT_EQ(LocateProgramPaths(dir / "usr/bin").templatePath,
              dir / "config/vexowin/vexowin.VXP");
}

}  // namespace
}  // namespace vexo
