#pragma once
// The player's one task: kill a number of one monster and bring one item at
// an exact upgrade level. Creates the first task, draws the task panel, and
// on completion pays experience, takes the item and draws the next task.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/AnalyticsClient.h"
#include "platform/Control.h"
#include "platform/PhraseTable.h"
#include "platform/Random.h"
#include "platform/SoundEffects.h"

class ExperienceController;
class Items;
class ItemSlot;
class PlayerMessages;
class Monsters;
class StatsController;

class TaskController {
public:
    struct Bracket {
        std::int32_t killsMin;
        std::int32_t killsMaxExclusive;
        std::int32_t itemLevelMin;
        std::int32_t itemLevelMaxExclusive;
    };
    static constexpr std::int32_t kLowLevelsUpTo = 150;
    static constexpr std::int32_t kHighLevelsFrom = 1000;
    static constexpr Bracket kLowBracket{10, 51, 0, 31};
    static constexpr Bracket kMiddleBracket{50, 501, 15, 100};
    static constexpr Bracket kHighBracket{150, 1000, 15, 100};
    static constexpr std::int64_t kItemsRequired = 1;
    static constexpr std::int64_t kLowRewardDivisor = 5;
    static constexpr std::int64_t kHighRewardDivisor = 10;
    static constexpr std::int32_t kDividedRewardUpTo = 1336;
    static constexpr std::int64_t kFixedReward = 300000000;

    struct Neighbours {
        PlayerMessages& messages;
        ExperienceController& experienceController;
        StatsController& stats;
        Items& items;
        Monsters& monsters;
        PhraseTable& phrases;
        AnalyticsClient& analytics;
        Random& random;
        SoundEffects& sounds;
    };

    TaskController(const Neighbours& neighbours, Label& taskInfo, Label& completedTasks, ItemSlot& previewItem);
    // The achievements and leaderboards synchronisation run after each completed task.
    void SetSyncPlayGames(std::function<void()> sync) { syncPlayGames_ = std::move(sync); }

    void VerifyStats();
    void GenerateTask();
    void UpdateInformation();
    void CheckTask();

    static const Bracket& BracketFor(std::int32_t level);
    // The experience a completed task pays at a level, from that level's requirement.
    static std::int64_t RewardFor(std::int32_t level, std::int64_t nextLevelExperience);

private:
    Neighbours n_;
    Label& taskInfo_;
    Label& completedTasks_;
    ItemSlot& previewItem_;
    std::function<void()> syncPlayGames_;
};
