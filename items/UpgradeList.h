#pragma once
// The blacksmith's side of a list of owned items, shared by the backpack and
// the equipped list: the upgrade offer, its confirmation, a failure that starts
// the rescue mini-game, and the rescue's result. Each list says how its items
// leave, come back and change.
#include <cstdint>
#include <functional>
#include <vector>

#include "items/Item.h"
#include "items/ItemScreenNeighbours.h"
#include "items/UpgradeOffer.h"

class BsMiniGame;

class UpgradeList {
public:
    const std::int32_t maxUpgrade = UpgradeOffer::kMaxUpgrade;

    virtual void RefreshInventory() = 0;
    void UpgradeItemPopup(std::int32_t tempIndex, ItemRef inventoryItem);
    void MiniGameResult(bool win, std::int32_t itemIndex, ItemRef inventoryItem);

protected:
    UpgradeList(const ItemScreenNeighbours& neighbours, BsMiniGame* bsMiniGame)
        : n_(neighbours), bsMiniGame_(bsMiniGame) {}
    ~UpgradeList() = default;

    virtual const std::vector<ItemRef>& OwnedItems() const = 0;
    virtual void TakeOut(std::int32_t index) = 0;
    virtual void PutBack(std::int32_t index, ItemRef item) = 0;
    virtual void ApplyUpgrade(const UpgradeOffer& offer) = 0;
    virtual void StartRescue(const UpgradeOffer& offer, std::int32_t oldLevel) = 0;

    // False when the list changed since the tap's refresh.
    bool StillAt(std::int32_t tempIndex, const ItemRef& item) const;

    ItemScreenNeighbours n_;
    BsMiniGame* bsMiniGame_;

private:
    // By value: the dialog action that calls it may be replaced while it runs.
    void ConfirmUpgrade(UpgradeOffer offer);
};
