/*
 * Draws a random monster of roughly the player's level from the catalogue, falling back to the
 * closest level when no monster lies in the level window.
 */
#include "combat/Monsters.h"

#include <algorithm>
#include <cstdlib>

Monster Monsters::GetRandomMonster(std::int32_t currentLvl) {
    // Level 20 gives 1 to 25, level 21 gives 16 to 46, both ends included.
    const std::int64_t lowest = currentLvl <= kLowLevelLimit ? 1 : static_cast<std::int64_t>(currentLvl) - kWindowBelow;
    const std::int64_t highest = static_cast<std::int64_t>(currentLvl) +
                                 (currentLvl <= kLowLevelLimit ? kLowLevelReach : kWindowAbove);
    auto inWindow = [&](const Monster& m) { return m.level >= lowest && m.level <= highest; };
    if (monsterList.empty()) return Monster{};
    if (std::none_of(monsterList.begin(), monsterList.end(), inWindow)) {
        // Beyond the catalogue's reach the redraw would never end: take the nearest level instead.
        return *std::min_element(monsterList.begin(), monsterList.end(), [&](const Monster& a, const Monster& b) {
            return std::llabs(a.level - static_cast<std::int64_t>(currentLvl)) <
                   std::llabs(b.level - static_cast<std::int64_t>(currentLvl));
        });
    }
    // Redrawing ends because the check above found at least one monster in the window; an empty
    // catalogue has already returned.
    while (true) {
        const Monster& drawn = monsterList[static_cast<std::size_t>(
            random_.Range(0, static_cast<std::int32_t>(monsterList.size())))];
        if (inWindow(drawn)) return drawn;
    }
}
