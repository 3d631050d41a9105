/*
 * Checks how items are ranked into tiers and how the game answers the player about them. The first
 * tests feed a small made-up catalogue straight to ItemTiers and need no running game. The others
 * open the shop, equipment and shaman screens, tap slots and buttons, and read the resulting
 * tiles, dialog and toast texts. Expected texts are built with the same phrases and number format
 * as the game's, so they hold in whichever language is set.
 */
#include "items/ItemTiers.h"

#include "support/TestGame.h"

namespace {
// Tiers rank minimum levels within a slot, whatever the other slots hold.
struct TierCase {
    const char* name;
    Item item;
    std::int32_t tier;
};

void PrintTo(const TierCase& c, std::ostream* os) { *os << c.name; }

// The last number of an entry is the minimum level. Swords have the distinct levels 1, 20 and 300,
// which gives tiers 0, 1 and 2; the two at 20 share one. The ring also needs 300 but is alone in
// its slot, so it gets tier 0.
const ItemList kCatalogue = {
    {"s1", "Stick", ItemType::SWORD, "s1", 1, 0, 0, 10, 1},
    {"s2", "Blade", ItemType::SWORD, "s2", 5, 0, 0, 100, 20},
    {"s3", "Other blade", ItemType::SWORD, "s3", 6, 0, 0, 100, 20},
    {"s4", "Great blade", ItemType::SWORD, "s4", 9, 0, 0, 900, 300},
    {"r1", "Ring", ItemType::RING, "r1", 1, 1, 0, 10, 300},
};

class Tiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(Tiers, RankTheMinimumLevelInItsSlot) {
    EXPECT_EQ(ItemTiers(kCatalogue).TierOf(GetParam().item), GetParam().tier);
}

// The two items named x are not in the catalogue. Level 299 falls between 20 and 300 and takes
// tier 1 from the 20 below it; level 0 has nothing below it and ends at tier 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tiers,
    ::testing::Values(TierCase{"LowestSwordIsTierZero", kCatalogue[0], 0},
                      TierCase{"SharedLevelSharesTheTier", kCatalogue[2], 1},
                      TierCase{"HighestSword", kCatalogue[3], 2},
                      TierCase{"ARingRanksOnlyAmongRings", kCatalogue[4], 0},
                      TierCase{"OffCatalogueLevelRanksWithTheLevelBelow", {"x", "x", ItemType::SWORD, "x", 0, 0, 0, 0, 299}, 1},
                      TierCase{"BelowEveryLevelIsTierZero", {"x", "x", ItemType::SWORD, "x", 0, 0, 0, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TierColors, TheTopTierOfASlotWearsTheTopBand) {
    const ItemTiers tiers(kCatalogue);
    EXPECT_EQ(tiers.FrameColor(kCatalogue[0]), ItemTiers::kBandColors.front());
    // The great blade is tier 2 but wears band 4, so a tier is spread over the bands and is not
    // itself the index of a color.
    EXPECT_EQ(tiers.FrameColor(kCatalogue[3]), ItemTiers::kBandColors[4]);
    EXPECT_NE(tiers.FrameColor(kCatalogue[0]), tiers.FrameColor(kCatalogue[3]));
}

constexpr const char* kShopGrid = "ShopGUI/shopGrid";

class ItemFeedback : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
        // Enough for the purchases below, the dearest of which costs 25K.
        stats().SetGold(1000000);
    }
    std::string Compare() { return host.Text("DialogPopup/DialogPopupCompare"); }
};

TEST_F(ItemFeedback, ShopTilesShowPriceAndLevelAndDimWhatThePlayerCannotUseYet) {
    // Level 5 exactly meets the ring's minimum, so its tile stays plain, while the knight sword
    // needs 40 and is dimmed.
    stats().SetLevel(5);
    OpenMenu("shop");
    ItemSlot& ring = SlotAt(kShopGrid, 2);
    EXPECT_TRUE(ring.price.IsShown());
    EXPECT_EQ(ring.price.Text(), "300");
    EXPECT_EQ(ring.minLevel.Text(), FormatPhrase(Phrase("SHOP_TILE_LEVEL"), {std::int64_t{5}}));
    EXPECT_EQ(ring.item.Tint(), ItemSlot::kPlainTint);
    ItemSlot& knightSword = SlotAt(kShopGrid, 3);
    EXPECT_EQ(knightSword.price.Text(), "25K");
    EXPECT_EQ(knightSword.item.Tint(), ItemSlot::kUnusableTint);
    EXPECT_NE(knightSword.frame.Tint(), SlotAt(kShopGrid, 0).frame.Tint());
}

TEST_F(ItemFeedback, ShopShownAgainAfterALevelUpAndALanguageSwitchShowsTheNewStandingAndLevelText) {
    stats().SetLevel(5);
    OpenMenu("shop");
    // Leaving and reopening is the point here: tiles already filled once must pick up the new
    // level and language, not keep their first look.
    OpenMenu("start");
    stats().SetLevel(40);
    phrases().SetLanguage("German");
    OpenMenu("shop");
    ItemSlot& knightSword = SlotAt(kShopGrid, 3);
    EXPECT_EQ(knightSword.item.Tint(), ItemSlot::kPlainTint);
    EXPECT_EQ(knightSword.minLevel.Text(), FormatPhrase(Phrase("SHOP_TILE_LEVEL"), {std::int64_t{40}}));
    EXPECT_EQ(knightSword.price.Text(), "25K");
}

TEST_F(ItemFeedback, BuyDialogComparesWithTheWornItemOnItsOwnLine) {
    OpenMenu("shop");
    ASSERT_TRUE(host.Tap(SlotPath(kShopGrid, 3)));
    // Nothing is worn yet, so the sword's whole attack of 60 counts as gain. A difference of zero
    // is written as +0 without a color.
    EXPECT_EQ(Compare(), FormatPhrase(Phrase("COMPARE_LINE"), {std::string("<color=#7EE07E>+60</color>"),
                                                               std::string("+0")}));
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupText").find(Compare()), std::string::npos);

    items().BuyItem(3);
    // The index now counts backpack items, not shop tiles. With the knight sword worn, the short
    // sword compares as 4 - 60 = -56.
    items().EquipItem(0);
    ASSERT_TRUE(host.Tap(SlotPath(kShopGrid, 0)));
    EXPECT_EQ(Compare(), FormatPhrase(Phrase("COMPARE_LINE"), {std::string("<color=#FF7B7B>-56</color>"),
                                                               std::string("+0")}));
}

TEST_F(ItemFeedback, BuySellAndEquipEachAnswerWithAToastNamingTheAmount) {
    OpenMenu("shop");
    ASSERT_TRUE(host.Tap(SlotPath(kShopGrid, 3)));
    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));
    EXPECT_TRUE(host.IsOpen("Toast"));
    EXPECT_EQ(host.Text("Toast/toastText"),
              FormatPhrase(Phrase("TOAST_BOUGHT"), {std::string("Knight sword"), std::string("25K")}));

    ASSERT_TRUE(host.Tap(SlotPath("ShopGUI/backpack", 0)));
    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));
    // Selling pays a quarter of the price: 25000 / 4 = 6250, shown as 6.25K.
    EXPECT_EQ(host.Text("Toast/toastText"),
              FormatPhrase(Phrase("TOAST_SOLD"), {std::string("Knight sword"), std::string("6.25K")}));
    // Goes just past the display time, so the toast must have closed by itself.
    host.Advance(ToastController::kShownSeconds + 0.1);
    EXPECT_FALSE(host.IsOpen("Toast"));

    items().BuyItem(0);
    OpenMenu("eq");
    ASSERT_TRUE(host.Tap(SlotPath("EQGUI/backpack", 0)));
    EXPECT_FALSE(Compare().empty());
    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));
    EXPECT_EQ(host.Text("Toast/toastText"), FormatPhrase(Phrase("TOAST_EQUIPPED"), {std::string("Short sword")}));
}

TEST_F(ItemFeedback, HealingAnswersWithTheHealthRestored) {
    stats().SetHp(1);
    OpenMenu("shaman");
    // Read before the tap, since healing changes the health. The toast names the amount regained,
    // not the new total.
    const std::int64_t missing = stats().GetMaxHp() - 1;
    ASSERT_TRUE(host.Tap("ShamanGUI/goldBtn"));
    EXPECT_EQ(host.Text("Toast/toastText"),
              FormatPhrase(Phrase("TOAST_HEALED"), {GameManager::ChangeNumber(missing)}));
}
}
