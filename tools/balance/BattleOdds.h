#pragma once
// Chances of one battle worked out from the battle rules' hit ranges rather
// than by playing it, so every monster can be judged at every sample.
#include <cstdint>

#include "combat/FightController.h"

struct BattleChances {
    double win = 0;
    // Median number of the player's hits the monster takes; above the turn limit when it survives them all.
    std::int32_t medianHits = 0;
    double expectedDamage = 0;
};

class BattleOdds {
public:
    // The player's own hits: half of the turns, as the player strikes first.
    static constexpr std::int32_t kPlayerTurns = FightController::kMaxTurns / 2;

    static BattleChances Judge(const FightController::Odds& odds, std::int64_t monsterHealth,
                               std::int64_t playerHealth);
    static bool OneHit(const FightController::Odds& odds, std::int64_t monsterHealth);
    // Chance that n hits from [lowest, highest] add up to at least target.
    static double ReachChance(std::int32_t n, double lowest, double highest, double target);
};
