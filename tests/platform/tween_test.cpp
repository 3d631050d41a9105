// The window tests wait until no move runs, so IsMoving must cover delays and overlapping moves.
#include <gtest/gtest.h>

#include "platform/Tween.h"

namespace {
TEST(Tween, IsMovingFromTheStartOfTheDelayUntilTheLastMoveEnds) {
    Scheduler scheduler;
    Tween tween(scheduler);
    Panel first("first");
    Panel second("second");
    EXPECT_FALSE(tween.IsMoving());

    tween.Move(first, TweenAxis::X, 100, 0.4f, 0.2f);
    tween.Move(second, TweenAxis::Y, 100, 0.4f);
    EXPECT_TRUE(tween.IsMoving()) << "waiting out its delay counts as moving";
    while (scheduler.Time() < 0.5) scheduler.RunFrame();
    EXPECT_TRUE(tween.IsMoving()) << "the second move has ended, the first has not";
    while (scheduler.Time() < 0.7) scheduler.RunFrame();
    EXPECT_FALSE(tween.IsMoving());
    EXPECT_EQ(first.AnchoredPosition().x, 100);
}
}
