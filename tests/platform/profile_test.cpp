// Profile files: defaults, case, keeping other lines, damaged files, and the
// configuration folder they live in.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/file_io.h"
#include "platform/profile.h"
#include "temp_directory.h"
#include "tests/support/config_home.h"

namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// Points the configuration folder at a fresh directory for each test.
class ProfileTest : public ::testing::Test {
  protected:
    // The path that ProfilePath gives for "vexowin.ini" while configHome is in force, so a test
    // can look at the raw bytes behind the profile calls. It only builds the name; the file need
    // not exist.
    std::string IniPath() const { return home / "vexowin/vexowin.ini"; }
    // Replaces the whole file, so a test starts from exactly these bytes. The folder is made first
    // because an output stream does not create missing directories.
    void WriteIni(const std::string& bytes) {
        std::filesystem::create_directories(home / "vexowin");
        WriteBytes(IniPath(), bytes);
    }

    TempDirectory home;
    // Declared after home because members are built in this order and it needs home.path().
    // Destruction runs the other way round, so the override ends while the directory still exists.
    test::ConfigHomeOverride configHome{home.path()};
};

// A bare profile name is put into the configuration folder in lower case, whatever its case in the
// call.
TEST_F(ProfileTest, ConfigDirectoryIsCreatedUnderXdgConfigHome) {
    EXPECT_EQ(ConfigDirectory(), home / "vexowin");
    // The fixture makes only the parent, so this folder can exist only because ConfigDirectory()
    // created it.
    EXPECT_TRUE(std::filesystem::is_directory(home / "vexowin"));
    EXPECT_EQ(ProfilePath("VEXOWIN.ini"), home / "vexowin/vexowin.ini");
    EXPECT_EQ(ProfilePath("Pictor.ini"), home / "vexowin/pictor.ini");
    // A name that already carries a directory is used as it stands, without the configuration
    // folder.
    EXPECT_EQ(ProfilePath(home / "other.ini"), home / "other.ini");
}

// A relative XDG_CONFIG_HOME does not count, and the folder then lies under HOME in .config.
TEST_F(ProfileTest, ConfigDirectoryFallsBackToHomeDotConfig) {
    const char* oldHome = std::getenv("HOME");
    // Copied into a string at once, since the pointer from getenv may no longer be valid after
    // setenv changes the variable.
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    // Asked while both variables hold the test's values. HOME is put back before the checks, so
    // the result has to be kept in a string.
    const std::string dir = ConfigDirectory();
    ::setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(dir, home / ".config/vexowin");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST_F(ProfileTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(GetProfileString("UserInfo", "UserExt", "*.*", "vexowin.ini"), "*.*");
    EXPECT_EQ(GetProfileInt("UserInfo", "Glid", 100, "vexowin.ini"), 100);
    // From here the file exists: DataIni is a missing section, Editor a missing key, and Glid
    // shows that a stored 250 wins over the default 100.
    WriteIni("[UserInfo]\r\nGlid=250\r\n");
    EXPECT_EQ(GetProfileString("DataIni", "Read1", "0 0 0 1 0 0 -1", "vexowin.ini"),
              "0 0 0 1 0 0 -1");
    EXPECT_EQ(GetProfileString("UserInfo", "Editor", "notepad.exe", "vexowin.ini"), "notepad.exe");
    EXPECT_EQ(GetProfileInt("UserInfo", "Glid", 100, "vexowin.ini"), 250);
}

// Three writes build a file from nothing. A second key joins its section, and a new section is set
// off from the one before by an empty line.
TEST_F(ProfileTest, WritingCreatesFileSectionAndKeyWithCrLf) {
    ASSERT_TRUE(WriteProfileString("UserInfo", "TempDir", "C:\\TMP\\", "vexowin.ini"));
    ASSERT_TRUE(WriteProfileString("UserInfo", "Glid", "100", "vexowin.ini"));
    // The upper-case file name has to reach the same file as the two writes above.
    ASSERT_TRUE(WriteProfileString("Window", "XPos", "10", "VEXOWIN.ini"));
    EXPECT_EQ(ReadBytes(IniPath()),
              "[UserInfo]\r\nTempDir=C:\\TMP\\\r\nGlid=100\r\n\r\n[Window]\r\nXPos=10\r\n");
}

TEST_F(ProfileTest, NamesAreComparedWithoutCase) {
    // Blanks around the name and the value belong to neither: "TEMPDIR = /tmp/ " reads as the key
    // TEMPDIR with the value "/tmp/".
    WriteIni("[userinfo]\r\nTEMPDIR = /tmp/ \r\n");
    EXPECT_EQ(GetProfileString("UserInfo", "TempDir", "", "vexowin.ini"), "/tmp/");
    ASSERT_TRUE(WriteProfileString("USERINFO", "tempdir", "/var/tmp/", "vexowin.ini"));
    // The section and key keep the spelling the file had, not that of the call, while the blanks
    // around the equals sign are gone from the rewritten line.
    EXPECT_EQ(ReadBytes(IniPath()), "[userinfo]\r\nTEMPDIR=/var/tmp/\r\n");
}

TEST_F(ProfileTest, WritingKeepsTheOtherLinesInTheirOrder) {
    WriteIni(
        "; kept comment\r\n[Window]\r\nXPos=1\r\nYPos=2\r\n\r\n[UserInfo]\r\nGlid=100\r\n"
        "Editor=vi\r\n");
    // A new key goes after the last key of its section and before the empty line that ends it, so
    // XSize follows YPos=2 and does not land under [UserInfo].
    ASSERT_TRUE(WriteProfileString("Window", "XSize", "640", "vexowin.ini"));
    // An existing key is changed where it stands: XPos stays the first line of [Window].
    ASSERT_TRUE(WriteProfileString("Window", "XPos", "5", "vexowin.ini"));
    ASSERT_TRUE(WriteProfileString("UserInfo", "Clipping", "1", "vexowin.ini"));
    EXPECT_EQ(ReadBytes(IniPath()),
              "; kept comment\r\n[Window]\r\nXPos=5\r\nYPos=2\r\nXSize=640\r\n\r\n[UserInfo]\r\n"
              "Glid=100\r\nEditor=vi\r\nClipping=1\r\n");
}

TEST_F(ProfileTest, ReadsLineFeedOnlyFilesAndWritesCrLf) {
    // The last line has no line end at all. It must still be read, and must get one before
    // Japanese=0 is added, or the two would run together.
    WriteIni("[UserInfo]\nGlid=200\nMarker=1");
    EXPECT_EQ(GetProfileInt("UserInfo", "Glid", 100, "vexowin.ini"), 200);
    EXPECT_EQ(GetProfileInt("UserInfo", "Marker", 0, "vexowin.ini"), 1);
    ASSERT_TRUE(WriteProfileString("UserInfo", "Japanese", "0", "vexowin.ini"));
    EXPECT_EQ(ReadBytes(IniPath()), "[UserInfo]\r\nGlid=200\r\nMarker=1\r\nJapanese=0\r\n");
}

TEST_F(ProfileTest, ValuesAreRawCodePage932Bytes) {
    // The bytes 95 5C and 83 5C both end in the byte of an ASCII backslash, with a real backslash
    // between them. Any escape handling, quote stripping or conversion on the way would change the
    // value.
    const std::string value = "\x95\x5C\\\x83\x5C \"quoted\" 1,5";  // 表\ソ ...
    ASSERT_TRUE(WriteProfileString("DataIni", "Xtrans", value, "vexowin.ini"));
    EXPECT_EQ(GetProfileString("dataini", "XTRANS", "x", "vexowin.ini"), value);
}

TEST_F(ProfileTest, SurvivesADamagedFile) {
    const std::string longValue(10000, 'v');
    std::string bytes = "junk before any section\r\n";
    // The length is given because the literal starts with a zero byte, at which a string built
    // from a plain pointer would stop: 3 bytes, a blank, 6 letters, 1 byte and the line end make
    // 13.
    bytes += std::string("\x00\xFF\xFE binary\x01\r\n", 13);
    bytes += "[UserInfo]\r\n";
    bytes += "a line without an equals sign\r\n";
    bytes += "Subscript=" + longValue + "\r\n";
    // Again an explicit length for the zero byte inside: "Bin=" is 4 bytes, the value 4 and the
    // line end 2.
    bytes += std::string("Bin=\x00\x82\xA0\xFF\r\n", 10);
    // A section line without its closing bracket still opens a section, so Glid=500 belongs to
    // "Broken" and not to UserInfo.
    bytes += "[Broken\r\nGlid=500\r\n";
    WriteIni(bytes);

    // Compared inside EXPECT_TRUE, so a failure does not print both strings of 10000 bytes.
    EXPECT_TRUE(GetProfileString("UserInfo", "Subscript", "", "vexowin.ini") == longValue);
    EXPECT_EQ(GetProfileString("UserInfo", "Bin", "", "vexowin.ini"),
              std::string("\x00\x82\xA0\xFF", 4));
    // A line without an equals sign is no key, not even one with an empty value: the default comes
    // back.
    EXPECT_EQ(GetProfileString("UserInfo", "a line without an equals sign", "none", "vexowin.ini"),
              "none");
    EXPECT_EQ(GetProfileInt("Broken", "Glid", 100, "vexowin.ini"), 500);

    // Adding one key writes the file anew, which must carry the unreadable lines along byte for
    // byte.
    ASSERT_TRUE(WriteProfileString("UserInfo", "Editor", "vi", "vexowin.ini"));
    const std::string after = ReadBytes(IniPath());
    EXPECT_NE(after.find("a line without an equals sign\r\nSubscript=" + longValue + "\r\n"),
              std::string::npos);
    EXPECT_NE(after.find(std::string("\x00\xFF\xFE binary\x01\r\n", 13)), std::string::npos);
    // The new key ends up in UserInfo, directly before the damaged section line, which is kept
    // without a bracket being added.
    EXPECT_NE(after.find("Editor=vi\r\n[Broken\r\n"), std::string::npos);
}

// Leading digits count and the rest is dropped, so "12abc" gives 12. A value with no number, or an
// empty one, gives 0 and not the default; numbers outside the range of int stop at INT_MAX or
// INT_MIN. Only the missing key gives the default 77.
TEST_F(ProfileTest, IntegersConvertAsFarAsTheyAreNumbers) {
    WriteIni(
        "[UserInfo]\r\nA=250\r\nB=12abc\r\nC=abc\r\nD=-5\r\nE=99999999999\r\nF=\r\n"
        "G=-99999999999\r\n");
    const struct {
        const char* key;
        int value;
    } cases[] = {{"A", 250},     {"B", 12}, {"C", 0},       {"D", -5},
                 {"E", INT_MAX}, {"F", 0},  {"G", INT_MIN}, {"Missing", 77}};
    for (const auto& c : cases)
        EXPECT_EQ(GetProfileInt("UserInfo", c.key, 77, "vexowin.ini"), c.value) << c.key;
}

// Each refused call would put something into the file that reads back differently: the line break
// in the first would start a section [Evil], and "Ed=itor=vi" would be read as the key Ed.
TEST_F(ProfileTest, RefusesWhatWouldBreakTheFileAndKeepsItAsItWas) {
    WriteIni("[UserInfo]\r\nGlid=100\r\n");
    EXPECT_FALSE(WriteProfileString("UserInfo", "Editor", "vi\r\n[Evil]", "vexowin.ini"));
    EXPECT_FALSE(WriteProfileString("UserInfo", "Ed=itor", "vi", "vexowin.ini"));
    EXPECT_FALSE(WriteProfileString("User]Info", "Editor", "vi", "vexowin.ini"));
    EXPECT_FALSE(WriteProfileString("UserInfo", "", "vi", "vexowin.ini"));
    // The length 3 keeps the zero byte inside the value; from the bare literal only "v" would
    // arrive and the write would be valid. Reading such a byte from a file is accepted, writing
    // one is not.
    EXPECT_FALSE(WriteProfileString("UserInfo", "Editor", std::string("v\0i", 3), "vexowin.ini"));
    EXPECT_EQ(ReadBytes(IniPath()), "[UserInfo]\r\nGlid=100\r\n");
}

TEST_F(ProfileTest, AWriteThatCannotBeDoneLeavesTheFile) {
    // The configuration folder is a file: nothing can be written there.
    const std::string blocked = home / "blocked";
    // A regular file in place of the folder makes the path impossible whatever rights the user
    // has, so the test does not depend on file modes.
    WriteBytes(blocked, "x");
    EXPECT_FALSE(WriteProfileString("UserInfo", "Glid", "1", blocked + "/vexowin.ini"));
    EXPECT_EQ(ReadBytes(blocked), "x");
}

TEST_F(ProfileTest, AFileTooLargeOrNotRegularIsNeitherReadNorReplaced) {
    std::string huge = "[UserInfo]\r\nGlid=250\r\n";
    // One byte over the limit, padded behind a valid Glid=250. Getting the default 100 below thus
    // shows that the file was not read at all, rather than read up to the limit.
    huge.resize(kProfileSizeLimit + 1, ';');
    WriteIni(huge);
    EXPECT_EQ(GetProfileInt("UserInfo", "Glid", 100, "vexowin.ini"), 100);
    // Writing has to be refused too: a file rewritten without having been read would lose all its
    // other lines.
    EXPECT_FALSE(WriteProfileString("UserInfo", "Glid", "1", "vexowin.ini"));
    EXPECT_EQ(ReadBytes(IniPath()), huge);
    std::filesystem::remove(IniPath());
    // The oversized file had to go first, since mkfifo fails on an existing name. Opening a pipe
    // for reading normally waits for a writer, and here none ever comes, so a reader that just
    // opened it would hang the test.
    ASSERT_EQ(::mkfifo(IniPath().c_str(), 0600), 0);
    EXPECT_EQ(GetProfileString("UserInfo", "Editor", "vi", "vexowin.ini"), "vi");
    EXPECT_FALSE(WriteProfileString("UserInfo", "Glid", "1", "vexowin.ini"));
    int code = 0;
    // The profile calls turn both cases into a default or false; only this function gives the
    // reason, through its second argument.
    EXPECT_EQ(ReadProfileBytes(IniPath(), code), std::nullopt);
    EXPECT_EQ(code, dos_error::kNotRegularFile);
}

TEST(ProfileFile, FirstSectionAndKeyOfANameCount) {
    ProfileFile profile = ProfileFile::Parse("[A]\r\nk=1\r\nk=2\r\n[a]\r\nk=3\r\nj=4\r\n");
    // The first k of a section wins over a repeated one.
    EXPECT_EQ(profile.Get("A", "k"), "1");
    // [a] is the same name as [A], and the later section is passed over whole: its j is not found
    // although no other j exists.
    EXPECT_EQ(profile.Get("A", "j"), std::nullopt);
    // Set finds its place by the same rule as Get, so the first k becomes 9 while k=2 and k=3
    // stay. Otherwise a value just written could not be read back.
    ASSERT_TRUE(profile.Set("a", "K", "9"));
    EXPECT_EQ(profile.Serialize(), "[A]\r\nk=9\r\nk=2\r\n[a]\r\nk=3\r\nj=4\r\n");
}

}  // namespace
}  // namespace vexo
