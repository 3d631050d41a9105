#include "items/EquippedController.h"

#include "core/GameManager.h"
#include "core/StatsController.h"
#include "items/BackpackController.h"
#include "items/BsMiniGame.h"
#include "items/ItemSlot.h"
#include "items/Items.h"
#include "platform/PhraseFormat.h"
#include "ui/MenuController.h"

EquippedController::EquippedController(const ItemScreenNeighbours& neighbours, Container& backpackContainer,
                                       BackpackController& backpackController, CurrentMenu currentMenu,
                                       BsMiniGame* bsMiniGame)
    : n_(neighbours), backpackContainer_(backpackContainer), backpackController_(backpackController),
      currentMenu_(currentMenu), bsMiniGame_(bsMiniGame) {}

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
        const std::int32_t k = n_.items.GetEqItemByType(static_cast<ItemType>(i));
        const ItemRef item = k == -1 ? nullptr : equippedItems[static_cast<std::size_t>(k)];
        slot->SetItemSprite(item ? item->sprite : kPlaceholders[static_cast<std::size_t>(i)]);
        slot->SetLevel(item ? item->level : 0);
        slot->HideLevel(!item);
        slot->RemoveAllListeners();
        if (item) slot->AddListener([this, k, item] { Tap(k, item); });
    }
}

bool EquippedController::StillAt(std::int32_t tempIndex, const ItemRef& item) const {
    const std::vector<ItemRef>& equippedItems = n_.items.GetEquipped();
    return tempIndex >= 0 && tempIndex < static_cast<std::int32_t>(equippedItems.size()) &&
           equippedItems[static_cast<std::size_t>(tempIndex)] == item;
}

void EquippedController::SetDialogAction(std::function<void()> action) {
    n_.dialogPopupBtn.RemoveAllListeners();
    n_.dialogPopupBtn.AddListener(std::move(action));
}

void EquippedController::Tap(std::int32_t tempIndex, ItemRef item) {
    switch (currentMenu_) {
    case CurrentMenu::BLACKSMITH: UpgradeItemPopup(tempIndex, std::move(item)); break;
    case CurrentMenu::BP: OfferUnequip(tempIndex, std::move(item)); break;
    }
}

void EquippedController::OfferUnequip(std::int32_t tempIndex, ItemRef item) {
    n_.menuController.ShowDialogPopup(
        FormatPhrase(n_.phrases.Text("ITEM_INFO_UNEQUIP"),
                     {item->name, static_cast<std::int64_t>(item->level), GameManager::ChangeNumber(item->attack),
                      GameManager::ChangeNumber(item->deff), static_cast<std::int64_t>(item->min_lvl)}),
        n_.phrases.Text("UNEQUIP"));
    SetDialogAction([this, tempIndex, item] { Unequip(tempIndex, item); });
}

void EquippedController::Unequip(std::int32_t tempIndex, ItemRef item) {
    if (!StillAt(tempIndex, item)) return;
    if (n_.items.EmptySlots() <= 0) {
        n_.menuController.HideDialogPopup();
        n_.menuController.ShowInfoPopup(n_.phrases.Text("BACKPACK_FULL"));
        return;
    }
    n_.analytics.LogEvent("unequip_item", {{AnalyticsNames::kItemIdParameter, item->id},
                                           {AnalyticsNames::kLevelParameter, static_cast<std::int64_t>(item->level)},
                                           {"attack", static_cast<std::int64_t>(item->attack)},
                                           {"defence", static_cast<std::int64_t>(item->deff)}});
    n_.items.UnequipItem(tempIndex);
    RefreshInventory();
    backpackController_.RefreshInventory();
    n_.menuController.HideDialogPopup();
    n_.items.RefreshCurrentStats();
}

void EquippedController::UpgradeItemPopup(std::int32_t tempIndex, ItemRef inventoryItem) {
    if (!inventoryItem) return;
    if (UpgradeOffer::IsMaxed(*inventoryItem)) {
        n_.menuController.HideDialogPopup();
        n_.menuController.ShowInfoPopup(n_.phrases.Text("ITEM_MAXED"));
        return;
    }
    const UpgradeOffer offer = UpgradeOffer::For(tempIndex, std::move(inventoryItem));
    n_.menuController.ShowDialogPopup(offer.DialogText(n_.phrases), n_.phrases.Text("UPGRADE"));
    SetDialogAction([this, offer] { ConfirmUpgrade(offer); });
}

void EquippedController::ConfirmUpgrade(UpgradeOffer offer) {
    if (!StillAt(offer.tempIndex, offer.item)) return;
    if (n_.stats.GetGold() < offer.upgradePrice) {
        n_.menuController.HideDialogPopup();
        n_.menuController.ShowInfoPopup(n_.phrases.Text("DONT_HAVE_ENOUGH_GOLD"));
        return;
    }
    const std::int32_t draw = n_.random.Range(0, UpgradeOffer::kDrawRange);
    n_.stats.AddGold(-offer.upgradePrice);
    n_.gameManager.RefreshStats();
    const std::int32_t oldLevel = offer.item->level;
    if (offer.Fails(draw)) {
        offer.LogUpgrade(n_.analytics, false);
        if (bsMiniGame_ != nullptr) bsMiniGame_->StartMiniGame(offer.tempIndex, oldLevel, offer.item, nullptr, this);
        n_.items.RemoveItemEq(offer.tempIndex);
        n_.items.RefreshCurrentStats();
        return;
    }
    offer.LogUpgrade(n_.analytics, true);
    n_.menuController.ShowBlacksmithStatus(FormatPhrase(
        n_.phrases.Text("BLACKSMITH_SUCCESS"), {static_cast<std::int64_t>(oldLevel),
                                                static_cast<std::int64_t>(offer.upgradedLevel)}));
    n_.items.UpgradeItemEq(offer.tempIndex, offer.upgradedLevel, offer.upgradedAttack, offer.upgradedDeff,
                           offer.upgradedPrice);
    RefreshInventory();
    UpgradeItemPopup(offer.tempIndex, offer.item);
    n_.items.RefreshCurrentStats();
}

void EquippedController::MiniGameResult(bool win, std::int32_t itemIndex, ItemRef inventoryItem) {
    if (!inventoryItem) return;
    if (win) {
        n_.items.InsertItemEq(itemIndex, inventoryItem);
        RefreshInventory();
        n_.menuController.HideDialogPopup();
        n_.menuController.ShowInfoPopup(n_.phrases.Text("ITEM_RESCUED"));
        UpgradeItemPopup(itemIndex, inventoryItem);
        n_.items.RefreshCurrentStats();
    } else {
        RefreshInventory();
        n_.menuController.HideDialogPopup();
        n_.menuController.ShowInfoPopup(n_.phrases.Text("ITEM_NOT_RESCUED"));
    }
    UpgradeOffer::LogMiniGame(n_.analytics, *inventoryItem, win);
}
