// Recovery copies of the graph set on a clock of the test's own: a changed
// graph is copied within the interval, the copy brings the change back at the
// next start without touching the original, and a save, a deletion or an
// interval of 0 leave no copy behind. A folder that cannot hold copies, or a
// file-size limit, gives one note and writes nothing.
#include "recovery/recovery_keeper.h"

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/recovery_dialog.h"
#include "graphset/graph_set.h"
#include "platform/scripted_services.h"
#include "recovery/recovery_restore.h"
#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using Clock = RecoveryKeeper::Clock;
using testing::FilesIn;

// The writer of an ended run: no process has an id that large.
constexpr ProcessIdentity kEnded{999999999, 12345};

// Times count from a fixed zero instead of the real clock, so an interval of 30 seconds passes
// without waiting and its limit can be hit to the second.
Clock::time_point At(int seconds) {
    return Clock::time_point{} + std::chrono::seconds(seconds);
}

// A start of the program: its own graph set with the first graph.
struct Start {
    // The set is given the services and the view, so both are declared before it: they are built
    // first and destroyed last.
    explicit Start(const std::string& programBase, const std::string& temp)
        : set(services, view, programBase) {
        set.tempDirectory = temp;
        // Starts with one fresh graph, named "vexow00.vxp", as the tests that restore nothing
        // check.
        set.AddGraph();
    }
    ScriptedServices services;
    HeadlessGraphSetView view;
    GraphSet set;
};

class RecoveryKeeperTest : public ::testing::Test {
  protected:
    // Works on copies of the examples, since tests save over the graph, change it and delete its
    // data file. The fresh graph of the start has given way once the example is loaded, so the
    // example is graph 0.
    RecoveryKeeperTest() {
        fs::create_directories(dir / "lab");
        fs::create_directories(dir / "extracted");
        fs::copy_file(VEXO_EXAMPLES "/annotations.vxp", original);
        fs::copy_file(VEXO_EXAMPLES "/cubic.dat", dir / "lab/cubic.dat");
        // Kept so that a test can show later that the original was not written to.
        originalBytes = testing::ReadBytes(original);
        first = std::make_unique<Start>(dir / "vexowin", dir / "extracted/");
        EXPECT_EQ(first->set.LoadGraphFile(original, true), 1);
    }

    // Valid only until the graph is deleted; after that, index 0 is another graph.
    Graph& Opened() { return first->set.At(0); }
    // Moves the first free text 7 mm to the right, as a drag does.
    Title& MoveText() {
        Graph& graph = Opened();
        // The search starts at index 2, so the first two titles are never taken for a free text.
        for (std::size_t i = 2; i < graph.titles.size(); ++i) {
            if (!graph.titles[i].inUse) continue;
            // Positions are in hundredths of a millimetre, so 7 mm is 700. The sum is computed as
            // int and cast back to the 16 bits of x.
            graph.titles[i].x = static_cast<std::int16_t>(graph.titles[i].x + 700);
            // Changing a title does not mark the graph by itself. Without this the keeper would
            // see nothing to copy.
            graph.unchanged = 0;
            return graph.titles[i];
        }
        ADD_FAILURE() << "the example has no free text";
        // A reference has to be returned even though the failure is already recorded.
        return graph.titles[0];
    }
    // Ticks `keeper` at each of `seconds` and lets every copy finish.
    std::optional<std::string> TickAt(RecoveryKeeper& keeper, std::initializer_list<int> seconds) {
        std::optional<std::string> note;
        for (int s : seconds) {
            // Tick may start a copy and FinishWriting waits for it, and a note can come from
            // either. Waiting after each tick keeps the files and counts the same on every run. If
            // several notes come, the last is returned, so the tests that expect a single one tick
            // again afterwards.
            if (auto n = keeper.Tick(At(s))) note = n;
            if (auto n = keeper.FinishWriting()) note = n;
        }
        return note;
    }
    // The next start answering the question with `choice`; the lines it listed.
    std::vector<std::string> AnswerAtNextStart(Start& next, RecoveryKeeper& keeper,
                                               RecoveryChoice choice) {
        std::vector<std::string> listed;
        // The script must be queued before the offer, which shows the dialog and runs it. It may
        // hold a reference to the local list because it runs before this function returns.
        next.services.dialogScripts.push_back([&listed, choice](DialogModel& model) {
            // A dialog of another kind makes this cast throw, so the test fails instead of
            // answering the wrong question.
            auto& question = dynamic_cast<RecoveryDialog&>(model);
            listed = question.copies;
            question.choice = choice;
            return DialogEnding::Ok;
        });
        // No note is expected here; tests that expect one queue their own script.
        EXPECT_EQ(OfferRecoveryCopies(keeper, next.set, next.services), std::nullopt);
        return listed;
    }

    testing::TempDirectory dir;
    // Set from dir, like the folder below, so both have to stay declared after it.
    const std::string original = dir / "lab/annotations.vxp";
    const std::string folder = dir / "state/vexowin/recovery";
    std::string originalBytes;
    std::unique_ptr<Start> first;
};

TEST_F(RecoveryKeeperTest, AMovedTextIsCopiedWithinTheIntervalAndComesBackAtTheNextStart) {
    // The keeper writes under the identity of an ended process although it lives in this one. That
    // makes its copies look left behind, so a second start in the same test is offered them.
    RecoveryKeeper keeper(first->set, folder, 30, kEnded);
    // A tick before the change, so the keeper has seen the graph unchanged at second 0.
    TickAt(keeper, {0});
    // Taken by value, for the comparison with the restored graph at the end.
    const Title moved = MoveText();
    // The change is first seen at second 1, and 29 is one second short of the interval.
    TickAt(keeper, {1, 29});
    EXPECT_EQ(keeper.CopiesWritten(), 0) << "not before the interval has passed";
    // The copy is due 30 seconds after the tick at 0, not after the one at 1 that first saw the
    // change. This bounds how much work can be lost.
    EXPECT_EQ(TickAt(keeper, {30}), std::nullopt);
    EXPECT_EQ(keeper.CopiesWritten(), 1);
    EXPECT_EQ(FilesIn(folder),
              (std::vector<std::string>{"999999999-12345-0.idx", "999999999-12345-0.vxa"}));
    // The graph is still unsaved, but equals its copy, so the ticks write no further one. The last
    // at 59 still lies within the next interval.
    TickAt(keeper, {31, 45, 59});
    EXPECT_EQ(keeper.CopiesWritten(), 1) << "nothing changed since the copy";

    // Stands for the program started again: another graph set, but the same recovery folder.
    Start next(dir / "vexowin", dir / "extracted/");
    RecoveryKeeper nextKeeper(next.set, folder, 30);
    const std::vector<std::string> listed =
        AnswerAtNextStart(next, nextKeeper, RecoveryChoice::Restore);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].starts_with(original)) << listed[0];
    // The original has not been touched since the copy, so its line must not carry the remark that
    // it has changed.
    EXPECT_EQ(listed[0].find("変更されています"), std::string::npos) << listed[0];
    ASSERT_EQ(next.set.Count(), 1) << "the fresh graph of the start gives way";
    const Graph& restored = next.set.At(0);
    EXPECT_EQ(restored.fileName, original);
    // A restored graph counts as changed, because the file on disk does not have the change yet.
    // Otherwise it could be closed without a question.
    EXPECT_EQ(restored.unchanged, 0);
    EXPECT_EQ(restored.titles, Opened().titles);
    EXPECT_TRUE(std::find(restored.titles.begin(), restored.titles.end(), moved) !=
                restored.titles.end());
    ASSERT_EQ(restored.entryCount(), 1);
    EXPECT_EQ(restored.entry(0).fileName, dir / "lab/cubic.dat") << "still where it was";
    EXPECT_EQ(testing::ReadBytes(original), originalBytes) << "the original is not touched";
    // The data file still exists in its place, so the one inside the copy is not unpacked.
    EXPECT_TRUE(FilesIn(dir / "extracted").empty());

    // The ended run's copy stays until this run has one of its own.
    EXPECT_EQ(FilesIn(folder).size(), 2u);
    // Second 100 is the first tick of this keeper, and 130 is one interval later. Its own copy
    // then takes the place of the old one; deleting that earlier would leave the change
    // unprotected for a while.
    TickAt(nextKeeper, {100, 130});
    EXPECT_EQ(nextKeeper.CopiesWritten(), 1);
    const std::vector<std::string> files = FilesIn(folder);
    // Still two files, but now one pair under this process's name: the ended writer's pair is
    // gone.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].find("999999999-"), std::string::npos) << files[0];
}

TEST_F(RecoveryKeeperTest, DataFilesThatAreGoneComeFromTheCopy) {
    RecoveryKeeper keeper(first->set, folder, 30, kEnded);
    TickAt(keeper, {0});
    MoveText();
    TickAt(keeper, {1, 30});
    const std::string data = testing::ReadBytes(dir / "lab/cubic.dat");
    // Removed only after the copy was written, so its contents can come from nowhere else.
    fs::remove(dir / "lab/cubic.dat");

    Start next(dir / "vexowin", dir / "extracted/");
    RecoveryKeeper nextKeeper(next.set, folder, 30);
    AnswerAtNextStart(next, nextKeeper, RecoveryChoice::Restore);
    ASSERT_EQ(next.set.At(0).entryCount(), 1);
    // The entry must point at the unpacked file and no longer at the missing path in lab.
    EXPECT_EQ(next.set.At(0).entry(0).fileName, dir / "extracted/cubic.dat");
    EXPECT_EQ(testing::ReadBytes(dir / "extracted/cubic.dat"), data);
}

TEST_F(RecoveryKeeperTest, AnOriginalChangedSinceSaysSoInTheList) {
    RecoveryKeeper keeper(first->set, folder, 30, kEnded);
    TickAt(keeper, {0});
    MoveText();
    TickAt(keeper, {1, 30});
    // Two more bytes at the end give the file another size than the one recorded with the copy.
    testing::WriteBytes(original, originalBytes + "\r\n");

    Start next(dir / "vexowin", dir / "extracted/");
    RecoveryKeeper nextKeeper(next.set, folder, 30);
    const std::vector<std::string> listed =
        AnswerAtNextStart(next, nextKeeper, RecoveryChoice::Later);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].ends_with("（元のファイルは変更されています）")) << listed[0];
}

// One copy is answered twice, and both starts stay alive to the end. Later must therefore let the
// copy go, or the second start would not be offered it and could not discard it.
TEST_F(RecoveryKeeperTest, DiscardDeletesTheCopiesAndLaterKeepsThem) {
    RecoveryKeeper keeper(first->set, folder, 30, kEnded);
    TickAt(keeper, {0});
    MoveText();
    TickAt(keeper, {1, 30});

    Start later(dir / "vexowin", dir / "extracted/");
    RecoveryKeeper laterKeeper(later.set, folder, 30);
    AnswerAtNextStart(later, laterKeeper, RecoveryChoice::Later);
    EXPECT_EQ(later.set.At(0).fileName, "vexow00.vxp") << "nothing opened";
    EXPECT_EQ(FilesIn(folder).size(), 2u);

    Start discard(dir / "vexowin", dir / "extracted/");
    RecoveryKeeper discardKeeper(discard.set, folder, 30);
    AnswerAtNextStart(discard, discardKeeper, RecoveryChoice::Discard);
    EXPECT_TRUE(FilesIn(folder).empty());
    EXPECT_EQ(discard.set.At(0).fileName, "vexow00.vxp");
}

// Each step first makes a copy and checks that it is there, so the empty folder afterwards is the
// work of the step and not a copy that was never written.
TEST_F(RecoveryKeeperTest, ASaveADeletionOrANormalEndLeavesNoCopy) {
    RecoveryKeeper keeper(first->set, folder, 30, kEnded);
    TickAt(keeper, {0});
    MoveText();
    TickAt(keeper, {1, 30});
    ASSERT_EQ(FilesIn(folder).size(), 2u);
    ASSERT_EQ(first->set.SaveGraphs(0, false), 1);
    // One second later, so the copy goes at the next tick and does not wait for an interval.
    TickAt(keeper, {31});
    EXPECT_TRUE(FilesIn(folder).empty()) << "saved";

    MoveText();
    TickAt(keeper, {40, 70});
    ASSERT_EQ(FilesIn(folder).size(), 2u);
    // Queued before the deletion, which asks its question while it runs.
    first->services.QueueMessage(MessageResult::Yes);  // "保存せずに削除しますか？"
    first->set.DeleteGraph();
    TickAt(keeper, {71});
    EXPECT_TRUE(FilesIn(folder).empty()) << "deleted";

    // After the deletion a graph is again at index 0. It is not the example, whose free text
    // MoveText needs, so its frame width is changed instead.
    first->set.At(0).frameWidth = 9000;
    first->set.At(0).unchanged = 0;
    TickAt(keeper, {80, 110});
    ASSERT_EQ(FilesIn(folder).size(), 2u);
    first->set.DeleteAllGraphs();
    TickAt(keeper, {111});
    EXPECT_TRUE(FilesIn(folder).empty()) << "all deleted";

    first->set.At(0).frameWidth = 8000;
    first->set.At(0).unchanged = 0;
    TickAt(keeper, {120, 150});
    ASSERT_EQ(FilesIn(folder).size(), 2u);
    // Works without a tick, as no further one comes when the program ends.
    keeper.RemoveAllCopies();
    EXPECT_TRUE(FilesIn(folder).empty()) << "a normal end";
}

TEST_F(RecoveryKeeperTest, AnIntervalOfZeroWritesNoCopyAndRemovesThoseWritten) {
    RecoveryKeeper keeper(first->set, folder, 0, kEnded);
    TickAt(keeper, {0});
    MoveText();
    // The last tick lies far beyond any usual interval: 0 means off, not always due.
    TickAt(keeper, {1, 30, 3000});
    EXPECT_EQ(keeper.CopiesWritten(), 0);
    EXPECT_TRUE(FilesIn(folder).empty());

    keeper.SetInterval(10);
    // With 10 seconds the copy is there at 3011, although the change was made long before the
    // interval was set.
    TickAt(keeper, {3001, 3011});
    EXPECT_EQ(keeper.CopiesWritten(), 1) << "the change made while off is protected now";
    // Switching off deletes the copies at once, without waiting for a tick.
    keeper.SetInterval(0);
    EXPECT_TRUE(FilesIn(folder).empty());
}

TEST_F(RecoveryKeeperTest, ACopyOfAnotherRunningInstanceIsNeverOffered) {
    // Without a writer argument the keeper signs with this process, which is running while the
    // second start looks.
    RecoveryKeeper keeper(first->set, folder, 30);  // this process, running
    TickAt(keeper, {0});
    MoveText();
    TickAt(keeper, {1, 30});
    ASSERT_EQ(FilesIn(folder).size(), 2u);
    Start other(dir / "vexowin", dir / "extracted/");
    RecoveryKeeper otherKeeper(other.set, folder, 30);
    EXPECT_EQ(OfferRecoveryCopies(otherKeeper, other.set, other.services), std::nullopt);
    EXPECT_TRUE(other.services.dialogsShown.empty());
    EXPECT_EQ(FilesIn(folder).size(), 2u);
}

TEST_F(RecoveryKeeperTest, ADamagedIndexIsOneNoteAtStartAndIsLeftAsItWas) {
    fs::create_directories(folder);
    const std::string base = folder + "/" + CopyBaseName(kEnded, 0);
    // The writer is the one in the file name, so only the missing rest makes this index damaged.
    testing::WriteBytes(base + ".idx", " VexoWin recovery copy 1\r\nwriter 999999999 12345\r\n");
    testing::WriteBytes(base + ".vxa", originalBytes);
    Start next(dir / "vexowin", dir / "extracted/");
    RecoveryKeeper keeper(next.set, folder, 30);
    EXPECT_EQ(OfferRecoveryCopies(keeper, next.set, next.services), "壊れた復元コピーあり");
    // With no whole copy to offer, the question is not shown at all; the note is the only sign.
    EXPECT_TRUE(next.services.dialogsShown.empty()) << "nothing to ask about";
    EXPECT_TRUE(next.services.messages.empty());
    EXPECT_EQ(FilesIn(folder),
              (std::vector<std::string>{"999999999-12345-0.idx", "999999999-12345-0.vxa"}));
    EXPECT_EQ(next.set.At(0).fileName, "vexow00.vxp");
}

TEST_F(RecoveryKeeperTest, ACopyThatIsNoGraphIsOneNoteAndOpensNothing) {
    RecoveryKeeper keeper(first->set, folder, 30, kEnded);
    TickAt(keeper, {0});
    MoveText();
    TickAt(keeper, {1, 30});
    // Only the graph part is spoiled and its index stays whole. The copy is thus still offered,
    // and the damage comes out when it is opened.
    testing::WriteBytes(keeper.CopyPathOf(&Opened()), "garbage\r\n");

    Start next(dir / "vexowin", dir / "extracted/");
    RecoveryKeeper nextKeeper(next.set, folder, 30);
    // Queued by hand because AnswerAtNextStart expects no note, and here one must come.
    next.services.dialogScripts.push_back([](DialogModel& model) {
        dynamic_cast<RecoveryDialog&>(model).choice = RecoveryChoice::Restore;
        return DialogEnding::Ok;
    });
    EXPECT_EQ(OfferRecoveryCopies(nextKeeper, next.set, next.services), "壊れた復元コピーあり");
    // The failed restore must leave the fresh graph in place, with no half-read one beside it.
    EXPECT_EQ(next.set.Count(), 1);
    EXPECT_EQ(next.set.At(0).fileName, "vexow00.vxp");
    EXPECT_EQ(FilesIn(folder).size(), 2u) << "left for the user to look at";
}

TEST_F(RecoveryKeeperTest, AFolderThatIsAFileGivesOneNoteAndNothingIsWritten) {
    fs::create_directories(dir / "state/vexowin");
    // The parents exist, so the file at the folder's own path is the only obstacle.
    testing::WriteBytes(folder, "a file");
    RecoveryKeeper keeper(first->set, folder, 30, kEnded);
    TickAt(keeper, {0});
    MoveText();
    EXPECT_EQ(TickAt(keeper, {1, 30}), "復元先がファイルです");
    // The graph stays changed and the obstacle remains, but the same line must not come back at
    // each interval.
    EXPECT_EQ(TickAt(keeper, {60, 90}), std::nullopt) << "said once";
    EXPECT_EQ(FilesIn(dir / "state/vexowin"), std::vector<std::string>{"recovery"});
    EXPECT_EQ(testing::ReadBytes(folder), "a file");
    EXPECT_EQ(testing::ReadBytes(original), originalBytes);
}

TEST_F(RecoveryKeeperTest, AFileSizeLimitGivesOneNoteAndLeavesNothingHalfWritten) {
    RecoveryKeeper keeper(first->set, folder, 30, kEnded);
    TickAt(keeper, {0});
    MoveText();
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // The default action of this signal ends the process. Ignored, a write over the limit fails
    // with an error that the keeper can report.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit goes down. Without privileges a lowered hard limit could not be raised
    // again, and later tests would run under it.
    const rlimit small{1000, old.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The note is kept and checked only after the limit and the signal handler are back, so that
    // test output is not subject to the limit.
    const std::optional<std::string> note = TickAt(keeper, {1, 30});
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(note, "復元コピー保存失敗");
    // Neither a partly written file nor an index without its copy may remain, as the next start
    // would find them.
    EXPECT_TRUE(FilesIn(folder).empty());
    EXPECT_EQ(keeper.CopiesWritten(), 0);
    // The failure at 30 must not stop the keeper for good: with the limit gone, the tick at 60
    // writes the copy.
    TickAt(keeper, {60});
    EXPECT_EQ(keeper.CopiesWritten(), 1) << "tried again one interval on";
}

}  // namespace
}  // namespace vexo
