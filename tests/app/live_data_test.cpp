// Graphs that follow their data files: an appended file shows its new points
// within a second, also when an editor replaces it by renaming; a file that
// goes away keeps its entry and says so in the status bar; bursts of notices
// come together; switched off, nothing is watched.
#include "app/live_data_watcher.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fstream>

#include "app/command_table.h"
#include "app/main_window.h"
#include "platform/scripted_services.h"
#include "tests/app/main_window_fixture.h"

namespace vexo {
namespace {

using namespace std::chrono_literals;

TEST(ChangeCoalescer, ABurstBecomesOneFlushPerInterval) {
    ChangeCoalescer coalescer(200ms);
    const auto t0 = ChangeCoalescer::Clock::now();
    EXPECT_EQ(coalescer.Notice("a", t0), 0ms);  // the first change shows at once
    EXPECT_FALSE(coalescer.Notice("a", t0 + 1ms));
    EXPECT_EQ(coalescer.Flush(t0 + 2ms), std::vector<std::string>{"a"});
    // Within the interval of that flush, the next waits for its end.
    EXPECT_EQ(coalescer.Notice("b", t0 + 52ms), 150ms);
    for (int k = 1; k < 100; ++k) EXPECT_FALSE(coalescer.Notice(k % 2 ? "a" : "b", t0 + 60ms));
    EXPECT_EQ(coalescer.Flush(t0 + 202ms), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(coalescer.Notice("a", t0 + 900ms), 0ms);
    // A slow redraw stretches the interval to six times its cost.
    coalescer.Flush(t0 + 900ms);
    coalescer.SetFlushCost(150ms);
    EXPECT_EQ(coalescer.Notice("a", t0 + 1000ms), 800ms);
}

class LiveDataTest : public test::MainWindowFixture {
  protected:
    void SetUp() override {
        CreateWindow(640, 480);
        ASSERT_TRUE(ShowWindow());
        file = dir.filePath("run.dat").toStdString();
        Append(file, 0, 50);
        Graph& graph = *window->Graphs().Current();
        ASSERT_EQ(NewDataEntry(graph, services, file, 0, -1, 0, 0), 0);
        graph.scaleSet = 0;
        window->Dispatch(kCmdRedraw);
        ASSERT_EQ(graph.entry(0).pointCount, 50);
    }
    static void Append(const std::string& path, int from, int count) {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        for (int i = from; i < from + count; ++i) out << i << ' ' << i * 0.5 << "\r\n";
    }
    int PointCount() { return window->Graphs().Current()->entry(0).pointCount; }
    // Processes events until the entry holds `count` points or a second passed.
    bool WaitForPoints(int count) {
        return QTest::qWaitFor([&] { return PointCount() == count; }, 1000);
    }

    QTemporaryDir dir;
    std::string file;
};

TEST_F(LiveDataTest, AppendedLinesShowWithinASecond) {
    window->UpdateMenuState();
    window->Dispatch(kCmdWatchDataFiles);
    EXPECT_TRUE(window->Options().watchDataFiles);
    const double to = window->Graphs().Current()->axes[kAxisX].to;
    Append(file, 50, 30);
    EXPECT_TRUE(WaitForPoints(80));
    // The axes were scaled to the data: they follow it.
    EXPECT_GT(window->Graphs().Current()->axes[kAxisX].to, to);

    // An editor's save: a new file renamed over the old one.
    const std::string temporary = file + ".new";
    {
        std::ofstream out(temporary, std::ios::binary);
        for (int i = 0; i < 120; ++i) out << i << ' ' << i << "\r\n";
    }
    ASSERT_EQ(std::rename(temporary.c_str(), file.c_str()), 0);
    EXPECT_TRUE(WaitForPoints(120));
    Append(file, 120, 5);  // still watched after the replacement
    EXPECT_TRUE(WaitForPoints(125));
}

TEST_F(LiveDataTest, AGoneFileKeepsItsEntryAndSaysSo) {
    window->Dispatch(kCmdWatchDataFiles);
    const int before = window->LiveData().Refreshes();
    ASSERT_EQ(std::remove(file.c_str()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->LiveData().Refreshes() > before; }, 1000));
    EXPECT_EQ(window->Graphs().Current()->entryCount(), 1);
    EXPECT_EQ(PointCount(), 50);
    EXPECT_EQ(services.statusText[1], "run.dat が見つかりません");
    EXPECT_TRUE(services.messages.empty());
    // It comes back: its points follow again, and the note goes.
    Append(file, 0, 10);
    EXPECT_TRUE(WaitForPoints(10));
    EXPECT_EQ(services.statusText[1], "");
}

TEST_F(LiveDataTest, AxesSetByTheUserStayWhereTheyAre) {
    Graph& graph = *window->Graphs().Current();
    graph.axes[kAxisX].from = 0;
    graph.axes[kAxisX].to = 200;
    window->Dispatch(kCmdWatchDataFiles);
    Append(file, 50, 30);
    EXPECT_TRUE(WaitForPoints(80));
    EXPECT_EQ(graph.axes[kAxisX].to, 200);
}

TEST_F(LiveDataTest, SwitchedOffNothingFollows) {
    window->Dispatch(kCmdWatchDataFiles);
    window->Dispatch(kCmdWatchDataFiles);
    EXPECT_FALSE(window->Options().watchDataFiles);
    Append(file, 50, 30);
    QTest::qWait(400);
    EXPECT_EQ(PointCount(), 50);
    EXPECT_EQ(window->LiveData().Refreshes(), 0);
}

}  // namespace
}  // namespace vexo
