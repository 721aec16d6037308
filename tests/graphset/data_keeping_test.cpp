// What a save asks so that it loses no data: a graph whose data live only in
// the session's folder, saved without its data, and a graph whose data did
// not all come out of its file, saved with them.
#include "graphset/data_keeping.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/data_blocks.h"
#include "graphset/graph_set.h"
#include "platform/file_io.h"
#include "platform/headless_services.h"
#include "platform/scripted_services.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/counting_view.h"

namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;
namespace fs = std::filesystem;

constexpr const char* kPoints = "1 1\r\n2 4\r\n3 9\r\n";

// A graph file saved with the data of "run.dat", read into a set whose
// session folder is "session/"; the graph lives in "docs/".
class DataKeepingTest : public ::testing::Test {
  protected:
    DataKeepingTest() : set(services, view, dir / "vexowin") {
        fs::create_directories(dir / "session");
        fs::create_directories(dir / "docs");
        WriteBytes(dir / "docs/run.dat", kPoints);
        set.tempDirectory = dir / "session/";
        set.AddGraph();
        HeadlessServices quiet;
        std::unique_ptr<Graph> graph = CreateGraph(dir / "docs/g.vxp");
        EXPECT_EQ(AttachDataFile(*graph, quiet, -1, dir / "docs/run.dat", 0, 1, 0, -1, 0, 0), 0);
        File file;
        EXPECT_EQ(OpenFile(dir / "docs/g.vxp", FileMode::Create, file), 0);
        WriteGraphFileWithData(*graph, file);
        EXPECT_EQ(file.Close(), 0);
        fs::remove(dir / "docs/run.dat");  // the data now live in the graph's file alone
        original = ReadBytes(dir / "docs/g.vxp");
    }
    Graph& Open() {
        EXPECT_EQ(set.LoadGraphFile(dir / "docs/g.vxp", true), 1);
        services.messages.clear();
        return *set.Current();
    }

    TempDirectory dir;
    ScriptedServices services;
    test::CountingView view;
    GraphSet set;
    std::string original;
};

TEST_F(DataKeepingTest, DataOnlyInTheSessionFolderAreSavedWithTheGraphOrCopiedBesideIt) {
    // Yes: saved with its data after all.
    Graph& graph = Open();
    ASSERT_EQ(graph.entry(0).fileName.str(), dir / "session/run.dat");
    services.QueueMessage(MessageResult::Yes);
    EXPECT_EQ(set.SaveGraphs(0, false), 1);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].buttons, MessageButtons::YesNoCancel);
    // The files to be copied are named with the folder they would go to.
    EXPECT_NE(
        services.messages[0].text.find("いいえ: run.dat を " + dir / "docs" + " にコピーします"),
        std::string::npos)
        << services.messages[0].text;
    EXPECT_NE(ReadBytes(dir / "docs/g.vxp").find("[DATA]\r\n[run.dat] "), std::string::npos);
    EXPECT_FALSE(set.withData) << "the choice holds for this save only";

    // No: the files are copied beside the graph, which names the copies.
    services.messages.clear();
    services.QueueMessage(MessageResult::No);
    EXPECT_EQ(set.SaveGraphs(0, false), 1);
    EXPECT_EQ(ReadBytes(dir / "docs/run.dat"), kPoints);
    EXPECT_EQ(set.Current()->entry(0).fileName.str(), dir / "docs/run.dat");
    EXPECT_EQ(ReadBytes(dir / "docs/g.vxp").find("[DATA]"), std::string::npos);
    EXPECT_NE(ReadBytes(dir / "docs/g.vxp").find(dir / "docs/run.dat"), std::string::npos);
    // The graph reads nothing from the session folder now: no question.
    services.messages.clear();
    EXPECT_EQ(set.SaveGraphs(0, false), 1);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DataKeepingTest, CancelOrARefusedReplacementWritesNothing) {
    Open();
    services.QueueMessage(MessageResult::Cancel);
    EXPECT_EQ(set.SaveGraphs(0, false), 0);
    EXPECT_EQ(ReadBytes(dir / "docs/g.vxp"), original);

    // A file of the copy's name beside the graph is replaced only at the user's word.
    WriteBytes(dir / "docs/run.dat", "someone else's");
    services.QueueMessage(MessageResult::No);  // copy beside
    services.QueueMessage(MessageResult::No);  // but do not replace run.dat
    EXPECT_EQ(set.SaveGraphs(0, false), 0);
    EXPECT_EQ(services.messages.back().text,
              dir / "docs/run.dat" + "は、存在しています\n上書きしますか");
    EXPECT_EQ(ReadBytes(dir / "docs/run.dat"), "someone else's");
    EXPECT_EQ(ReadBytes(dir / "docs/g.vxp"), original);
    EXPECT_EQ(set.Current()->entry(0).fileName.str(), dir / "session/run.dat");
}

// A graph whose block could not be extracted (no session folder) is saved
// with its data only after a warning.
TEST_F(DataKeepingTest, IncompleteDataAreWarnedAboutBeforeASaveWithData) {
    WriteBytes(dir / "not-a-folder", "");
    set.tempDirectory = dir / "not-a-folder/";
    Graph& graph = Open();
    EXPECT_TRUE(graph.dataIncomplete);
    set.withData = true;
    services.QueueMessage(MessageResult::No);
    EXPECT_EQ(set.SaveGraphs(0, false), 0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ReadBytes(dir / "docs/g.vxp"), original);
    services.QueueMessage(MessageResult::Yes);
    EXPECT_EQ(set.SaveGraphs(0, false), 1);
    EXPECT_NE(ReadBytes(dir / "docs/g.vxp"), original);
}

}  // namespace
}  // namespace vexo
