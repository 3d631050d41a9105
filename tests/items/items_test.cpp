/*
 * Exercises the backpack and the equipped list: where items land when they move between the two,
 * how the stored attack and defence follow, and how items are counted, looked up, deleted and
 * drawn at random. Tests fill the lists directly with items made by Owned and address them by
 * position, so the order of calls decides which item an index means. Draws are made predictable by
 * queuing the random integers before the call.
 */
#include "support/TestGame.h"

namespace {
// One text fills all three string fields, and the last value, the minimum level, is 1, so
// equipping such an item does not hinge on the player's level.
ItemRef Owned(const std::string& name, ItemType type, std::int32_t attack, std::int32_t deff, std::int32_t level = 0) {
    return std::make_shared<Item>(Item{name, name, type, name, attack, deff, level, 100, 1});
}

std::vector<std::string> Names(const std::vector<ItemRef>& list) {
    std::vector<std::string> names;
    for (const ItemRef& item : list) names.push_back(item->name);
    return names;
}

class ItemsTest : public TestGame {
protected:
    // The item part of the stored attack, without the level bonus.
    std::int32_t ItemAttack() { return stats().GetAttack() - StatsController::kAttackPerLevel * stats().GetLevel(); }
};

TEST_F(ItemsTest, EquippingOverAnItemOfTheSameTypePutsTheOldOneAtTheNewOnesBackpackPosition) {
    items().InsertItemEq(0, Owned("old sword", ItemType::SWORD, 5, 0));
    items().InsertItemEq(1, Owned("helmet", ItemType::HELMET, 0, 2));
    items().AddItem(Owned("shield", ItemType::SHIELD, 0, 3));
    items().AddItem(Owned("new sword", ItemType::SWORD, 9, 0));
    items().AddItem(Owned("ring", ItemType::RING, 1, 1));

    // Backpack index 1 is the new sword. The worn sword of the same type takes over that index,
    // while the new one joins the end of the equipped list, behind the helmet.
    items().EquipItem(1);

    EXPECT_EQ(Names(items().GetInventory()), (std::vector<std::string>{"shield", "old sword", "ring"}));
    EXPECT_EQ(Names(items().GetEquipped()), (std::vector<std::string>{"helmet", "new sword"}));
}

TEST_F(ItemsTest, EquippingIntoAnEmptySlotShortensTheBackpackAndUnequippingAppends) {
    items().AddItem(Owned("sword", ItemType::SWORD, 5, 0));
    items().AddItem(Owned("shield", ItemType::SHIELD, 0, 3));
    items().AddItem(Owned("ring", ItemType::RING, 1, 1));

    items().EquipItem(0);
    EXPECT_EQ(Names(items().GetInventory()), (std::vector<std::string>{"shield", "ring"}));
    items().UnequipItem(0);
    EXPECT_EQ(Names(items().GetInventory()), (std::vector<std::string>{"shield", "ring", "sword"}));
    EXPECT_TRUE(items().GetEquipped().empty());
}

TEST_F(ItemsTest, StoredAttackAndDefenceFollowEquipUnequipAndLoadFromString) {
    items().AddItem(Owned("sword", ItemType::SWORD, 7, 1));
    items().AddItem(Owned("shield", ItemType::SHIELD, 2, 5));
    items().EquipItem(0);
    // The first call shortened the backpack, so the shield has moved from index 1 to 0 and the
    // same index now equips it. The sums are 7 + 2 = 9 attack and 1 + 5 = 6 defence.
    items().EquipItem(0);
    EXPECT_EQ(ItemAttack(), 9);
    EXPECT_EQ(stats().GetDefence(), 6);

    items().UnequipItem(0);
    EXPECT_EQ(ItemAttack(), 2);
    EXPECT_EQ(stats().GetDefence(), 5);

    // The sword at index 0 came off first, so this text holds the shield alone. Loading it later
    // has to bring back 2 attack and 5 defence from zero.
    const std::string justTheSword = items().LoadEquippedInventoryToString();
    items().UnequipItem(0);
    EXPECT_EQ(ItemAttack(), 0);
    EXPECT_EQ(stats().GetDefence(), 0);

    ASSERT_TRUE(items().LoadEquippedInventoryFromString(justTheSword));
    EXPECT_EQ(ItemAttack(), 2);
    EXPECT_EQ(stats().GetDefence(), 5);
}

TEST_F(ItemsTest, CountMaxUpgradedCountsLevelExactlyOneHundredInBothLists) {
    // Of the three backpack levels just 100 counts, and the worn ring at 100 adds the second; 99
    // and 101 do not.
    for (std::int32_t level : {99, 100, 101}) items().AddItem(Owned("sword", ItemType::SWORD, 1, 0, level));
    items().InsertItemEq(0, Owned("ring", ItemType::RING, 1, 0, 100));
    items().InsertItemEq(1, Owned("helmet", ItemType::HELMET, 1, 0, 99));
    EXPECT_EQ(items().CountMaxUpgraded(), 2);
}

TEST_F(ItemsTest, CheckHaveItemLooksOnlyAtTheBackpackAndAtTheExactLevel) {
    items().InsertItemEq(0, Owned("Short sword", ItemType::SWORD, 1, 0, 5));
    items().AddItem(Owned("Short sword", ItemType::SWORD, 1, 0, 6));
    // The worn sword has the right level but is not in the backpack, and the backpack sword is
    // level 6, so neither matches.
    EXPECT_FALSE(items().CheckHaveItem("Short sword", 5));
    items().AddItem(Owned("Short sword", ItemType::SWORD, 1, 0, 5));
    EXPECT_TRUE(items().CheckHaveItem("Short sword", 5));
    EXPECT_FALSE(items().CheckHaveItem("short sword", 5));
}

TEST_F(ItemsTest, DeleteItemWithNameRemovesOnlyTheFirstMatch) {
    ItemRef first = Owned("ring", ItemType::RING, 1, 0, 3);
    ItemRef second = Owned("ring", ItemType::RING, 1, 0, 3);
    // The level 4 ring shares the name but not the level, so the search passes over it and removes
    // the ring at index 1.
    items().AddItem(Owned("ring", ItemType::RING, 1, 0, 4));
    items().AddItem(first);
    items().AddItem(second);

    items().DeleteItemWithName("ring", 3);
    ASSERT_EQ(items().GetInventory().size(), 2u);
    // Comparing the references, not the contents, tells the two equal rings apart.
    EXPECT_EQ(items().GetInventory()[1], second);

    items().DeleteItemWithName("ring", 7);
    EXPECT_EQ(items().GetInventory().size(), 2u);
}

TEST_F(ItemsTest, RandomItemRedrawsEntriesBeyondTheLevelReachAndReturnsACopy) {
    // Entry 3 needs level 40; at level 1 the reach is 11.
    host.random.QueueInts({3, 3, 2});
    // The two queued threes are drawn and rejected, then 2 is accepted. No integer left over shows
    // that exactly three draws were made.
    ItemRef found = items().GetRandomItem(1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "Copper ring");
    EXPECT_EQ(host.random.PendingInts(), 0u);

    // If the draw handed out the catalogue's own entry, this change would show up in GetItem(2).
    found->level = 50;
    EXPECT_EQ(items().GetItem(2).level, 0);
}

TEST_F(ItemsTest, RandomItemCanReturnAnEntryExactlyTenLevelsAbove) {
    // At level 30 the reach is 30 + 10 = 40, just what entry 3 needs, so the limit is inclusive.
    host.random.QueueInts({3});
    EXPECT_EQ(items().GetRandomItem(30)->name, "Knight sword");
}

TEST_F(ItemsTest, RandomItemWithNothingInReachTakesTheEntryWithTheLowestMinimumLevel) {
    GameContent content = TestContent();
    content.items = {
        {"a", "Far", ItemType::SWORD, "sword_02", 1, 0, 0, 10, 70},
        {"b", "Nearest", ItemType::RING, "ring_02", 1, 0, 0, 10, 20},
        {"c", "Farther", ItemType::BOOTS, "boots_02", 1, 0, 0, 10, 90},
    };
    ASSERT_TRUE(host.Boot(content));
    // At level 1 the reach ends at 11, below 70, 20 and 90, so redrawing could never succeed; the
    // entry needing 20 is taken instead.
    ItemRef found = host.scene().items.GetRandomItem(1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "Nearest");
}

TEST_F(ItemsTest, EmptySlotsGoesNegativeOverCapacity) {
    // AddItem does not enforce the capacity, so callers have to treat zero and negative results
    // alike as full.
    for (int i = 0; i < Items::kMaxSlots + 2; ++i) items().AddItem(Owned("ring", ItemType::RING, 1, 0));
    EXPECT_EQ(items().EmptySlots(), -2);
}
}
