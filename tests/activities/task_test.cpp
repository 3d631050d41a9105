/*
 * Plays the quests screen through the booted test game: stored stats and scripted draws are set
 * first, then the screen is opened or its button tapped, and the texts, stats, inventory and
 * analytics are compared. The order matters, because opening the screen is what draws a first
 * task, and GiveTask has to mark one as drawn before that. The band and reward suites call static
 * functions of TaskController directly and need no game.
 */
#include "core/GameMath.h"
#include "platform/PhraseFormat.h"
#include "support/TestGame.h"

namespace {
// Each call makes a separate object, so two swords of the same level can still be told apart by
// pointer. The name has to equal the one GiveTask stores, or no sword would match the task.
ItemRef Sword(std::int32_t level) {
    return std::make_shared<Item>(Item{"sword_01", "Short sword", ItemType::SWORD, "sword_01", 4, 0, level, 100, 1});
}

class Tasks : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
    }
    TaskController& tasks() { return itemScreens().taskController; }
    // A task whose kills are done, asking for the short sword at level 3.
    void GiveTask(std::int32_t level, std::int32_t kills = 10) {
        stats().SetLevel(level);
        // Marks a task as already drawn. Without it, opening the quests screen would draw a first
        // task over the values set below.
        stats().SetTasksInitiated();
        stats().SetCurrentTaskMonster("Rat");
        stats().SetCurrentTaskMonstersCount(10);
        // The default equals the required 10, so a caller passes fewer kills for an unfinished
        // task and more to overshoot.
        stats().SetCurrentTaskKills(kills);
        stats().SetCurrentTaskItem("Short sword");
        stats().SetCurrentTaskItemLevel(3);
    }
    void Complete() {
        OpenMenu("quests");
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(host.Tap("QuestsGUI/completeTaskBtn"));
    }
};

TEST_F(Tasks, FirstVisitCreatesATaskFromTheDrawsAndShowsIt) {
    // Queued before the screen opens, because opening it takes the draws. The first two become the
    // kill count, 20, and the item level, 7.
    host.random.QueueInts({20, 7, 0});
    OpenMenu("quests");
    EXPECT_EQ(stats().TasksInitiated(), 1);
    EXPECT_EQ(stats().GetCurrentTaskMonstersCount(), 20);
    EXPECT_EQ(stats().GetCurrentTaskItemLevel(), 7);
    EXPECT_EQ(stats().GetCurrentTaskItem(), "Short sword");
    // Read back from the stats, so the text check holds whichever monster was picked.
    const std::string monster = stats().GetCurrentTaskMonster();
    EXPECT_EQ(host.Text("QuestsGUI/taskInfo"),
              FormatPhrase(Phrase("TASK_INFO"), {std::string("1"), std::int64_t{0}, std::int64_t{20}, monster,
                                                 std::int64_t{0}, std::int64_t{1}, std::string("Short sword"),
                                                 std::int64_t{7}}));
    EXPECT_EQ(host.Text("QuestsGUI/completedTasks"), Phrase("COMPLETED_TASKS") + ": 0");
    const auto& preview = host.scene().controls.As<ItemSlot>("QuestsGUI/previewItem");
    EXPECT_EQ(preview.item.Sprite(), "Sprites/eq/sword_01");
    EXPECT_EQ(preview.level.Text(), "+7");
    EXPECT_FALSE(preview.IsEmpty());

    menu().GoToMenu("start");
    host.Advance(1.0);
    // The values differ from the first three on purpose: a second draw would change the count to
    // 40 and empty the queue. Three values still pending prove that the second visit took none.
    host.random.QueueInts({40, 9, 1});
    OpenMenu("quests");
    EXPECT_EQ(stats().GetCurrentTaskMonstersCount(), 20);
    EXPECT_EQ(host.random.PendingInts(), 3u);
}

TEST_F(Tasks, FirstTaskStartsAtNoKillsWhateverWasKilledBeforeIt) {
    // Kills left over from before the first task. If they were kept, the new task for 28 kills
    // would be finished the moment it was drawn.
    stats().SetCurrentTaskKills(100);
    host.random.QueueInts({28, 7, 0});
    OpenMenu("quests");
    EXPECT_EQ(stats().GetCurrentTaskKills(), 0);
    EXPECT_EQ(host.Text("QuestsGUI/taskInfo"),
              FormatPhrase(Phrase("TASK_INFO"),
                           {std::string("1"), std::int64_t{0}, std::int64_t{28}, stats().GetCurrentTaskMonster(),
                            std::int64_t{0}, std::int64_t{1}, std::string("Short sword"), std::int64_t{7}}));
}

// The panel shows the smaller of kills and required count, here min(15, 10) = 10, so it never
// reads 15 of 10.
TEST_F(Tasks, KillsBeyondTheRequiredCountShowAsTheRequiredCount) {
    GiveTask(1, 15);
    OpenMenu("quests");
    EXPECT_EQ(host.Text("QuestsGUI/taskInfo"),
              FormatPhrase(Phrase("TASK_INFO"),
                           {std::string("1"), std::int64_t{10}, std::int64_t{10}, std::string("Rat"), std::int64_t{0},
                            std::int64_t{1}, std::string("Short sword"), std::int64_t{3}}));
    // The limit applies to the text only; the stored counter keeps its 15.
    EXPECT_EQ(stats().GetCurrentTaskKills(), 15);
}

TEST_F(Tasks, PanelGroupsTheTaskNumbersByThousands) {
    GiveTask(1);
    // The panel numbers the current task one past the completed ones, so 1233 completed gives task
    // "1 234", grouped with a space.
    stats().SetTasksCompleted(1233);
    items().AddItem(Sword(3));
    OpenMenu("quests");
    EXPECT_EQ(host.Text("QuestsGUI/taskInfo"),
              FormatPhrase(Phrase("TASK_INFO"), {std::string("1 234"), std::int64_t{10}, std::int64_t{10},
                                                 std::string("Rat"), std::int64_t{1}, std::int64_t{1},
                                                 std::string("Short sword"), std::int64_t{3}}));
    EXPECT_EQ(host.Text("QuestsGUI/completedTasks"), Phrase("COMPLETED_TASKS") + ": 1 233");
}

// The upper ends are exclusive: {10, 51, 0, 31} allows 10 to 50 kills and item levels 0 to 30.
struct BracketCase {
    const char* name;
    std::int32_t level;
    TaskController::Bracket expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BracketCase& c, std::ostream* os) { *os << c.name; }

class TaskBracket : public ::testing::TestWithParam<BracketCase> {};

TEST_P(TaskBracket, DrawsKillsAndItemLevelFromTheLevelsBand) {
    const TaskController::Bracket& b = TaskController::BracketFor(GetParam().level);
    EXPECT_EQ(b.killsMin, GetParam().expected.killsMin);
    EXPECT_EQ(b.killsMaxExclusive, GetParam().expected.killsMaxExclusive);
    EXPECT_EQ(b.itemLevelMin, GetParam().expected.itemLevelMin);
    EXPECT_EQ(b.itemLevelMaxExclusive, GetParam().expected.itemLevelMaxExclusive);
}

// The levels sit on both sides of each band edge, 150 against 151 and 999 against 1000, so an edge
// moved by one level fails here.
INSTANTIATE_TEST_SUITE_P(Levels, TaskBracket,
                         ::testing::Values(BracketCase{"Level150", 150, {10, 51, 0, 31}},
                                           BracketCase{"Level151", 151, {50, 501, 15, 100}},
                                           BracketCase{"Level999", 999, {50, 501, 15, 100}},
                                           BracketCase{"Level1000", 1000, {150, 1000, 15, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RewardCase {
    const char* name;
    std::int32_t level;
    std::int64_t nextLevelExperience;
    std::int64_t reward;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class TaskReward : public ::testing::TestWithParam<RewardCase> {};

// The share is a fifth below level 1000, a tenth from there to 1336 and a fixed sum from 1337. The
// division drops the remainder, so 59 pays 11 or 5. The quotient then passes through a float,
// whose neighbours near 123456789 are 8 apart, which turns it into 123456792.
TEST_P(TaskReward, PaysAShareOfTheNextLevelInSinglePrecision) {
    EXPECT_EQ(TaskController::RewardFor(GetParam().level, GetParam().nextLevelExperience), GetParam().reward);
}

INSTANTIATE_TEST_SUITE_P(Levels, TaskReward,
                         ::testing::Values(RewardCase{"FifthBelow1000", 999, 59, 11},
                                           RewardCase{"Quotient123456789IsPaidAs123456792", 999, 617283945, 123456792},
                                           RewardCase{"TenthFrom1000", 1000, 59, 5},
                                           RewardCase{"TenthAt1336", 1336, 1234567890, 123456792},
                                           RewardCase{"FixedFrom1337", 1337, 1234567890, 300000000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tasks already derives from the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class TaskCompletion : public Tasks, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(TaskCompletion, PaysTakesOneItemCountsAndDrawsTheNextTask) {
    GiveTask(GetParam());
    ItemRef first = Sword(3);
    ItemRef second = Sword(3);
    // The level 4 sword comes first to show that the search passes over a wrong level. Taking the
    // first match leaves the level 4 sword and second, so index 1 must then hold second.
    for (const ItemRef& item : {Sword(4), first, second}) items().AddItem(item);
    // Read before completing, because the payout can raise the level and with it this figure.
    const std::int64_t next = host.scene().experienceController.GetNextLevelExperience();
    const std::int64_t expected =
        GetParam() > 1336 ? 300000000 : static_cast<std::int64_t>(static_cast<float>(next / 10));
    Complete();

    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"),
              FormatPhrase(Phrase("TASK_END"), {FormatGrouped(expected)}));
    EXPECT_EQ(items().GetInventory().size(), 2u);
    EXPECT_EQ(items().GetInventory()[1], second);
    EXPECT_EQ(stats().GetTasksCompleted(), 1);
    EXPECT_EQ(stats().GetCurrentTaskKills(), 0);
    // The finished task asked for 10 kills and the band from level 1000 starts at 150, so this can
    // only pass once a new task is drawn.
    EXPECT_GE(stats().GetCurrentTaskMonstersCount(), 150);
    const auto events = host.analytics.Named("completed_task");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Int("player_lvl"), stats().GetLevel());
    // The event describes the task handed in, although the next one is already stored by now: 10
    // kills and item level 3 are the old values.
    EXPECT_EQ(events[0].Int("task_id"), 1);
    EXPECT_EQ(events[0].Text("task_monster"), "Rat");
    EXPECT_EQ(events[0].Int("task_kills"), 10);
    EXPECT_EQ(events[0].Text("task_item"), "Short sword");
    EXPECT_EQ(events[0].Int("task_item_level"), 3);
    EXPECT_EQ(events[0].Int("win_exp"), expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, TaskCompletion, ::testing::Values(1336, 1337),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(Tasks, RaisedLevelDrawsTheNextTaskFromTheNewBand) {
    GiveTask(150);
    // One point short, so the reward lifts the player from 150 to 151. The payout has to come
    // before the draw for the next task to use the band that starts at 50 kills and item level 15.
    stats().SetExp(host.scene().experienceController.GetNextLevelExperience() - 1);
    items().AddItem(Sword(3));
    Complete();
    EXPECT_EQ(stats().GetLevel(), 151);
    EXPECT_GE(stats().GetCurrentTaskMonstersCount(), 50);
    EXPECT_GE(stats().GetCurrentTaskItemLevel(), 15);
}

// The task wants 10 kills and a sword of exactly level 3. Each case misses one condition and meets
// the other; a higher sword level is refused like a lower one.
struct UnfinishedCase {
    const char* name;
    std::int32_t kills;
    std::int32_t itemLevel;
};

void PrintTo(const UnfinishedCase& c, std::ostream* os) { *os << c.name; }

class UnfinishedTask : public Tasks, public ::testing::WithParamInterface<UnfinishedCase> {};

TEST_P(UnfinishedTask, IsRefusedAndChangesNothing) {
    GiveTask(5, GetParam().kills);
    items().AddItem(Sword(GetParam().itemLevel));
    const std::int64_t exp = stats().GetExp();
    Complete();
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("TASK_NOT_END"));
    EXPECT_EQ(items().GetInventory().size(), 1u);
    EXPECT_EQ(stats().GetExp(), exp);
    EXPECT_EQ(stats().GetTasksCompleted(), 0);
    EXPECT_EQ(stats().GetCurrentTaskKills(), GetParam().kills);
    EXPECT_TRUE(host.analytics.Named("completed_task").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnfinishedTask,
                         ::testing::Values(UnfinishedCase{"ItemOneLevelBelow", 10, 2},
                                           UnfinishedCase{"ItemOneLevelAbove", 10, 4},
                                           UnfinishedCase{"KillsShort", 9, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Equipping moves the sword out of the inventory, which is where the task looks for it. The
// refusal must also leave it equipped.
TEST_F(Tasks, EquippedTaskItemDoesNotCount) {
    GiveTask(5);
    items().AddItem(Sword(3));
    items().EquipItem(0);
    Complete();
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("TASK_NOT_END"));
    EXPECT_EQ(items().GetEquipped().size(), 1u);
}
}
