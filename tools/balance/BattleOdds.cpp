/*
 * Works out the chance of winning a battle, the median number of hits and the expected damage from
 * hit ranges alone, with no random draws and no stored state. Judge steps through the player's
 * hits in order and asks ReachChance twice per step, once for the damage dealt and once for the
 * damage taken. ReachChance uses the exact IrwinHall sum for few hits and a normal curve for more,
 * treating hits as independent and uniform between their bounds.
 */
#include "tools/balance/BattleOdds.h"

#include <algorithm>
#include <cmath>

namespace {
// Up to this many hits the exact sum of uniform hits is used; beyond it the normal curve is close enough.
constexpr std::int32_t kExactHits = 8;
constexpr double kHalf = 0.5;
// The divisor in the variance of a uniform range, width * width / 12, not the variance itself.
constexpr double kUniformVariance = 12;

// A negative bound counts as a hit of zero, so no hit can add health.
double Clamped(std::int64_t bound) { return static_cast<double>(std::max<std::int64_t>(0, bound)); }

// Cumulative distribution of the sum of n uniform [0, 1] values.
double IrwinHall(std::int32_t n, double x) {
    if (x <= 0) return 0;
    if (x >= n) return 1;
    double sum = 0;
    double choose = 1;
    double factorial = 1;
    for (std::int32_t k = 1; k <= n; ++k) factorial *= k;
    // The terms alternate in sign: n = 2 and x = 1.5 give 2.25 - 2 * 0.25 = 1.75, and 1.75 / 2! =
    // 0.875.
    for (std::int32_t k = 0; k <= static_cast<std::int32_t>(std::floor(x)); ++k) {
        sum += (k % 2 == 0 ? 1 : -1) * choose * std::pow(x - k, n);
        choose = choose * (n - k) / (k + 1);
    }
    // Rounding in the alternating sum can stray slightly outside the range of a probability.
    return std::clamp(sum / factorial, 0.0, 1.0);
}
}  // namespace

double BattleOdds::ReachChance(std::int32_t n, double lowest, double highest, double target) {
    if (n <= 0) return target <= 0 ? 1 : 0;
    const double width = highest - lowest;
    // Taking out the guaranteed damage leaves a sum of [0, 1] values to judge: two hits of 10 to
    // 20 against 35 leave 15, so x = 1.5 and the chance is 0.125.
    const double rest = target - n * lowest;
    // A fixed hit has no spread, and the divisions below would be by zero.
    if (width <= 0) return rest <= 0 ? 1 : 0;
    if (n <= kExactHits) return 1 - IrwinHall(n, rest / width);
    const double mean = n * width * kHalf;
    const double deviation = width * std::sqrt(n / kUniformVariance);
    return kHalf * std::erfc((rest - mean) / (deviation * std::sqrt(2.0)));
}

BattleChances BattleOdds::Judge(const FightController::Odds& odds, std::int64_t monsterHealth,
                                std::int64_t playerHealth) {
    const double playerLow = Clamped(odds.player.lowest);
    const double playerHigh = Clamped(odds.player.highest);
    const double monsterLow = Clamped(odds.monster.lowest);
    const double monsterHigh = Clamped(odds.monster.highest);
    const auto theirs = static_cast<double>(monsterHealth);
    const auto mine = static_cast<double>(playerHealth);
    BattleChances chances;
    // Stays one above the turn limit unless some hit count kills at least half of the time.
    chances.medianHits = kPlayerTurns + 1;
    double killedBefore = 0;
    const double meanMonsterHit = (monsterLow + monsterHigh) * kHalf;
    for (std::int32_t k = 1; k <= kPlayerTurns; ++k) {
        const double killedBy = ReachChance(k, playerLow, playerHigh, theirs);
        // The chance that hit k is the killing one. The floor at zero absorbs a small dip where
        // ReachChance changes from the exact sum to the normal curve.
        const double killedNow = std::max(0.0, killedBy - killedBefore);
        // The monster answers only the k - 1 hits before the killing one.
        const double alive = 1 - ReachChance(k - 1, monsterLow, monsterHigh, mine);
        chances.win += killedNow * alive;
        chances.expectedDamage += killedNow * (k - 1) * meanMonsterHit;
        if (killedBy >= kHalf && chances.medianHits > kPlayerTurns) chances.medianHits = k;
        killedBefore = killedBy;
        if (killedBefore >= 1) break;
    }
    return chances;
}

bool BattleOdds::OneHit(const FightController::Odds& odds, std::int64_t monsterHealth) {
    return Clamped(odds.player.lowest) >= static_cast<double>(monsterHealth);
}
