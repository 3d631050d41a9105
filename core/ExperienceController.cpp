/*
 * Builds the table of experience needed per level once, in the constructor, and spends gathered
 * experience on levels. GiveExperiencePoints works on local copies of level and experience and
 * writes the result back through StatsController, which holds the player's values; the getters
 * combine those values with the table. Wire has to run before an award can refresh the game
 * manager's bars.
 */
#include "core/ExperienceController.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GameMath.h"
#include "core/StatsController.h"

namespace {
constexpr std::int32_t kMultiplierSteps = 50;
constexpr std::int32_t kFirstMultipliedStep = 2;
}

ExperienceController::ExperienceController(StatsController& stats, AnalyticsClient& analytics, SoundEffects& sounds)
    : stats_(stats), analytics_(analytics), sounds_(sounds) {
    // 3000 / 50 makes a step of 60 levels: levels 1 to 119 use multiplier 1, level 120 is the
    // first with 2, and level 3000 reaches 50.
    const std::int32_t stepLevels = kMaximumLevel / kMultiplierSteps;
    for (std::int32_t level = 1; level <= kMaximumLevel; ++level) {
        std::int32_t multiplier = level / stepLevels;
        if (multiplier < kFirstMultipliedStep) multiplier = 1;
        const float power = PowSingle(static_cast<float>(level), kTableStagger);
        const float scaled = static_cast<float>(kBaseExperience) * static_cast<float>(multiplier);
        const float value = scaled * power;
        expTable_[static_cast<std::size_t>(level)] = RoundSingle(value);
    }
    for (std::size_t i = 0; i <= static_cast<std::size_t>(kMaximumLevel); ++i) {
        // Entry n ends up as the sum of the requirements below level n, so entry 3 covers levels 1
        // and 2.
        prefixSums_[i + 1] = prefixSums_[i] + expTable_[i];
    }
}

std::int64_t ExperienceController::RequirementOf(std::int32_t level) const {
    if (level < 1 || level >= kMaximumLevel) return 0;
    return expTable_[static_cast<std::size_t>(level)];
}

void ExperienceController::GiveExperiencePoints(std::int64_t amount) {
    // The experience and the levels it gives are stored together: a kill between them would lose levels.
    const PreferenceBatch oneCommit = stats_.OneCommit();
    stats_.AddExp(amount);
    // Read and stored once, however many levels the amount gives.
    const std::int32_t startLevel = stats_.GetLevel();
    std::int32_t level = startLevel;
    std::int64_t exp = stats_.GetExp();
    // A damaged level below 1 has no requirement; it must not loop forever.
    while (level >= 1 && level < kMaximumLevel && exp >= expTable_[static_cast<std::size_t>(level)]) {
        // At level 1, which needs 200, a total of 250 leaves 50 towards level 2.
        exp -= expTable_[static_cast<std::size_t>(level)];
        ++level;
        analytics_.LogEvent(AnalyticsNames::kLevelUpEvent,
                            {{AnalyticsNames::kLevelParameter, static_cast<std::int64_t>(level)}});
    }
    // Without a level gained there is nothing more to store, as AddExp has already taken the
    // amount.
    if (level != startLevel) {
        stats_.SetExp(exp);
        stats_.GainLevels(startLevel, level);
        stats_.SetHp(StatsController::MaxHpForLevel(level));
        sounds_.Play(SoundEffect::LevelUp);
    }
    if (gameManager_ != nullptr) gameManager_->RefreshStats();
}

std::int64_t ExperienceController::GetExperienceTowardsLevel() const { return stats_.GetExp(); }

std::int64_t ExperienceController::GetNextLevelExperience() const { return RequirementOf(stats_.GetLevel()); }

std::int64_t ExperienceController::GetExperienceToNextLevel() const {
    const std::int32_t level = stats_.GetLevel();
    // RequirementOf is 0 here, so the subtraction below could give a negative remainder.
    if (level >= kMaximumLevel) return 0;
    return SubtractSaturated(RequirementOf(level), stats_.GetExp());
}

std::int64_t ExperienceController::GetCurrentLevel() const { return stats_.GetLevel(); }

std::int64_t ExperienceController::GetTotalExperience() const {
    // Keeps the index inside prefixSums_ even for a damaged level.
    const std::int32_t levels = std::clamp(stats_.GetLevel(), 0, kMaximumLevel);
    return AddSaturated(prefixSums_[static_cast<std::size_t>(levels)], stats_.GetExp());
}
