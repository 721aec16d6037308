// File titles, directories and the native form of record paths.
#include <gtest/gtest.h>

#include "platform/file_paths.h"

#include <filesystem>

#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

// Checks how record paths, held as code page 932 bytes, are cut into directory and title and
// converted to and from the native UTF-8 form with slashes. Slash, backslash and the colon of a
// drive all separate. Cutting must step over two-byte characters, because their second byte can be
// 0x5C, the same as a backslash. A PathCase pairs an input with the piece expected from it.
struct PathCase {
    const char* path;
    const char* expected;
};

TEST(FileTitleOf, IsTheWholeLastComponentOrUntitled) {
    const PathCase cases[] = {
        {"c:\\data\\run1.dat", "run1.dat"},
        {"", "(Untitled)"},
        {"C:RUN.DAT", "RUN.DAT"},
        {"c:\\data\\", "(Untitled)"},
        {"/home/user/graphs/", "(Untitled)"},
        {"/home/user/graphs/result.vxp", "result.vxp"},
        {"data/sub\\mixed.dat", "mixed.dat"},
        {"a_name_longer_than_eight.characters", "a_name_longer_than_eight.characters"},
        {"run1.dat", "run1.dat"},
        {"c:\\\x95\x5C.dat", "\x95\x5C.dat"},  // 表.dat: its 0x5C is no separator
        {"\x83\x5C\x83\x74\x83\x67", "\x83\x5C\x83\x74\x83\x67"},  // ソフト
    };
    for (const PathCase& c : cases) EXPECT_EQ(FileTitleOf(c.path), c.expected) << c.path;
}

TEST(DirectoryOf, KeepsDriveAndRootButNotATrailingSeparator) {
    const PathCase cases[] = {
        {"c:\\data\\run1.dat", "c:\\data"},
        {"C:RUN.DAT", "C:"},
        {"C:\\RUN.DAT", "C:\\"},
        {"/run.dat", "/"},
        {"/home/u/run.dat", "/home/u"},
        {"run.dat", ""},
        {"", ""},
        {"d\\\x95\x5C\\x.dat", "d\\\x95\x5C"},
    };
    for (const PathCase& c : cases) EXPECT_EQ(DirectoryOf(c.path), c.expected) << c.path;
}

TEST(SplitPath, GivesDirectoryAndTitleThatMakeThePath) {
    // SplitPath keeps the separator in the directory part, unlike DirectoryOf, so plain joining
    // restores the input byte for byte.
    for (const char* path : {"c:\\data\\run1.dat", "C:RUN.DAT", "/x/", "plain", "\x95\x5C"}) {
        PathParts parts = SplitPath(path);
        EXPECT_EQ(parts.directory + parts.title, path);
    }
    EXPECT_EQ(SplitPath("c:\\data\\run1.dat").directory, "c:\\data\\");
}

TEST(NativePath, ConvertsToUtf8WithSlashes) {
    EXPECT_EQ(NativePath("data\\\x95\x5C.dat"), "data/表.dat");
    EXPECT_EQ(NativePath("/home/u/run1.dat"), "/home/u/run1.dat");
    EXPECT_EQ(RecordPath("/home/u/表.dat"), std::string("/home/u/\x95\x5C.dat"));
    EXPECT_EQ(RecordPath("/home/j\xC3\xBCrgen/a.dat"), std::nullopt);  // ü
}

// Names from the command line: UTF-8 from the locale, or code page 932 bytes
// taken as they are.
TEST(RecordPathOfArgument, DecodesUtf8AndKeepsOtherBytes) {
    struct Case {
        std::string argument;
        std::optional<std::string> record;
    };
    const std::string cp932 = "\x93\xFA\x96\x7B\x8C\xEA.vxp";  // 日本語.vxp
    // Well-formed UTF-8 is converted, and refused when code page 932 lacks a character, as with ü.
    // Bytes that are not UTF-8 pass through unchanged.
    for (const Case& c : {Case{"/tmp/日本語.vxp", "/tmp/" + cp932}, Case{"plain.vxp", "plain.vxp"},
                          Case{cp932, cp932}, Case{"/tmp/" + cp932, "/tmp/" + cp932},
                          Case{"j\xC3\xBCrgen.vxp", std::nullopt},
                          Case{"\xC0\xAF.vxp", "\xC0\xAF.vxp"}}) {  // an overlong "/" is no UTF-8
        EXPECT_EQ(RecordPathOfArgument(c.argument), c.record) << c.argument;
    }
}

// Names of files to write: UTF-8 as it stands, code page 932 bytes decoded
// as the names of files to read are, so that both name the same file.
TEST(OutputPathOfArgument, DecodesCodePage932AsNamesToReadAre) {
    const std::string cp932 = "\x93\xFA\x96\x7B\x8C\xEA.png";  // 日本語.png
    for (const PathCase& c : {PathCase{"/tmp/日本語.png", "/tmp/日本語.png"}, PathCase{"-", "-"},
                              PathCase{"j\xC3\xBCrgen.png", "j\xC3\xBCrgen.png"},
                              PathCase{"\x95\x5C.svg", "表.svg"}}) {  // a 0x5C trail byte
        EXPECT_EQ(OutputPathOfArgument(c.path), c.expected) << c.path;
    }
    EXPECT_EQ(OutputPathOfArgument("/tmp/" + cp932), "/tmp/日本語.png");
    EXPECT_EQ(OutputPathOfArgument("/tmp/" + cp932),
              NativePath(*RecordPathOfArgument("/tmp/" + cp932)));
}

TEST(AbsoluteRecordPathOfArgument, JoinsTheCurrentDirectoryAndKeepsTheBytes) {
    const std::string here = std::filesystem::current_path();
    const std::string cp932 = "\x93\xFA\x96\x7B.vxp";
    EXPECT_EQ(AbsoluteRecordPathOfArgument("other/./g.vxp"), *RecordPath(here + "/other/g.vxp"));
    EXPECT_EQ(AbsoluteRecordPathOfArgument("/abs/" + cp932), "/abs/" + cp932);
    EXPECT_EQ(AbsoluteRecordPathOfArgument("j\xC3\xBCrgen.vxp"), std::nullopt);
}

// A file whose name on disk is code page 932 bytes (copied from an old
// share) is opened by those bytes when the decoded name does not exist; the
// decoded name comes first when both do.
TEST(ExistingNativePath, FallsBackToTheRecordsOwnBytes) {
    testing::TempDirectory dir;
    const std::string folder = "\x83\x66\x81\x5B\x83\x5E";  // データ, 0x5C-free
    const std::string name = "\x95\x5C.dat";                // 表.dat, a 0x5C trail byte
    std::filesystem::create_directory(dir / folder);
    testing::WriteBytes(dir / folder + "/" + name, "1 2\n");
    const std::string record = *RecordPath(dir.path()) + "\\" + folder + "\\" + name;
    EXPECT_EQ(ExistingNativePath(record), dir / folder + "/" + name);
    std::filesystem::create_directories(dir / "データ");
    testing::WriteBytes(dir / "データ/表.dat", "3 4\n");
    EXPECT_EQ(ExistingNativePath(record), dir / "データ/表.dat");
    EXPECT_EQ(ExistingNativePath("/nowhere/" + name), "/nowhere/表.dat");
    // The file alone in code page 932 bytes, in a folder of UTF-8 name.
    std::filesystem::create_directory(dir / "受取");
    testing::WriteBytes(dir / "受取/" + name, "5 6\n");
    const std::string inUtf8Folder = *RecordPath(dir / "受取/") + name;
    EXPECT_EQ(ExistingNativePath(inUtf8Folder), dir / "受取/" + name);
}

}  // namespace
}  // namespace vexo
