// The schedule of recovery copies on a clock of the test's own: a copy at most
// one interval after a change, one copy for a burst, none after a save, none
// while the interval is 0, and never two within one interval.
#include "recovery/recovery_schedule.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using Clock = RecoverySchedule::Clock;
constexpr RecoverySchedule::Key kGraph = 1;
constexpr RecoverySchedule::Key kOther = 2;

// Seconds count from the clock's epoch, so no test sleeps or reads the real time. Several tests
// record a change at At(0), so a default time_point has to count as a real moment, not as "no
// change".
Clock::time_point At(int seconds) {
    return Clock::time_point{} + std::chrono::seconds(seconds);
}

// Takes the schedule as const: asking what is due clears nothing, and a key stays due until Taken
// or Forget.
std::vector<RecoverySchedule::Key> DueAt(const RecoverySchedule& schedule, int seconds) {
    return schedule.Due(At(seconds));
}

TEST(RecoveryScheduleTest, AChangeIsCopiedOneIntervalLater) {
    RecoverySchedule schedule(30);
    schedule.Changed(kGraph, At(100));
    EXPECT_TRUE(DueAt(schedule, 129).empty());
    EXPECT_EQ(DueAt(schedule, 130), std::vector<RecoverySchedule::Key>{kGraph});
    // Still 130 after the Due calls above, since they leave the change waiting.
    EXPECT_EQ(schedule.NextDue(), At(130));
}

TEST(RecoveryScheduleTest, ABurstOfChangesIsOneCopyWithinAnIntervalOfTheFirst) {
    RecoverySchedule schedule(30);
    // The first change fixes the due time at 0 + 30; if each later one pushed it back, the copy
    // would wait until 59.
    for (int t : {0, 1, 5, 20, 29}) schedule.Changed(kGraph, At(t));
    EXPECT_EQ(DueAt(schedule, 30), std::vector<RecoverySchedule::Key>{kGraph});
    schedule.Taken(kGraph, At(30));
    EXPECT_TRUE(DueAt(schedule, 31).empty()) << "the copy holds the whole burst";
    EXPECT_FALSE(schedule.NextDue().has_value());
}

TEST(RecoveryScheduleTest, CopiesOfOneGraphAreNeverCloserThanTheInterval) {
    RecoverySchedule schedule(30);
    schedule.Changed(kGraph, At(0));
    schedule.Taken(kGraph, At(30));
    schedule.Changed(kGraph, At(31));  // right after the copy
    EXPECT_TRUE(DueAt(schedule, 60).empty());
    // 61 is the new change at 31 plus 30; the wait does not run from the copy at 30.
    EXPECT_EQ(DueAt(schedule, 61), std::vector<RecoverySchedule::Key>{kGraph});
}

TEST(RecoveryScheduleTest, ASaveInBetweenLeavesNothingToCopy) {
    RecoverySchedule schedule(30);
    schedule.Changed(kGraph, At(0));
    // Forget takes no time, so the next change starts a full interval of its own: 40 + 30 = 70.
    schedule.Forget(kGraph);  // saved at 10
    EXPECT_TRUE(DueAt(schedule, 30).empty());
    EXPECT_FALSE(schedule.Waiting(kGraph));
    schedule.Changed(kGraph, At(40));  // changed again after the save
    EXPECT_TRUE(DueAt(schedule, 69).empty());
    EXPECT_EQ(DueAt(schedule, 70), std::vector<RecoverySchedule::Key>{kGraph});
}

TEST(RecoveryScheduleTest, AnIntervalOfZeroWritesNothingUntilSwitchedOn) {
    RecoverySchedule schedule(0);
    schedule.Changed(kGraph, At(0));
    EXPECT_TRUE(DueAt(schedule, 100000).empty());
    EXPECT_FALSE(schedule.NextDue().has_value());
    schedule.SetInterval(10);
    // The change kept its time of 0 while the interval was 0, so the new interval makes it due at
    // 0 + 10.
    EXPECT_EQ(DueAt(schedule, 10), std::vector<RecoverySchedule::Key>{kGraph})
        << "the change made while off is still protected once switched on";
}

TEST(RecoveryScheduleTest, GraphsWaitEachOnTheirOwnChange) {
    RecoverySchedule schedule(30);
    schedule.Changed(kGraph, At(0));
    schedule.Changed(kOther, At(20));
    EXPECT_EQ(DueAt(schedule, 30), std::vector<RecoverySchedule::Key>{kGraph});
    // The earliest of the two due times, 30 and 50; taking kGraph leaves 50.
    EXPECT_EQ(schedule.NextDue(), At(30));
    schedule.Taken(kGraph, At(30));
    EXPECT_EQ(schedule.NextDue(), At(50));
}

TEST(RecoveryScheduleTest, ACopyThatFailedIsTriedAgainOneIntervalOn) {
    RecoverySchedule schedule(30);
    schedule.Changed(kGraph, At(0));
    schedule.Taken(kGraph, At(30));
    // Taken has already cleared the change, so Failed must set the key waiting again, counted from
    // the failure: 31 + 30 = 61.
    schedule.Failed(kGraph, At(31));
    EXPECT_TRUE(DueAt(schedule, 60).empty());
    EXPECT_EQ(DueAt(schedule, 61), std::vector<RecoverySchedule::Key>{kGraph});
}

}  // namespace
}  // namespace vexo
