// The export dialog's choices: the extension a file name gets, and the
// section "Export" of the settings file read back, defaulted and kept apart
// from the other sections.
#include "dialogs/export_dialog.h"

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// Each loading test writes its own settings file in a fresh temporary directory and reads it back
// through LoadExportChoices, so nothing carries over between tests. Saving takes the folder from
// the dialog's path, and loading returns it in the folder field. The file name functions form a
// pair: whatever WithExportExtension returns must be recognised by ExportFileTypeOf.
TEST(ExportDialog, TheFilterAddsItsExtensionUnlessTheNameHasAnExportOne) {
    const struct {
        const char* path;
        ExportFileType type;
        const char* expected;
        ExportFileType named;
    } cases[] = {
        {"/tmp/a", ExportFileType::Png, "/tmp/a.png", ExportFileType::Png},
        {"/tmp/a", ExportFileType::Pdf, "/tmp/a.pdf", ExportFileType::Pdf},
        {"/tmp/a.SVG", ExportFileType::Png, "/tmp/a.SVG", ExportFileType::Svg},
        {"/tmp/a.vxp", ExportFileType::Svg, "/tmp/a.vxp.svg", ExportFileType::Svg},
        {"/tmp/.png", ExportFileType::Pdf, "/tmp/.png", ExportFileType::Png},
        {"png", ExportFileType::Png, "png.png", ExportFileType::Png},
    };
    // An export extension in the name wins over the chosen filter: "/tmp/a.SVG" with Png stays as
    // it is and counts as Svg. Since .vxp is no export extension, "/tmp/a.vxp" becomes
    // "/tmp/a.vxp.svg".
    for (const auto& c : cases) {
        const std::string path = WithExportExtension(c.path, c.type);
        EXPECT_EQ(path, c.expected) << c.path;
        // Png is the fallback here, so the Pdf and Svg rows prove that the extension was read.
        EXPECT_EQ(ExportFileTypeOf(path, ExportFileType::Png), c.named) << c.path;
    }
}

TEST(ExportDialog, ChoicesComeBackFromTheirOwnSection) {
    TempDirectory home;
    const std::string ini = home.path() + "/vexowin.ini";
    // The file exists but has no Export section, so loading must default. The foreign section is
    // looked up again after saving.
    WriteBytes(ini, "[UserInfo]\r\nWildCard=*.dat\r\n");
    const ExportDialog first = LoadExportChoices(ini);
    EXPECT_EQ(first.folder, "");
    EXPECT_EQ(first.type, ExportFileType::Png);
    EXPECT_EQ(first.dpi, kDefaultExportDpi);
    EXPECT_FALSE(first.allGraphs);

    ExportDialog used = first;
    used.path = home.path() + "/図/page.pdf";
    used.type = ExportFileType::Pdf;
    used.dpi = 600;
    used.allGraphs = true;
    ASSERT_TRUE(SaveExportChoices(used, ini));
    const ExportDialog again = LoadExportChoices(ini);
    EXPECT_EQ(again.folder, home.path() + "/図");
    EXPECT_EQ(again.type, ExportFileType::Pdf);
    EXPECT_EQ(again.dpi, 600);
    EXPECT_TRUE(again.allGraphs);
    EXPECT_EQ(GetProfileString("UserInfo", "WildCard", "", ini), "*.dat");
    // The folder is a record path: code page 932 in the file.
    EXPECT_NE(ReadBytes(ini).find("Folder=" + home.path() + "/\x90\x7d"), std::string::npos);
}

TEST(ExportDialog, UnusableValuesGiveTheDefaults) {
    TempDirectory home;
    const std::string ini = home.path() + "/vexowin.ini";
    // Each bad value gives the default, not the nearest limit: Dpi=5 loads as kDefaultExportDpi.
    WriteBytes(ini, "[Export]\r\nType=7\r\nDpi=5\r\nAllGraphs=x\r\n");
    const ExportDialog choices = LoadExportChoices(ini);
    EXPECT_EQ(choices.type, ExportFileType::Png);
    EXPECT_EQ(choices.dpi, kDefaultExportDpi);
    EXPECT_FALSE(choices.allGraphs);
}

}  // namespace
}  // namespace vexo
