/*
 * Ranks items by minimum level within their type and maps the rank to a frame colour. The
 * constructor builds a sorted list of distinct levels per type, which the lookups then search.
 */
#include "items/ItemTiers.h"

#include <algorithm>

namespace {
std::size_t SlotOf(ItemType type) { return static_cast<std::size_t>(type); }
bool KnownSlot(ItemType type) { return SlotOf(type) < static_cast<std::size_t>(kItemTypeCount); }
}

ItemTiers::ItemTiers(const ItemList& catalogue) {
    for (const Item& item : catalogue) {
        if (KnownSlot(item.type)) levels_[SlotOf(item.type)].push_back(item.min_lvl);
    }
    for (auto& levels : levels_) {
        std::sort(levels.begin(), levels.end());
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    }
}

std::int32_t ItemTiers::TierOf(const Item& item) const {
    if (!KnownSlot(item.type)) return 0;
    const std::vector<std::int32_t>& levels = levels_[SlotOf(item.type)];
    // With levels 1, 5 and 10, level 7 finds 10 at index 2 and gets tier 1; level 0 would give -1
    // and is raised to 0.
    const auto above = std::upper_bound(levels.begin(), levels.end(), item.min_lvl);
    return static_cast<std::int32_t>(std::max<std::ptrdiff_t>(above - levels.begin() - 1, 0));
}

std::int32_t ItemTiers::TierCount(ItemType type) const {
    return KnownSlot(type) ? static_cast<std::int32_t>(levels_[SlotOf(type)].size()) : 0;
}

Rgba ItemTiers::FrameColor(const Item& item) const {
    // At least 1, so an unknown type does not divide by zero.
    const std::int64_t count = std::max<std::int32_t>(TierCount(item.type), 1);
    // Tier 7 of 20 gives 7 * 6 / 20 = 2, the blue band.
    const std::int64_t band = static_cast<std::int64_t>(TierOf(item)) * std::ssize(kBandColors) / count;
    return kBandColors[static_cast<std::size_t>(std::clamp<std::int64_t>(band, 0, std::ssize(kBandColors) - 1))];
}
