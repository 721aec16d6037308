// The option sections of vexowin.ini: defaults of a first start, every key
// written and read back, the value formats, damaged files and the other
// sections of the file kept.
#include "dialogs/settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// Points the configuration folder at a fresh directory and fixes the editor variables.
class SettingsTest : public ::testing::Test {
  protected:
    // Save records each old value before changing it, so TearDown can put it back. VISUAL and
    // EDITOR are removed because either one would otherwise replace the xdg-open default that
    // several tests expect.
    void SetUp() override {
        Save("XDG_CONFIG_HOME", home.path().c_str());
        Save("VISUAL", nullptr);
        Save("EDITOR", nullptr);
    }
    // A variable that was unset before the test is unset again, which differs from setting it to
    // an empty string. The entries are replayed from first to last, so a name saved twice would
    // end up with the value of the second Save and not with the original one; save each name once.
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    // The pointer from getenv belongs to the environment and may become invalid with the next
    // setenv or unsetenv, so the old value is copied into a string before the variable changes.
    void Save(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }
    std::string IniPath() const { return home / "vexowin/vexowin.ini"; }
    // A fresh home has no vexowin folder, so it is created first. create_directories accepts a
    // folder that already exists, which lets a test call this repeatedly, as the number cases do.
    void WriteIni(const std::string& bytes) {
        std::filesystem::create_directories(home / "vexowin");
        WriteBytes(IniPath(), bytes);
    }

    // Google Test builds a new fixture object for each test, so no ini file carries over from one
    // test to the next. The member is destroyed after TearDown, when XDG_CONFIG_HOME no longer
    // points here.
    TempDirectory home;

  private:
    // Holds variable names with their earlier values; nullopt means the variable did not exist, as
    // opposed to being set but empty.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The checks run in the order in which the numbers stand in Read1 to Read4 and isTrans, so a
// position in the saved file can be matched to its field here. The file name is not a part of it
// and is checked by the caller.
void ExpectDefaultEntry(const DataEntry& e) {
    EXPECT_EQ(e.xErrorBar, 0);
    EXPECT_EQ(e.yErrorBar, 0);
    EXPECT_EQ(e.xColumn, 0);
    EXPECT_EQ(e.yColumn, 1);
    EXPECT_EQ(e.pointCount, 0);
    EXPECT_EQ(e.skipLines, 0);
    EXPECT_EQ(e.maxLines, -1);
    EXPECT_EQ(e.line, (LineStyle{40, 0, 300}));
    EXPECT_EQ(e.tabAsSpace, 0);
    EXPECT_EQ(e.countAbsolute, 0);
    EXPECT_EQ(e.countValidOnly, 0);
    EXPECT_EQ(e.outsideRange, 0);
    EXPECT_EQ(e.lineType, 0);
    EXPECT_EQ(e.plotType, 2);
    EXPECT_EQ(e.markerSize, 300);
    EXPECT_EQ(e.markerColor, 0u);
    EXPECT_EQ(e.xOnU, 0);
    EXPECT_EQ(e.yOnR, 0);
    EXPECT_EQ(e.readStep, 1);
    EXPECT_EQ(e.xAverage, 0);
    EXPECT_EQ(e.yAverage, 0);
    EXPECT_EQ(e.markerBrush, (Brush{0, 0xFFFFFF, 5}));
    EXPECT_EQ(e.barBase, 0.0);
    EXPECT_EQ(e.xTransformOn, 0);
    EXPECT_EQ(e.yTransformOn, 0);
    EXPECT_EQ(e.xTransform.view(), "x");
    EXPECT_EQ(e.yTransform.view(), "y");
}

// The editor check holds only while VISUAL and EDITOR are unset, so call this from tests of the
// fixture that leave both alone.
void ExpectDefaultUserInfo(const Settings& s) {
    EXPECT_EQ(s.tempDir, "");
    EXPECT_EQ(s.userExt, "*.*");
    EXPECT_FALSE(s.display.clipping);
    EXPECT_EQ(s.snapGrid, 100);
    EXPECT_EQ(s.marker, 0);
    EXPECT_FALSE(s.display.grid);
    EXPECT_FALSE(s.withData);
    EXPECT_EQ(s.japanese, 0);
    EXPECT_EQ(s.subscript, (SubscriptSetting{70, 50, 20}));
    EXPECT_EQ(s.display.screenSize, 100);
    EXPECT_EQ(s.editor, "xdg-open");
    EXPECT_EQ(s.display.background, 0xFFFFFFu);
}

TEST_F(SettingsTest, FirstStartWithoutFileGivesEveryDefault) {
    const Settings s = LoadSettings();
    ExpectDefaultUserInfo(s);
    ExpectDefaultEntry(s.defaultEntry);
    EXPECT_EQ(s.defaultEntry.fileName.view(), "");
    EXPECT_FALSE(std::filesystem::exists(IniPath()));  // reading creates nothing
}

// The steps build on each other. EDITOR is set first and stays "nano" throughout, so the third
// check shows the fall back from an empty VISUAL to EDITOR and not to xdg-open.
TEST_F(SettingsTest, EditorDefaultsToVisualThenEditorThenXdgOpen) {
    ::setenv("EDITOR", "nano", 1);
    EXPECT_EQ(DefaultSettings().editor, "nano");
    ::setenv("VISUAL", "gedit", 1);
    EXPECT_EQ(DefaultSettings().editor, "gedit");
    ::setenv("VISUAL", "", 1);  // an empty value counts as unset
    EXPECT_EQ(DefaultSettings().editor, "nano");
    // The file's own value wins over the environment.
    WriteIni("[UserInfo]\r\nEditor=/usr/bin/kate\r\n");
    // EDITOR is still "nano" here, so the path can have come only from the file.
    EXPECT_EQ(LoadSettings().editor, "/usr/bin/kate");
}

TEST_F(SettingsTest, SaveWritesEveryKeyInOrderWithItsFormat) {
    ASSERT_EQ(SaveSettings(DefaultSettings()), 0);
    // Comparing whole bytes fixes the key order, the CRLF line ends and the blank line between
    // sections. Colours are written in decimal, so 0xFFFFFF appears as 16777215, and an empty
    // TempDir still gets its line.
    EXPECT_EQ(ReadBytes(IniPath()),
              "[UserInfo]\r\n"
              "TempDir=\r\n"
              "UserExt=*.*\r\n"
              "Clipping=0\r\n"
              "Glid=100\r\n"
              "Marker=0\r\n"
              "DrawGlid=0\r\n"
              "WithData=0\r\n"
              "Japanese=0\r\n"
              "Subscript=70 50 20\r\n"
              "ScreenSize=100\r\n"
              "Editor=xdg-open\r\n"
              "BkColor=16777215\r\n"
              "\r\n"
              "[DataIni]\r\n"
              "Read1=0 0 0 1 0 0 -1\r\n"
              "Read2=40 0 300 0 0 0 0\r\n"
              "Read3=0 2 300 0\r\n"
              "Read4=0 0 1 0 0 0 16777215 5 0\r\n"
              "isTrans=0 0\r\n"
              "Xtrans=x\r\n"
              "Ytrans=y\r\n"
              "\r\n"
              "[LiveData]\r\n"
              "WatchDataFiles=0\r\n"
              "\r\n"
              "[Recovery]\r\n"
              "Interval=30\r\n");
}

// The program's own key: off unless the file says 1; an older file without
// the section reads as before.
TEST_F(SettingsTest, WatchingDataFilesIsOffByDefaultAndRoundTrips) {
    EXPECT_FALSE(DefaultSettings().watchDataFiles);
    // Parsing text directly leaves the disk out of it: a profile with [UserInfo] but no [LiveData]
    // must give the same answer as the defaults.
    EXPECT_FALSE(
        SettingsFromProfile(ProfileFile::Parse("[UserInfo]\r\nGlid=200\r\n")).watchDataFiles);
    Settings on = DefaultSettings();
    on.watchDataFiles = true;
    ASSERT_EQ(SaveSettings(on), 0);
    EXPECT_TRUE(LoadSettings().watchDataFiles);
}

TEST_F(SettingsTest, TheRecoveryIntervalIsThirtySecondsUnlessSetAndStaysInItsRange) {
    EXPECT_EQ(DefaultSettings().recoveryInterval, 30);
    // Values are held in 0 to 3600, so 99999 becomes 3600 and -3 becomes 0. "12s" counts as its
    // leading number 12. Text without a number, and an empty value, give the default 30, unlike
    // the snap grid, where such text reads as 0 and is then raised to 1.
    const struct {
        const char* value;
        int seconds;
    } cases[] = {{"0", 0},  {"5", 5},    {"3600", 3600}, {"99999", 3600},
                 {"-3", 0}, {"12s", 12}, {"soon", 30},   {"", 30}};
    for (const auto& c : cases) {
        const std::string text = std::string("[Recovery]\r\nInterval=") + c.value + "\r\n";
        EXPECT_EQ(SettingsFromProfile(ProfileFile::Parse(text)).recoveryInterval, c.seconds)
            << c.value;
    }
    Settings set = DefaultSettings();
    set.recoveryInterval = 5;
    ASSERT_EQ(SaveSettings(set), 0);
    EXPECT_EQ(LoadSettings().recoveryInterval, 5);
}

// Every field away from its default, so that a key read into the wrong field shows.
Settings ChangedSettings() {
    // A new stored field needs a value here that differs from its default, or the round trip
    // passes even when its key is not read. watchDataFiles and recoveryInterval keep their
    // defaults here because each has a round trip of its own.
    Settings s = DefaultSettings();
    s.tempDir = "/var/tmp/vexo/";
    s.userExt = "*.dat";
    s.display.clipping = true;
    s.snapGrid = 500;
    s.marker = 3;
    s.display.grid = true;
    s.withData = true;
    s.japanese = 1;
    s.subscript = {60, 40, 30};
    // Values that loading clamps must lie inside their limits, or they would not read back equal:
    // 144 is within the 50 to 300 allowed for the screen size.
    s.display.screenSize = 144;
    s.editor = "/usr/bin/vim";
    s.display.background = 0x00C0FFEE;
    DataEntry& e = s.defaultEntry;
    e.xErrorBar = 1;
    e.yErrorBar = 1;
    // A negative column checks that the sign survives being written as text.
    e.xColumn = -1;
    e.yColumn = 4;
    e.pointCount = 7;
    e.skipLines = 2;
    e.maxLines = 500;
    e.line = {25, 0x0000FF, 450};
    e.tabAsSpace = 1;
    e.countAbsolute = 1;
    e.countValidOnly = 1;
    e.outsideRange = 1;
    e.lineType = 3;
    e.plotType = 17;
    e.markerSize = 150;
    e.markerColor = 0x00FF00;
    e.xOnU = 1;
    e.yOnR = 1;
    e.readStep = 3;
    e.xAverage = 2;
    e.yAverage = 4;
    e.markerBrush = {2, 0x123456, 1};
    // -2.5 is exact in binary and short in decimal, so it can be compared for equality after the
    // trip through text.
    e.barBase = -2.5;
    e.xTransformOn = 1;
    e.yTransformOn = 1;
    e.xTransform.assign("x*1000");
    e.yTransform.assign("log(y)");
    return s;
}

TEST_F(SettingsTest, EveryKeyWrittenReadsBack) {
    const Settings written = ChangedSettings();
    ASSERT_EQ(SaveSettings(written), 0);
    const Settings read = LoadSettings();
    EXPECT_EQ(read.tempDir, written.tempDir);
    EXPECT_EQ(read.userExt, written.userExt);
    EXPECT_EQ(read.display.clipping, written.display.clipping);
    EXPECT_EQ(read.snapGrid, written.snapGrid);
    EXPECT_EQ(read.marker, written.marker);
    EXPECT_EQ(read.display.grid, written.display.grid);
    EXPECT_EQ(read.withData, written.withData);
    EXPECT_EQ(read.japanese, written.japanese);
    EXPECT_EQ(read.subscript, written.subscript);
    EXPECT_EQ(read.display.screenSize, written.display.screenSize);
    EXPECT_EQ(read.editor, written.editor);
    EXPECT_EQ(read.display.background, written.display.background);
    // Compares the entry as a whole. The file has no key for fileName or kind, so ChangedSettings
    // must leave both at their defaults.
    EXPECT_EQ(read.defaultEntry, written.defaultEntry);
}

// A value that ends in blanks and a lone lead byte loses the byte to the
// character boundary and then the blanks, as it would on reading it back.
TEST_F(SettingsTest, AnExpressionCutAtACharacterReadsBackTheSame) {
    // 0x81 and 0x9F are CP932 lead bytes with no second byte after them. In Xtrans the 0x81 goes
    // first and then the two blanks, leaving "x*2". In Ytrans 0x82 0xA0 is a complete character
    // and stays, while the blank, the tab and 0x9F go.
    const Settings read = SettingsFromProfile(
        ProfileFile::Parse("[DataIni]\r\nXtrans=x*2  \x81\r\nYtrans=\x82\xA0 \t\x9F\r\n"));
    EXPECT_EQ(read.defaultEntry.xTransform.str(), "x*2");
    EXPECT_EQ(read.defaultEntry.yTransform.str(), "\x82\xA0");
    // Storing into an empty profile means the second reading sees nothing but what StoreSettings
    // wrote.
    ProfileFile written = ProfileFile::Parse("");
    ASSERT_TRUE(StoreSettings(read, written));
    const Settings again = SettingsFromProfile(written);
    EXPECT_EQ(again.defaultEntry.xTransform.str(), "x*2");
    EXPECT_EQ(again.defaultEntry.yTransform.str(), "\x82\xA0");
}

// A lead byte before a blank takes the blank as its second byte; once the
// value's end is cut and its blanks go, such a pair may be left half, and
// goes too: whatever is read is what reads back after writing.
TEST_F(SettingsTest, ALoneLeadByteBeforeBlanksReadsBackTheSame) {
    // In the first value the last 0x8A has no second byte and goes. The tab before it is then a
    // trailing blank, and removing that leaves the earlier 0x8A without its second byte. One pass
    // of cutting can therefore expose more to cut.
    for (const char* value : {"y\t\x8a\t\x8a", "y \x8a \x8a", "\x8a\t\x8a\t", "z\x81\t \x81"}) {
        const Settings read = SettingsFromProfile(
            ProfileFile::Parse(std::string("[DataIni]\r\nXtrans=") + value + "\r\n"));
        ProfileFile written = ProfileFile::Parse("");
        ASSERT_TRUE(StoreSettings(read, written));
        const Settings again = SettingsFromProfile(written);
        // The two readings are compared with each other, not with a fixed text, because the rule
        // tested is that a second pass changes nothing. PrintToString escapes the raw bytes so
        // that a failure message stays readable.
        EXPECT_EQ(again.defaultEntry.xTransform.str(), read.defaultEntry.xTransform.str())
            << ::testing::PrintToString(std::string(value));
    }
}

TEST_F(SettingsTest, SavingKeepsTheWindowPlacementAndOtherSections) {
    // [Window] stands before the section being rewritten and [Other] after it, so losses on either
    // side would show.
    WriteIni("[Window]\r\nXPos=10\r\nYPos=20\r\n[UserInfo]\r\nGlid=200\r\n[Other]\r\nk=v\r\n");
    Settings s = LoadSettings();
    EXPECT_EQ(s.snapGrid, 200);
    s.snapGrid = 1;
    ASSERT_EQ(SaveSettings(s), 0);
    const ProfileFile file = ProfileFile::Parse(ReadBytes(IniPath()));
    EXPECT_EQ(file.Get("Window", "XPos"), "10");
    EXPECT_EQ(file.Get("Window", "YPos"), "20");
    EXPECT_EQ(file.Get("Other", "k"), "v");
    EXPECT_EQ(file.Get("UserInfo", "Glid"), "1");
}

TEST_F(SettingsTest, ReadsRegardlessOfNameCaseAndBlanks) {
    // Uses bare LF line ends, other letter case, and blanks around the equals sign and at the end
    // of the value. 65280 is 0x00FF00 in decimal.
    WriteIni("[userinfo]\nGLID = 500\nbkcolor=255\n[DATAINI]\nread3= 5 9 120 65280 \n");
    const Settings s = LoadSettings();
    EXPECT_EQ(s.snapGrid, 500);
    EXPECT_EQ(s.display.background, 255u);
    EXPECT_EQ(s.defaultEntry.lineType, 5);
    EXPECT_EQ(s.defaultEntry.plotType, 9);
    EXPECT_EQ(s.defaultEntry.markerSize, 120);
    EXPECT_EQ(s.defaultEntry.markerColor, 65280u);
}

TEST_F(SettingsTest, UnusualSnapGridStaysUntilTheMenuOpens) {
    // Loading does not move 250 to a neighbouring step; the number is kept as it stands.
    WriteIni("[UserInfo]\r\nGlid=250\r\n");
    EXPECT_EQ(LoadSettings().snapGrid, 250);
}

// One line carries three keys joined by CRLF; the other members are the values expected after
// loading has applied its limits.
struct NumberCase {
    const char* line;
    int snapGrid;
    int screenSize;
    bool clipping;
};

TEST_F(SettingsTest, NumberKeysConvertAsFarAsTheyAreNumbers) {
    // Leading digits count and the rest is ignored, so "144%" gives 144. Text without digits, or
    // nothing at all, reads as 0, which the lower limits turn into 1 and 50 instead of the
    // defaults of 100. Clipping is on for a nonzero number, -1 included. Numbers too large
    // saturate: the snap grid stays at INT_MAX, while the screen size stops at 300.
    const NumberCase cases[] = {
        {"Glid=200mm\r\nScreenSize=144%\r\nClipping=1x", 200, 144, true},
        {"Glid=abc\r\nScreenSize=abc\r\nClipping=abc", 1, 50, false},  // 0 when not a number
        {"Glid=-100\r\nScreenSize=-5\r\nClipping=-1", 1, 50, true},
        {"Glid=99999999999999999999\r\nScreenSize=99999999999\r\nClipping=0", INT_MAX, 300, false},
        {"Glid=\r\nScreenSize=\r\nClipping=", 1, 50, false},
    };
    for (const NumberCase& c : cases) {
        WriteIni(std::string("[UserInfo]\r\n") + c.line + "\r\n");
        const Settings s = LoadSettings();
        EXPECT_EQ(s.snapGrid, c.snapGrid) << c.line;
        EXPECT_EQ(s.display.screenSize, c.screenSize) << c.line;
        EXPECT_EQ(s.display.clipping, c.clipping) << c.line;
    }
}

TEST_F(SettingsTest, SubscriptsAreHeldInTheirDialogRanges) {
    // 5 is raised to 10, 0 is raised to 1 and 500 is lowered to 100, each value on its own.
    WriteIni("[UserInfo]\r\nSubscript=5 0 500\r\n");
    EXPECT_EQ(LoadSettings().subscript, (SubscriptSetting{10, 1, 100}));
    WriteIni("[UserInfo]\r\nSubscript=80\r\n");  // fewer values: the rest keep their defaults
    EXPECT_EQ(LoadSettings().subscript, (SubscriptSetting{80, 50, 20}));
}

TEST_F(SettingsTest, ShortListKeysLeaveTheRemainingFieldsAtTheirDefaults) {
    // Read1 has three of its seven numbers, so yColumn keeps 1 and maxLines keeps -1. In Read4 the
    // scan ends at "x", and the 9 behind it must not slip into xAverage or a later field.
    WriteIni("[DataIni]\r\nRead1=1 1 3\r\nRead4=1 1 4 x 9\r\nisTrans=1\r\n");
    const DataEntry e = LoadSettings().defaultEntry;
    EXPECT_EQ(e.xErrorBar, 1);
    EXPECT_EQ(e.yErrorBar, 1);
    EXPECT_EQ(e.xColumn, 3);
    EXPECT_EQ(e.yColumn, 1);
    EXPECT_EQ(e.maxLines, -1);
    EXPECT_EQ(e.xOnU, 1);
    EXPECT_EQ(e.yOnR, 1);
    EXPECT_EQ(e.readStep, 4);
    EXPECT_EQ(e.xAverage, 0);  // "x" stops the scan
    EXPECT_EQ(e.yAverage, 0);
    EXPECT_EQ(e.markerBrush, (Brush{0, 0xFFFFFF, 5}));
    EXPECT_EQ(e.xTransformOn, 1);
    EXPECT_EQ(e.yTransformOn, 0);
}

// German number format uses a decimal comma. Conversion by that locale would stop reading 2.75 at
// the point and give 2, and would write 2,75 back.
TEST_F(SettingsTest, BarBaseReadsWithoutTheLocale) {
    WriteIni("[DataIni]\r\nRead4=0 0 1 0 0 0 16777215 5 2.75\r\n");
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string saved = old ? old : "C";
    const Settings s = LoadSettings();
    EXPECT_EQ(s.defaultEntry.barBase, 2.75);
    ASSERT_EQ(SaveSettings(s), 0);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(ProfileFile::Parse(ReadBytes(IniPath())).Get("DataIni", "Read4"),
              "0 0 1 0 0 0 16777215 5 2.75");
}

TEST_F(SettingsTest, DamagedFileGivesDefaultsOnlyForWhatCannotBeRead) {
    const std::string huge(10000, 'q');
    // The explicit length 13 is needed because the text starts with a zero byte, where a plain C
    // string would end: 3 raw bytes, 8 for " garbage" and 2 for the line end.
    WriteIni(std::string("\x00\xff\xfe garbage\r\n", 13) +
             "[UserInfo]\r\n"
             "no equals sign here\r\n"
             "TempDir=" +
             huge +
             "\r\n"
             "UserExt=" +
             huge +
             "\r\n"
             "Editor=/usr/bin/emacs\r\n"
             "Glid=" +
             std::string(10000, '7') +
             "\r\n"
             "\x81\x40\x82\xa0=\x01\x02\x03\r\n"
             "ScreenSize=200\r\n"
             "BkColor=\xff\xfe\r\n"
             "[DataIni]\r\n"
             "Xtrans=" +
             huge +
             "\r\n"
             "Ytrans=y*2\r\n"
             "Read3=1 " +
             std::string(10000, '9') + " 200 255\r\n");
    const Settings s = LoadSettings();
    EXPECT_EQ(s.tempDir, "");     // too long for a path: the default
    EXPECT_EQ(s.userExt, "*.*");  // too long for the wildcard
    EXPECT_EQ(s.editor, "/usr/bin/emacs");
    // The 10000 digits saturate to INT_MAX and do not wrap to some arbitrary number.
    EXPECT_EQ(s.snapGrid, INT_MAX);
    EXPECT_EQ(s.display.screenSize, 200);
    // The key is present but reads as 0, so the colour becomes black; the white default applies
    // when the key is missing.
    EXPECT_EQ(s.display.background, 0u);  // not a number at all
    EXPECT_EQ(s.defaultEntry.xTransform.view(), "x");
    EXPECT_EQ(s.defaultEntry.yTransform.view(), "y*2");
    EXPECT_EQ(s.defaultEntry.lineType, 1);
    // The 10000 nines are consumed as the second number of Read3. Had they been split, their
    // digits would have landed in the marker size or colour.
    EXPECT_EQ(s.defaultEntry.markerSize, 200);  // the long number before it is one value
    EXPECT_EQ(s.defaultEntry.markerColor, 255u);
    EXPECT_EQ(s.subscript, (SubscriptSetting{70, 50, 20}));
}

TEST_F(SettingsTest, ValuesThatCannotBeWrittenFailWithoutTouchingTheFile) {
    WriteIni("[UserInfo]\r\nGlid=200\r\n");
    Settings s = DefaultSettings();
    // Written as it is, the value would end its line early and add a second Glid line.
    // SaveSettings must refuse it, and the old file must keep its exact bytes.
    s.userExt = "*.dat\r\nGlid=5";
    EXPECT_NE(SaveSettings(s), 0);
    EXPECT_EQ(ReadBytes(IniPath()), "[UserInfo]\r\nGlid=200\r\n");
}

TEST_F(SettingsTest, EmptyTempDirMeansTheCurrentDirectory) {
    Settings s = DefaultSettings();
    const std::string cwd = std::filesystem::current_path().string();
    // The root directory already ends in a separator, so none is added there.
    EXPECT_EQ(EffectiveTempDirectory(s), cwd == "/" ? "/" : cwd + "/");
    s.tempDir = "/var/tmp";
    EXPECT_EQ(EffectiveTempDirectory(s), "/var/tmp/");
    s.tempDir = "/var/tmp/";
    EXPECT_EQ(EffectiveTempDirectory(s), "/var/tmp/");
}

TEST(CopyReadingSettings, CopiesTheDataIniFieldsButNotTheFile) {
    const DataEntry from = ChangedSettings().defaultEntry;
    // The target gets its own file name and kind first, so that copying over them would show. Both
    // are then set equal to the source, which lets one comparison cover the remaining fields.
    DataEntry to;
    to.fileName.assign("/data/run1.dat");
    to.kind = Kind::Polynomial;
    CopyReadingSettings(from, to);
    EXPECT_EQ(to.fileName.view(), "/data/run1.dat");
    EXPECT_EQ(to.kind, Kind::Polynomial);
    to.fileName = from.fileName;
    to.kind = from.kind;
    EXPECT_EQ(to, from);
}

}  // namespace
}  // namespace vexo
