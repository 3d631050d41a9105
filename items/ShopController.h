#pragma once
// The shop grid: one slot per catalogue entry, each for sale at its price,
// padded to whole rows of five.
#include <cstdint>
#include <vector>

#include "items/Item.h"
#include "items/ItemScreenNeighbours.h"
#include "platform/Control.h"

class BackpackController;

class ShopController {
public:
    static constexpr std::size_t kRowLength = 5;

    ShopController(const ItemScreenNeighbours& neighbours, Container& backpackContainer,
                   BackpackController& backpackController);
    void RefreshInventory();

private:
    void Tap(std::int32_t tempIndex, const Item& shopItem);
    void Buy(std::int32_t tempIndex, const Item& shopItem);

    ItemScreenNeighbours n_;
    Container& backpackContainer_;
    BackpackController& backpackController_;
    std::vector<const Item*> itemList_;
};
