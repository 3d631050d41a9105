#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Monster {
    std::string name;
    std::int32_t level = 0;
    std::int64_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t deff = 0;
    std::int32_t exp = 0;
    std::int32_t gold = 0;
};

using MonstersList = std::vector<Monster>;
