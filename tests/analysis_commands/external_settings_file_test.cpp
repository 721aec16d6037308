// The settings lines of external analyses through a graph file: written by the library,
// read back into a block that saves the same lines, and dropped for an unknown analysis.
#include <gtest/gtest.h>

#include "ext/vexoext_block.h"
#include "tests/files/files_test_support.h"

namespace vexo::testing {
namespace {

// The lines SAVEEXTERNALANALYZE writes for the entry.
std::string SavedLines(DataEntry& entry) {
    std::string text;
    VexoExtWriter writer{&text, [](void* context, const char* bytes, std::size_t size) {
                             static_cast<std::string*>(context)->append(bytes, size);
                             return 1;
                         }};
    auto* block = std::get_if<ExternalBlock>(&entry.analysisBlock);
    std::vector<std::uint8_t> none;
    SAVEEXTERNALANALYZE(nullptr, &writer, entry.analysisName.c_str(),
                        ExternalBlockHandle(block ? block->bytes : none));
    return text;
}

std::unique_ptr<Graph> GraphWithPeakFit(const char* name, const std::vector<std::string>& lines) {
    auto graph = CreateGraph("g.vxp");
    ScriptedServices services;
    int i = NewDataEntry(*graph, services, "/d/peaks.dat", 0, -1, 0, 0);
    DataEntry& entry = graph->entry(i);
    entry.kind = Kind::ExternalDrawn;
    entry.analysisName.assign(name);
    ExternalBlock block;
    InitExternalAnalysis(nullptr, "LOREN_F", block.bytes, nullptr, 1, nullptr);
    for (std::size_t k = 0; k < lines.size(); ++k)
        LOADEXTERNALANALYZE(nullptr, lines[k].c_str(), static_cast<int>(k), "LOREN_F",
                            ExternalBlockHandle(block.bytes));
    entry.analysisBlock = block;
    return graph;
}

TEST(ExternalSettingsFile, ThreePeaksRoundTrip) {
    auto graph = GraphWithPeakFit(
        "LOREN_F", {"0.25", "1 2 0 3.5 1 0.75", "0 -1 1 4 1 2.5", "1 1e-05 1 7 0 1"});
    const std::string written = test::WrittenText(*graph);
    const std::string expected =
        "4\r\n0.250000\r\n1 2 0 3.5 1 0.75\r\n0 -1 1 4 1 2.5\r\n1 1e-05 1 7 0 1\r\n";
    EXPECT_NE(written.find(expected), std::string::npos);
    ScriptedServices services;
    auto back = test::ReadText(written, services);
    ASSERT_EQ(back->entryCount(), 1);
    EXPECT_EQ(back->entry(0).analysisName.view(), "LOREN_F");
    EXPECT_EQ(SavedLines(back->entry(0)), expected);
    EXPECT_EQ(test::WrittenText(*back), written);
    EXPECT_TRUE(services.messages.empty());
}

TEST(ExternalSettingsFile, UnknownAnalysisLinesAreDropped) {
    auto graph = GraphWithPeakFit("LOREN_F", {"0.5", "1 2 1 3 1 4"});
    std::string written = test::WrittenText(*graph);
    // The same file naming an analysis the library does not know.
    const std::string known = " LOREN_F\r\n";
    std::size_t at = written.find(known);
    ASSERT_NE(at, std::string::npos);
    written.replace(at, known.size(), " PEAKS_X\r\n");
    ScriptedServices services;
    auto back = test::ReadText(written, services);
    ASSERT_EQ(back->entryCount(), 1);
    EXPECT_EQ(back->entry(0).analysisName.view(), "PEAKS_X");
    EXPECT_EQ(SavedLines(back->entry(0)), "0\r\n");
    // The lines after the entry are read in their places.
    EXPECT_EQ(back->comment, graph->comment);
    EXPECT_EQ(back->axes, graph->axes);
    // Written again, the entry has no settings lines left, and the file still reads.
    const std::string rewritten = test::WrittenText(*back);
    EXPECT_EQ(rewritten.find("0.500000"), std::string::npos);
    auto again = test::ReadText(rewritten, services);
    EXPECT_EQ(again->entryCount(), 1);
    EXPECT_EQ(again->axes, graph->axes);
}

}  // namespace
}  // namespace vexo::testing
