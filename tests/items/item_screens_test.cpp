/*
 * Plays through the equipment and shop screens the way a player does: tap a slot, read the dialog,
 * press its button. Afterwards the tests compare the item lists, the slots on screen, the stats
 * and the analytics events, which must agree with each other. Backpack slots follow the order of
 * the inventory list, while equipped slots are addressed by item type. One dialog button serves
 * equipping, unequipping and selling, so several tests check that it does what the current dialog
 * offers.
 */
#include "core/GameManager.h"
#include "platform/PhraseFormat.h"
#include "support/TestGame.h"

namespace {
constexpr const char* kBackpack = "EQGUI/backpack";
constexpr const char* kEquipped = "EQGUI/equipped";
constexpr const char* kDialogBtn = "DialogPopup/DialogPopupBtn";

// Attack 3, defence 2 and level 0 are fixed, and the expected dialog texts and stats below rely on
// them. Id and picture are derived from the name, so a slot's sprite tells which item it shows.
ItemRef Owned(const std::string& name, ItemType type, std::int32_t minLevel = 1, std::int64_t price = 100) {
    return std::make_shared<Item>(Item{name + "_id", name, type, name + "_pic", 3, 2, 0, price, minLevel});
}

class EquipmentScreen : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
    }
    // The number in the name is the item's position among those added, which lets a test tell
    // which one landed in a slot.
    void Fill(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) items().AddItem(Owned("Ring " + std::to_string(i), ItemType::RING));
    }
    // Taps a slot and then the dialog's button.
    void TapAndConfirm(const char* grid, std::size_t slot) {
        // A failed ASSERT leaves this helper but not the test that called it, so later checks
        // there still run.
        ASSERT_TRUE(host.Tap(SlotPath(grid, slot)));
        ASSERT_TRUE(host.IsOpen("DialogPopup"));
        ASSERT_TRUE(host.Tap(kDialogBtn));
    }
    std::vector<std::string> Names(const std::vector<ItemRef>& list) {
        std::vector<std::string> names;
        for (const ItemRef& item : list) names.push_back(item->name);
        return names;
    }
};

TEST_F(EquipmentScreen, EmptyBackpackShowsFiftyEmptySlotsThatDoNothing) {
    OpenMenu("eq");
    ASSERT_EQ(host.At(kBackpack).Children().size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_TRUE(SlotAt(kBackpack, i).IsEmpty());
        EXPECT_EQ(SlotAt(kBackpack, i).ListenerCount(), 0u);
    }
    // The result of the tap is left open; what counts is that no dialog appears.
    host.Tap(SlotPath(kBackpack, 0));
    EXPECT_FALSE(host.IsOpen("DialogPopup"));
}

TEST_F(EquipmentScreen, ItemsBeyondTheFiftiethStayInTheListButAreNotShown) {
    Fill(51);
    OpenMenu("eq");
    ASSERT_EQ(host.At(kBackpack).Children().size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) EXPECT_FALSE(SlotAt(kBackpack, i).IsEmpty());
    // The names start at Ring 0, so the fiftieth slot shows Ring 49 and the item left out is Ring
    // 50.
    EXPECT_EQ(SlotAt(kBackpack, 49).item.Sprite(), "Sprites/eq/Ring 49_pic");
    EXPECT_EQ(items().GetInventory().size(), 51u);
}

TEST_F(EquipmentScreen, SlotsShowPictureAndLevelAndEmptyEquipmentSlotsTheirPlaceholder) {
    items().AddItem(Owned("Blade", ItemType::SWORD));
    items().AddItem(Owned("Buckler", ItemType::SHIELD));
    // Index 1 is the buckler; the blade stays behind and remains at backpack slot 0.
    items().EquipItem(1);
    OpenMenu("eq");

    EXPECT_EQ(SlotAt(kBackpack, 0).item.Sprite(), "Sprites/eq/Blade_pic");
    EXPECT_EQ(SlotAt(kBackpack, 0).level.Text(), "+0");
    EXPECT_TRUE(SlotAt(kBackpack, 0).level.IsShown());
    ASSERT_EQ(host.At(kEquipped).Children().size(), 9u);
    // The type's number is the slot's position, from 0 for the sword to 8 for the ring, so the
    // nine slots keep their places whatever is worn.
    const ItemSlot& shield = SlotAt(kEquipped, static_cast<std::size_t>(ItemType::SHIELD));
    EXPECT_EQ(shield.item.Sprite(), "Sprites/eq/Buckler_pic");
    EXPECT_EQ(shield.level.Text(), "+0");
    EXPECT_TRUE(shield.level.IsShown());
    EXPECT_FALSE(shield.IsPlaceholder());
    EXPECT_FALSE(SlotAt(kBackpack, 0).IsPlaceholder());
    for (std::size_t type = 0; type < 9; ++type) {
        if (type == static_cast<std::size_t>(ItemType::SHIELD)) continue;
        // A placeholder does show a picture, so a visible sprite alone does not mean that
        // something is worn. The missing level text and listener tell it apart.
        const ItemSlot& slot = SlotAt(kEquipped, type);
        EXPECT_EQ(slot.item.Sprite(), std::string("Sprites/eq/") + EquippedController::kPlaceholders[type]);
        EXPECT_TRUE(slot.item.IsShown());
        EXPECT_TRUE(slot.IsPlaceholder());
        EXPECT_FALSE(slot.level.IsShown());
        EXPECT_EQ(slot.ListenerCount(), 0u);
    }
}

TEST_F(EquipmentScreen, TapOffersTheItemAndConfirmingEquipsIt) {
    items().AddItem(Owned("Blade", ItemType::SWORD));
    OpenMenu("eq");
    ASSERT_TRUE(host.Tap(SlotPath(kBackpack, 0)));
    // The values after the name are level 0, attack 3, defence 2 and minimum level 1.
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupText"),
              FormatPhrase(Phrase("ITEM_INFO"), {std::string("Blade"), std::int64_t{0}, std::string("3"),
                                                 std::string("2"), std::int64_t{1}}));
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupBtn/DialogPopupBtnText"), Phrase("EQUIP"));
    ASSERT_TRUE(host.Tap(kDialogBtn));

    EXPECT_FALSE(host.IsOpen("DialogPopup"));
    EXPECT_TRUE(items().GetInventory().empty());
    // The screen was not reopened, so the equip itself must have redrawn both grids and the stats
    // line.
    EXPECT_TRUE(SlotAt(kBackpack, 0).IsEmpty());
    EXPECT_EQ(SlotAt(kEquipped, 0).item.Sprite(), "Sprites/eq/Blade_pic");
    EXPECT_EQ(host.Text("EQGUI/statsText"),
              FormatPhrase(Phrase("EQ_STATS"), {GameManager::ChangeNumber(stats().GetAttack()), std::string("2")}));
    // Attack is the worn item's 3 plus a share that grows with the player's level, whereas
    // defence, shown as 2 above, comes from the item alone.
    EXPECT_EQ(stats().GetAttack(), 3 + StatsController::kAttackPerLevel * stats().GetLevel());
    const auto events = host.analytics.Named("equip_item");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Text("item_id"), "Blade_id");
    EXPECT_EQ(events[0].Int("level"), 0);
    EXPECT_EQ(events[0].Int("attack"), 3);
    EXPECT_EQ(events[0].Int("defence"), 2);
}

TEST_F(EquipmentScreen, SecondRingTakesTheFirstOnesPlaceAndTheOldRingItsGridSlot) {
    items().AddItem(Owned("Old ring", ItemType::RING));
    items().EquipItem(0);
    items().AddItem(Owned("Blade", ItemType::SWORD));
    items().AddItem(Owned("New ring", ItemType::RING));
    items().AddItem(Owned("Boots", ItemType::BOOTS));
    OpenMenu("eq");
    // The backpack is Blade, New ring, Boots at this point. The old ring must take over index 1,
    // not go to the end, so the other items keep their slots.
    TapAndConfirm(kBackpack, 1);

    EXPECT_EQ(Names(items().GetInventory()), (std::vector<std::string>{"Blade", "Old ring", "Boots"}));
    EXPECT_EQ(SlotAt(kBackpack, 1).item.Sprite(), "Sprites/eq/Old ring_pic");
    EXPECT_EQ(SlotAt(kEquipped, 8).item.Sprite(), "Sprites/eq/New ring_pic");
}

struct LevelCase {
    const char* name;
    std::int32_t playerLevel;
    bool equips;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class EquipLevel : public EquipmentScreen, public ::testing::WithParamInterface<LevelCase> {};

// The item needs level 5, so level 4 is the last one refused and 5 the first one accepted. The
// dialog closes in both cases; a refusal is explained in a separate popup.
TEST_P(EquipLevel, EquipsFromTheItemsMinimumLevelOn) {
    stats().SetLevel(GetParam().playerLevel);
    items().AddItem(Owned("Blade", ItemType::SWORD, 5));
    OpenMenu("eq");
    TapAndConfirm(kBackpack, 0);
    EXPECT_EQ(items().GetEquipped().size(), GetParam().equips ? 1u : 0u);
    EXPECT_FALSE(host.IsOpen("DialogPopup"));
    EXPECT_EQ(host.IsOpen("InfoPopup"), !GetParam().equips);
    if (!GetParam().equips) {
        EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("LEVEL_TOO_LOW"));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EquipLevel,
                         ::testing::Values(LevelCase{"BelowIsRefused", 4, false}, LevelCase{"ExactlyIsAllowed", 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnequipCase {
    const char* name;
    std::size_t backpackItems;
    bool unequips;
};

void PrintTo(const UnequipCase& c, std::ostream* os) { *os << c.name; }

class Unequip : public EquipmentScreen, public ::testing::WithParamInterface<UnequipCase> {};

TEST_P(Unequip, TakesTheItemOffOnlyIntoAFreeSlotAtTheEnd) {
    items().AddItem(Owned("Blade", ItemType::SWORD));
    items().EquipItem(0);
    // Filled after the blade has left the backpack, so the count given is exactly what is in it
    // when the slot is tapped.
    Fill(GetParam().backpackItems);
    OpenMenu("eq");
    ASSERT_TRUE(host.Tap(SlotPath(kEquipped, 0)));
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupBtn/DialogPopupBtnText"), Phrase("UNEQUIP"));
    ASSERT_TRUE(host.Tap(kDialogBtn));

    EXPECT_FALSE(host.IsOpen("DialogPopup"));
    // With 49 items the blade becomes the fiftieth and lands in slot 49, the last one shown. With
    // 50 there is no slot left, so the item stays on and no event is sent.
    if (GetParam().unequips) {
        EXPECT_EQ(items().GetInventory().back()->name, "Blade");
        EXPECT_EQ(items().GetInventory().size(), 50u);
        EXPECT_EQ(SlotAt(kBackpack, 49).item.Sprite(), "Sprites/eq/Blade_pic");
        EXPECT_EQ(SlotAt(kEquipped, 0).item.Sprite(), "Sprites/eq/empty_sword");
        EXPECT_TRUE(SlotAt(kEquipped, 0).IsPlaceholder());
        // The blade's defence of 2 is gone again, and the player has none without equipment.
        EXPECT_EQ(stats().GetDefence(), 0);
        EXPECT_EQ(host.analytics.Named("unequip_item").size(), 1u);
    } else {
        EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("BACKPACK_FULL"));
        EXPECT_EQ(items().GetEquipped().size(), 1u);
        EXPECT_TRUE(host.analytics.Named("unequip_item").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Backpacks, Unequip,
                         ::testing::Values(UnequipCase{"With49Items", 49, true}, UnequipCase{"With50Items", 50, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SellCase {
    const char* name;
    std::int64_t price;
    std::int64_t paid;
};

void PrintTo(const SellCase& c, std::ostream* os) { *os << c.name; }

class Selling : public EquipmentScreen, public ::testing::WithParamInterface<SellCase> {};

// The quarter is a whole-number division: 7 pays 1 and 3 pays 0, yet the item is still sold and
// reported. The large price pays 2500000000, which is itself beyond int32, so the gold must be 64
// bits wide as well.
TEST_P(Selling, PaysAQuarterOfThePriceRoundedDown) {
    // Starting above zero shows that the payment is added to the gold and does not replace it.
    stats().SetGold(10);
    items().AddItem(Owned("Blade", ItemType::SWORD, 1, GetParam().price));
    OpenMenu("shop");
    ASSERT_TRUE(host.Tap(SlotPath("ShopGUI/backpack", 0)));
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupBtn/DialogPopupBtnText"), Phrase("SELL"));
    const std::string paid = GameManager::ChangeNumber(GetParam().paid);
    // The amount paid appears twice in the phrase, as its first and last value, in the game's
    // short number format. The event further down carries the plain number.
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupText"),
              FormatPhrase(Phrase("ITEM_SELL"), {paid, std::string("Blade"), std::int64_t{0}, std::string("3"),
                                                 std::string("2"), std::int64_t{1}, paid}));
    ASSERT_TRUE(host.Tap(kDialogBtn));

    EXPECT_EQ(stats().GetGold(), 10 + GetParam().paid);
    EXPECT_TRUE(items().GetInventory().empty());
    // The same button equips on the other screen, so this makes sure that the sale did not equip
    // the item as well.
    EXPECT_TRUE(items().GetEquipped().empty());
    EXPECT_TRUE(SlotAt("ShopGUI/backpack", 0).IsEmpty());
    EXPECT_FALSE(host.IsOpen("DialogPopup"));
    const auto events = host.analytics.Named("sell_item");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Int("price"), GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(Prices, Selling,
                         ::testing::Values(SellCase{"Price7PaysOne", 7, 1}, SellCase{"Price3PaysNothing", 3, 0},
                                           SellCase{"PriceAboveInt32", 10000000003, 2500000000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the sale above: from this screen the button must equip and leave the gold
// alone.
TEST_F(EquipmentScreen, EquipmentScreenNeverSells) {
    stats().SetGold(10);
    items().AddItem(Owned("Blade", ItemType::SWORD));
    OpenMenu("eq");
    TapAndConfirm(kBackpack, 0);
    EXPECT_EQ(stats().GetGold(), 10);
    EXPECT_EQ(items().GetEquipped().size(), 1u);
}

TEST_F(EquipmentScreen, DialogButtonDoesWhatTheLastDialogOffered) {
    items().AddItem(Owned("Blade", ItemType::SWORD));
    items().AddItem(Owned("Boots", ItemType::BOOTS));
    OpenMenu("eq");
    ASSERT_TRUE(host.Tap(SlotPath(kBackpack, 0)));
    // The blade's dialog is closed without confirming, so its action is still pending on the
    // shared button unless the next dialog replaces it. Were the actions to pile up, the blade
    // would be equipped along with the boots.
    menu().HideDialogPopup();
    TapAndConfirm(kBackpack, 1);
    EXPECT_EQ(Names(items().GetEquipped()), (std::vector<std::string>{"Boots"}));
    EXPECT_EQ(host.At(kDialogBtn).Parent()->Name(), "DialogPopup");
    // One listener after two dialogs shows that the old one was replaced. The cast to a reference
    // throws if the node is not a Button, which fails the test.
    EXPECT_EQ(dynamic_cast<Button&>(host.At(kDialogBtn)).ListenerCount(), 1u);
}
}
