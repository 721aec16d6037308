// Which file a graph opened through the graph set reads, and which name it
// saves: plain names, relative subfolders, absolute and missing names, files
// saved with their data with and without their blocks, each with decoys of
// the same names in the current folder and in the temporary folder.
#include <gtest/gtest.h>

#include "graphset/graph_set.h"
#include "platform/file_paths.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/counting_view.h"
#include "tests/support/path_cases.h"

namespace vexo {
namespace {

using testing::TempDirectory;

TEST(GraphSetDataPaths, EachGraphReadsTheFileItNamesAndSavesItsName) {
    for (std::size_t i = 0; i < test::PathCases("").size(); ++i) {
        TempDirectory root;
        const test::PathCase c = test::PathCases(root.path())[i];
        SCOPED_TRACE(c.what);
        const std::string temp = root / "temp";
        test::LayOutPathCases(root.path(), temp);
        test::CurrentFolder current(root.path());
        ScriptedServices services;
        test::CountingView view;
        GraphSet set(services, view, root / "vexowin");
        set.templateFlag = false;
        set.tempDirectory = temp + "/";
        set.AddGraph();
        // The extracted block replaces the decoy only when the user agrees.
        if (c.withData) services.QueueMessage(MessageResult::Yes);

        ASSERT_EQ(set.LoadGraphFile(root / c.graph, false), 1);
        ASSERT_EQ(set.Current()->entryCount(), 1);
        const DataEntry& entry = set.Current()->entry(0);
        const std::string expected = c.withData ? temp + "/decay.dat" : root / c.read;
        EXPECT_EQ(NativePath(entry.fileName.view()), expected);
        EXPECT_EQ(test::LevelRead(entry), c.level);
        EXPECT_EQ(test::ErrorTexts(services), test::Reported(c));

        set.withData = c.withData;
        services.QueueSavePath(root / "saved.vxp");
        ASSERT_EQ(set.SaveGraphs(0, true), 1);
        EXPECT_EQ(test::SavedEntryName(root / "saved.vxp"), c.saved);
        if (c.withData) EXPECT_EQ(test::SavedBlockLevel(root / "saved.vxp"), test::kBlockLevel);
    }
}

}  // namespace
}  // namespace vexo
