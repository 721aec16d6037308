// Recovery copies of the running program. A run killed with SIGKILL after its
// copy was written leaves the graph to the next start, whose question lists it
// and whose "復元" brings the moved text back while the original file stays as
// it was; a run killed while it writes a copy leaves the earlier copy whole; the
// display-less commands never touch the copies; a recovery folder that cannot
// be used is one line in the status bar.
#include <signal.h>

#include <QTest>
#include <filesystem>

#include "app/recovery_watch.h"
#include "dialogs/recovery_dialog.h"
#include "files/graph_file.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app_cli/program_run.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/environment_override.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using vexo::testing::FilesIn;
using vexo::testing::ReadBytes;
using vexo::testing::WriteBytes;

bool HasFileEndingIn(const std::string& folder, std::string_view suffix) {
    for (const std::string& name : FilesIn(folder))
        if (name.ends_with(suffix)) return true;
    return false;
}

// A save of a copy under way: its new file, not yet renamed over the copy.
bool HasCopyBeingWritten(const std::string& folder) {
    for (const std::string& name : FilesIn(folder))
        if (name.starts_with(".") && name.find(".vxa.") != std::string::npos) return true;
    return false;
}

// The x of the graph's first free text.
int FirstTextX(const Graph& graph) {
    for (std::size_t i = 2; i < graph.titles.size(); ++i)
        if (graph.titles[i].inUse) return graph.titles[i].x;
    return -1;
}

class RecoveryRunTest : public test::MainWindowFixture {
  protected:
    RecoveryRunTest() {
        fs::create_directories(dir / "lab");
        fs::create_directories(dir / "config/vexowin");
        for (const char* name : {"annotations.vxp", "cubic.dat", "figure.gra"})
            fs::copy_file(std::string(VEXO_EXAMPLES) + "/" + name, dir / "lab" + "/" + name);
        originalBytes = ReadBytes(original);
        // Copies at most a second after a change, so that the test is quick.
        WriteBytes(dir / "config/vexowin/vexowin.ini", "[Recovery]\r\nInterval=1\r\n");
    }

    // The program run `recovery_child` on the example with `data` files added,
    // killed by SIGKILL once `when` says so.
    testing::ProgramEnd KillChildWhen(const std::function<bool()>& when,
                                      std::vector<std::string> data = {}) {
        testing::ProgramRun run;
        run.arguments = {original};
        run.arguments.insert(run.arguments.end(), data.begin(), data.end());
        run.environment = {{"XDG_CONFIG_HOME", dir / "config"},
                           {"XDG_STATE_HOME", dir / "state"},
                           {"XDG_DATA_HOME", dir / "data"},
                           {"XDG_RUNTIME_DIR", dir.path()},
                           {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir / "no-bus"}};
        run.errorFile = dir / "child.err";
        run.sendSignal = SIGKILL;
        run.signalWhen = when;
        return testing::RunProgram(RECOVERY_CHILD_BINARY, run);
    }
    // The next start of the program in this process, answering the question
    // with `choice`; the lines it listed (none when it was not asked).
    std::vector<std::string> NextStart(RecoveryChoice choice) {
        std::vector<std::string> listed;
        services.dialogScripts.push_back([&listed, choice](DialogModel& model) {
            auto& question = dynamic_cast<RecoveryDialog&>(model);
            listed = question.copies;
            question.choice = choice;
            return DialogEnding::Ok;
        });
        CreateWindow(800, 600);
        EXPECT_TRUE(ShowWindow());
        window->StartRecovery();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !services.dialogsShown.empty(); }, 2000));
        QTest::qWait(50);
        return listed;
    }

    testing::TempDirectory dir;
    test::EnvironmentOverride state{{"XDG_STATE_HOME", dir / "state"}};
    const std::string original = dir / "lab/annotations.vxp";
    const std::string folder = dir / "state/vexowin/recovery";
    std::string originalBytes;
};

TEST_F(RecoveryRunTest, AKilledRunsMovedTextComesBackAtTheNextStartAndTheOriginalStays) {
    const testing::ProgramEnd end =
        KillChildWhen([this] { return HasFileEndingIn(folder, ".idx"); });
    ASSERT_EQ(end.signal, SIGKILL) << ReadBytes(dir / "child.err");
    EXPECT_EQ(ReadBytes(original), originalBytes);
    const std::vector<std::string> left = FilesIn(folder);

    // The display-less commands neither ask nor touch the copies.
    for (std::vector<std::string> arguments :
         {std::vector<std::string>{"--export", dir / "out.png", original},
          {"--report", original},
          {"--convert", dir / "out.vxp", original}}) {
        testing::ProgramRun run;
        run.arguments = arguments;
        run.environment = {{"XDG_CONFIG_HOME", dir / "config"}, {"XDG_STATE_HOME", dir / "state"}};
        EXPECT_EQ(testing::RunProgram(VEXOWIN_BINARY, run).status, 0) << arguments[0];
        EXPECT_EQ(FilesIn(folder), left) << arguments[0];
    }

    const std::vector<std::string> listed = NextStart(RecoveryChoice::Restore);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].starts_with(original)) << listed[0];
    GraphSet& set = window->Graphs();
    ASSERT_EQ(set.Count(), 1);
    const Graph& restored = set.At(0);
    EXPECT_EQ(restored.fileName, original);
    EXPECT_EQ(restored.unchanged, 0) << "the user decides when to overwrite the original";
    ScriptedServices quiet;
    std::unique_ptr<Graph> before = CreateGraph(original);
    ASSERT_EQ(ReadTemplateFile(*before, quiet, original), 1);
    const int moved = FirstTextX(restored) - FirstTextX(*before);
    EXPECT_GT(moved, 0);
    EXPECT_EQ(moved % 100, 0) << "moved in whole steps of 1 mm";
    EXPECT_EQ(ReadBytes(original), originalBytes);
    ASSERT_EQ(restored.entryCount(), 1);
    EXPECT_EQ(restored.entry(0).fileName, dir / "lab/cubic.dat");
}

TEST_F(RecoveryRunTest, ARunKilledWhileWritingACopyLeavesTheEarlierOneWhole) {
    // Forty-nine data files besides the example's own (fifty entries, the most a
    // graph holds), so that writing a copy takes a while.
    std::vector<std::string> data;
    for (int i = 0; i < 49; ++i) {
        std::string text;
        for (int line = 0; line < 8000; ++line)
            text += std::to_string(line) + " " + std::to_string(line * 0.5 + i) + "\r\n";
        data.push_back(dir / ("lab/d" + std::to_string(i) + ".dat"));
        WriteBytes(data.back(), text);
    }
    // A busy machine may let the save finish between the look and the kill:
    // the run is then made again, from a clean state folder.
    for (int run = 0; run < 3 && !HasCopyBeingWritten(folder); ++run) {
        fs::remove_all(dir / "state");
        const testing::ProgramEnd end = KillChildWhen(
            [this] { return HasFileEndingIn(folder, ".idx") && HasCopyBeingWritten(folder); },
            data);
        ASSERT_EQ(end.signal, SIGKILL) << ReadBytes(dir / "child.err");
    }
    ASSERT_TRUE(HasCopyBeingWritten(folder)) << "killed in the middle of a copy";

    const std::vector<std::string> listed = NextStart(RecoveryChoice::Restore);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_FALSE(HasCopyBeingWritten(folder)) << "what the killed save left is gone";
    const Graph& restored = window->Graphs().At(0);
    EXPECT_EQ(restored.fileName, original);
    ASSERT_EQ(restored.entryCount(), 50) << "the earlier copy, whole";
    EXPECT_EQ(restored.entry(49).fileName, data.back());
    EXPECT_GT(FirstTextX(restored), 0);
}

TEST_F(RecoveryRunTest, AFolderThatCannotHoldCopiesIsOneLineInTheStatusBar) {
    fs::create_directories(dir / "state/vexowin");
    WriteBytes(folder, "a file where the folder should be");
    CreateWindow(800, 600);
    ASSERT_TRUE(ShowWindow());
    window->Options().recoveryInterval = 1;
    window->StartRecovery();
    ASSERT_NE(window->Recovery(), nullptr);
    Graph& graph = window->Graphs().At(0);
    graph.frameWidth = 9000;
    graph.unchanged = 0;
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return services.statusText[1] == "復元先がファイルです"; }, 5000))
        << services.statusText[1];
    EXPECT_TRUE(services.messages.empty()) << "no box: the program runs on";
    EXPECT_EQ(FilesIn(dir / "state/vexowin"), std::vector<std::string>{"recovery"});
    EXPECT_EQ(ReadBytes(folder), "a file where the folder should be");
}

}  // namespace
}  // namespace vexo
