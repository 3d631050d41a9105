/*
 * Checks the table of experience needed per level and how gifts of experience raise the level. The
 * levelling tests set a level and experience, give points, then look at the stats, the popup texts
 * and the recorded level_up events. Reaching a requirement subtracts it and moves up one level,
 * repeated while enough experience is left.
 */
#include "support/TestGame.h"

namespace {
struct TableEntry {
    std::int32_t level;
    std::int64_t requirement;
};

void PrintTo(const TableEntry& e, std::ostream* os) { *os << "level " << e.level << " needs " << e.requirement; }

// TestGame is already a GoogleTest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ExperienceTable : public TestGame, public ::testing::WithParamInterface<TableEntry> {};

TEST_P(ExperienceTable, MatchesTheSinglePrecisionTable) {
    // The level itself is the index, with no shift by one: entry 1 is what level 1 needs to reach
    // level 2.
    EXPECT_EQ(host.scene().experienceController.Table()[static_cast<std::size_t>(GetParam().level)],
              GetParam().requirement);
}

// Levels 119 and 120 sit on both sides of a jump, from 675243 to 1369835. The last entry is beyond
// 32 bits, so requirements must stay 64-bit.
INSTANTIATE_TEST_SUITE_P(Levels, ExperienceTable,
    ::testing::Values(TableEntry{1, 200}, TableEntry{2, 650}, TableEntry{3, 1295}, TableEntry{4, 2111},
                      TableEntry{5, 3085}, TableEntry{10, 10024}, TableEntry{50, 154625}, TableEntry{60, 210808},
                      TableEntry{100, 502377}, TableEntry{119, 675243}, TableEntry{120, 1369835},
                      TableEntry{180, 4093687}, TableEntry{500, 61996776}, TableEntry{1000, 402856288},
                      TableEntry{2999, 7981531648}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

class Levelling : public TestGame {
protected:
    ExperienceController& exp() { return host.scene().experienceController; }
};

TEST_F(Levelling, BelowTheRequirementNothingHappens) {
    exp().GiveExperiencePoints(199);
    EXPECT_EQ(stats().GetExp(), 199);
    EXPECT_EQ(stats().GetLevel(), 1);
    EXPECT_TRUE(host.analytics.Named("level_up").empty());
}

TEST_F(Levelling, ReachingTheRequirementRaisesTheLevelAndRefillsHealth) {
    stats().SetExp(199);
    stats().SetHp(3);
    exp().GiveExperiencePoints(1);
    EXPECT_EQ(stats().GetLevel(), 2);
    EXPECT_EQ(stats().GetExp(), 0);
    EXPECT_EQ(stats().GetHp(), 81);
    auto events = host.analytics.Named("level_up");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Int("level"), 2);
}

TEST_F(Levelling, OneGiftCanRaiseSeveralLevels) {
    // 2000 - 200 - 650 leaves 1150, less than the 1295 that level 3 needs, so the climb stops
    // there with two events.
    exp().GiveExperiencePoints(2000);
    EXPECT_EQ(stats().GetLevel(), 3);
    EXPECT_EQ(stats().GetExp(), 1150);
    EXPECT_EQ(stats().GetHp(), 182);
    EXPECT_EQ(host.analytics.Named("level_up").size(), 2u);
}

TEST_F(Levelling, FifthLevelShowsItsMilestone) {
    stats().SetLevel(4);
    exp().GiveExperiencePoints(2111);
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("LEVEL_5"));
}

TEST_F(Levelling, ManyLevelsAtOnceShowTheLastMilestonePassedAndTheNewLevel) {
    stats().SetLevel(4);
    std::int64_t toLevel30 = 0;
    // The sum stops before level 30, whose own requirement would lead on to 31. Levels 4 to 29 are
    // 26 steps, which matches the events counted below.
    for (std::size_t level = 4; level < 30; ++level) toLevel30 += exp().Table()[level];
    exp().GiveExperiencePoints(toLevel30);
    EXPECT_EQ(stats().GetLevel(), 30);
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("LEVEL_25"));
    EXPECT_EQ(host.Text("Toast/toastText"), FormatPhrase(Phrase("LEVEL_UP_TOAST"), {std::int64_t{30}}));
    EXPECT_EQ(host.analytics.Named("level_up").size(), 26u);
}

TEST_F(Levelling, AtTheTopExperienceSimplyGrows) {
    stats().SetLevel(3000);
    exp().GiveExperiencePoints(5'000'000'000);
    EXPECT_EQ(stats().GetLevel(), 3000);
    EXPECT_EQ(stats().GetExp(), 5'000'000'000);
    // At level 3000 there is no next level, so both queries answer 0 while experience goes on
    // adding up.
    EXPECT_EQ(exp().GetNextLevelExperience(), 0);
    EXPECT_EQ(exp().GetExperienceToNextLevel(), 0);
}

TEST_F(Levelling, NegativeGiftsStopAtZeroAndNeverTakeALevel) {
    stats().SetLevel(7);
    stats().SetExp(100);
    exp().GiveExperiencePoints(-500);
    EXPECT_EQ(stats().GetExp(), 0);
    EXPECT_EQ(stats().GetLevel(), 7);
}

TEST_F(Levelling, TotalExperienceSumsEveryPassedLevel) {
    stats().SetLevel(3);
    stats().SetExp(5);
    // The levels passed cost 200 and 650, and the 5 points held now make 855.
    EXPECT_EQ(exp().GetTotalExperience(), 855);
}

// Level 0 is below the first real level. The call must return and leave the level alone, even with
// far more experience than the first levels need.
TEST_F(Levelling, DamagedLevelDoesNotHangTheLoop) {
    stats().SetLevel(0);
    exp().GiveExperiencePoints(1'000'000);
    EXPECT_EQ(stats().GetLevel(), 0);
}
}
