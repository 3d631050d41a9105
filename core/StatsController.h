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
    static constexpr std::int32_t kAutoHealDefault = 40;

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

    std::int32_t GetLevel() const;
    void SetLevel(std::int32_t value);
    void AddLevel(std::int32_t value);
    // One store write for several levels gained at once, each still announced.
    void GainLevels(std::int32_t from, std::int32_t to);
    std::int64_t GetExp() const;
    void SetExp(std::int64_t value);
    void AddExp(std::int64_t value);
    std::int64_t GetHp() const;
    void SetHp(std::int64_t value);
    void AddHp(std::int64_t value);
    std::int64_t GetMaxHp() const;
    std::int32_t GetEnergy() const;
    void SetEnergy(std::int32_t value);
    void AddEnergy(std::int32_t value);
    // The energy clock's gain: kept for the store's next commit instead of a commit four times a second.
    void RefillEnergy(std::int32_t value);
    std::int64_t GetGold() const;
    void SetGold(std::int64_t value);
    void AddGold(std::int64_t value);
    std::int32_t GetAttack() const;
    void SetAttack(std::int32_t value);
    std::int32_t GetDefence() const;
    void SetDefence(std::int32_t value);
    std::int32_t GetFights() const;
    void SetFights(std::int32_t value);
    void AddFight();
    std::int32_t GetRuinsDiscovered() const;
    void SetRuinsDiscovered(std::int32_t value);
    void AddRuinDiscovered();
    std::int32_t GetTasksCompleted() const;
    void SetTasksCompleted(std::int32_t value);
    void AddTaskCompleted();
    std::int32_t TasksInitiated() const;
    void SetTasksInitiated();
    std::string GetCurrentTaskMonster() const;
    void SetCurrentTaskMonster(const std::string& name);
    std::int32_t GetCurrentTaskMonstersCount() const;
    void SetCurrentTaskMonstersCount(std::int32_t value);
    std::int32_t GetCurrentTaskKills() const;
    void SetCurrentTaskKills(std::int32_t value);
    void AddCurrentTaskKill();
    void ResetTaskKills();
    std::string GetCurrentTaskItem() const;
    void SetCurrentTaskItem(const std::string& name);
    std::int32_t GetCurrentTaskItemLevel() const;
    void SetCurrentTaskItemLevel(std::int32_t value);
    bool CheckTOS() const;
    void AcceptTOS(bool active);
    bool GetHealType() const;
    void ToggleHealType(bool status);
    std::int32_t GetAutoHealValue() const;
    void ChangeAutoHealValue(const std::string& text);

    // The writes of one change of several values, such as a new task, in one commit.
    PreferenceBatch OneCommit() { return PreferenceBatch(prefs_.Store()); }

    bool isAuthenticated() const { return services_.IsAuthenticated(); }
    void PlayGamesUpgradeAchievement();

    // Computed from a level, without reading the store.
    static std::int64_t MaxHpForLevel(std::int32_t level);

private:
    void AnnounceLevel(std::int32_t level);
    void ShowHealType(bool energy);
    void ReportScore(std::int64_t score, const std::string& leaderboard);

    ProtectedPreferences prefs_;
    AnalyticsClient& analytics_;
    GameServicesClient& services_;
    PhraseTable& phrases_;
    const GPGSIds& ids_;
    Neighbours n_;
};
