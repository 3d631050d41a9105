#include "combat/MonsterDanger.h"

#include <gtest/gtest.h>

namespace {
struct DangerCase {
    const char* name;
    FightController::HitRange player;
    FightController::HitRange monster;
    std::int64_t monsterHealth;
    std::int64_t playerHealth;
    Danger expected;
};

class DangerOfAFight : public ::testing::TestWithParam<DangerCase> {};

// Three player hits fell a monster of 30 at 10 a hit, so it answers twice.
const DangerCase kCases[] = {
    {"WorstCaseUnderAQuarterIsEasy", {10, 10}, {1, 12}, 30, 100, Danger::Easy},
    {"WorstCaseUnderSixTenthsIsFair", {10, 10}, {20, 29}, 30, 100, Danger::Fair},
    {"WorstCaseThatCouldKillIsRisky", {10, 10}, {20, 60}, 30, 100, Danger::Risky},
    {"WeakestRollsThatCannotFellItInTimeAreRisky", {0, 10}, {1, 1}, 30, 100, Danger::Risky},
    {"EvenTheBestRollsLoseIsDeadly", {10, 10}, {50, 60}, 30, 100, Danger::Deadly},
    {"NoWinWithinTheTurnsIsDeadly", {1, 1}, {0, 0}, 1000, 100, Danger::Deadly},
    {"AOneHitWinCostsNothing", {40, 50}, {1000, 1000}, 30, 1, Danger::Easy},
    {"APlayerWithNoHealthLeftIsInDeadlyDanger", {10, 10}, {0, 0}, 30, 0, Danger::Deadly},
};

TEST_P(DangerOfAFight, FollowsTheBattlesBestAndWorstRolls) {
    const DangerCase& c = GetParam();
    FightController::Odds odds;
    odds.player = c.player;
    odds.monster = c.monster;
    EXPECT_EQ(DangerCue::For(odds, c.monsterHealth, c.playerHealth), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DangerOfAFight, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
}
