/*
 * Draws the inventory into a fixed grid of slots and turns a tap into the action of the current
 * menu. RefreshInventory binds each filled slot to its list index and item, and Tap passes both on
 * to a sale, an equip or an upgrade offer. Sell and Equip run only once the dialog is confirmed,
 * so they first ask StillAt whether the item is still at that index. After a change they redraw
 * the grid, because the bound indices may have shifted. Upgrades go through UpgradeList, which
 * reaches the backpack list by the overrides at the end.
 */
#include "items/BackpackController.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerMessages.h"
#include "core/StatsController.h"
#include "items/BsMiniGame.h"
#include "items/EQStats.h"
#include "items/EquippedController.h"
#include "items/ItemCompare.h"
#include "items/ItemTiers.h"
#include "items/ItemSlot.h"
#include "items/Items.h"
#include "platform/PhraseFormat.h"

BackpackController::BackpackController(const ItemScreenNeighbours& neighbours, Container& backpackContainer,
                                       CurrentMenu currentMenu, BsMiniGame* bsMiniGame, EQStats* eqStats)
    : UpgradeList(neighbours, bsMiniGame), backpackContainer_(backpackContainer), currentMenu_(currentMenu),
      eqStats_(eqStats) {}

// Gives null when the child is not an ItemSlot, and callers skip such a position. The position
// must not be negative, as the cast would turn it into a huge index.
ItemSlot* BackpackController::SlotAt(std::int32_t position) const {
    return dynamic_cast<ItemSlot*>(&backpackContainer_.At(static_cast<std::size_t>(position)));
}

void BackpackController::RefreshInventory() {
    const std::vector<ItemRef>& inventory = n_.items.GetInventory();
    if (currentMenu_ == CurrentMenu::BP && eqStats_ != nullptr) eqStats_->RefreshStats();
    while (backpackContainer_.Count() < static_cast<std::size_t>(maxChildren)) backpackContainer_.Instantiate();

    // Items past the last slot stay owned but are not drawn. With 3 items, p runs from 0 to 2 here
    // and 3 to 49 are emptied below; with 53 items, 50 are drawn and the second loop does nothing.
    const auto shown = static_cast<std::int32_t>(std::min<std::size_t>(inventory.size(), maxChildren));
    const std::int32_t playerLevel = n_.stats.GetLevel();
    for (std::int32_t p = 0; p < shown; ++p) {
        ItemSlot* slot = SlotAt(p);
        if (slot == nullptr) continue;
        const ItemRef& item = inventory[static_cast<std::size_t>(p)];
        slot->SetItemSprite(item->sprite);
        slot->SetLevel(item->level);
        slot->TurnEmpty(false);
        slot->ShowStanding(n_.tiers.FrameColor(*item), playerLevel >= item->min_lvl);
        // Slots are reused between refreshes, so the old listener must go first; otherwise one tap
        // would also act on the item shown earlier.
        slot->RemoveAllListeners();
        slot->AddListener([this, p, item] { Tap(p, item); });
    }
    for (std::int32_t p = shown; p < maxChildren; ++p) {
        ItemSlot* slot = SlotAt(p);
        if (slot == nullptr) continue;
        slot->RemoveAllListeners();
        slot->ClearStanding();
        if (!slot->IsEmpty()) slot->TurnEmpty(true);
    }
}

void BackpackController::Tap(std::int32_t tempIndex, ItemRef item) {
    switch (currentMenu_) {
    case CurrentMenu::BLACKSMITH: UpgradeItemPopup(tempIndex, item); break;
    case CurrentMenu::SHOP: OfferSale(tempIndex, item); break;
    case CurrentMenu::BP: OfferEquip(tempIndex, item); break;
    }
}

void BackpackController::OfferSale(std::int32_t tempIndex, ItemRef item) {
    // Whole-number division drops the remainder: a price of 1003 sells for 250, and a price below
    // 4 for nothing. The action captures this figure, so the gold paid is the amount the dialog
    // showed.
    const std::int64_t sellPrice = item->price / kSellDivisor;
    const std::string price = GameManager::ChangeNumber(sellPrice);
    n_.messages.ShowDialogPopup(
        FormatPhrase(n_.phrases.Text("ITEM_SELL"),
                     {price, n_.phrases.ItemName(item->name), static_cast<std::int64_t>(item->level),
                      GameManager::ChangeNumber(item->attack), GameManager::ChangeNumber(item->deff),
                      static_cast<std::int64_t>(item->min_lvl), price}),
        n_.phrases.Text("SELL"), [this, tempIndex, item, sellPrice] { Sell(tempIndex, item, sellPrice); });
}

void BackpackController::OfferEquip(std::int32_t tempIndex, ItemRef item) {
    n_.messages.ShowDialogPopup(
        FormatPhrase(n_.phrases.Text("ITEM_INFO"),
                     {n_.phrases.ItemName(item->name), static_cast<std::int64_t>(item->level),
                      GameManager::ChangeNumber(item->attack), GameManager::ChangeNumber(item->deff),
                      static_cast<std::int64_t>(item->min_lvl)}),
        n_.phrases.Text("EQUIP"), [this, tempIndex, item] { Equip(tempIndex, item); });
    n_.messages.SetDialogCompare(CompareWithWorn(*item, n_.items, n_.phrases));
}

void BackpackController::Sell(std::int32_t tempIndex, ItemRef item, std::int64_t sellPrice) {
    if (!StillAt(tempIndex, item)) return;
    n_.analytics.LogEvent("sell_item", {{AnalyticsNames::kItemIdParameter, item->id},
                                        {AnalyticsNames::kLevelParameter, static_cast<std::int64_t>(item->level)},
                                        {AnalyticsNames::kPriceParameter, sellPrice}});
    {
        // Gold and item change inside one unit, and the braces end it before LastUnitApplied is
        // asked below. Moving the closing brace down would make that check run while the unit is
        // still open.
        const SaveUnit unit(n_.items.Journal());
        n_.stats.AddGold(sellPrice);
        n_.items.SellItem(tempIndex);
    }
    n_.gameManager.RefreshStats();
    RefreshInventory();
    n_.messages.HideDialogPopup();
    // A sale the disk refused was undone, as a refused buy is.
    if (!n_.items.Journal().LastUnitApplied()) return;
    n_.sounds.Play(SoundEffect::Coins);
    n_.messages.ShowToast(FormatPhrase(n_.phrases.Text("TOAST_SOLD"),
                                       {n_.phrases.ItemName(item->name), GameManager::ChangeNumber(sellPrice)}));
}

void BackpackController::Equip(std::int32_t tempIndex, ItemRef item) {
    if (!StillAt(tempIndex, item)) return;
    // A level equal to min_lvl is enough. The check waits for the confirmation, so the dialog with
    // its comparison also opens for items the player can't wear yet.
    if (n_.stats.GetLevel() < item->min_lvl) {
        n_.messages.HideDialogPopup();
        n_.messages.ShowInfoPopup(n_.phrases.Text("LEVEL_TOO_LOW"));
        return;
    }
    n_.analytics.LogEvent("equip_item", {{AnalyticsNames::kItemIdParameter, item->id},
                                         {AnalyticsNames::kLevelParameter, static_cast<std::int64_t>(item->level)},
                                         {"attack", static_cast<std::int64_t>(item->attack)},
                                         {"defence", static_cast<std::int64_t>(item->deff)}});
    n_.items.EquipItem(tempIndex);
    RefreshInventory();
    if (equippedController_ != nullptr) equippedController_->RefreshInventory();
    n_.messages.HideDialogPopup();
    // RefreshInventory may have drawn the stats line already, but that was before this call, so
    // eqStats_ is refreshed once more after it.
    n_.items.RefreshCurrentStats();
    if (eqStats_ != nullptr) eqStats_->RefreshStats();
    if (!n_.items.Journal().LastUnitApplied()) return;
    n_.messages.ShowToast(FormatPhrase(n_.phrases.Text("TOAST_EQUIPPED"), {n_.phrases.ItemName(item->name)}));
}

const std::vector<ItemRef>& BackpackController::OwnedItems() const { return n_.items.GetInventory(); }
void BackpackController::TakeOut(std::int32_t index) { n_.items.RemoveItem(index); }
void BackpackController::PutBack(std::int32_t index, ItemRef item) { n_.items.InsertItem(index, std::move(item)); }

void BackpackController::ApplyUpgrade(const UpgradeOffer& offer) {
    n_.items.UpgradeItem(offer.tempIndex, offer.upgradedLevel, offer.upgradedAttack, offer.upgradedDeff,
                         offer.upgradedPrice);
}

// Needs bsMiniGame_ to be set, although the constructor accepts null. Passing this as the backpack
// and null for the worn side brings MiniGameResult back to this controller.
void BackpackController::StartRescue(const UpgradeOffer& offer, std::int32_t oldLevel) {
    bsMiniGame_->StartMiniGame(offer.tempIndex, oldLevel, offer.item, this, nullptr);
}
