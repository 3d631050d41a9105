#pragma once
// Each monster's picture: its family's portrait in the level band the monster
// falls in among its family (catalogue order is level order), so the first,
// weaker members of a family look apart from its last, strongest ones.
#include <cstdint>
#include <string>
#include <vector>

#include "combat/Monster.h"

class MonsterPortraits {
public:
    static constexpr std::int32_t kBands = 4;
    static constexpr const char* kFolder = "Sprites/monsters/";

    explicit MonsterPortraits(const MonstersList& monsters);
    // Empty for an index outside the catalogue.
    const std::string& SpriteOf(std::int32_t index) const;
    // The sprite of a family's band (1 to kBands), as the picture generator names its files.
    static std::string SpriteName(const std::string& family, std::int32_t band);

private:
    std::vector<std::string> sprites_;
};
