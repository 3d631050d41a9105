/*
 * Plays the shop as a customer would: a tap on a grid slot opens the item's text in the dialog,
 * and the dialog's button buys it. The tests check the text, the order of the refusals, the gold
 * spent, the limit of fifty items and that a bought item is a copy apart from the catalogue. Shop
 * starts a game with the stock catalogue, while ShopFillers boots one of a chosen size to see how
 * the grid is padded.
 */
#include "support/TestGame.h"

namespace {
constexpr const char* kGrid = "ShopGUI/shopGrid";
constexpr const char* kBuyBtn = "DialogPopup/DialogPopupBtn";

class Shop : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
    }
    // Needs the shop menu open. A failed ASSERT_TRUE leaves just this helper, so the calling test
    // goes on to its own checks.
    void Buy(std::size_t slot) {
        ASSERT_TRUE(host.Tap(SlotPath(kGrid, slot)));
        ASSERT_TRUE(host.Tap(kBuyBtn));
    }
    // Puts copies of entry 0 straight into the backpack. BuyItem itself takes no gold; the price
    // is charged when buying through the shop's dialog.
    void FillBackpack(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) items().BuyItem(0);
    }
};

TEST_F(Shop, TapShowsTheItemTextWithTheBuyButton) {
    OpenMenu("shop");
    ASSERT_TRUE(host.Tap(SlotPath(kGrid, 3)));
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupText"),
              "Knight sword +0\nAttack: 60\nDeff: 0\nMin. level: 40\n\nPRICE: 25K gold");
    // The language changes while the shop stays open, so the second tap has to build the text
    // anew.
    phrases().SetLanguage("German");
    ASSERT_TRUE(host.Tap(SlotPath(kGrid, 3)));
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupText"),
              "Knight sword +0\nAngriff: 60\nVerteidigung: 0\nMin. Stufe: 40\n\nPREIS: 25K Gold");
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupBtn/DialogPopupBtnText"), Phrase("BUY"));
    // Guards the check above: if the German phrase were the same as the English one, it would
    // prove nothing about the translation.
    EXPECT_NE(Phrase("BUY"), "Buy");
}

TEST_F(Shop, GoldExactlyEqualToThePriceBuysACopyAtTheEndOfTheBackpack) {
    stats().SetGold(25000);
    // Fills index 0 first, so the bought sword must land at index 1. The gold stays 25000 here,
    // and the purchase then takes it to exactly 0.
    items().BuyItem(0);
    OpenMenu("shop");
    Buy(3);
    EXPECT_EQ(stats().GetGold(), 0);
    ASSERT_EQ(items().GetInventory().size(), 2u);
    EXPECT_EQ(items().GetInventory()[1]->name, "Knight sword");
    EXPECT_EQ(SlotAt("ShopGUI/backpack", 1).item.Sprite(), "Sprites/eq/sword_05");
    EXPECT_FALSE(host.IsOpen("DialogPopup"));
    const auto events = host.analytics.Named("buy_item");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Text("item_id"), "sword_05");
    EXPECT_EQ(events[0].Int("player_lvl"), stats().GetLevel());
}

TEST_F(Shop, ShortGoldIsRefusedBeforeAFullBackpack) {
    FillBackpack(50);
    // Both refusals apply, with 50 items held and 99 gold against a price of 100; the gold message
    // shows that gold is checked first.
    stats().SetGold(99);
    OpenMenu("shop");
    Buy(0);
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("DONT_HAVE_ENOUGH_GOLD"));
    EXPECT_FALSE(host.IsOpen("DialogPopup"));
    EXPECT_EQ(stats().GetGold(), 99);
}

TEST_F(Shop, TheFiftiethItemIsTheLastOneBought) {
    FillBackpack(49);
    stats().SetGold(1000);
    OpenMenu("shop");
    Buy(0);
    EXPECT_EQ(items().GetInventory().size(), 50u);
    EXPECT_EQ(stats().GetGold(), 900);

    // The first purchase made 49 + 1 = 50 items and left 1000 - 100 = 900 gold. This one must
    // change neither and must not log a second event.
    Buy(0);
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("BACKPACK_FULL"));
    EXPECT_EQ(items().GetInventory().size(), 50u);
    EXPECT_EQ(stats().GetGold(), 900);
    EXPECT_EQ(host.analytics.Named("buy_item").size(), 1u);
}

TEST_F(Shop, TwoBuysGiveSeparateItemsThatUpgradeAlone) {
    stats().SetGold(1000);
    OpenMenu("shop");
    Buy(0);
    Buy(0);
    // Changes the item at index 0. The second copy and the catalogue entry must keep attack 4,
    // which they would not if the three shared one object.
    items().UpgradeItem(0, 1, 5, 1, 110);
    EXPECT_EQ(items().GetInventory()[1]->level, 0);
    EXPECT_EQ(items().GetInventory()[1]->attack, 4);
    EXPECT_EQ(items().GetItem(0).attack, 4);
    ASSERT_TRUE(host.Tap(SlotPath(kGrid, 0)));
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupText"),
              "Short sword +0\nAttack: 4\nDeff: 0\nMin. level: 1\n\nPRICE: 100 gold");
}

TEST_F(Shop, ItemsAboveThePlayersLevelCanBeBoughtButNotEquipped) {
    stats().SetGold(25000);
    OpenMenu("shop");
    // The sword needs level 40. The shop does not look at that; the check comes when the item is
    // equipped.
    Buy(3);
    ASSERT_EQ(items().GetInventory().size(), 1u);
    menu().GoToMenu("start");
    host.Advance(1.0);
    OpenMenu("eq");
    ASSERT_TRUE(host.Tap(SlotPath("EQGUI/backpack", 0)));
    ASSERT_TRUE(host.Tap(kBuyBtn));
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("LEVEL_TOO_LOW"));
    EXPECT_TRUE(items().GetEquipped().empty());
}

TEST_F(Shop, ShopGridSlotsShowPicturesWithoutLevels) {
    OpenMenu("shop");
    const ItemSlot& slot = SlotAt(kGrid, 2);
    EXPECT_EQ(slot.item.Sprite(), "Sprites/eq/ring_01");
    EXPECT_TRUE(slot.item.IsShown());
    EXPECT_FALSE(slot.level.IsShown());
}

// The slots are the entries rounded up to a multiple of five, so 12 gives 15, 10 stays 10 and 0
// stays 0.
struct FillerCase {
    const char* name;
    std::size_t entries;
    std::size_t slots;
};

void PrintTo(const FillerCase& c, std::ostream* os) { *os << c.name; }

class ShopFillers : public Shop, public ::testing::WithParamInterface<FillerCase> {
protected:
    // Replaces the set-up of Shop without calling it, because the game must boot with the
    // generated catalogue.
    void SetUp() override {
        GameContent content = TestContent();
        content.items.clear();
        for (std::size_t i = 0; i < GetParam().entries; ++i) {
            content.items.push_back({"ring_" + std::to_string(i), "Ring", ItemType::RING, "ring_01", 1, 1, 0, 10, 1});
        }
        ASSERT_TRUE(host.Boot(content));
        StartPlaying();
    }
};

TEST_P(ShopFillers, PadTheLastRowOfFiveWithPlainSlots) {
    OpenMenu("shop");
    ASSERT_EQ(host.At(kGrid).Children().size(), GetParam().slots);
    // With 12 entries this visits slots 12, 13 and 14; without listeners a tap on them does
    // nothing. The other two cases have no padding to visit.
    for (std::size_t i = GetParam().entries; i < GetParam().slots; ++i) {
        EXPECT_TRUE(SlotAt(kGrid, i).IsEmpty());
        EXPECT_EQ(SlotAt(kGrid, i).ListenerCount(), 0u);
    }
    // Opening the shop a second time must rebuild the grid, not append to it, or the slot count
    // would grow.
    menu().GoToMenu("start");
    host.Advance(1.0);
    OpenMenu("shop");
    EXPECT_EQ(host.At(kGrid).Children().size(), GetParam().slots);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, ShopFillers,
                         ::testing::Values(FillerCase{"TwelveEntries", 12, 15}, FillerCase{"TenEntries", 10, 10},
                                           FillerCase{"NoEntries", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
}
