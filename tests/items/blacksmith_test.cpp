/*
 * Plays the blacksmith window as a player would: put an item in the backpack or equip it, tap its
 * slot, confirm the offer, and check gold, item, window texts and analytics. The chance of an
 * upgrade comes from a scripted random source, so a test queues its draw before it confirms. A
 * failed draw takes the item away and opens a mini-game, where stopping the slider at or above a
 * line brings it back. Item references are shared with the inventory, so a test sees an upgrade
 * through the reference it already holds.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "platform/PhraseFormat.h"
#include "support/TestGame.h"

namespace {
constexpr const char* kBackpack = "BlacksmithGUI/backpack";
constexpr const char* kEquipped = "BlacksmithGUI/equipped";
constexpr const char* kUpgradeBtn = "DialogPopup/DialogPopupBtn";
// The lowest draw that fails from level 10 on, where the chance is 97% and draws 0 to 969 succeed.
constexpr std::int32_t kFailingDraw = 970;

// The id is derived from the name, so "Blade" is reported in the analytics as "Blade_id". The
// sprite is the same for every type, which the equipped slot tests rely on.
ItemRef Owned(const std::string& name, ItemType type, std::int32_t level, std::int64_t price, std::int32_t attack,
              std::int32_t deff) {
    return std::make_shared<Item>(Item{name + "_id", name, type, "sword_01", attack, deff, level, price, 1});
}

class Blacksmith : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
    }
    // A blade at this level alone in the backpack, its offer open.
    ItemRef OfferBlade(std::int32_t level, std::int64_t gold = 1000) {
        // Expects an empty backpack, since the offer is opened on slot 0.
        ItemRef item = Owned("Blade", ItemType::SWORD, level, 100, 10, 0);
        items().AddItem(item);
        stats().SetGold(gold);
        OpenOffer(kBackpack, 0);
        return item;
    }
    void OpenOffer(const char* grid, std::size_t slot) {
        OpenMenu("blacksmith");
        ASSERT_TRUE(host.Tap(SlotPath(grid, slot)));
        ASSERT_TRUE(host.IsOpen("DialogPopup"));
    }
    // A confirmed upgrade with this draw of the chance.
    void Confirm(std::int32_t draw) {
        // The draw has to be queued before the tap, because the tap itself runs the upgrade.
        host.random.QueueInts({draw});
        ASSERT_TRUE(host.Tap(kUpgradeBtn));
    }
    void FailAndStop(float sliderValue) {
        Confirm(kFailingDraw);
        ASSERT_TRUE(host.IsOpen("BSMiniGame"));
        // Sets the slider directly and stops it with no time passing between, or the sweep would
        // move it away from the chosen value.
        Slider().SetValue(sliderValue);
        ASSERT_TRUE(host.Tap("BSMiniGame/stopBtn"));
    }
    ::Slider& Slider() { return host.scene().controls.As<::Slider>("BSMiniGame/slider"); }
    // Builds the expected text from the item's present values, so it has to be called before the
    // upgrade changes them. The last argument is the chance, fixed at 100, which holds for items
    // below level 10.
    std::string OfferText(const Item& item, std::int64_t newAttack, std::int64_t newDeff, std::int64_t cost) {
        return FormatPhrase(
            Phrase("ITEM_UPGRADE"),
            {item.name, std::int64_t{item.level}, std::int64_t{item.level + 1}, GameManager::ChangeNumber(item.attack),
             GameManager::ChangeNumber(newAttack), GameManager::ChangeNumber(item.deff),
             GameManager::ChangeNumber(newDeff), GameManager::ChangeNumber(cost), std::int64_t{100}});
    }
    // Attack includes a share for the player's level; subtracting it leaves what the equipped
    // items add.
    std::int32_t ItemAttack() { return stats().GetAttack() - StatsController::kAttackPerLevel * stats().GetLevel(); }
};

// The first three numbers are the item before the upgrade; the rest are the cost and its values
// afterwards.
struct OfferCase {
    const char* name;
    std::int64_t price;
    std::int32_t attack;
    std::int32_t deff;
    std::int64_t newPrice;
    std::int64_t cost;
    std::int32_t newAttack;
    std::int32_t newDeff;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class BlacksmithOffer : public Blacksmith, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(BlacksmithOffer, ChargesTheCostAndWritesTheNextLevelsValues) {
    const OfferCase& c = GetParam();
    ItemRef item = Owned("Blade", ItemType::SWORD, 0, c.price, c.attack, c.deff);
    items().AddItem(item);
    // Gives exactly the cost, which shows that the price may use up the last coin and that the
    // whole of it is taken.
    stats().SetGold(c.cost);
    OpenOffer(kBackpack, 0);
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupText"), OfferText(*item, c.newAttack, c.newDeff, c.cost));
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupBtn/DialogPopupBtnText"), Phrase("UPGRADE"));

    // Below level 10 even the worst draw succeeds.
    Confirm(999);
    EXPECT_EQ(stats().GetGold(), 0);
    EXPECT_EQ(item->level, 1);
    EXPECT_EQ(item->price, c.newPrice);
    EXPECT_EQ(item->attack, c.newAttack);
    EXPECT_EQ(item->deff, c.newDeff);
    // The upgrade changes the item in place: the inventory still holds the same object in the same
    // position.
    EXPECT_EQ(items().GetInventory().at(0), item);
    EXPECT_EQ(host.Text("blacksmithStatus/blacksmithStatusText"),
              FormatPhrase(Phrase("BLACKSMITH_SUCCESS"), {std::int64_t{0}, std::int64_t{1}}));
    EXPECT_EQ(SlotAt(kBackpack, 0).level.Text(), "+1");
}

// The numbers fit a raise of a tenth of the price, ties going to even, a cost of 0.6 times that
// raise, also rounded, and attack and defence times 1.1 rounded up. Price45: 4.5 becomes 4, so the
// price is 49 and the cost 2.4 gives 2; attack 3.3 becomes 4 and defence 12.1 becomes 13. The last
// case also shows single precision: the raise of 109951162777.6 becomes 109951164416.
INSTANTIATE_TEST_SUITE_P(Prices, BlacksmithOffer,
                         ::testing::Values(OfferCase{"Price100", 100, 10, 0, 110, 6, 11, 0},
                                           OfferCase{"Price105TiesToEven", 105, 10, 0, 115, 6, 11, 0},
                                           OfferCase{"Price45", 45, 3, 11, 49, 2, 4, 13},
                                           OfferCase{"Price5CostsNothing", 5, 1, 1, 5, 0, 2, 2},
                                           OfferCase{"Price1000", 1000, 12, 9, 1100, 60, 14, 10},
                                           OfferCase{"CostBeyondInt32DoesNotWrap", 1099511627776, 0, 0,
                                                     1209462792192, 65970700288, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChanceCase {
    const char* name;
    std::int32_t level;
    std::int32_t draw;
    bool fails;
    const char* shownChance;
};

void PrintTo(const ChanceCase& c, std::ostream* os) { *os << c.name; }

class BlacksmithChance : public Blacksmith, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(BlacksmithChance, FailsOnlyFromLevelTenAtDrawsOfTheChanceAndAbove) {
    const ChanceCase& c = GetParam();
    ItemRef item = Owned("Blade", ItemType::SWORD, c.level, 1000, 10, 10);
    items().AddItem(item);
    stats().SetGold(1000);
    OpenOffer(kBackpack, 0);
    EXPECT_THAT(host.Text("DialogPopup/DialogPopupText"), ::testing::EndsWith(c.shownChance));
    Confirm(c.draw);

    // The cost of 60 is taken whether the upgrade succeeds or fails.
    EXPECT_EQ(stats().GetGold(), 940);
    EXPECT_EQ(host.IsOpen("BSMiniGame"), c.fails);
    // On failure the item has already left the backpack while the mini-game is open; winning has
    // to put it back.
    EXPECT_EQ(items().GetInventory().size(), c.fails ? 0u : 1u);
    EXPECT_EQ(item->level, c.fails ? c.level : c.level + 1);
    const auto events = host.analytics.Named("upgrade_item");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Text("item_id"), "Blade_id");
    // This event carries the level aimed at, even after a failure, whereas the mini-game's event
    // carries the level the item has.
    EXPECT_EQ(events[0].Int("level"), c.level + 1);
    EXPECT_EQ(events[0].Text("success"), c.fails ? "fail" : "success");
}

// The cases stand on both sides of the two limits: level 9 against 10, and draw 969 against 970.
INSTANTIATE_TEST_SUITE_P(Draws, BlacksmithChance,
                         ::testing::Values(ChanceCase{"Level9NeverFails", 9, 999, false, "Success chance: 100%"},
                                           ChanceCase{"Level10Draw969Succeeds", 10, 969, false, "Success chance: 97%"},
                                           ChanceCase{"Level10Draw970Fails", 10, 970, true, "Success chance: 97%"},
                                           ChanceCase{"Level99Draw999Fails", 99, 999, true, "Success chance: 97%"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Blacksmith, RefusesWhenGoldIsShortWithoutDrawingOrPaying) {
    // The upgrade costs 6, one more than the player has.
    OfferBlade(0, 5);
    Confirm(0);
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("DONT_HAVE_ENOUGH_GOLD"));
    EXPECT_FALSE(host.IsOpen("DialogPopup"));
    // The queued draw is still there, so the gold was checked before the chance was drawn.
    EXPECT_EQ(host.random.PendingInts(), 1u);
    EXPECT_EQ(stats().GetGold(), 5);
    EXPECT_EQ(items().GetInventory()[0]->level, 0);
}

TEST_F(Blacksmith, SuccessOffersTheNextLevelAtOnce) {
    ItemRef item = OfferBlade(0);
    Confirm(0);
    EXPECT_TRUE(host.IsOpen("DialogPopup"));
    EXPECT_TRUE(host.IsOpen("blacksmithStatus"));
    // The first upgrade left a price of 110 and an attack of 11. The next one raises the attack to
    // 12.1, rounded up to 13, and costs 0.6 * 11 = 6.6, rounded to 7.
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupText"), OfferText(*item, 13, 0, 7));
    Confirm(0);
    EXPECT_EQ(item->level, 2);
    EXPECT_EQ(stats().GetGold(), 1000 - 6 - 7);
}

TEST_F(Blacksmith, ReachingLevelOneHundredClosesTheOfferWithTheMaxedMessage) {
    ItemRef item = OfferBlade(99);
    Confirm(0);
    EXPECT_EQ(item->level, 100);
    EXPECT_FALSE(host.IsOpen("DialogPopup"));
    EXPECT_FALSE(host.IsOpen("blacksmithStatus"));
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("ITEM_MAXED"));

    // Closed first, so that the message checked below must come from the new tap and not from the
    // upgrade.
    menu().HideInfoPopup();
    ASSERT_TRUE(host.Tap(SlotPath(kBackpack, 0)));
    EXPECT_FALSE(host.IsOpen("DialogPopup"));
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("ITEM_MAXED"));
}

TEST_F(Blacksmith, MiniGameSliderSweepsBackAndForthOnItsOwn) {
    OfferBlade(10);
    Confirm(kFailingDraw);
    ASSERT_TRUE(host.IsOpen("BSMiniGame"));
    EXPECT_EQ(Slider().Value(), Slider().MinValue());

    // Time moves in half sweeps: middle, top, middle, bottom. The comparisons allow 0.03 because
    // the slider need not land exactly on these points.
    const double sweep = BsMiniGame::kSweepSeconds;
    host.Advance(sweep / 2);
    EXPECT_NEAR(Slider().Value(), 0.5f, 0.03f);
    host.Advance(sweep / 2);
    EXPECT_NEAR(Slider().Value(), Slider().MaxValue(), 0.03f);
    host.Advance(sweep / 2);
    EXPECT_NEAR(Slider().Value(), 0.5f, 0.03f);
    host.Advance(sweep / 2);
    EXPECT_NEAR(Slider().Value(), Slider().MinValue(), 0.03f);

    ASSERT_TRUE(host.Tap("BSMiniGame/stopBtn"));
    const float stopped = Slider().Value();
    host.Advance(sweep / 2);
    // Exact equality this time: once stopped, the slider must not move at all.
    EXPECT_EQ(Slider().Value(), stopped);
}

TEST_F(Blacksmith, BackKeyIsIgnoredWhileTheMiniGameRuns) {
    OfferBlade(10);
    Confirm(kFailingDraw);
    host.PressBack();
    // Lets time pass after the key, so a close that happened later would be noticed too.
    host.Advance(0.5);
    EXPECT_TRUE(host.IsOpen("BSMiniGame"));
    EXPECT_TRUE(host.IsOpen("DialogPopup"));
    EXPECT_EQ(menu().CurrentMenu(), &host.At("BlacksmithGUI"));
}

struct MiniGameCase {
    const char* name;
    std::int32_t level;
    float slider;
    float lineY;
    bool win;
};

void PrintTo(const MiniGameCase& c, std::ostream* os) { *os << c.name; }

class BlacksmithMiniGame : public Blacksmith, public ::testing::WithParamInterface<MiniGameCase> {};

TEST_P(BlacksmithMiniGame, StoppingAtOrAboveTheLineRescuesTheItemInItsPlace) {
    const MiniGameCase& c = GetParam();
    // The blade stands between two other items, so putting it back at the end of the list would
    // not pass for its old place.
    ItemRef before = Owned("Before", ItemType::SHIELD, 0, 100, 1, 1);
    ItemRef item = Owned("Blade", ItemType::SWORD, c.level, 1000, 12, 9);
    ItemRef after = Owned("After", ItemType::BOOTS, 0, 100, 1, 1);
    for (const ItemRef& owned : {before, item, after}) items().AddItem(owned);
    stats().SetGold(1000);
    OpenOffer(kBackpack, 1);
    // Kept from before the attempt: after a rescue the same offer must appear again, word for
    // word.
    const std::string offer = host.Text("DialogPopup/DialogPopupText");
    Confirm(kFailingDraw);
    EXPECT_EQ(host.At("BSMiniGame/line").AnchoredPosition(), (Vec2{0, c.lineY}));
    // The window draws the target where the game decides, not by a formula of its own.
    EXPECT_EQ(c.slider >= host.scene().controls.As<::Slider>("BSMiniGame/target").Value(), c.win);
    Slider().SetValue(c.slider);
    ASSERT_TRUE(host.Tap("BSMiniGame/stopBtn"));

    EXPECT_FALSE(host.IsOpen("BSMiniGame"));
    // Winning saves the item but not the money: the cost of 60 stays paid.
    EXPECT_EQ(stats().GetGold(), 940);
    EXPECT_EQ(item->level, c.level);
    EXPECT_EQ(item->attack, 12);
    if (c.win) {
        EXPECT_EQ(items().GetInventory(), (std::vector<ItemRef>{before, item, after}));
        EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("ITEM_RESCUED"));
        EXPECT_TRUE(host.IsOpen("DialogPopup"));
        EXPECT_EQ(host.Text("DialogPopup/DialogPopupText"), offer);
    } else {
        EXPECT_EQ(items().GetInventory(), (std::vector<ItemRef>{before, after}));
        EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("ITEM_NOT_RESCUED"));
        EXPECT_FALSE(host.IsOpen("DialogPopup"));
        // Two items are left in the first two slots, so the third has to have been cleared when
        // the window was redrawn.
        EXPECT_TRUE(SlotAt(kBackpack, 2).IsEmpty());
    }
    const auto events = host.analytics.Named("blacksmith_minigame");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Text("item_id"), "Blade_id");
    EXPECT_EQ(events[0].Int("level"), c.level);
    EXPECT_EQ(events[0].Text("success"), c.win ? "win" : "lose");
}

// The limits fit 0.5 plus 0.00465 per level: 0.5465 at level 10 and 0.7325 at level 50. The line
// sits 3.6 higher per level, at 36 and 180. The cases stand at the limit and one ten-thousandth
// below it.
INSTANTIATE_TEST_SUITE_P(Thresholds, BlacksmithMiniGame,
                         ::testing::Values(MiniGameCase{"Level10At0_5465Wins", 10, 0.5465f, 36.0f, true},
                                           MiniGameCase{"Level10At0_5464Loses", 10, 0.5464f, 36.0f, false},
                                           MiniGameCase{"Level50At0_7325Wins", 50, 0.7325f, 180.0f, true},
                                           MiniGameCase{"Level50At0_7324Loses", 50, 0.7324f, 180.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Repeats the failure with an equipped item, where losing and regaining it must also change the
// player's attack and defence.
class EquippedRingRescue : public Blacksmith {
protected:
    void SetUp() override {
        Blacksmith::SetUp();
        ring = Owned("Ring", ItemType::RING, 10, 300, 20, 7);
        items().AddItem(ring);
        items().AddItem(Owned("Sword", ItemType::SWORD, 0, 100, 4, 0));
        // Index 0 twice is intended: once the ring is equipped it leaves the backpack and the
        // sword moves up to 0.
        items().EquipItem(0);
        items().EquipItem(0);
        stats().SetGold(1000);
        // The equipped grid is indexed by item type, not by the order of equipping.
        OpenOffer(kEquipped, static_cast<std::size_t>(ItemType::RING));
    }
    ItemRef ring;
};

TEST_F(EquippedRingRescue, FailureTakesTheRingAndItsStrengthAway) {
    Confirm(kFailingDraw);
    EXPECT_EQ(items().GetEqItemByType(ItemType::RING), -1);
    // The sword's 4 remains of the 24 that ring and sword gave together, and -1 above means that
    // no ring is equipped.
    EXPECT_EQ(ItemAttack(), 4);
    EXPECT_EQ(stats().GetDefence(), 0);
}

TEST_F(EquippedRingRescue, WonGamePutsTheRingBackInItsOldPlaceWithItsStrength) {
    FailAndStop(Slider().MaxValue());
    // The list of equipped items keeps the order of equipping, so the ring goes back to index 0,
    // ahead of the sword, while its window slot below is number 8.
    EXPECT_EQ(items().GetEquipped().at(0), ring);
    EXPECT_EQ(ring->level, 10);
    EXPECT_EQ(ItemAttack(), 24);
    EXPECT_EQ(stats().GetDefence(), 7);
    EXPECT_EQ(SlotAt(kEquipped, 8).item.Sprite(), "Sprites/eq/sword_01");
    EXPECT_TRUE(host.IsOpen("DialogPopup"));
}

TEST_F(EquippedRingRescue, LostGameLeavesTheRingSlotEmpty) {
    FailAndStop(Slider().MinValue());
    // Losing changes nothing further in the stats: the ring's strength was already gone when the
    // draw failed.
    EXPECT_EQ(items().GetEqItemByType(ItemType::RING), -1);
    EXPECT_EQ(ItemAttack(), 4);
    EXPECT_EQ(stats().GetDefence(), 0);
    EXPECT_EQ(SlotAt(kEquipped, 8).item.Sprite(), "Sprites/eq/empty_ring");
    EXPECT_FALSE(SlotAt(kEquipped, 8).level.IsShown());
}

TEST_F(EquippedRingRescue, SuccessRecomputesTheStrength) {
    Confirm(0);
    // The ring goes from 20 to 22 attack and from 7 to 7.7, rounded up to 8, defence. With the
    // sword's 4 the items give 26, which has to reach the stats without equipping the ring anew.
    EXPECT_EQ(ring->attack, 22);
    EXPECT_EQ(ItemAttack(), 26);
    EXPECT_EQ(stats().GetDefence(), 8);
    EXPECT_EQ(SlotAt(kEquipped, 8).level.Text(), "+11");
}
}
