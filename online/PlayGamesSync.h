#pragma once
// Reports every leaderboard score and achievement's progress to the game
// services in one pass. It does not check the sign-in: reports made while
// signed out simply fail inside the client.
#include <cstdint>
#include <span>
#include <string>

#include "core/GPGSIds.h"
#include "platform/GameServicesClient.h"

class StatsController;
class ExperienceController;
class Items;

class PlayGamesSync {
public:
    static constexpr double kFullProgress = 100.0;
    static constexpr std::int32_t kSetItemLevel = 100;

    // An achievement counted towards a threshold.
    struct Milestone {
        std::string GPGSIds::*achievement;
        std::int64_t threshold;
    };

    PlayGamesSync(GameServicesClient& services, const GPGSIds& ids, StatsController& stats,
                  ExperienceController& experience, Items& items);

    void SyncPlayGames();
    void PlayGamesItemsAchievement();
    void PlayGamesGhastlySetAchievement();

    // count / threshold as a percentage: above 100 reports 100, else rounded half to even.
    static double Percentage(std::int64_t count, std::int64_t threshold);

private:
    void Report(std::span<const Milestone> milestones, std::int64_t count);

    GameServicesClient& services_;
    const GPGSIds& ids_;
    StatsController& stats_;
    ExperienceController& experience_;
    Items& items_;
};
