// The font slots: defaults, Pictor.ini reading and writing, and the dialog model.
#include "gra/font_mapping.h"
#include "tests/support/config_home.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "gra/font_mapping_dialog.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"
#include "tests/gra/gra_test_support.h"

namespace vexo {
namespace {

using testing::TempFolder;

// A lookup over the "FontInfo" section of profile text.
FontMappingLookup LookupIn(const std::string& bytes) {
    // The lambda owns the parsed profile through its capture, so the lookup stays usable after
    // LookupIn has returned.
    return [profile = ProfileFile::Parse(bytes)](std::string_view key) {
        // An absent key reads as empty text, so the reader under test cannot tell it from a key
        // with no value.
        return profile.Get(kFontMappingSection, key).value_or("");
    };
}

TEST(FontMapping, DefaultsOfAFreshInstallation) {
    const FontMapping m = DefaultFontMapping();
    // The Japanese names are spelled as code page 932 bytes, the form the slots hold;
    // DialogEndings compares the same slot 2 in UTF-8.
    const char* faces[] = {"Times New Roman",
                           "Arial",
                           "\x82\x6c\x82\x72 \x96\xbe\x92\xa9",                  // ＭＳ 明朝
                           "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e",  // ＭＳ ゴシック
                           "Courier New",
                           "Symbol"};
    const int charSets[] = {0, 0, 128, 128, 0, 2};
    for (int i = 0; i < kGraFontSlots; ++i) {
        const SurfaceFont& f = m.slots[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.lfFaceName, faces[i]) << i;
        EXPECT_EQ(f.lfCharSet, charSets[i]) << i;
        EXPECT_EQ(f.lfHeight, -24);
        EXPECT_EQ(f.lfWeight, 400);
        EXPECT_EQ(f.lfQuality, 2);
        EXPECT_EQ(f.lfPitchAndFamily, i == 4 ? 49 : 18);
        EXPECT_EQ(f.lfOutPrecision, i == 5 ? 3 : 0);
        EXPECT_EQ(f.lfClipPrecision, i == 5 ? 2 : 0);
    }
    EXPECT_FALSE(m.greekReplacement);
    EXPECT_STREQ(FontSlotLabel(5), "ギリシャ文字");
}

TEST(FontMapping, ReadsNamesAttributesAndTheFlag) {
    // Starting from the defaults matters: the checks on slots 1, 3 and 4 expect whatever the text
    // does not validly set to keep its default.
    FontMapping m = DefaultFontMapping();
    // Keys count from 1 and slots from 0, so Font3Name lands in slots[2]. The attribute numbers
    // start with height, width, escapement, orientation, weight and italic.
    ReadFontMapping(LookupIn("[FontInfo]\r\n"
                             "Font3Name=\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e\r\n"
                             "Font1Attr=-30 0 900 900 700 1 0 0 0 0 0 2 18\r\n"
                             "Font2Attr=-40 5\r\n"              // the numbers present only
                             "Font4Attr=123\r\n"                // three characters: ignored
                             "Font5Name=Ab\r\n"                 // two characters: ignored
                             "Font6Attr=99999 0 0 0 0 300\r\n"  // clamped
                             "SymbolUse=1\r\n"),
                    m);
    EXPECT_EQ(m.slots[2].lfFaceName, "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e");
    EXPECT_EQ(m.slots[0].lfHeight, -30);
    EXPECT_EQ(m.slots[0].lfEscapement, 900);
    EXPECT_EQ(m.slots[0].lfWeight, 700);
    EXPECT_EQ(m.slots[0].lfItalic, 1);
    EXPECT_EQ(m.slots[1].lfHeight, -40);
    EXPECT_EQ(m.slots[1].lfWidth, 5);
    // Font2Attr stops after two numbers, so the weight keeps its default of 400.
    EXPECT_EQ(m.slots[1].lfWeight, 400);
    EXPECT_EQ(m.slots[3], DefaultFontMapping().slots[3]);
    EXPECT_EQ(m.slots[4].lfFaceName, "Courier New");
    // Each field has its own limit: the height 99999 becomes 32767, and the sixth number, 300,
    // becomes 255.
    EXPECT_EQ(m.slots[5].lfHeight, 32767);
    EXPECT_EQ(m.slots[5].lfItalic, 255);
    EXPECT_TRUE(m.greekReplacement);

    // The flag is still on from the read above, so this shows that a value which is not a number
    // turns it off.
    ReadFontMapping(LookupIn("[FontInfo]\r\nSymbolUse=x\r\n"), m);
    EXPECT_FALSE(m.greekReplacement);
    // Set again because the read before cleared it; otherwise the next check would pass even if
    // the read did nothing.
    m.greekReplacement = true;
    ReadFontMapping(LookupIn(""), m);  // a missing key turns the replacement off
    EXPECT_FALSE(m.greekReplacement);
}

// Points the configuration folder at a temporary one for the test's life.
class ConfigFolderTest : public ::testing::Test {
  protected:
    // Binary mode keeps the CR LF pairs the tests search for. A file that does not exist gives an
    // empty string, which DialogEndings relies on.
    std::string ProfileText() const {
        std::ifstream in(folder_.path() + "/vexowin/pictor.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Must stay declared before configHome_, whose initializer uses its path; destruction runs in
    // reverse, so the override ends before the folder object does.
    TempFolder folder_;
    test::ConfigHomeOverride configHome_{folder_.path()};
};

TEST_F(ConfigFolderTest, SaveAndLoadRoundTrip) {
    FontMapping missing = DefaultFontMapping();
    LoadFontMapping(kFontMappingFile, missing);
    EXPECT_EQ(missing, DefaultFontMapping());

    FontMapping m = DefaultFontMapping();
    m.slots[2].lfHeight = -333;
    m.slots[2].lfItalic = 1;
    m.slots[4].lfFaceName.assign("Liberation Mono");
    m.greekReplacement = true;
    ASSERT_TRUE(SaveFontMapping(kFontMappingFile, m));
    const std::string text = ProfileText();
    EXPECT_NE(text.find("[FontInfo]\r\n"), std::string::npos);
    // The whole line pins the order of the numbers: the changed height comes first, the italic
    // flag sixth and the slot's default character set, 128, ninth.
    EXPECT_NE(text.find("Font3Attr=-333 0 0 0 400 1 0 0 128 0 0 2 18\r\n"), std::string::npos);
    EXPECT_NE(text.find("Font5Name=Liberation Mono\r\n"), std::string::npos);
    EXPECT_NE(text.find("SymbolUse=1\r\n"), std::string::npos);
    // Loaded into fresh defaults, so the changed values can only have come from the file.
    FontMapping back = DefaultFontMapping();
    LoadFontMapping(kFontMappingFile, back);
    EXPECT_EQ(back, m);
}

// The three endings of the dialog and its failure.
TEST_F(ConfigFolderTest, DialogEndings) {
    ScriptedServices services;
    // Builds a script that plays the user. The edits are the same for each ending, so different
    // results come from the ending alone.
    auto choose = [](DialogEnding ending) {
        return [ending](DialogModel& model) {
            EXPECT_STREQ(model.TemplateName(), "FONT_MAPPING");
            // The cast is not checked at run time: it relies on RunFontMappingDialog passing a
            // FontMappingDialog.
            auto& dialog = static_cast<FontMappingDialog&>(model);
            EXPECT_EQ(dialog.slots[2].lfFaceName, "ＭＳ 明朝");  // UTF-8 for the view
            dialog.slots[0].lfFaceName = "Liberation Serif";
            dialog.slots[0].lfPitchAndFamily = 17;
            dialog.slots[1].lfFaceName = "Δ only in UTF-8 ☃";  // not in code page 932
            dialog.greekReplacement = true;
            return ending;
        };
    };
    FontMapping m = DefaultFontMapping();

    services.dialogScripts.push_back(choose(DialogEnding::Cancel));
    EXPECT_EQ(RunFontMappingDialog(services, m, kFontMappingFile), 0);
    EXPECT_EQ(m, DefaultFontMapping());

    services.dialogScripts.push_back(choose(DialogEnding::Close));
    // Returns 0 just as Cancel does, although the edits are taken over; the result alone does not
    // tell whether m changed.
    EXPECT_EQ(RunFontMappingDialog(services, m, kFontMappingFile), 0);
    EXPECT_EQ(m.slots[0].lfFaceName, "Liberation Serif");
    EXPECT_EQ(m.slots[0].lfPitchAndFamily, 17);
    EXPECT_EQ(m.slots[1].lfFaceName, "Arial");  // kept: the face cannot be stored
    EXPECT_TRUE(m.greekReplacement);
    EXPECT_EQ(ProfileText(), "");  // the close box writes nothing

    // Back to the defaults, so that the name found in the file comes from this run's edits and not
    // from the Close run.
    m = DefaultFontMapping();
    services.dialogScripts.push_back(choose(DialogEnding::Ok));
    EXPECT_EQ(RunFontMappingDialog(services, m, kFontMappingFile), 1);
    EXPECT_NE(ProfileText().find("Font1Name=Liberation Serif\r\n"), std::string::npos);
    // Messages add up over the runs, so this covers all three endings and lets the count of one
    // below belong to the failure.
    EXPECT_TRUE(services.messages.empty());

    services.dialogScripts.push_back([](DialogModel&) { return DialogEnding::Failed; });
    // A copy and not the defaults, because m now holds the edits accepted with Ok.
    FontMapping before = m;
    EXPECT_EQ(RunFontMappingDialog(services, m, kFontMappingFile), 0);
    EXPECT_EQ(m, before);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "System Error");
    EXPECT_EQ(services.messages[0].text, "Unable to display dialog");
    EXPECT_TRUE(services.messages[0].systemModal);
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
}

}  // namespace
}  // namespace vexo
