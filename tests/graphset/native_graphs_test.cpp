// Native graph data: the set written as a combined file in memory and read back
// into new graphs equal to the originals, with their data; bad data and a full
// set change nothing.
#include "graphset/native_graphs.h"

#include <gtest/gtest.h>

#include "graphset/graph_set.h"
#include "platform/scripted_services.h"
#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

// A round trip through memory: NativeGraphData turns the whole set into one string, and
// PasteNativeGraphs appends the graphs it reads from such a string to the set it is given. The
// fixture starts each test with two graphs, so pasted ones land at indexes 2 and 3. The originals
// stay in the set beside their copies, which lets the test compare them field by field.
class NativeGraphsTest : public ::testing::Test {
  protected:
    NativeGraphsTest() : set(services, view, dir / "vexowin") {
        set.tempDirectory = dir.path() + "/extracted/";
        std::filesystem::create_directory(set.tempDirectory);
        set.AddGraph();
        set.AddGraph();
    }
    testing::TempDirectory dir;
    ScriptedServices services;
    HeadlessGraphSetView view;
    GraphSet set;
};

TEST_F(NativeGraphsTest, GraphsComeBackAsTheyWereWithTheirData) {
    const std::string data = dir.path() + "/curve.dat";
    testing::WriteBytes(data, "1 2\r\n3 4\r\n");
    // This reference is used again after the paste has added two graphs, so At has to hand out
    // graphs that stay in place while the set grows.
    Graph& first = set.At(0);
    AttachDataFile(first, services, -1, data, 0, 1, 0, -1, 0, 0);
    PrepareTitle(first, 2);
    first.titles[2].text.assign("T%sub%1%");
    PrepareArrow(first, 0);
    first.arrows[0].inUse = 1;
    first.dots[0].inUse = 1;
    first.dots[0].points[0] = {1200, 3400};
    set.At(1).frameWidth = 9000;
    const std::optional<std::string> bytes = NativeGraphData(set);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->starts_with(" VexoWin ver. 1.1  VXA file"));

    EXPECT_EQ(PasteNativeGraphs(set, services, *bytes), 2);
    ASSERT_EQ(set.Count(), 4);
    EXPECT_EQ(set.CurrentIndex(), 3);
    const Graph& copy = set.At(2);
    EXPECT_EQ(copy.titles, first.titles);
    EXPECT_EQ(copy.arrows, first.arrows);
    EXPECT_EQ(copy.dots, first.dots);
    EXPECT_EQ(copy.axes, first.axes);
    EXPECT_EQ(copy.unchanged, 0) << "a pasted graph has no file of its own yet";
    EXPECT_EQ(copy.fileName, "vexow02.vxp");
    EXPECT_EQ(set.At(3).fileName, "vexow03.vxp");
    ASSERT_EQ(copy.entryCount(), 1);
    // The copy's entry names a file with the same bytes, CR LF line ends included.
    EXPECT_EQ(testing::ReadBytes(copy.entry(0).fileName.str()), "1 2\r\n3 4\r\n");
    EXPECT_EQ(set.At(3).frameWidth, 9000);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(NativeGraphsTest, BadDataIsReportedAndAFullSetTakesWhatFits) {
    EXPECT_EQ(PasteNativeGraphs(set, services, std::string(1 << 20, '\xff')), 0);
    EXPECT_EQ(PasteNativeGraphs(set, services, ""), 0);
    EXPECT_EQ(services.MessageTexts(),
              (std::vector<std::string>{"不正なファイルです", "不正なファイルです"}));
    EXPECT_EQ(set.Count(), 2);
    const std::string bytes = NativeGraphData(set).value();
    // Two graphs and seven more make nine. The pasted bytes hold two graphs, but one place is
    // left, so one is taken and the set is full at ten.
    for (int i = 0; i < 7; ++i) set.AddGraph();
    EXPECT_EQ(PasteNativeGraphs(set, services, bytes), 1);
    EXPECT_EQ(set.Count(), kMaxGraphs);
}

}  // namespace
}  // namespace vexo
