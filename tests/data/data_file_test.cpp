// Opening a data file by its record path: the decoded name, and a file whose
// name on disk is still code page 932 bytes when no decoded one is there.
#include "data/data_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file_paths.h"
#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

// The first bytes read through the descriptor, which is then closed.
std::string FirstBytes(int fd) {
    char buffer[16] = {};
    const ssize_t n = fd >= 0 ? ::read(fd, buffer, sizeof buffer) : 0;
    if (fd >= 0) ::close(fd);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

TEST(OpenDataFile, TakesTheDecodedNameFirstAndTheOldBytesWhenItIsMissing) {
    testing::TempDirectory dir;
    const std::string name = "\x95\x5C.dat";  // 表.dat, a 0x5C trail byte
    const std::string record = *RecordPath(dir.path()) + "\\" + name;
    testing::WriteBytes(dir / name, "old\n");
    EXPECT_EQ(FirstBytes(OpenDataFile(record)), "old\n");
    testing::WriteBytes(dir / "表.dat", "new\n");
    EXPECT_EQ(FirstBytes(OpenDataFile(record)), "new\n");
    std::filesystem::remove(dir / name);
    std::filesystem::remove(dir / "表.dat");
    EXPECT_LT(OpenDataFile(record), 0);
}

}  // namespace
}  // namespace vexo
