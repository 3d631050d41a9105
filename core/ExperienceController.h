#pragma once
// The experience table and levelling: the stored experience is what was
// gathered towards the next level and drops by each level's requirement.
#include <array>
#include <cstdint>

#include "platform/AnalyticsClient.h"
#include "platform/SoundEffects.h"

class GameManager;
class StatsController;

class ExperienceController {
public:
    static constexpr std::int32_t kMaximumLevel = 3000;
    static constexpr std::int32_t kBaseExperience = 200;
    static constexpr float kTableStagger = 1.7f;

    ExperienceController(StatsController& stats, AnalyticsClient& analytics, SoundEffects& sounds);
    void Wire(GameManager& gameManager) { gameManager_ = &gameManager; }

    const std::int32_t MaximumLevel = kMaximumLevel;
    const std::int32_t BaseExperience = kBaseExperience;
    const float TableStagger = kTableStagger;

    void GiveExperiencePoints(std::int64_t amount);
    std::int64_t GetExperienceTowardsLevel() const;
    std::int64_t GetNextLevelExperience() const;
    std::int64_t GetExperienceToNextLevel() const;
    std::int64_t GetCurrentLevel() const;
    std::int64_t GetTotalExperience() const;

    // Requirement of a level; 0 outside 1..2999 (the table's last entry is never used).
    std::int64_t RequirementOf(std::int32_t level) const;
    const std::array<std::int64_t, kMaximumLevel + 1>& Table() const { return expTable_; }

private:
    StatsController& stats_;
    AnalyticsClient& analytics_;
    SoundEffects& sounds_;
    GameManager* gameManager_ = nullptr;
    std::array<std::int64_t, kMaximumLevel + 1> expTable_{};
    // Running sums of the table so the total needs no loop.
    std::array<std::int64_t, kMaximumLevel + 2> prefixSums_{};
};
