// The exports of libpictor.so, called as the program calls them: a recording
// surface as the device context, scripted services as the owner window.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>

#include "gra/font_mapping_dialog.h"
#include "gra/pictor.h"
#include "platform/scripted_services.h"
#include "surface/recording_surface.h"
#include "tests/gra/gra_test_support.h"

// PictorRect is a C struct in the global namespace.
static bool operator==(const PictorRect& a, const PictorRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace vexo {
namespace {

using testing::GraFile;
using testing::TempFolder;

// The library reads Pictor.ini once, at its first use: the configuration folder
// must be in place before any test calls it.
class ConfigEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>();
        ::setenv("XDG_CONFIG_HOME", folder_->path().c_str(), 1);
        ::mkdir((folder_->path() + "/vexowin").c_str(), 0700);
        folder_->Write("vexowin/pictor.ini",
                       "[FontInfo]\r\nFont1Name=Liberation Serif\r\nSymbolUse=1\r\n");
    }
    void TearDown() override { folder_.reset(); }
    static std::string Folder() { return folder_->path(); }

  private:
    static inline std::unique_ptr<TempFolder> folder_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ConfigEnvironment);

const PictorRect kEmpty{30000, 30000, -30000, -30000};

TEST(PictorExports, PlaysAFileAndReportsTheCoveredRectangle) {
    TempFolder folder;
    const std::string path = folder.Write("line.gra", GraFile("L 0,0,0,1000,500\r\n"));
    RecordingSurface surface;
    PictorRect rect{};
    EXPECT_EQ(GRA2WINDOWSDC(&surface, &surface, path.c_str(), 1, &rect, 100, 200, 10000), 0);
    EXPECT_EQ(rect, (PictorRect{100, 200, 1100, 700}));
    EXPECT_EQ(GRA2WINDOWSDC(&surface, nullptr, path.c_str(), 1, nullptr, 0, 0, 10000), 0);
}

TEST(PictorExports, FailuresReportTheEmptyRectangle) {
    TempFolder folder;
    const std::string notGra = folder.Write("text.gra", "just text\r\n");
    RecordingSurface surface;
    PictorRect rect{};
    for (const std::string& path :
         {notGra, folder.path(), folder.path() + "/missing.gra", std::string("/dev/null")}) {
        rect = {};
        EXPECT_EQ(GRA2WINDOWSDC(&surface, &surface, path.c_str(), 1, &rect, 0, 0, 10000), -1);
        EXPECT_EQ(rect, kEmpty) << path;
    }
    EXPECT_TRUE(surface.Empty());
    rect = {};
    EXPECT_EQ(GRA2WINDOWSDC(nullptr, nullptr, notGra.c_str(), 1, &rect, 0, 0, 10000), -1);
    EXPECT_EQ(rect, kEmpty);
    EXPECT_EQ(GRA2WINDOWSDC(&surface, nullptr, nullptr, 1, &rect, 0, 0, 10000), -1);
}

TEST(PictorExports, RecordPathsAreCodePage932) {
    TempFolder folder;
    // The file 図.gra, named by the record in code page 932 (図 = 0x907D) with a backslash.
    folder.Write("図.gra", GraFile("M 0,10,10\r\n"));
    const std::string recordPath = folder.path() + "\\\x90\x7D.gra";
    RecordingSurface surface;
    PictorRect rect{};
    EXPECT_EQ(GRA2WINDOWSDC(&surface, &surface, recordPath.c_str(), 1, &rect, 0, 0, 10000), 0);
    EXPECT_EQ(rect, (PictorRect{10, 10, 10, 10}));
}

TEST(PictorExports, VersionAndAboutBox) {
    EXPECT_EQ(GETPICTORVERSIONNUMBER(nullptr, 1), 12290);
    ScriptedServices services;
    EXPECT_EQ(GETPICTORVERSIONNUMBER(&services, 0), 12290);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(GETPICTORVERSIONNUMBER(&services, 1), 12290);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(SETGRAFILEFONT(nullptr), 0);
}

// The mapping read at the first use, changed by the dialog and by F commands,
// and kept for later plays.
TEST(PictorExports, MappingLivesForTheProcess) {
    TempFolder folder;
    const std::string text = folder.Write("text.gra", GraFile("K    \x83\xBF\r\nS    x\r\n"));
    RecordingSurface surface;
    ASSERT_EQ(GRA2WINDOWSDC(&surface, &surface, text.c_str(), 1, nullptr, 0, 0, 10000), 0);
    EXPECT_EQ(surface.Find(SurfaceCall::Font)[0].font.lfFaceName, "Liberation Serif");
    ASSERT_EQ(surface.Find(SurfaceCall::Text)[0].text, "a");  // SymbolUse=1: α as Symbol "a"

    ScriptedServices services;
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& dialog = static_cast<FontMappingDialog&>(model);
        EXPECT_EQ(dialog.slots[0].lfFaceName, "Liberation Serif");
        EXPECT_TRUE(dialog.greekReplacement);
        dialog.slots[0].lfFaceName = "Liberation Sans";
        dialog.greekReplacement = false;
        return DialogEnding::Ok;
    });
    EXPECT_EQ(SETGRAFILEFONT(&services), 1);
    EXPECT_EQ(services.dialogsShown, (std::vector<std::string>{"FONT_MAPPING"}));

    const std::string font = folder.Write("font.gra", GraFile("F 0,0,1,0,0,0,0,900,0\r\n"));
    surface.Clear();
    ASSERT_EQ(GRA2WINDOWSDC(&surface, &surface, font.c_str(), 1, nullptr, 0, 0, 10000), 0);
    surface.Clear();
    ASSERT_EQ(GRA2WINDOWSDC(&surface, &surface, text.c_str(), 1, nullptr, 0, 0, 10000), 0);
    const SurfaceFont slot0 = surface.Find(SurfaceCall::Font)[0].font;
    EXPECT_EQ(slot0.lfFaceName, "Liberation Sans");
    EXPECT_EQ(slot0.lfHeight, -300);  // from the F command of the play before
    EXPECT_EQ(slot0.lfWeight, 700);
    EXPECT_EQ(surface.Find(SurfaceCall::Text)[0].text, "\x83\xBF");  // replacement off now

    std::ifstream in(ConfigEnvironment::Folder() + "/vexowin/pictor.ini", std::ios::binary);
    const std::string ini(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(ini.find("Font1Name=Liberation Sans\r\n"), std::string::npos);
    EXPECT_NE(ini.find("SymbolUse=0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vexo
