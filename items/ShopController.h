#pragma once
// The shop grid: one slot per catalogue entry, each for sale at its price,
// padded to whole rows of five. The catalogue does not change while the game
// runs, so the grid is built once; a showing only redoes what the player's
// level or the language changed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/Item.h"
#include "items/ItemScreenNeighbours.h"
#include "platform/Control.h"

class BackpackController;
class ItemSlot;

class ShopController {
public:
    static constexpr std::size_t kRowLength = 5;

    ShopController(const ItemScreenNeighbours& neighbours, Container& backpackContainer,
                   BackpackController& backpackController);
    void RefreshInventory();

private:
    void BuildGrid();
    void Tap(std::int32_t tempIndex, const Item& shopItem);
    void Buy(std::int32_t tempIndex, const Item& shopItem);

    ItemScreenNeighbours n_;
    Container& backpackContainer_;
    BackpackController& backpackController_;
    std::vector<const Item*> itemList_;
    std::vector<ItemSlot*> slots_;
    std::size_t builtCount_ = 0;
    std::optional<std::int32_t> shownLevel_;
    std::optional<std::string> shownLevelPattern_;
};
