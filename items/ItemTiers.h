#pragma once
// An item's tier: the rank of its minimum level among the catalogue's
// minimum levels of its slot, so every slot runs from tier 0 up. The frames
// of the grids show it in a few colour bands.
#include <array>
#include <cstdint>
#include <vector>

#include "items/Item.h"
#include "platform/Control.h"

class ItemTiers {
public:
    static constexpr std::array<Rgba, 6> kBandColors = {{
        {154, 164, 177, 255},  // worn iron
        {95, 191, 90, 255},    // green
        {74, 144, 226, 255},   // blue
        {164, 94, 229, 255},   // purple
        {240, 160, 48, 255},   // orange
        {232, 70, 60, 255},    // red
    }};

    explicit ItemTiers(const ItemList& catalogue);
    // An owned item whose level is not in the catalogue ranks with the highest level at or below it.
    std::int32_t TierOf(const Item& item) const;
    std::int32_t TierCount(ItemType type) const;
    Rgba FrameColor(const Item& item) const;

private:
    std::array<std::vector<std::int32_t>, kItemTypeCount> levels_;
};
