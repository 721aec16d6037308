// Finding data and GRA files after reading a graph.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/graph_file.h"
#include "files_test_support.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using test::TempDirectory;
using test::WriteBytes;

// Checks where the files named in a graph are looked for once it has been read, and which names
// the graph holds afterwards. GraphWith() builds a graph with one entry per name, in the given
// order, and ResolveDataPaths() then rewrites the names in place. Its last two arguments tell
// whether data came with the graph and where they were extracted; tests without such data pass
// "/unused". The scripted services supply the directory a user would choose and record requests
// and messages.
std::unique_ptr<Graph> GraphWith(ScriptedServices& services, const std::string& graphPath,
                                 const std::vector<std::string>& names) {
    auto graph = CreateGraph(graphPath);
    for (const std::string& name : names) {
        AttachDataFile(*graph, services, -1, name, 0, 1, 0, -1, 0, 0);
    }
    return graph;
}

TEST(ResolveDataPaths, AWindowsPathIsFoundInTheGraphsDirectory) {
    ScriptedServices services;
    TempDirectory dir;
    WriteBytes(dir / "RUN1.DAT", "1 2\r\n");
    WriteBytes(dir / "run2.dat", "1 2\r\n");
    // Four ways to name a file beside the graph: a full Windows path, a title in another case, a
    // path with a subdirectory, and the true path. Except for the last, only the title after the
    // final separator leads to the file.
    auto graph = GraphWith(services, dir / "g.vxp",
                           {"C:\\DATA\\RUN1.DAT", "RUN2.DAT", "sub\\RUN1.DAT", dir / "RUN1.DAT"});
    ResolveDataPaths(*graph, services, false, "/unused");
    EXPECT_EQ(graph->entry(0).fileName, dir / "RUN1.DAT");
    EXPECT_EQ(graph->entry(1).fileName, dir / "run2.dat");  // differs only in case
    EXPECT_EQ(graph->entry(2).fileName, dir / "RUN1.DAT");
    EXPECT_EQ(graph->entry(3).fileName, dir / "RUN1.DAT");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(services.directoryRequests.empty());
}

TEST(ResolveDataPaths, AsksForTheDirectoryAndKeepsItForTheFollowingEntries) {
    ScriptedServices services;
    TempDirectory dir;
    TempDirectory other;
    WriteBytes(other / "A.DAT", "1\r\n");
    WriteBytes(other / "B.DAT", "1\r\n");
    auto graph = GraphWith(services, dir / "g.vxp", {"C:\\X\\A.DAT", "C:\\X\\B.DAT"});
    // This kind still reads a data file, so its name is resolved like that of an ordinary entry.
    graph->entry(1).kind = Kind::Polynomial;
    AttachDataFile(*graph, services, -1, "C:\\X\\CALC.DAT", 0, 1, 0, -1, 0, 0);
    graph->entry(2).kind = Kind::Function;  // no file: never looked for
    // Only one answer is queued for two missing files. The second has to be found in the directory
    // chosen for the first.
    services.QueueDirectory(other.path());
    ResolveDataPaths(*graph, services, false, "/unused");
    ASSERT_EQ(services.directoryRequests.size(), 1u);
    EXPECT_EQ(services.directoryRequests[0].title, "A.DAT のディレクトリ");
    // The dialog starts in the graph's own directory, passed with a trailing slash.
    EXPECT_EQ(services.directoryRequests[0].initialDirectory, dir.path() + "/");
    EXPECT_EQ(graph->entry(0).fileName, other / "A.DAT");
    EXPECT_EQ(graph->entry(1).fileName, other / "B.DAT");
    EXPECT_EQ(graph->entry(2).fileName, "C:\\X\\CALC.DAT");
    EXPECT_TRUE(services.messages.empty());
}

TEST(ResolveDataPaths, AFileNotFoundAnywhereIsReported) {
    ScriptedServices services;
    TempDirectory dir;
    auto graph = GraphWith(services, dir / "g.vxp", {"GONE.DAT"});
    ResolveDataPaths(*graph, services, false, "/unused");  // the directory dialog is cancelled
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"GONE.DAT が見つかりません。"});
    // A bare title is given the graph's directory even when the file is not there.
    EXPECT_EQ(graph->entry(0).fileName, dir / "GONE.DAT");
}

// A drive that is not mounted: the full names are reported and kept as they
// were, so that saving the graph again keeps its references.
TEST(ResolveDataPaths, AFullNameNotFoundAnywhereIsKept) {
    ScriptedServices services;
    TempDirectory dir;
    auto graph =
        GraphWith(services, dir / "g.vxp", {"/media/usb-vexo-none/RUN.DAT", "D:\\LAB\\B.DAT"});
    ResolveDataPaths(*graph, services, false, "/unused");
    EXPECT_EQ(services.MessageTexts(),
              (std::vector<std::string>{"RUN.DAT が見つかりません。", "B.DAT が見つかりません。"}));
    // Both a leading slash and a drive letter make a name full. Such a name is not moved to the
    // graph's directory, and the message shows only its title.
    EXPECT_EQ(graph->entry(0).fileName, "/media/usb-vexo-none/RUN.DAT");
    EXPECT_EQ(graph->entry(1).fileName, "D:\\LAB\\B.DAT");
}

TEST(ResolveDataPaths, ADirectoryThatCodePage932CannotHoldIsReported) {
    ScriptedServices services;
    TempDirectory dir;
    // Code page 932 has no code for this character, so a path containing it cannot be stored as a
    // file name.
    fs::create_directory(dir / "\xF0\x9F\x98\x80");  // 😀
    WriteBytes(dir / "\xF0\x9F\x98\x80/A.DAT", "1\r\n");
    auto graph = GraphWith(services, dir / "g.vxp", {"A.DAT"});
    services.QueueDirectory(dir / "\xF0\x9F\x98\x80");
    ResolveDataPaths(*graph, services, false, "/unused");
    // The file does exist in the chosen directory. Since that directory is refused, the file also
    // counts as not found, which makes the second message.
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text,
              "ファイル名に使えない文字が含まれています。(" + dir / "\xF0\x9F\x98\x80" + ")");
    EXPECT_EQ(services.messages[1].text, "A.DAT が見つかりません。");
}

TEST(ResolveDataPaths, EmbeddedDataPointsAtTheTemporaryDirectory) {
    ScriptedServices services;
    TempDirectory dir;
    TempDirectory temp;
    WriteBytes(temp / "run.dat", "1\r\n");
    auto graph = GraphWith(services, dir / "g.vxp", {"run.dat"});
    graph->arrows[0].inUse = 1;
    graph->arrows[0].shape = kShapeGra;
    graph->arrows[0].graFile.assign("FIG.GRA");
    // The graph says "FIG.GRA". Figures are matched without regard to case too, and the name takes
    // the spelling found on disk.
    WriteBytes(temp / "fig.gra", "G\r\n");
    ResolveDataPaths(*graph, services, true, temp.path());
    EXPECT_EQ(graph->entry(0).fileName, temp / "run.dat");
    EXPECT_EQ(graph->arrows[0].graFile, temp / "fig.gra");
    EXPECT_TRUE(services.messages.empty());
}

TEST(ResolveDataPaths, GraFilesWithoutADirectoryGoToTheGraphsDirectory) {
    ScriptedServices services;
    TempDirectory dir;
    auto graph = CreateGraph(dir / "g.vxp");
    for (std::size_t i = 0; i < 3; ++i) {
        graph->arrows[i].inUse = 1;
        graph->arrows[i].shape = kShapeGra;
    }
    graph->arrows[0].graFile.assign("a.gra");
    graph->arrows[1].graFile.assign("C:\\PIC\\b.gra");
    graph->arrows[2].graFile.assign("/abs/c.gra");
    graph->arrows[3].inUse = 1;  // an arrow: its empty name stays
    ResolveDataPaths(*graph, services, false, "/unused");
    // None of these figures exists. Only the bare title is given a directory; names with a drive
    // or a leading slash stay as they are.
    EXPECT_EQ(graph->arrows[0].graFile, dir / "a.gra");
    EXPECT_EQ(graph->arrows[1].graFile, "C:\\PIC\\b.gra");
    EXPECT_EQ(graph->arrows[2].graFile, "/abs/c.gra");
    EXPECT_EQ(graph->arrows[3].graFile, "");
}

// A file named by titles but shipped without its data blocks (as the examples
// are): data files and figures not in the temporary directory are found beside
// the graph.
TEST(ResolveDataPaths, TitlesNotExtractedAreFoundBesideTheGraph) {
    ScriptedServices services;
    TempDirectory dir;
    TempDirectory temp;
    WriteBytes(dir / "run.dat", "1\r\n");
    WriteBytes(dir / "fig.gra", "G\r\n");
    auto graph = GraphWith(services, dir / "g.vxp", {"run.dat"});
    graph->arrows[0].inUse = 1;
    graph->arrows[0].shape = kShapeGra;
    graph->arrows[0].graFile.assign("fig.gra");
    // The data are announced as embedded but `temp` is empty, so the search has to go on in the
    // graph's directory.
    ResolveDataPaths(*graph, services, true, temp.path());
    EXPECT_EQ(graph->entry(0).fileName, dir / "run.dat");
    EXPECT_EQ(graph->arrows[0].graFile, dir / "fig.gra");
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace vexo
