// The chooser helpers: the options they always set, their results in record
// form, and the warning when a chooser fails.
#include <gtest/gtest.h>

#include "platform/common_dialogs.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

// Serves both as the expected result of parsing a list and as the filters handed to the choosers.
const std::vector<FileFilter> kDataFilters = {{"ﾕｰｻﾞｰ指定", "*.dat"},
                                              {"すべてのﾌｧｲﾙ (*.*)", "*.*"}};

TEST(FiltersFromList, ReadsDescriptionPatternPairs) {
    EXPECT_EQ(FiltersFromList("ﾕｰｻﾞｰ指定\\*.dat\\すべてのﾌｧｲﾙ (*.*)\\*.*\\", '\\'), kDataFilters);
    // The default separator is a NUL, so the length must be given; a plain C string would end at
    // the first one. The 15 bytes are 7 + 1 + 5 + 1 plus the literal's own terminator, and that
    // closing double NUL adds no empty pair.
    EXPECT_EQ(FiltersFromList(std::string_view("(*.exe)\0*.exe\0", 15)),
              (std::vector<FileFilter>{{"(*.exe)", "*.exe"}}));
    // A description without a pattern makes no pair and is dropped.
    EXPECT_TRUE(FiltersFromList("lonely").empty());
}

TEST(ChooseOpenFile, AsksForAnExistingFileInTheDirectoryOfThePath) {
    ScriptedServices services;
    services.QueueOpenPaths({"/home/u/data/run2.dat"});
    std::string path = "/home/u/data/run1.dat";
    // The path works both ways: its directory decides where the chooser starts, and on success it
    // receives the chosen file.
    ASSERT_TRUE(ChooseOpenFile(services, path, kDataFilters, true));
    EXPECT_EQ(path, "/home/u/data/run2.dat");

    const OpenFileRequest& request = services.openRequests.at(0);
    EXPECT_EQ(request.initialDirectory, "/home/u/data");
    EXPECT_EQ(request.filters, kDataFilters);
    EXPECT_EQ(request.title, "");
    EXPECT_EQ(request.defaultExtension, "*");
    // Several files may be picked only when the caller passes a list to receive them, and none was
    // passed here.
    EXPECT_FALSE(request.multiple);
    EXPECT_TRUE(request.pathMustExist);
    EXPECT_TRUE(request.fileMustExist);
    EXPECT_TRUE(request.hideReadOnly);
    EXPECT_TRUE(services.messages.empty());
}

TEST(ChooseOpenFile, StartsFromTheDriveAndDirectoryOfAWindowsPath) {
    ScriptedServices services;
    std::string path = "c:\\data\\run1.dat";
    // With no answer queued the scripted chooser acts as if cancelled, but it still records the
    // request, which is what this test looks at.
    EXPECT_FALSE(ChooseOpenFile(services, path, kDataFilters, true));
    // The file name is cut off, the drive kept and the backslashes turned into slashes.
    EXPECT_EQ(services.openRequests.at(0).initialDirectory, "c:/data");
    std::string bare = "run1.dat";
    ChooseOpenFile(services, bare, kDataFilters, true);
    // A name without a folder gives no starting directory instead of an invented one.
    EXPECT_EQ(services.openRequests.at(1).initialDirectory, "");
}

TEST(ChooseOpenFile, ReturnsEverySelectedFileInRecordForm) {
    ScriptedServices services;
    services.QueueOpenPaths({"/d/a b.dat", "/d/表.dat"});
    std::string path;
    std::vector<std::string> paths;
    ASSERT_TRUE(ChooseOpenFile(services, path, kDataFilters, false, &paths));
    EXPECT_TRUE(services.openRequests.at(0).multiple);
    // Record form is code page 932, where 表 is the bytes 95 5C. The second byte equals a
    // backslash, so code that looked for separators byte by byte would split this name.
    EXPECT_EQ(paths, (std::vector<std::string>{"/d/a b.dat", "/d/\x95\x5C.dat"}));
    // The single path receives the first file of the selection.
    EXPECT_EQ(path, "/d/a b.dat");
}

TEST(ChooseOpenFile, CancelShowsNothingAndKeepsThePath) {
    ScriptedServices services;
    std::string path = "/d/run1.dat";
    EXPECT_FALSE(ChooseOpenFile(services, path, kDataFilters, true));
    EXPECT_EQ(path, "/d/run1.dat");
    EXPECT_TRUE(services.messages.empty());
}

TEST(ChooseOpenFile, WarnsWithTheExtendedErrorCodeInHexadecimal) {
    ScriptedServices services;
    // Not accepted, no paths, but a nonzero error code: this is what sets a failure apart from a
    // plain cancel, which shows no message.
    services.openAnswers.push_back({false, {}, 0x3003});
    std::string path;
    EXPECT_FALSE(ChooseOpenFile(services, path, kDataFilters, true));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "GetOpenFileName でエラー #3003 が発生しました");
    EXPECT_EQ(services.messages[0].caption, "Warning");
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);

    services.openAnswers.push_back({false, {}, 0xFFFF});
    ChooseOpenFile(services, path, kDataFilters, true);
    // The code is written in lower-case hexadecimal digits without a 0x prefix.
    EXPECT_EQ(services.messages.at(1).text, "GetOpenFileName でエラー #ffff が発生しました");
}

TEST(ChooseOpenFile, RefusesANameTheRecordsCannotHold) {
    ScriptedServices services;
    services.QueueOpenPaths({"/home/j\xC3\xBCrgen/run1.dat"});  // ü is not code page 932
    std::string path = "/d/run1.dat";
    EXPECT_FALSE(ChooseOpenFile(services, path, kDataFilters, true));
    // The choice was accepted in the dialog but cannot be stored, so the earlier path stays as it
    // was.
    EXPECT_EQ(path, "/d/run1.dat");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "エラー");
    // The message shows the name in UTF-8 as it was chosen, since it has no record form to show.
    EXPECT_NE(services.messages[0].text.find("/home/j\xC3\xBCrgen/run1.dat"), std::string::npos);

    // The slash makes this path one byte longer than kMaxRecordPath. It is plain ASCII, so its
    // length is the only reason to refuse it.
    services.QueueOpenPaths({"/" + std::string(kMaxRecordPath, 'x')});
    EXPECT_FALSE(ChooseOpenFile(services, path, kDataFilters, true));
    EXPECT_EQ(services.messages.size(), 2u);
}

TEST(ChooseSaveFile, AsksWithTheFixedFiltersAndTheCallersExtension) {
    ScriptedServices services;
    services.QueueSavePath("/home/u/out.vxp");
    std::string path = "/home/u/graph1.vxp";
    ASSERT_TRUE(ChooseSaveFile(services, path, "VXP"));
    EXPECT_EQ(path, "/home/u/out.vxp");

    const SaveFileRequest& request = services.saveRequests.at(0);
    EXPECT_EQ(request.initialDirectory, "/home/u");
    // Unlike the open chooser's test, this one also checks that the whole current path is offered,
    // so the user starts from the present file name.
    EXPECT_EQ(request.initialPath, "/home/u/graph1.vxp");
    EXPECT_EQ(request.filters, (std::vector<FileFilter>{{"*.vxp", "*.vxp"}, {"*.*", "*.*"}}));
    // The extension is passed on in the caller's own spelling, while the filter patterns stay in
    // lower case.
    EXPECT_EQ(request.defaultExtension, "VXP");
    EXPECT_EQ(request.title, "");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(request.hideReadOnly);
    EXPECT_TRUE(request.pathMustExist);
    EXPECT_TRUE(request.noReadOnlyReturn);
}

TEST(ChooseSaveFile, FailureWarnsNamingGetOpenFileName) {
    ScriptedServices services;
    services.saveAnswers.push_back({false, "", 0x2});
    std::string path = "/d/a.dat";
    EXPECT_FALSE(ChooseSaveFile(services, path, "DAT"));
    EXPECT_EQ(path, "/d/a.dat");
    // The save chooser's failure uses the same wording as the open chooser's, function name
    // included. The code is not padded: 0x2 appears as #2.
    EXPECT_EQ(services.MessageTexts(),
              std::vector<std::string>{"GetOpenFileName でエラー #2 が発生しました"});
    EXPECT_FALSE(ChooseSaveFile(services, path, "DAT"));  // a cancel: no more messages
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST(ChooseColour, StartsOnTheColourWithAGreyRampOfCustomColours) {
    ScriptedServices services;
    EXPECT_EQ(ChooseColour(services, 0x0000FF), 0x0000FFu);  // cancelled: the given colour
    const ColourRequest& request = services.colourRequests.at(0);
    EXPECT_EQ(request.initialColour, 0x0000FFu);
    EXPECT_TRUE(request.fullOpen);
    EXPECT_EQ(request.customColours[0], 0x0000FFu);  // red first
    // Multiplying by 0x101010 puts i * 16 into all three colour bytes, which makes a grey. The
    // largest, 15 * 16 = 240, still fits a byte, so nothing carries into the next.
    for (std::uint32_t i = 1; i < 16; ++i) EXPECT_EQ(request.customColours[i], i * 0x101010u);
    EXPECT_EQ(request.customColours[15], 0xF0F0F0u);

    services.QueueColour(0x00FF00);
    EXPECT_EQ(ChooseColour(services, 0x0000FF), 0x00FF00u);
}

// Returns a fresh record each time, so a test can change one copy and compare with an untouched
// one. As in a Windows LOGFONT, the negative height means character height, weight 400 is normal
// and character set 128 is Shift-JIS.
FontChoice Mincho() {
    FontChoice font;
    font.lfHeight = -350;
    font.lfWeight = 400;
    font.lfCharSet = 128;
    font.lfFaceName = "ＭＳ 明朝";
    return font;
}

TEST(ChooseFontRecord, OffersTheRecordAndTakesTheChosenFontAndColour) {
    ScriptedServices services;
    FontChoice chosen = Mincho();
    chosen.lfWeight = 700;
    chosen.lfItalic = 1;
    chosen.lfFaceName = "Arial";
    services.QueueFont(chosen, 0xFF0000);

    FontChoice font = Mincho();
    // The font is replaced in place, while the colour comes back as the return value.
    EXPECT_EQ(ChooseFontRecord(services, font, 0x000000), 0xFF0000u);
    EXPECT_EQ(font, chosen);
    const FontRequest& request = services.fontRequests.at(0);
    // The request must hold the font as it was before the choice replaced it.
    EXPECT_EQ(request.font, Mincho());
    EXPECT_EQ(request.colour, 0u);
    EXPECT_TRUE(request.screenFontsOnly);
    EXPECT_TRUE(request.showEffects);
    EXPECT_TRUE(request.existingFontsOnly);
}

TEST(ChooseFontRecord, CancelKeepsFontAndColour) {
    ScriptedServices services;
    FontChoice font = Mincho();
    // A cancel returns the colour passed in, so a caller can store the result without first asking
    // whether anything was chosen.
    EXPECT_EQ(ChooseFontRecord(services, font, 0x123456), 0x123456u);
    EXPECT_EQ(font, Mincho());
    EXPECT_TRUE(services.messages.empty());
}

TEST(ChooseFontRecord, RefusesAFaceTheRecordCannotHold) {
    // Two separate reasons to refuse: é has no place in code page 932, and 32 characters leave no
    // room for the terminating NUL in the 32-byte face name of a LOGFONT.
    for (const std::string face : {std::string("Caf\xC3\xA9 Sans"), std::string(32, 'F')}) {
        ScriptedServices services;
        FontChoice chosen = Mincho();
        chosen.lfFaceName = face;
        services.QueueFont(chosen, 0xFF0000);
        FontChoice font = Mincho();
        // The chosen colour 0xFF0000 is dropped along with the font: either both are taken or
        // neither.
        EXPECT_EQ(ChooseFontRecord(services, font, 0x000000), 0u);
        EXPECT_EQ(font, Mincho());
        EXPECT_EQ(services.messages.size(), 1u);
    }
}

}  // namespace
}  // namespace vexo
