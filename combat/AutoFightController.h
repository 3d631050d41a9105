#pragma once
// Repeats battles against one monster without taps: every half second one
// step of the cycle fight -> monster list -> next battle, or -> shaman (after
// a paid heal) -> monster list. It never stops by itself; it waits for energy
// on the list and for the price on the shaman screen until it is stopped.
#include <cstdint>
#include <string>

#include "combat/Healer.h"
#include "combat/Monsters.h"
#include "core/PlayerMessages.h"
#include "platform/AnalyticsClient.h"
#include "platform/Control.h"
#include "platform/PhraseTable.h"
#include "platform/PreferenceStore.h"
#include "platform/Scheduler.h"

class FightController;
class MenuController;
class StatsController;

class AutoFightController {
public:
    static constexpr double kWaitTime = 0.5;
    static constexpr float kPercent = 100.0f;
    static constexpr const char* kFightMenu = "fight";
    static constexpr const char* kMonstersMenu = "monsters";
    static constexpr const char* kShamanMenu = "shaman";

    struct Neighbours {
        MenuController& menuController;
        PlayerMessages& messages;
        FightController& fightController;
        StatsController& statsController;
        Healer& healer;
        Monsters& monsters;
        PhraseTable& phrases;
        AnalyticsClient& analytics;
        Scheduler& scheduler;
        PreferenceStore& store;
    };
    struct Scene {
        Button& autoBtn;
        Control& autoSnack;
        Label& snackText;
        ParticleEmission& particleEmission;
        Label& totalsText;
        Label& levelText;
    };
    // What one run has brought so far; experience and gold are net of the losses' penalties.
    struct RunTotals {
        std::int32_t fights = 0;
        std::int32_t wins = 0;
        std::int32_t losses = 0;
        std::int64_t experience = 0;
        std::int64_t gold = 0;
        std::int32_t shamanVisits = 0;
        double seconds = 0;
    };
    // A rate over less than one fight's cycle would say nothing.
    static constexpr double kShortestRateSeconds = 2 * kWaitTime;
    static constexpr double kSecondsPerHour = 3600;

    AutoFightController(const Neighbours& neighbours, const Scene& scene);

    void StartFight(std::int32_t id);
    void StopFight();
    // One step of the cycle.
    void Battle();
    bool IsRunning() const { return n_.scheduler.IsActive(runningRoutine); }
    const RunTotals& Totals() const { return totals_; }
    static std::int64_t ExperiencePerHour(const RunTotals& totals);

    // Health below this sends the cycle to the shaman.
    static std::int64_t HealThreshold(std::int64_t maxHp, std::int32_t autoHealValue);

    std::int32_t monsterId = 0;
    const Monster* monster = nullptr;
    TaskHandle runningRoutine = kNoTask;
    std::string currentMenu;

private:
    void FromFight();
    void FromMonsters();
    void FromShaman();
    bool Heal();
    void StartRoutine();
    void CountBattle();
    void ShowTotals();
    std::string TotalsSummary() const;

    Neighbours n_;
    Scene s_;
    RunTotals totals_;
    double startTime_ = 0;
};
