/*
 * Draws one slot per item type and runs the unequip and upgrade actions for worn items.
 * RefreshInventory looks up the worn item of each type and binds its place in the equipped list to
 * the slot, and Tap passes both on. Unequip moves an item to the backpack, so it redraws both
 * grids. Changes to the worn list are followed by RefreshCurrentStats, so that the player's totals
 * keep up with what is worn.
 */
#include "items/EquippedController.h"

#include "core/GameManager.h"
#include "core/PlayerMessages.h"
#include "items/BackpackController.h"
#include "items/BsMiniGame.h"
#include "items/ItemSlot.h"
#include "items/ItemTiers.h"
#include "items/Items.h"
#include "platform/PhraseFormat.h"

EquippedController::EquippedController(const ItemScreenNeighbours& neighbours, Container& backpackContainer,
                                       BackpackController& backpackController, CurrentMenu currentMenu,
                                       BsMiniGame* bsMiniGame)
    : UpgradeList(neighbours, bsMiniGame), backpackContainer_(backpackContainer),
      backpackController_(backpackController), currentMenu_(currentMenu) {}

ItemSlot* EquippedController::SlotAt(std::int32_t position) const {
    return dynamic_cast<ItemSlot*>(&backpackContainer_.At(static_cast<std::size_t>(position)));
}

void EquippedController::RefreshInventory() {
    const std::vector<ItemRef>& equippedItems = n_.items.GetEquipped();
    typesCount = kItemTypeCount;
    while (backpackContainer_.Count() < static_cast<std::size_t>(typesCount)) backpackContainer_.Instantiate();

    for (std::int32_t i = 0; i < typesCount; ++i) {
        ItemSlot* slot = SlotAt(i);
        if (slot == nullptr) continue;
        slot->TurnEmpty(false);
        // i is both slot and type, while k is the place in the equipped list, and the two can
        // differ: a helmet, type 2, worn alone sits in slot 2 with k 0. The tap passes k, because
        // StillAt and UnequipItem take a list index. -1 means nothing of that type is worn.
        const std::int32_t k = n_.items.GetEqItemByType(static_cast<ItemType>(i));
        const ItemRef item = k == -1 ? nullptr : equippedItems[static_cast<std::size_t>(k)];
        if (item) {
            slot->SetItemSprite(item->sprite);
        } else {
            slot->ShowPlaceholder(kPlaceholders[static_cast<std::size_t>(i)]);
        }
        slot->SetLevel(item ? item->level : 0);
        slot->HideLevel(!item);
        if (item) {
            // A worn item passes true without a level check, unlike in the backpack, where the
            // player's level is compared with min_lvl.
            slot->ShowStanding(n_.tiers.FrameColor(*item), true);
        } else {
            slot->ClearStanding();
        }
        // Clearing comes first for every slot, so one that lost its item keeps no listener and a
        // tap on its placeholder does nothing.
        slot->RemoveAllListeners();
        if (item) slot->AddListener([this, k, item] { Tap(k, item); });
    }
}

void EquippedController::Tap(std::int32_t tempIndex, ItemRef item) {
    switch (currentMenu_) {
    case CurrentMenu::BLACKSMITH: UpgradeItemPopup(tempIndex, std::move(item)); break;
    case CurrentMenu::BP: OfferUnequip(tempIndex, std::move(item)); break;
    }
}

void EquippedController::OfferUnequip(std::int32_t tempIndex, ItemRef item) {
    n_.messages.ShowDialogPopup(
        FormatPhrase(n_.phrases.Text("ITEM_INFO_UNEQUIP"),
                     {n_.phrases.ItemName(item->name), static_cast<std::int64_t>(item->level),
                      GameManager::ChangeNumber(item->attack), GameManager::ChangeNumber(item->deff),
                      static_cast<std::int64_t>(item->min_lvl)}),
        n_.phrases.Text("UNEQUIP"), [this, tempIndex, item] { Unequip(tempIndex, item); });
}

void EquippedController::Unequip(std::int32_t tempIndex, ItemRef item) {
    if (!StillAt(tempIndex, item)) return;
    // Taking an item off needs a free backpack slot. This is asked at confirmation, just before
    // the item moves, not when the dialog opens.
    if (n_.items.EmptySlots() <= 0) {
        n_.messages.HideDialogPopup();
        n_.messages.ShowInfoPopup(n_.phrases.Text("BACKPACK_FULL"));
        return;
    }
    n_.analytics.LogEvent("unequip_item", {{AnalyticsNames::kItemIdParameter, item->id},
                                           {AnalyticsNames::kLevelParameter, static_cast<std::int64_t>(item->level)},
                                           {"attack", static_cast<std::int64_t>(item->attack)},
                                           {"defence", static_cast<std::int64_t>(item->deff)}});
    n_.items.UnequipItem(tempIndex);
    RefreshInventory();
    backpackController_.RefreshInventory();
    n_.messages.HideDialogPopup();
    n_.items.RefreshCurrentStats();
}

const std::vector<ItemRef>& EquippedController::OwnedItems() const { return n_.items.GetEquipped(); }

// Unlike the backpack's version, this one refreshes the stats, because the item is no longer worn
// once it leaves the list.
void EquippedController::TakeOut(std::int32_t index) {
    n_.items.RemoveItemEq(index);
    n_.items.RefreshCurrentStats();
}

void EquippedController::PutBack(std::int32_t index, ItemRef item) {
    n_.items.InsertItemEq(index, std::move(item));
    n_.items.RefreshCurrentStats();
}

void EquippedController::ApplyUpgrade(const UpgradeOffer& offer) {
    n_.items.UpgradeItemEq(offer.tempIndex, offer.upgradedLevel, offer.upgradedAttack, offer.upgradedDeff,
                           offer.upgradedPrice);
    n_.items.RefreshCurrentStats();
}

// Null for the backpack and this for the worn side send the result back here. bsMiniGame_ must be
// set.
void EquippedController::StartRescue(const UpgradeOffer& offer, std::int32_t oldLevel) {
    bsMiniGame_->StartMiniGame(offer.tempIndex, oldLevel, offer.item, nullptr, this);
}
