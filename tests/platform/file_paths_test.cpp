// File titles, directories and the native form of record paths.
#include <gtest/gtest.h>

#include "platform/file_paths.h"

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

}  // namespace
}  // namespace vexo
