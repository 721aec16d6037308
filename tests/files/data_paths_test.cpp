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
    auto graph = GraphWith(services, dir / "g.vxp",
                           {"C:\\DATA\\RUN1.DAT", "RUN2.DAT", "sub\\RUN1.DAT", dir / "RUN1.DAT"});
    ResolveDataPaths(*graph, services, {}, "/unused");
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
    graph->entry(1).kind = Kind::Polynomial;
    AttachDataFile(*graph, services, -1, "C:\\X\\CALC.DAT", 0, 1, 0, -1, 0, 0);
    graph->entry(2).kind = Kind::Function;  // no file: never looked for
    services.QueueDirectory(other.path());
    ResolveDataPaths(*graph, services, {}, "/unused");
    ASSERT_EQ(services.directoryRequests.size(), 1u);
    EXPECT_EQ(services.directoryRequests[0].title, "A.DAT のディレクトリ");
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
    ResolveDataPaths(*graph, services, {}, "/unused");  // the directory dialog is cancelled
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"GONE.DAT が見つかりません。"});
    EXPECT_EQ(graph->entry(0).fileName, dir / "GONE.DAT");
}

// A drive that is not mounted: the full names are reported and kept as they
// were, so that saving the graph again keeps its references.
TEST(ResolveDataPaths, AFullNameNotFoundAnywhereIsKept) {
    ScriptedServices services;
    TempDirectory dir;
    auto graph =
        GraphWith(services, dir / "g.vxp", {"/media/usb-vexo-none/RUN.DAT", "D:\\LAB\\B.DAT"});
    ResolveDataPaths(*graph, services, {}, "/unused");
    EXPECT_EQ(services.MessageTexts(),
              (std::vector<std::string>{"RUN.DAT が見つかりません。", "B.DAT が見つかりません。"}));
    EXPECT_EQ(graph->entry(0).fileName, "/media/usb-vexo-none/RUN.DAT");
    EXPECT_EQ(graph->entry(1).fileName, "D:\\LAB\\B.DAT");
}

TEST(ResolveDataPaths, ADirectoryThatCodePage932CannotHoldIsReported) {
    ScriptedServices services;
    TempDirectory dir;
    fs::create_directory(dir / "\xF0\x9F\x98\x80");  // 😀
    WriteBytes(dir / "\xF0\x9F\x98\x80/A.DAT", "1\r\n");
    auto graph = GraphWith(services, dir / "g.vxp", {"A.DAT"});
    services.QueueDirectory(dir / "\xF0\x9F\x98\x80");
    ResolveDataPaths(*graph, services, {}, "/unused");
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text,
              "ファイル名に使えない文字が含まれています。(" + dir / "\xF0\x9F\x98\x80" + ")");
    EXPECT_EQ(services.messages[1].text, "A.DAT が見つかりません。");
}

// A name reads from the temporary directory exactly when this read extracted
// its block there: a file of the same name that is merely lying there (an
// earlier extraction, the user's own) is never taken for the graph's data.
TEST(ResolveDataPaths, OnlyExtractedBlocksAreReadFromTheTemporaryDirectory) {
    ScriptedServices services;
    TempDirectory dir;
    TempDirectory temp;
    for (const char* name : {"run.dat", "other.dat", "fig.gra", "logo.gra"}) {
        WriteBytes(temp / name, "temp\r\n");
        WriteBytes(dir / name, "beside\r\n");
    }
    auto graph = GraphWith(services, dir / "g.vxp", {"RUN.DAT", "other.dat"});
    for (std::size_t i = 0; i < 2; ++i) {
        graph->arrows[i].inUse = 1;
        graph->arrows[i].shape = kShapeGra;
    }
    graph->arrows[0].graFile.assign("FIG.GRA");
    graph->arrows[1].graFile.assign("logo.gra");
    ResolveDataPaths(*graph, services, {"run.dat", "fig.gra"}, temp.path());
    EXPECT_EQ(graph->entry(0).fileName, temp / "run.dat");  // differs only in case
    EXPECT_EQ(graph->entry(1).fileName, dir / "other.dat");
    EXPECT_EQ(graph->arrows[0].graFile, temp / "fig.gra");
    EXPECT_EQ(graph->arrows[1].graFile, dir / "logo.gra");
    EXPECT_TRUE(services.messages.empty());
}

// The file of an extracted block is the one its block made, even beside an
// older file whose name differs only in case.
TEST(ResolveDataPaths, AnExtractedBlockIsReadUnderTheNameItWasExtractedAs) {
    ScriptedServices services;
    TempDirectory dir;
    TempDirectory temp;
    WriteBytes(temp / "B.dat", "block\r\n");
    WriteBytes(temp / "b.dat", "older\r\n");
    auto graph = GraphWith(services, dir / "g.vxp", {"b.dat"});
    ResolveDataPaths(*graph, services, {"B.dat"}, temp.path());
    EXPECT_EQ(graph->entry(0).fileName, temp / "B.dat");
}

// A relative path with folders is looked for with its folders in the graph's
// directory before its title is; Windows separators count as well.
TEST(ResolveDataPaths, ARelativePathKeepsItsSubfolders) {
    ScriptedServices services;
    TempDirectory dir;
    fs::create_directories(dir / "sub/deeper");
    WriteBytes(dir / "sub/none.dat", "sub\r\n");
    WriteBytes(dir / "sub/deeper/win.dat", "deeper\r\n");
    WriteBytes(dir / "none.dat", "beside\r\n");
    WriteBytes(dir / "win.dat", "beside\r\n");
    auto graph = GraphWith(services, dir / "g.vxp", {"sub/none.dat", "sub\\deeper\\WIN.DAT"});
    ResolveDataPaths(*graph, services, {}, "/unused");
    EXPECT_EQ(graph->entry(0).fileName, dir / "sub/none.dat");
    EXPECT_EQ(graph->entry(1).fileName, dir.path() + "/sub\\deeper\\win.dat");
    EXPECT_TRUE(services.messages.empty());
}

// A name found nowhere is looked for where it belongs (never in the current
// directory) and is written back exactly as the file stored it, until another
// file is chosen for the entry; full names, titles and GRA files alike.
TEST(ResolveDataPaths, ANameNotFoundIsSavedAsItWasStored) {
    ScriptedServices services;
    TempDirectory dir;
    auto graph = GraphWith(services, dir / "g.vxp",
                           {"sub/gone.dat", "gone.dat", "D:\\LAB\\B.DAT", "sub\\win.dat"});
    graph->arrows[0].inUse = 1;
    graph->arrows[0].shape = kShapeGra;
    graph->arrows[0].graFile.assign("pics/fig.gra");
    ResolveDataPaths(*graph, services, {}, "/unused");
    EXPECT_EQ(
        services.MessageTexts(),
        (std::vector<std::string>{"gone.dat が見つかりません。", "gone.dat が見つかりません。",
                                  "B.DAT が見つかりません。", "win.dat が見つかりません。"}));
    EXPECT_EQ(graph->entry(0).fileName, dir / "sub/gone.dat");
    EXPECT_EQ(graph->entry(1).fileName, dir / "gone.dat");
    EXPECT_EQ(graph->entry(2).fileName, "D:\\LAB\\B.DAT");
    EXPECT_EQ(graph->entry(3).fileName, dir.path() + "/sub\\win.dat");
    EXPECT_EQ(graph->arrows[0].graFile, dir / "pics/fig.gra");

    const std::string text = test::WrittenText(*graph);
    for (const char* stored : {"\r\nsub/gone.dat\r\n", "\r\ngone.dat\r\n", "\r\nD:\\LAB\\B.DAT\r\n",
                               "\r\nsub\\win.dat\r\n", " pics/fig.gra\r\n"})
        EXPECT_NE(text.find(stored), std::string::npos) << stored;
    EXPECT_EQ(text.find(dir.path()), std::string::npos);

    graph->entry(0).fileName.assign(dir / "chosen.dat");
    EXPECT_NE(test::WrittenText(*graph).find("\r\n" + dir / "chosen.dat\r\n"), std::string::npos);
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
    ResolveDataPaths(*graph, services, {}, "/unused");
    EXPECT_EQ(graph->arrows[0].graFile, dir / "a.gra");
    EXPECT_EQ(graph->arrows[1].graFile, "C:\\PIC\\b.gra");
    EXPECT_EQ(graph->arrows[2].graFile, "/abs/c.gra");
    EXPECT_EQ(graph->arrows[3].graFile, "");
}

// A file named by titles but shipped without its data blocks (as the examples
// are): data files and figures are found beside the graph, not in the
// temporary directory, which holds files of the same names.
TEST(ResolveDataPaths, TitlesNotExtractedAreFoundBesideTheGraph) {
    ScriptedServices services;
    TempDirectory dir;
    TempDirectory temp;
    for (const char* name : {"run.dat", "fig.gra"}) {
        WriteBytes(dir / name, "beside\r\n");
        WriteBytes(temp / name, "decoy\r\n");
    }
    auto graph = GraphWith(services, dir / "g.vxp", {"run.dat"});
    graph->arrows[0].inUse = 1;
    graph->arrows[0].shape = kShapeGra;
    graph->arrows[0].graFile.assign("fig.gra");
    ResolveDataPaths(*graph, services, {}, temp.path());
    EXPECT_EQ(graph->entry(0).fileName, dir / "run.dat");
    EXPECT_EQ(graph->arrows[0].graFile, dir / "fig.gra");
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace vexo
