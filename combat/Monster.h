/*
 * Holds the plain record that odds, payouts, list rows and portraits are all worked out from, with
 * the list of family names beside it.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The world's regions in level order; a monster's family picks its picture style.
inline constexpr std::array<std::string_view, 11> kMonsterFamilies = {
    "vermin", "beasts", "bandits", "orcs", "undead", "cultists",
    "elementals", "giants", "demons", "dragons", "horrors"};

inline bool IsMonsterFamily(std::string_view family) {
    return std::find(kMonsterFamilies.begin(), kMonsterFamilies.end(), family) != kMonsterFamilies.end();
}

struct Monster {
    std::string name;
    std::int32_t level = 0;
    std::int64_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t deff = 0;
    // Base amounts: a win pays 1.5 times the gold and about 1.875 times the experience.
    std::int32_t exp = 0;
    std::int32_t gold = 0;
    std::string family{};
};

using MonstersList = std::vector<Monster>;
