/*
 * Rates a monster by working out the battle at its two extremes instead of rolling it. For counts
 * the player's hits at the best and the worst damage, turns each count into health lost, and
 * compares that with the player's health. The other methods turn the rating into a word, a colour
 * and an icon.
 */
#include "combat/MonsterDanger.h"

#include <array>
#include <optional>

namespace {
// The player strikes on even turns: at most half the battle's turns are theirs.
constexpr std::int64_t kPlayerHits = FightController::kMaxTurns / 2;

// Hits the player needs with every hit at this damage; none when the battle ends first.
std::optional<std::int64_t> HitsToFell(std::int64_t monsterHealth, std::int64_t hit) {
    if (monsterHealth <= 0) return 0;
    if (hit <= 0) return std::nullopt;
    // Rounds up: 100 health at 30 a hit takes 3 full hits and one more, so 4.
    const std::int64_t hits = monsterHealth / hit + (monsterHealth % hit != 0 ? 1 : 0);
    if (hits > kPlayerHits) return std::nullopt;
    return hits;
}

// The monster answers every hit but the last.
std::int64_t DamageTaken(std::int64_t playerHits, std::int64_t monsterHit) {
    // The player strikes first, so 4 hits let the monster strike 3 times and a single hit costs
    // nothing.
    return playerHits <= 1 ? 0 : (playerHits - 1) * monsterHit;
}

bool Below(std::int64_t damage, std::int64_t health, float share) {
    return static_cast<double>(damage) < static_cast<double>(health) * static_cast<double>(share);
}
}

// For 100 monster health, player hits of 25 to 50 and monster hits of 10 to 20, the best case
// costs 10 and the worst 60. With 200 health that is Fair, being under 120 but not under 50; with
// 80 health it is Risky.
Danger DangerCue::For(const FightController::Odds& odds, std::int64_t monsterHealth, std::int64_t playerHealth) {
    const auto fastest = HitsToFell(monsterHealth, odds.player.highest);
    if (!fastest || playerHealth <= 0) return Danger::Deadly;
    // Deadly means the player falls even with the luckiest rolls on both sides.
    if (DamageTaken(*fastest, odds.monster.lowest) >= playerHealth) return Danger::Deadly;
    const auto slowest = HitsToFell(monsterHealth, odds.player.lowest);
    // At the lowest rolls the turns run out first, so a win is not assured.
    if (!slowest) return Danger::Risky;
    const std::int64_t worst = DamageTaken(*slowest, odds.monster.highest);
    if (Below(worst, playerHealth, kEasyShare)) return Danger::Easy;
    if (Below(worst, playerHealth, kFairShare)) return Danger::Fair;
    return Danger::Risky;
}

const char* DangerCue::PhraseKey(Danger danger) {
    // Indexed by the enum's value, as are the two tables below; a new Danger needs an entry in
    // each, in the same order.
    static constexpr std::array<const char*, 4> kKeys = {"DANGER_EASY", "DANGER_FAIR", "DANGER_RISKY",
                                                         "DANGER_DEADLY"};
    return kKeys[static_cast<std::size_t>(danger)];
}

Rgba DangerCue::Colour(Danger danger) {
    static constexpr std::array<Rgba, 4> kColours = {Rgba{71, 203, 80, 255}, Rgba{232, 185, 84, 255},
                                                     Rgba{255, 140, 60, 255}, Rgba{255, 96, 96, 255}};
    return kColours[static_cast<std::size_t>(danger)];
}

const char* DangerCue::IconName(Danger danger) {
    static constexpr std::array<const char*, 4> kIcons = {"Sprites/ui/danger_easy", "Sprites/ui/danger_fair",
                                                          "Sprites/ui/danger_risky", "Sprites/ui/danger_deadly"};
    return kIcons[static_cast<std::size_t>(danger)];
}
