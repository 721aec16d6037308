// The names and files a client may hand to the server.
#include "ole/name_checks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

using testing::TempDirectory;
using testing::WriteBytes;

TEST(NameChecks, PlainNamesAndFilesOfThisUser) {
    TempDirectory dir;
    WriteBytes(dir / "a.vxp", "x");
    std::filesystem::create_symlink(dir / "a.vxp", dir / "link.vxp");
    std::filesystem::create_directory(dir / "sub");
    struct Case {
        std::string name;
        bool plain;
        bool userFile;
    };
    const Case cases[] = {
        {"Document1", true, false},            // a name, not a file
        {"", true, false},                     // the client gave none
        {dir / "a.vxp", true, true},           // an existing file of the user
        {dir / "link.vxp", true, true},        // a link to one
        {dir / "new.vxp", true, false},        // a name not yet on disk
        {dir / "sub", false, false},           // a folder
        {dir / "sub/../a.vxp", false, false},  // a walk up
        {dir / "./a.vxp", false, false},
        {"a\tb", false, false},
        {std::string(1024, 'a'), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPlainName(c.name), c.plain) << c.name;
        EXPECT_EQ(IsUserFile(c.name), c.userFile) << c.name;
    }
}

TEST(NameChecks, AFileOfAnotherUserIsRefused) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to give a file away";
    TempDirectory dir;
    WriteBytes(dir / "theirs.vxp", "x");
    ASSERT_EQ(::chown((dir / "theirs.vxp").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(IsUserFile(dir / "theirs.vxp"));
    EXPECT_FALSE(IsPlainName(dir / "theirs.vxp"));
}

}  // namespace
}  // namespace vexo
