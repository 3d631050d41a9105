/*
 * Plays ruins entries through the quests screen's button with the random draws queued in advance,
 * then checks energy, gold, items, statistics and the popup text. The draws are used in the order
 * outcome, find, gold, catalogue entry and upgrade steps, and an entry that ends early leaves the
 * rest in the queue, which some tests count. The upgrade arithmetic is tested separately by
 * calling RuinsController::UpgradeStep on a bare item, without a game.
 */
#include "core/GameManager.h"
#include "platform/PhraseFormat.h"
#include "support/TestGame.h"

namespace {
constexpr const char* kRuinsBtn = "QuestsGUI/ruinsBtn";

class Ruins : public TestGame {
protected:
    // Energy is set to the price of exactly one entry, so a paid entry leaves 0, and gold starts
    // at 0, so the final amount is what the ruins gave. Health is filled after the level is set,
    // because the maximum is read at that point.
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
        stats().SetLevel(3);
        OpenMenu("quests");
        stats().SetHp(stats().GetMaxHp());
        stats().SetGold(0);
        stats().SetEnergy(RuinsController::kEnergyCost);
    }
    std::string Ghost(std::int64_t gold) { return FormatPhrase(Phrase("RUINS_GHOST"), {GameManager::ChangeNumber(gold)}); }
};

// outcome and find are the first two draws; the two flags say what they should lead to.
struct OutcomeCase {
    const char* name;
    std::int32_t outcome;
    std::int32_t find;
    bool dies;
    bool findsItem;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class RuinsOutcome : public Ruins, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RuinsOutcome, CostsTheEntryWhateverHappens) {
    const OutcomeCase& c = GetParam();
    // Then the gold, the found entry (the copper ring) and its upgrade steps.
    host.random.QueueInts({c.outcome, c.find, 4321, 2, 40});
    ASSERT_TRUE(host.Tap(kRuinsBtn));

    EXPECT_EQ(stats().GetEnergy(), 0);
    EXPECT_EQ(stats().GetRuinsDiscovered(), 1);
    ASSERT_EQ(host.analytics.Named("enter_ruins").size(), 1u);
    EXPECT_EQ(host.analytics.Named("enter_ruins")[0].Int("player_lvl"), 3);
    // Compares two truth values: health has to be 0 in the deadly case and above or below it in
    // the others.
    EXPECT_EQ(stats().GetHp() == 0, c.dies);
    // A death pays nothing, although the gold draw of 4321 was waiting in the queue.
    EXPECT_EQ(stats().GetGold(), c.dies ? 0 : 4321);
    ASSERT_EQ(items().GetInventory().size(), c.findsItem ? 1u : 0u);
    std::string message = c.dies ? Phrase("RUINS_DEATH") : Ghost(4321);
    if (c.findsItem) {
        const Item& found = *items().GetInventory()[0];
        EXPECT_EQ(found.name, "Copper ring");
        // The draw of 40 gives forty steps, and each step adds one level to an item that starts at
        // 0.
        EXPECT_EQ(found.level, 40);
        message += FormatPhrase(Phrase("RUINS_DROP"), {std::string("Copper ring"), std::int64_t{40}});
        // The catalogue entry is still at level 0, so the steps were applied to a copy and later
        // finds start afresh.
        EXPECT_EQ(items().GetItem(2).level, 0);
    }
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), message);
}

// The cases sit on both sides of each limit: an outcome of 999 still kills and 1000 does not,
// while a find of 7499 still gives an item and 7500 does not.
INSTANTIATE_TEST_SUITE_P(Draws, RuinsOutcome,
                         ::testing::Values(OutcomeCase{"Outcome999Dies", 999, 0, true, false},
                                           OutcomeCase{"Find7500GivesGoldOnly", 1000, 7500, false, false},
                                           OutcomeCase{"Find7499GivesGoldAndItem", 1000, 7499, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ruins, FullBackpackStillPaysTheGoldAndTakesTheEnergy) {
    // Fills each slot. The find draw of 0 below would give an item, so only the lack of room can
    // prevent it.
    for (int i = 0; i < Items::kMaxSlots; ++i) items().BuyItem(0);
    host.random.QueueInts({5000, 0, 3000, 2, 40});
    ASSERT_TRUE(host.Tap(kRuinsBtn));
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Ghost(3000) + Phrase("RUINS_FULLBP"));
    EXPECT_EQ(stats().GetGold(), 3000);
    EXPECT_EQ(stats().GetEnergy(), 0);
    EXPECT_EQ(items().GetInventory().size(), 50u);
    // The entry 2 and the steps 40 are still queued: with no free slot the item is not even drawn.
    EXPECT_EQ(host.random.PendingInts(), 2u);
}

TEST_F(Ruins, TooLittleEnergyOnlyShowsTheMessage) {
    stats().SetEnergy(RuinsController::kEnergyCost - 1);
    host.random.QueueInts({5000, 0, 3000});
    ASSERT_TRUE(host.Tap(kRuinsBtn));
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("RUINS_LOWENERGY"));
    EXPECT_EQ(stats().GetEnergy(), RuinsController::kEnergyCost - 1);
    EXPECT_EQ(stats().GetRuinsDiscovered(), 0);
    // All three draws are untouched, so the energy check comes before any use of chance.
    EXPECT_EQ(host.random.PendingInts(), 3u);
    EXPECT_TRUE(host.analytics.Named("enter_ruins").empty());
}

TEST_F(Ruins, NoHealthSendsThePlayerToTheShamanForFree) {
    stats().SetHp(0);
    ASSERT_TRUE(host.Tap(kRuinsBtn));
    // Gives the change of screen time to finish before the current menu is read.
    host.Advance(1.0);
    EXPECT_EQ(menu().CurrentMenu(), &host.At("ShamanGUI"));
    EXPECT_GE(stats().GetEnergy(), RuinsController::kEnergyCost);
    EXPECT_EQ(stats().GetRuinsDiscovered(), 0);
}

TEST_F(Ruins, LevelOnePlayerFindsOneToFiveThousandGold) {
    stats().SetLevel(1);
    for (int entry = 0; entry < 20; ++entry) {
        stats().SetGold(0);
        stats().SetEnergy(RuinsController::kEnergyCost);
        // Only the outcome and the find are queued, and 9999 is above 7499, so no item comes. The
        // gold amount is left to the host's random source, hence the twenty rounds and the check
        // of a range.
        host.random.QueueInts({5000, 9999});
        ASSERT_TRUE(host.Tap(kRuinsBtn));
        EXPECT_GE(stats().GetGold(), 1000);
        EXPECT_LE(stats().GetGold(), 4999);
    }
}

struct StepCase {
    const char* name;
    std::int32_t attack;
    std::int32_t deff;
    std::int64_t price;
    std::int32_t attackAfter;
    std::int32_t deffAfter;
    std::int64_t priceAfter;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// Needs no running game, because UpgradeStep works on the item alone.
class RuinsUpgradeSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(RuinsUpgradeSteps, FifteenStepsGrowTheItem) {
    const StepCase& c = GetParam();
    Item item{"x", "x", ItemType::SWORD, "x", c.attack, c.deff, 2, c.price, 1};
    for (int step = 0; step < 15; ++step) RuinsController::UpgradeStep(item);
    EXPECT_EQ(item.attack, c.attackAfter);
    EXPECT_EQ(item.deff, c.deffAfter);
    EXPECT_EQ(item.price, c.priceAfter);
    // The item starts at level 2 and each step adds one: 2 + 15 = 17.
    EXPECT_EQ(item.level, 17);
}

// Attack and deff grow by a tenth rounded up, so 10 becomes 11 and then 13. The prices fit growth
// by a tenth rounded to the nearest number, with halves going to the even one: 5 gives 5.5 and
// becomes 6, later 15 gives 16.5 and becomes 16, and step fifteen ends at 24. A price of 1 gives
// 1.1 and stays 1.
INSTANTIATE_TEST_SUITE_P(Items, RuinsUpgradeSteps,
                         ::testing::Values(StepCase{"Attack1Deff10Price100", 1, 10, 100, 21, 57, 415},
                                           StepCase{"ZeroStaysZeroPrice5", 0, 0, 5, 0, 0, 24},
                                           StepCase{"Price1StaysOne", 10, 1, 1, 57, 21, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RuinsUpgradeStep, AttackOneClimbsByTheCeilingOfTenPercent) {
    Item item{"x", "x", ItemType::SWORD, "x", 1, 0, 0, 0, 1};
    std::vector<std::int32_t> seen;
    for (int step = 0; step < 15; ++step) {
        RuinsController::UpgradeStep(item);
        seen.push_back(item.attack);
    }
    // Up to 10 a tenth rounds up to 1. From 11 on it is more than 1 and rounds up to 2, so the
    // values then rise by twos.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 21}));
}
}
