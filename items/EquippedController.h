#pragma once
// The nine equipment slots, one per item type. On the equipment screen a tap
// offers to take the item off; at the blacksmith it opens the upgrade offer.
#include <array>
#include <cstdint>

#include "items/Item.h"
#include "items/ItemScreenNeighbours.h"
#include "items/UpgradeList.h"
#include "items/UpgradeOffer.h"
#include "platform/Control.h"

class BackpackController;
class BsMiniGame;
class ItemSlot;

class EquippedController : public UpgradeList {
public:
    enum class CurrentMenu : std::int32_t { BP = 0, BLACKSMITH = 1 };

    // Pictures of the empty slots, by item type.
    static constexpr std::array<const char*, kItemTypeCount> kPlaceholders = {
        "empty_sword", "empty_shield", "empty_helmet", "empty_armor",   "empty_gloves",
        "empty_legs",  "empty_boots",  "empty_necklace", "empty_ring"};

    EquippedController(const ItemScreenNeighbours& neighbours, Container& backpackContainer,
                       BackpackController& backpackController, CurrentMenu currentMenu,
                       BsMiniGame* bsMiniGame = nullptr);

    std::int32_t typesCount = kItemTypeCount;

    CurrentMenu currentMenu() const { return currentMenu_; }
    void RefreshInventory() override;

private:
    ItemSlot* SlotAt(std::int32_t position) const;
    void Tap(std::int32_t tempIndex, ItemRef item);
    void OfferUnequip(std::int32_t tempIndex, ItemRef item);
    // By value: the dialog action that calls these may be replaced while they run.
    void Unequip(std::int32_t tempIndex, ItemRef item);

    const std::vector<ItemRef>& OwnedItems() const override;
    void TakeOut(std::int32_t index) override;
    void PutBack(std::int32_t index, ItemRef item) override;
    void ApplyUpgrade(const UpgradeOffer& offer) override;
    void StartRescue(const UpgradeOffer& offer, std::int32_t oldLevel) override;

    Container& backpackContainer_;
    BackpackController& backpackController_;
    CurrentMenu currentMenu_;
};
