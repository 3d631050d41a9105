// A window host sleeps between frames when Scheduler says nothing needs the next one.
#include <gtest/gtest.h>

#include "platform/Scheduler.h"

namespace {
// Checks when Scheduler asks for another frame, by adding steps, timers and routines and reading
// NeedsNextFrame before and after running a frame.
TEST(SchedulerIdle, OnlyInputStepsAndDistantTimersLetTheHostSleep) {
    Scheduler scheduler;
    int inputSteps = 0;
    scheduler.EveryFrame([&] { ++inputSteps; }, FrameNeed::AfterInput);
    scheduler.Repeat(1.0, 1.0, [] {});
    EXPECT_FALSE(scheduler.NeedsNextFrame());
    EXPECT_DOUBLE_EQ(scheduler.NextDueTime(), 1.0);

    // Stops half a frame short of the timer's 1.0 s, so it is still pending but nearer than one
    // frame.
    scheduler.RunFrame(1.0 - Scheduler::kFrameSeconds / 2);
    EXPECT_EQ(inputSteps, 1);
    EXPECT_TRUE(scheduler.NeedsNextFrame()) << "the timer is due within the next frame";
}

TEST(SchedulerIdle, EveryFrameStepsAndRoutinesWaitingForAFrameKeepFramesComing) {
    Scheduler scheduler;
    TaskHandle typing = scheduler.EveryFrame([] {});
    EXPECT_TRUE(scheduler.NeedsNextFrame());
    scheduler.Cancel(typing);
    EXPECT_FALSE(scheduler.NeedsNextFrame());

    int framesLeft = 2;
    // StartRoutine has to run the body once itself: that call counts 2 down to 1 and waits, and
    // RunFrame's call reaches 0 and finishes.
    scheduler.StartRoutine([&] { return --framesLeft > 0 ? RoutineWait::NextFrame() : RoutineWait::Finished(); });
    EXPECT_TRUE(scheduler.NeedsNextFrame());
    scheduler.RunFrame();
    EXPECT_FALSE(scheduler.NeedsNextFrame()) << "the routine has finished";
}
}
