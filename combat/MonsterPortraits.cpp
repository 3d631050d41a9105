/*
 * Gives each monster a sprite name from its family and its place within that family, worked out
 * once and then looked up by list index.
 */
#include "combat/MonsterPortraits.h"

#include <map>

MonsterPortraits::MonsterPortraits(const MonstersList& monsters) {
    std::map<std::string, std::int32_t> familySizes;
    // Sizes are counted first, because a band depends on the whole family.
    for (const Monster& monster : monsters) ++familySizes[monster.family];
    std::map<std::string, std::int32_t> seen;
    sprites_.reserve(monsters.size());
    for (const Monster& monster : monsters) {
        const std::int32_t rank = seen[monster.family]++;
        // The rank stays below the family size, so bands run from 1 to at most kBands.
        const std::int32_t band = rank * kBands / familySizes[monster.family] + 1;
        sprites_.push_back(SpriteName(monster.family, band));
    }
}

const std::string& MonsterPortraits::SpriteOf(std::int32_t index) const {
    // Static, so the returned reference stays valid for an index out of range.
    static const std::string none;
    if (index < 0 || static_cast<std::size_t>(index) >= sprites_.size()) return none;
    return sprites_[static_cast<std::size_t>(index)];
}

std::string MonsterPortraits::SpriteName(const std::string& family, std::int32_t band) {
    return kFolder + family + "_" + std::to_string(band);
}
