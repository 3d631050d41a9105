#pragma once
// The fixed, ordered monster catalogue; a monster's index is its identity.
#include "combat/Monster.h"
#include "platform/Random.h"

class Monsters {
public:
    static constexpr std::int32_t kLowLevelLimit = 20;
    static constexpr std::int32_t kLowLevelReach = 5;
    static constexpr std::int32_t kWindowBelow = 5;
    static constexpr std::int32_t kWindowAbove = 25;

    Monsters(MonstersList monsterList, Random& random) : monsterList(std::move(monsterList)), random_(random) {}
    // The catalogue's own record, or nothing (a null pointer) for an id outside the catalogue.
    const Monster* GetMonster(std::int32_t id) const {
        return id >= 0 && static_cast<std::size_t>(id) < monsterList.size() ? &monsterList[static_cast<std::size_t>(id)]
                                                                            : nullptr;
    }
    const MonstersList& GetMonsterList() const { return monsterList; }
    Monster GetRandomMonster(std::int32_t currentLvl);

    const MonstersList monsterList;

private:
    Random& random_;
};
