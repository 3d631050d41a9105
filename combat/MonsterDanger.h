#pragma once
// How dangerous a monster is for the player right now, from the battle's own
// hit ranges (never from a draw): how much health the player loses before the
// monster falls, at the battle's best and worst rolls.
#include <cstdint>

#include "combat/FightController.h"
#include "platform/Control.h"

enum class Danger : std::int32_t { Easy, Fair, Risky, Deadly };

struct DangerCue {
    // The worst case costs less than this share of the player's health.
    static constexpr float kEasyShare = 0.25f;
    static constexpr float kFairShare = 0.6f;

    static Danger For(const FightController::Odds& odds, std::int64_t monsterHealth, std::int64_t playerHealth);
    // The phrase key of a cue's word and the name of its icon.
    static const char* PhraseKey(Danger danger);
    static const char* IconName(Danger danger);
    // Matches the word and the icon; never the only sign.
    static Rgba Colour(Danger danger);
};
