/*
 * Fills the shop grid from the catalogue and carries a purchase from the tap to the stored item.
 * RefreshInventory builds the slots when needed, then redoes tints and texts only if the player
 * level or the level phrase differs from the one last shown. A tap opens a dialog whose button
 * calls Buy, which checks gold and room before it changes anything. The callbacks hold references
 * into the catalogue, so it has to outlive the slots.
 */
#include "items/ShopController.h"

#include "core/GameManager.h"
#include "core/PlayerMessages.h"
#include "core/StatsController.h"
#include "items/BackpackController.h"
#include "items/ItemCompare.h"
#include "items/ItemTiers.h"
#include "items/ItemSlot.h"
#include "items/Items.h"
#include "platform/PhraseFormat.h"

ShopController::ShopController(const ItemScreenNeighbours& neighbours, Container& backpackContainer,
                               BackpackController& backpackController)
    : n_(neighbours), backpackContainer_(backpackContainer), backpackController_(backpackController) {}

void ShopController::RefreshInventory() {
    // A child count other than the one after the last build means the container was changed
    // elsewhere, and slots_ may point to children that are gone.
    if (slots_.empty() || backpackContainer_.Count() != builtCount_) BuildGrid();
    const std::int32_t playerLevel = n_.stats.GetLevel();
    // An empty optional differs from every level, so the first pass after BuildGrid always runs.
    if (playerLevel != shownLevel_) {
        for (std::size_t p = 0; p < slots_.size(); ++p) {
            const Item& shopItem = *itemList_[p];
            slots_[p]->ShowStanding(n_.tiers.FrameColor(shopItem), playerLevel >= shopItem.min_lvl);
        }
        shownLevel_ = playerLevel;
    }
    std::string levelPattern = n_.phrases.Text("SHOP_TILE_LEVEL");
    // The phrase itself serves as the sign of a language change; while it is the same, the offer
    // texts would come out the same too.
    if (levelPattern != shownLevelPattern_) {
        for (std::size_t p = 0; p < slots_.size(); ++p) {
            const Item& shopItem = *itemList_[p];
            slots_[p]->ShowOffer(GameManager::ChangeNumber(shopItem.price),
                                 FormatPhrase(levelPattern, {static_cast<std::int64_t>(shopItem.min_lvl)}));
        }
        shownLevelPattern_ = std::move(levelPattern);
    }
}

void ShopController::BuildGrid() {
    backpackContainer_.RemoveChildren();
    slots_.clear();
    // Forgetting both shown values makes RefreshInventory dress the new slots even if level and
    // language did not change.
    shownLevel_.reset();
    shownLevelPattern_.reset();
    itemList_ = n_.items.GetItemList();
    for (std::size_t p = 0; p < itemList_.size(); ++p) {
        auto* slot = dynamic_cast<ItemSlot*>(&backpackContainer_.Instantiate());
        if (slot == nullptr) continue;
        const Item& shopItem = *itemList_[p];
        slot->SetItemSprite(shopItem.sprite);
        slot->TurnEmpty(false);
        slot->HideLevel(true);
        const auto tempIndex = static_cast<std::int32_t>(p);
        // The captured reference is bound to the catalogue entry, not to the loop's local name, so
        // it stays good after the loop.
        slot->AddListener([this, tempIndex, &shopItem] { Tap(tempIndex, shopItem); });
        slots_.push_back(slot);
    }
    // With 23 entries two plain slots are added to reach 25; with 25 none are. They get no
    // listener.
    for (std::size_t n = backpackContainer_.Count(); n % kRowLength != 0; ++n) backpackContainer_.Instantiate();
    builtCount_ = backpackContainer_.Count();
}

void ShopController::Tap(std::int32_t tempIndex, const Item& shopItem) {
    n_.messages.ShowDialogPopup(
        FormatPhrase(n_.phrases.Text("SHOP_ITEM_INFO"),
                     {n_.phrases.ItemName(shopItem.name), static_cast<std::int64_t>(shopItem.level),
                      GameManager::ChangeNumber(shopItem.attack), GameManager::ChangeNumber(shopItem.deff),
                      static_cast<std::int64_t>(shopItem.min_lvl), GameManager::ChangeNumber(shopItem.price)}),
        n_.phrases.Text("BUY"), [this, tempIndex, &shopItem] { Buy(tempIndex, shopItem); });
    n_.messages.SetDialogCompare(CompareWithWorn(shopItem, n_.items, n_.phrases));
}

void ShopController::Buy(std::int32_t tempIndex, const Item& shopItem) {
    // Checked at the press of the button, since gold and room may have changed while the dialog
    // was open.
    if (n_.stats.GetGold() < shopItem.price) {
        n_.messages.HideDialogPopup();
        n_.messages.ShowInfoPopup(n_.phrases.Text("DONT_HAVE_ENOUGH_GOLD"));
        return;
    }
    if (n_.items.EmptySlots() <= 0) {
        n_.messages.HideDialogPopup();
        n_.messages.ShowInfoPopup(n_.phrases.Text("BACKPACK_FULL"));
        return;
    }
    n_.analytics.LogEvent("buy_item", {{AnalyticsNames::kItemIdParameter, shopItem.id},
                                       {"player_lvl", static_cast<std::int64_t>(n_.stats.GetLevel())}});
    {
        // The price and the item are stored together or not at all; BuyItem's own save joins this
        // unit. The block ends the unit before the refreshes, so they show the final state, bought
        // or undone.
        const SaveUnit unit(n_.items.Journal());
        n_.stats.AddGold(-shopItem.price);
        n_.items.BuyItem(tempIndex);
    }
    n_.gameManager.RefreshStats();
    backpackController_.RefreshInventory();
    n_.messages.HideDialogPopup();
    // A buy the disk refused was undone; the save warning says why, a clink would say otherwise.
    if (!n_.items.Journal().LastUnitApplied()) return;
    n_.sounds.Play(SoundEffect::Coins);
    n_.messages.ShowToast(FormatPhrase(n_.phrases.Text("TOAST_BOUGHT"), {n_.phrases.ItemName(shopItem.name),
                                                                         GameManager::ChangeNumber(shopItem.price)}));
}
