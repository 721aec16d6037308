// The combined file: all graphs in one file, with or without their data.
#include "files/combined_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files_test_support.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::SplitLines;
using test::TempDirectory;
using test::WriteBytes;

// Checks that graphs saved into one combined file come back as separate graphs, together with
// their data files when these were saved along. Combined() writes the graphs to a temporary file
// and returns its bytes; ReadCombined() parses such bytes from memory. Between the two steps a
// test can compare the text, edit it, or build it by hand. The tests with data read under other
// directories than they saved from, so an entry still pointing at its source file would show up.
std::string Combined(std::span<const Graph* const> graphs, bool withData) {
    TempDirectory dir;
    File file;
    EXPECT_EQ(OpenFile(dir / "all.vxp", FileMode::Create, file), 0);
    EXPECT_EQ(WriteCombinedFile(file, graphs, {1, 0, 1, 0}, withData), 1);
    EXPECT_EQ(file.Close(), 0);
    return ReadBytes(dir / "all.vxp");
}

// The first line has to be consumed here, because ReadCombinedFile() is handed the reader after
// the line that identifies the kind of file. `path` supplies the directory for the names of the
// graphs read, and `temp` receives the extracted data.
CombinedFile ReadCombined(ScriptedServices& services, const std::string& bytes,
                          const std::string& path, const std::string& temp, bool quiet = true) {
    auto reader = test::ReaderOn(bytes);
    std::string first;
    reader->readLine(first);
    EXPECT_EQ(IdentifyGraphFile(first), kCombinedFile);
    return ReadCombinedFile(*reader, services, path, quiet, temp);
}

// Block titles drop the directory, so "/x/first.vxp" appears as "[first.vxp]". The text of `a` can
// stand for both graphs, because apart from the title two new graphs are written alike.
TEST(CombinedFile, WritesEveryGraphAsACompleteFile) {
    auto a = CreateGraph("/x/first.vxp");
    auto b = CreateGraph("second.vxp");
    const Graph* graphs[] = {a.get(), b.get()};
    const std::string text = Combined(graphs, false);
    const std::string single = test::WrittenText(*a);
    // The second line holds the number of graphs, 2, and then the four numbers that Combined()
    // passes in. Comparing the whole text also proves that nothing follows the last graph when the
    // data are left out.
    EXPECT_EQ(text, " VexoWin ver. 1.1  VXA file\r\n 2 1 0 1 0\r\n[first.vxp]\r\n" + single +
                        "[second.vxp]\r\n" + single);
}

TEST(CombinedFile, DataOfTwoGraphsIsExtractedAndTheEntriesPointAtIt) {
    ScriptedServices services;
    TempDirectory data;
    fs::create_directory(data / "one");
    fs::create_directory(data / "two");
    WriteBytes(data / "one/RUN.DAT", "1 2\r\n");
    WriteBytes(data / "two/RUN.DAT", "3 4\r\n");  // the same title in another directory
    WriteBytes(data / "two/fig.gra", "GRA\r\n");
    auto a = CreateGraph(data / "a.vxp");
    AttachDataFile(*a, services, -1, data / "one/RUN.DAT", 0, 1, 0, -1, 0, 0);
    auto b = CreateGraph(data / "b.vxp");
    AttachDataFile(*b, services, -1, data / "two/RUN.DAT", 0, 1, 0, -1, 0, 0);
    // The file that `a` already refers to, used again from another graph. Three references thus
    // need only two blocks.
    AttachDataFile(*b, services, -1, data / "one/RUN.DAT", 0, 1, 0, -1, 0, 0);
    b->arrows[0].inUse = 1;
    b->arrows[0].shape = kShapeGra;
    b->arrows[0].graFile.assign(data / "two/fig.gra");
    const Graph* graphs[] = {a.get(), b.get()};
    const std::string text = Combined(graphs, true);
    EXPECT_EQ(a->entry(0).fileName, data / "one/RUN.DAT");  // writing changes nothing

    TempDirectory saved;
    TempDirectory temp;
    // From here on nothing may depend on `data`: the graphs belong in `saved` and their files in
    // `temp`.
    CombinedFile result = ReadCombined(services, text, saved / "all.vxp", temp.path());
    ASSERT_EQ(result.graphs.size(), 2u);
    EXPECT_EQ(result.embeddedData, 1);
    EXPECT_EQ(ReadBytes(temp / "RUN.DAT"), "1 2\r\n");
    // The title RUN.DAT was already taken by a file with another path, so the second file was
    // stored under a numbered name.
    EXPECT_EQ(ReadBytes(temp / "RUN_2.DAT"), "3 4\r\n");
    EXPECT_EQ(ReadBytes(temp / "fig.gra"), "GRA\r\n");
    const Graph& ra = *result.graphs[0];
    const Graph& rb = *result.graphs[1];
    EXPECT_EQ(ra.fileName, saved / "a.vxp");
    EXPECT_EQ(rb.fileName, saved / "b.vxp");
    EXPECT_EQ(ra.scaleSet, 1);
    EXPECT_EQ(ra.unchanged, 1);
    EXPECT_EQ(ra.entry(0).fileName, temp / "RUN.DAT");
    EXPECT_EQ(rb.entry(0).fileName, temp / "RUN_2.DAT");
    // Entry 1 of the second graph shares the block saved for the first graph, while entry 0 leads
    // to the renamed one. Matching by title alone would give both entries the same data.
    EXPECT_EQ(rb.entry(1).fileName, temp / "RUN.DAT");
    EXPECT_EQ(rb.arrows[0].graFile, temp / "fig.gra");
    EXPECT_TRUE(services.messages.empty());
}

// Saves `graphs` with their data, reads the file back from another
// directory and returns what was read; the data land in `temp`.
CombinedFile RoundTripWithData(ScriptedServices& services, std::span<const Graph* const> graphs,
                               const TempDirectory& saved, const TempDirectory& temp) {
    const std::string text = Combined(graphs, true);
    // No file all.vxp is created in `saved`: the text is read from memory, and the path only tells
    // where the graphs belong.
    return ReadCombined(services, text, saved / "all.vxp", temp.path());
}

// Data saved by an earlier graph is extracted even when the last graph has
// no data file of its own.
TEST(CombinedFile, DataOfAnEarlierGraphIsExtractedWhenTheLastHasNone) {
    ScriptedServices services;
    TempDirectory data, saved, temp;
    WriteBytes(data / "run.dat", "1 2\r\n");
    auto a = CreateGraph(data / "a.vxp");
    AttachDataFile(*a, services, -1, data / "run.dat", 0, 1, 0, -1, 0, 0);
    auto b = CreateGraph(data / "b.vxp");
    const Graph* graphs[] = {a.get(), b.get()};
    CombinedFile result = RoundTripWithData(services, graphs, saved, temp);
    ASSERT_EQ(result.graphs.size(), 2u);
    // The flag describes the file as a whole, so the empty last graph must not reset it.
    EXPECT_EQ(result.embeddedData, 1);
    EXPECT_EQ(ReadBytes(temp / "run.dat"), "1 2\r\n");
    EXPECT_EQ(result.graphs[0]->entry(0).fileName, temp / "run.dat");
    EXPECT_TRUE(services.messages.empty());
}

// Names are case-sensitive here and may hold "]": each file keeps its own
// block, and every name comes back whole.
TEST(CombinedFile, NamesWithBracketsOrDifferingOnlyInCaseKeepTheirOwnData) {
    ScriptedServices services;
    TempDirectory data, saved, temp;
    // Each file has its own contents, so a mix-up of blocks would be seen. The test needs a file
    // system that distinguishes case; elsewhere the second write would replace the first file.
    WriteBytes(data / "A.DAT", "1 1\r\n");
    WriteBytes(data / "a.dat", "2 2\r\n");
    WriteBytes(data / "sample[1].dat", "3 3\r\n");
    // The graph's own title line becomes "[g[1].vxp]". Ending the name at the first "]" would give
    // "g[1".
    auto g = CreateGraph(data / "g[1].vxp");
    for (const char* name : {"A.DAT", "a.dat", "sample[1].dat"})
        AttachDataFile(*g, services, -1, data / name, 0, 1, 0, -1, 0, 0);
    const Graph* graphs[] = {g.get()};
    CombinedFile result = RoundTripWithData(services, graphs, saved, temp);
    ASSERT_EQ(result.graphs.size(), 1u);
    const Graph& r = *result.graphs[0];
    EXPECT_EQ(r.fileName, saved / "g[1].vxp");
    ASSERT_EQ(r.entryCount(), 3);
    // Names that differ only in case count as different, so neither file gets a number as
    // RUN_2.DAT does above.
    EXPECT_EQ(r.entry(0).fileName, temp / "A.DAT");
    EXPECT_EQ(r.entry(1).fileName, temp / "a.dat");
    EXPECT_EQ(r.entry(2).fileName, temp / "sample[1].dat");
    EXPECT_EQ(ReadBytes(temp / "A.DAT"), "1 1\r\n");
    EXPECT_EQ(ReadBytes(temp / "a.dat"), "2 2\r\n");
    EXPECT_EQ(ReadBytes(temp / "sample[1].dat"), "3 3\r\n");
    EXPECT_TRUE(services.messages.empty());
}

// A file written where names ignore case: the entry says "RUN.DAT", its
// block "run.dat". With no exact match the block is still found.
TEST(CombinedFile, ABlockDifferingOnlyInCaseIsFoundWhenNoExactOneExists) {
    ScriptedServices services;
    TempDirectory data, saved, temp;
    WriteBytes(data / "run.dat", "4 4\r\n");
    auto g = CreateGraph(data / "g.vxp");
    AttachDataFile(*g, services, -1, data / "run.dat", 0, 1, 0, -1, 0, 0);
    const Graph* graphs[] = {g.get()};
    std::string text = Combined(graphs, true);
    // Only the entry has its title followed by the name on a line of its own. The header of the
    // data block continues with a date, so it does not match and keeps its lower case.
    const std::size_t entryTitle = text.find("[run.dat]\r\nrun.dat\r\n");
    ASSERT_NE(entryTitle, std::string::npos);
    // The 20 characters are 9 for "[run.dat]", 7 for "run.dat" and two line ends of 2 each. The
    // replacement is equally long.
    text.replace(entryTitle, 20, "[RUN.DAT]\r\nRUN.DAT\r\n");
    CombinedFile result = ReadCombined(services, text, saved / "all.vxp", temp.path());
    ASSERT_EQ(result.graphs.size(), 1u);
    // The entry takes the name of the file as extracted, not the spelling it had in the graph.
    EXPECT_EQ(result.graphs[0]->entry(0).fileName, temp / "run.dat");
    EXPECT_TRUE(services.messages.empty());
}

TEST(CombinedFile, GraphsOfDifferentVersionsReadEachWithItsOwn) {
    ScriptedServices services;
    const std::string text = " VexoWin ver. 1.1  VXA file\r\n 2 0 0 0 0\r\n[old.vxp]\r\n" +
                             test::Fixture("version_1_2.vxp") + "[new.vxp]\r\n" +
                             test::Fixture("new_graph_1_5.vxp");
    TempDirectory dir;
    CombinedFile result = ReadCombined(services, text, dir / "all.vxp", dir.path());
    ASSERT_EQ(result.graphs.size(), 2u);
    // The text ends after the second graph without any data blocks.
    EXPECT_EQ(result.embeddedData, 0);
    EXPECT_EQ(result.graphs[0]->magnification, 150);
    EXPECT_EQ(result.graphs[0]->entryCount(), 1);
    EXPECT_EQ(result.graphs[1]->magnification, 100);
    EXPECT_EQ(result.graphs[1]->fileName, dir / "new.vxp");
    // The old graph's data file was not found: asked for and reported.
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"RUN1.DAT が見つかりません。"});
}

TEST(CombinedFile, MoreGraphsThanTheSetHoldsAreReadAndDropped) {
    ScriptedServices services;
    std::string text = " VexoWin ver. 1.1  VXA file\r\n 12 0 0 0 0\r\n";
    auto g = CreateGraph("g.vxp");
    for (int i = 0; i < 12; ++i)
        text += "[g" + std::to_string(i) + ".vxp]\r\n" + test::WrittenText(*g);
    TempDirectory dir;
    CombinedFile result = ReadCombined(services, text, dir / "all.vxp", dir.path());
    ASSERT_EQ(result.graphs.size(), static_cast<std::size_t>(kMaxGraphs));
    // The graphs kept are the first ones, in file order, so index 9 holds g9.
    EXPECT_EQ(result.graphs[9]->fileName, dir / "g9.vxp");
}

TEST(CombinedFile, AnUnknownGraphBlockEndsTheReading) {
    ScriptedServices services;
    const std::string text = " VexoWin ver. 1.1  VXA file\r\n 3 0 0 0 0\r\n[a.vxp]\r\n" +
                             test::Fixture("new_graph_1_5.vxp") + "[b.vxp]\r\nnonsense\r\n";
    TempDirectory dir;
    CombinedFile result = ReadCombined(services, text, dir / "all.vxp", dir.path());
    // The header announces 3 graphs, but the second block is not a graph and no third follows. The
    // graph read before the bad block is kept.
    EXPECT_EQ(result.graphs.size(), 1u);
}

}  // namespace
}  // namespace vexo
