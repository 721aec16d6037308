// Which data file a graph opened in the main window reads, and which name it
// saves, with the program started in a folder of decoys (the current folder,
// which data blocks never go to): the path cases, and every shipped example.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/command_table.h"
#include "app/main_window.h"
#include "platform/file_paths.h"
#include "tests/app/main_window_fixture.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/path_cases.h"

namespace vexo {
namespace {

using testing::TempDirectory;
namespace fs = std::filesystem;

// Every file under `folder` with its size and modification time.
std::map<std::string, std::string> Listing(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file()) continue;
        files[item.path()] = std::to_string(item.file_size()) + " " +
                             std::to_string(item.last_write_time().time_since_epoch().count());
    }
    return files;
}

class DataPathsWindowTest : public test::MainWindowFixture {
  protected:
    // Starts the window in `folder`; `path` is opened through the open command.
    void OpenInWindow(const std::string& path) {
        CreateWindow(640, 480);
        ASSERT_TRUE(ShowWindow());
        services.QueueOpenPaths({path});
        window->Dispatch(kCmdReadGraph);
    }
    std::string NativeFileOf(const DataEntry& entry) {
        return fs::absolute(NativePath(entry.fileName.view())).lexically_normal();
    }
};

TEST_F(DataPathsWindowTest, EachGraphReadsTheFileItNamesAndSavesItsName) {
    for (std::size_t i = 0; i < test::PathCases("").size(); ++i) {
        TempDirectory root;
        const test::PathCase c = test::PathCases(root.path())[i];
        SCOPED_TRACE(c.what);
        test::LayOutPathCases(root.path(), root.path());
        test::CurrentFolder current(root.path());
        services = ScriptedServices();
        const auto decoys = Listing(root.path());
        OpenInWindow(root / c.graph);
        // The blocks go into the session's folder: no decoy is asked about or touched.
        EXPECT_EQ(Listing(root.path()), decoys);
        GraphSet& set = window->Graphs();
        ASSERT_EQ(set.Count(), 1);
        ASSERT_EQ(set.Current()->entryCount(), 1);
        const DataEntry& entry = set.Current()->entry(0);
        if (c.withData) {
            const std::string temp = fs::absolute(NativePath(set.tempDirectory)).lexically_normal();
            EXPECT_EQ(NativeFileOf(entry), temp + "decay.dat");
        } else {
            EXPECT_EQ(NativeFileOf(entry), root / c.read);
        }
        EXPECT_EQ(test::LevelRead(entry), c.level);
        EXPECT_EQ(test::ErrorTexts(services), test::Reported(c));

        set.withData = c.withData;
        services.QueueSavePath(root / "saved.vxp");
        window->Dispatch(kCmdSaveCurrentGraph);
        EXPECT_EQ(test::SavedEntryName(root / "saved.vxp"), c.saved);
        if (c.withData) EXPECT_EQ(test::SavedBlockLevel(root / "saved.vxp"), test::kBlockLevel);
        window.reset();
    }
}

// Every shipped example, opened in a window started in a folder that holds
// files of the names its data files have, reads the files beside it.
TEST_F(DataPathsWindowTest, EveryExampleReadsTheFilesBesideIt) {
    TempDirectory root;
    fs::copy(VEXO_EXAMPLES, root / "examples");
    for (const auto& item : fs::directory_iterator(VEXO_EXAMPLES)) {
        const std::string extension = item.path().extension();
        if (extension != ".vxp" && extension != ".vxa")
            test::WriteLevelFile(root / item.path().filename().string(), 77);
    }
    test::CurrentFolder current(root.path());
    for (const auto& item : fs::directory_iterator(root / "examples")) {
        const std::string extension = item.path().extension();
        if (extension != ".vxp" && extension != ".vxa") continue;
        SCOPED_TRACE(item.path().filename().string());
        services = ScriptedServices();
        OpenInWindow(item.path());
        int entries = 0;
        for (const auto& graph : window->Graphs().Graphs()) {
            for (const auto& entry : graph->entries) {
                if (entry->kind == Kind::Function || entry->kind == Kind::NoFile) continue;
                EXPECT_EQ(fs::path(NativeFileOf(*entry)).parent_path(), root / "examples");
                EXPECT_NE(test::LevelRead(*entry), 77);
                ++entries;
            }
            for (const Arrow& arrow : graph->arrows) {
                if (!arrow.inUse || arrow.shape != kShapeGra) continue;
                const std::string gra = fs::absolute(NativePath(arrow.graFile.view()));
                EXPECT_EQ(fs::path(gra).lexically_normal().parent_path(), root / "examples");
            }
        }
        EXPECT_GT(entries, 0);
        EXPECT_TRUE(test::ErrorTexts(services).empty());
        window.reset();
    }
}

}  // namespace
}  // namespace vexo
