/*
 * Checks the numbers reported to leaderboards and achievements. The percentage arithmetic is
 * tested alone over a table; the other tests run a game and read what host.services recorded. A
 * full synchronisation sends its scores and achievements in a fixed order, so that test reads them
 * by position. The item achievements are also called on their own, with items placed straight into
 * the backpack at chosen levels.
 */
#include "online/PlayGamesSync.h"

#include "OnlineTestGame.h"

namespace {
// One row of the table: a count, the threshold it is measured against and the whole percentage
// expected.
struct PercentCase {
    const char* name;
    std::int64_t count;
    std::int64_t threshold;
    double percent;
};

// GoogleTest finds this by argument type and prints the row's name in a failure instead of its raw
// bytes.
void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }

class Percentages : public ::testing::TestWithParam<PercentCase> {};

TEST_P(Percentages, RoundHalfToEvenAndCapAtOneHundred) {
    EXPECT_EQ(PlayGamesSync::Percentage(GetParam().count, GetParam().threshold), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Table, Percentages,
                         ::testing::Values(PercentCase{"ThreeOfFive", 3, 5, 60}, PercentCase{"ThreeOfFifty", 3, 50, 6},
                                           PercentCase{"TwentyFiveRuinsOfAThousandIsTwo", 25, 1000, 2},
                                           PercentCase{"ThirtyFiveRuinsOfAThousandIsFour", 35, 1000, 4},
                                           PercentCase{"FortyFiveRuinsOfAThousandIsFour", 45, 1000, 4},
                                           PercentCase{"OneOfOne", 1, 1, 100}, PercentCase{"OneOfTwo", 1, 2, 50},
                                           PercentCase{"OneOfThree", 1, 3, 33},
                                           PercentCase{"SevenOfThreeIsCapped", 7, 3, 100},
                                           PercentCase{"Nothing", 0, 3333, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class Sync : public OnlineTestGame {
protected:
    PlayGamesSync& sync() { return host.scene().online->sync; }
    const GPGSIds& ids() { return host.scene().content.ids; }
    // Returns the first percentage recorded for the id. The -1 for an id that was not reported
    // keeps it apart from a reported 0.
    double ProgressOf(const std::string& id) {
        for (const auto& [achievement, percent] : host.services.progress) {
            if (achievement == id) return percent;
        }
        return -1;
    }
    // Skips the shop so that a test can pick the level. Each item is a SWORD whatever its name,
    // which the set achievement accepts, so that check goes by name and not by type.
    void AddItem(const std::string& name, std::int32_t level) {
        items().AddItem(std::make_shared<Item>(Item{name, name, ItemType::SWORD, "sword_01", 1, 1, level, 10, 1}));
    }
    static constexpr const char* kSet[] = {"Ghastly Axe",    "Ghastly shield", "Ghastly helmet",
                                           "Ghastly armor",  "Ghastly gloves", "Ghastly legs",
                                           "Ghastly boots",  "Ghastly relic",  "Ghastly ring"};
};

TEST_F(Sync, ReportsFiveScoresThenEveryAchievementInTableOrder) {
    stats().SetFights(3);
    stats().SetRuinsDiscovered(25);
    stats().SetTasksCompleted(7);
    // Drops the scores recorded so far, so that index 0 is the first score of the call below.
    host.services.scores.clear();
    sync().SyncPlayGames();

    const auto& scores = host.services.scores;
    ASSERT_EQ(scores.size(), 5u);
    EXPECT_EQ(scores[0], std::make_pair(ids().leaderboard_highest_level, std::int64_t{1}));
    EXPECT_EQ(scores[1], std::make_pair(ids().leaderboard_total_fights, std::int64_t{3}));
    EXPECT_EQ(scores[2], std::make_pair(ids().leaderboard_total_ruins_discovered, std::int64_t{25}));
    EXPECT_EQ(scores[3], std::make_pair(ids().leaderboard_total_tasks_completed, std::int64_t{7}));
    EXPECT_EQ(scores[4].first, ids().leaderboard_total_experience);

    const auto& progress = host.services.progress;
    // The 34 entries come in blocks: fights from index 0, ruins from 7, tasks from 16 and upgrades
    // from 27. An achievement added to the table shifts the indexes after it.
    ASSERT_EQ(progress.size(), 34u);
    EXPECT_EQ(progress[0], std::make_pair(ids().achievement_fight_5_times, 60.0));
    EXPECT_EQ(progress[1], std::make_pair(ids().achievement_fight_50_times, 6.0));
    EXPECT_EQ(progress[7].first, ids().achievement_discover_1_ruin);
    // 25 of 1000 is 2.5 percent, rounded to the even 2.
    EXPECT_EQ(progress[15], std::make_pair(ids().achievement_discover_1000_ruins, 2.0));
    EXPECT_EQ(progress[16], std::make_pair(ids().achievement_complete_1_task, 100.0));
    // Seven tasks against a threshold of three are capped at 100.
    EXPECT_EQ(progress[18], std::make_pair(ids().achievement_complete_3_tasks, 100.0));
    EXPECT_EQ(progress[26].first, ids().achievement_complete_3333_tasks);
    EXPECT_EQ(progress[27].first, ids().achievement_upgrade_1_item_to_100);
    EXPECT_EQ(progress[33].first, ids().achievement_upgrade_50_items_to_100);
}

TEST_F(Sync, UpgradeCountsTakeTheEquippedAndTheBackpackTogether) {
    AddItem("Ghastly Axe", 100);
    AddItem("Ghastly ring", 100);
    AddItem("Short sword", 99);
    // Moves the axe out of the backpack, so the two items at level 100 now lie in different lists.
    // Counting one list alone would give 1 of 2, or 50 percent.
    items().EquipItem(0);
    sync().PlayGamesItemsAchievement();
    EXPECT_EQ(ProgressOf(ids().achievement_upgrade_1_item_to_100), 100);
    EXPECT_EQ(ProgressOf(ids().achievement_upgrade_2_items_to_100), 100);
    // Two of three is 66.7, rounded to 67. The sword at 99 does not count; with it the result
    // would be 100.
    EXPECT_EQ(ProgressOf(ids().achievement_upgrade_3_items_to_100), 67);
}

TEST_F(Sync, FullSetAtOneHundredInTheBackpackUnlocksTheSet) {
    for (const char* name : kSet) AddItem(name, 100);
    sync().PlayGamesGhastlySetAchievement();
    // Exactly one entry: the set call reports its own achievement and nothing else.
    ASSERT_EQ(host.services.progress.size(), 1u);
    EXPECT_EQ(host.services.progress[0], std::make_pair(ids().achievement_ghastly_set_100, 100.0));
}

TEST_F(Sync, OnePieceAtNinetyNineReportsNoSet) {
    // The conversion to std::string makes this compare the text; two plain char pointers would
    // compare addresses.
    for (const char* name : kSet) AddItem(name, name == std::string("Ghastly relic") ? 99 : 100);
    sync().PlayGamesGhastlySetAchievement();
    EXPECT_TRUE(host.services.progress.empty());
}

TEST_F(Sync, OnePieceEquippedReportsNoSet) {
    for (const char* name : kSet) AddItem(name, 100);
    // Index 3 is the armor, which leaves the backpack when equipped. The eight pieces left there
    // are still at 100, but the set is looked for in the backpack alone.
    items().EquipItem(3);
    ASSERT_EQ(items().GetEquipped().size(), 1u);
    sync().PlayGamesGhastlySetAchievement();
    EXPECT_TRUE(host.services.progress.empty());
}
}
