/*
 * Leads an upgrade from the offer dialog through a random draw to the stored result. The dialog's
 * button holds its own copy of the offer, so ConfirmUpgrade first checks that the item is still in
 * its place. Success opens the next offer at once; failure takes the item out and may start a
 * rescue, after which MiniGameResult puts a won item back.
 */
#include "items/UpgradeList.h"

#include "core/GameManager.h"
#include "core/PlayerMessages.h"
#include "core/StatsController.h"
#include "items/Items.h"
#include "platform/PhraseFormat.h"

// Compares the pointer, not the contents: a twin of the same name and level that moved to this
// position does not pass, nor does a copy restored after a failed save.
bool UpgradeList::StillAt(std::int32_t tempIndex, const ItemRef& item) const {
    const std::vector<ItemRef>& owned = OwnedItems();
    return tempIndex >= 0 && tempIndex < static_cast<std::int32_t>(owned.size()) &&
           owned[static_cast<std::size_t>(tempIndex)] == item;
}

void UpgradeList::UpgradeItemPopup(std::int32_t tempIndex, ItemRef inventoryItem) {
    if (!inventoryItem) return;
    // ConfirmUpgrade also comes here after a success, so an item that has just reached the top
    // gets this message instead of another offer.
    if (UpgradeOffer::IsMaxed(*inventoryItem)) {
        n_.messages.HideDialogPopup();
        n_.messages.ShowInfoPopup(n_.phrases.Text("ITEM_MAXED"));
        return;
    }
    const UpgradeOffer offer = UpgradeOffer::For(tempIndex, std::move(inventoryItem));
    n_.messages.ShowDialogPopup(offer.DialogText(n_.phrases), n_.phrases.Text("UPGRADE"),
                                [this, offer] { ConfirmUpgrade(offer); });
}

// The offer is taken by value, because hiding or replacing the dialog may destroy the copy its
// button holds.
void UpgradeList::ConfirmUpgrade(UpgradeOffer offer) {
    if (!StillAt(offer.tempIndex, offer.item)) return;
    if (n_.stats.GetGold() < offer.upgradePrice) {
        n_.messages.HideDialogPopup();
        n_.messages.ShowInfoPopup(n_.phrases.Text("DONT_HAVE_ENOUGH_GOLD"));
        return;
    }
    const std::int32_t draw = n_.random.Range(0, UpgradeOffer::kDrawRange);
    // Read before ApplyUpgrade can change the item; the success message needs the level it started
    // from.
    const std::int32_t oldLevel = offer.item->level;
    const bool fails = offer.Fails(draw);
    {
        // The price and the item's new state, or its loss to the failed upgrade, are stored together.
        const SaveUnit unit(n_.items.Journal());
        n_.stats.AddGold(-offer.upgradePrice);
        if (fails) {
            TakeOut(offer.tempIndex);
        } else {
            ApplyUpgrade(offer);
        }
    }
    n_.gameManager.RefreshStats();
    // After a refused save the lists hold restored copies, so the grid is redrawn and the dialog,
    // whose offer names the old object, is closed.
    if (!n_.items.Journal().LastUnitApplied()) {
        RefreshInventory();
        n_.messages.HideDialogPopup();
        return;
    }
    if (fails) {
        offer.LogUpgrade(n_.analytics, false);
        n_.sounds.Play(SoundEffect::UpgradeFailure);
        // Without a mini game the loss is final.
        if (bsMiniGame_ != nullptr) StartRescue(offer, oldLevel);
        return;
    }
    offer.LogUpgrade(n_.analytics, true);
    n_.sounds.Play(SoundEffect::UpgradeSuccess);
    n_.messages.ShowBlacksmithStatus(FormatPhrase(
        n_.phrases.Text("BLACKSMITH_SUCCESS"), {static_cast<std::int64_t>(oldLevel),
                                                static_cast<std::int64_t>(offer.upgradedLevel)}));
    RefreshInventory();
    UpgradeItemPopup(offer.tempIndex, offer.item);
}

void UpgradeList::MiniGameResult(bool win, std::int32_t itemIndex, ItemRef inventoryItem) {
    if (!inventoryItem) return;
    if (win) {
        PutBack(itemIndex, inventoryItem);
        RefreshInventory();
        n_.messages.HideDialogPopup();
        n_.messages.ShowInfoPopup(n_.phrases.Text("ITEM_RESCUED"));
        UpgradeItemPopup(itemIndex, inventoryItem);
    } else {
        // Nothing to store here: ConfirmUpgrade already saved the item's loss.
        RefreshInventory();
        n_.messages.HideDialogPopup();
        n_.messages.ShowInfoPopup(n_.phrases.Text("ITEM_NOT_RESCUED"));
    }
    UpgradeOffer::LogMiniGame(n_.analytics, *inventoryItem, win);
}
