#pragma once
// The backpack grid of 50 slots. One component serves three screens: on the
// equipment screen a tap offers to equip, in the shop to sell, at the
// blacksmith to upgrade.
#include <cstdint>

#include "items/Item.h"
#include "items/ItemScreenNeighbours.h"
#include "items/UpgradeList.h"
#include "items/UpgradeOffer.h"
#include "platform/Control.h"

class BsMiniGame;
class EQStats;
class EquippedController;
class ItemSlot;

class BackpackController : public UpgradeList {
public:
    enum class CurrentMenu : std::int32_t { BP = 0, SHOP = 1, BLACKSMITH = 2 };

    static constexpr std::int32_t kMaxChildren = 50;
    static constexpr std::int64_t kSellDivisor = 4;

    BackpackController(const ItemScreenNeighbours& neighbours, Container& backpackContainer, CurrentMenu currentMenu,
                       BsMiniGame* bsMiniGame = nullptr, EQStats* eqStats = nullptr);
    void Wire(EquippedController& equippedController) { equippedController_ = &equippedController; }

    const std::int32_t maxChildren = kMaxChildren;

    CurrentMenu currentMenu() const { return currentMenu_; }
    void RefreshInventory() override;

private:
    ItemSlot* SlotAt(std::int32_t position) const;
    void Tap(std::int32_t tempIndex, ItemRef item);
    void OfferSale(std::int32_t tempIndex, ItemRef item);
    void OfferEquip(std::int32_t tempIndex, ItemRef item);
    // By value: the dialog action that calls these may be replaced while they run.
    void Sell(std::int32_t tempIndex, ItemRef item, std::int64_t sellPrice);
    void Equip(std::int32_t tempIndex, ItemRef item);

    const std::vector<ItemRef>& OwnedItems() const override;
    void TakeOut(std::int32_t index) override;
    void PutBack(std::int32_t index, ItemRef item) override;
    void ApplyUpgrade(const UpgradeOffer& offer) override;
    void StartRescue(const UpgradeOffer& offer, std::int32_t oldLevel) override;

    Container& backpackContainer_;
    CurrentMenu currentMenu_;
    EQStats* eqStats_;
    EquippedController* equippedController_ = nullptr;
};
