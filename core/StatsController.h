#pragma once
// The player's record. Keeps no copy of any value: every read goes to the
// store and every change is written at once, with the few rules that belong to
// the values (level bonus, maximum health, caps and floors, milestones).
#include <cstdint>
#include <string>

#include "core/GPGSIds.h"
#include "core/ProtectedPreferences.h"
#include "platform/AnalyticsClient.h"
#include "platform/Control.h"
#include "platform/GameServicesClient.h"

class PhraseTable;
class PlayerMessages;

class StatsController {
public:
    static constexpr std::int32_t kHpMultiplier = 45;
    static constexpr std::int32_t kMaxEnergy = 500;
    static constexpr std::int32_t kAttackPerLevel = 5;
    static constexpr std::int32_t kAutoHealMax = 100;

    struct Neighbours {
        PlayerMessages* messages = nullptr;
        Control* healTypeGold = nullptr;
        Control* healTypeEnergy = nullptr;
        TextInput* healInput = nullptr;
    };

    StatsController(PreferenceStore& store, AnalyticsClient& analytics, GameServicesClient& services,
                    PhraseTable& phrases, const GPGSIds& ids);
    void Wire(const Neighbours& neighbours);
    // Shows the heal settings on their controls.
    void Start();

    const std::int32_t hpMultiplier = kHpMultiplier;
    const std::int32_t maxEnergy = kMaxEnergy;

    std::int32_t GetLevel();
    void SetLevel(std::int32_t value);
    void AddLevel(std::int32_t value);
    std::int64_t GetExp();
    void SetExp(std::int64_t value);
    void AddExp(std::int64_t value);
    std::int64_t GetHp();
    void SetHp(std::int64_t value);
    void addHp(std::int64_t value);
    std::int64_t GetMaxHp();
    std::int32_t GetEnergy();
    void SetEnergy(std::int32_t value);
    void AddEnergy(std::int32_t value);
    std::int64_t GetGold();
    void SetGold(std::int64_t value);
    void AddGold(std::int64_t value);
    std::int32_t GetAttack();
    void SetAttack(std::int32_t value);
    std::int32_t GetDefence();
    void SetDefence(std::int32_t value);
    std::int32_t GetFights();
    void SetFights(std::int32_t value);
    void AddFight();
    std::int32_t GetRuinsDiscovered();
    void SetRuinsDiscovered(std::int32_t value);
    void AddRuinDiscovered();
    std::int32_t GetTasksCompleted();
    void SetTasksCompleted(std::int32_t value);
    void AddTaskCompleted();
    std::int32_t TasksInitiaded();
    void SetTasksInitiaded();
    std::string GetCurrentTaskMonster();
    void SetCurrentTaskMonster(const std::string& name);
    std::int32_t GetCurrentTaskMonstersCount();
    void SetCurrentTaskMonstersCount(std::int32_t value);
    std::int32_t GetCurrentTaskKills();
    void SetCurrentTaskKills(std::int32_t value);
    void AddCurrentTaskKill();
    void ResetTaskKills();
    std::string GetCurrentTaskItem();
    void SetCurrentTaskItem(const std::string& name);
    std::int32_t GetCurrentTaskItemLevel();
    void SetCurrentTaskItemLevel(std::int32_t value);
    bool CheckTOS();
    void AcceptTOS(bool active);
    bool GetHealType();
    void ToggleHealType(bool status);
    std::int32_t GetAutoHealValue();
    void ChangeAutoHealValue(const std::string& text);

    bool isAuthenticated() { return services_.IsAuthenticated(); }
    void PlayGamesUpgradeAchievment();

    // Computed from a level, without reading the store.
    static std::int64_t MaxHpForLevel(std::int32_t level);

private:
    void ShowHealType(bool energy);
    void ReportScore(std::int64_t score, const std::string& leaderboard);

    ProtectedPreferences prefs_;
    AnalyticsClient& analytics_;
    GameServicesClient& services_;
    PhraseTable& phrases_;
    const GPGSIds& ids_;
    Neighbours n_;
};
