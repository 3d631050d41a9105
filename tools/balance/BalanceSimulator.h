#pragma once
// Plays the real game on the headless host: auto-fight, heal, buy, equip and
// upgrade, enter the ruins when energy allows, complete tasks and collect the
// daily reward by starting the game each day. The plain strategy fights the
// best monster of the level's window it can beat and buys the newest items it
// can afford; the greedy one fights whatever pays the most experience per
// second among all it beats nine times in ten and spends every coin where it
// adds the most power.
#include <cstdint>
#include <functional>
#include <optional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "host/headless/HeadlessHost.h"

enum class BalanceStrategy { plain, greedy };

struct BalanceOptions {
    double days = 3;
    // Hours of play in each day; the rest of the day the game is closed.
    double hoursPerDay = 4;
    std::uint32_t seed = 7;
    double sampleSeconds = 60;
    // Off: a careful player who never risks the ruins.
    bool ruins = true;
    BalanceStrategy strategy = BalanceStrategy::plain;
};

// How hard the game is for the player as it stands, judged at full health.
struct ChallengeFigures {
    // The highest monster level beaten in nine fights of ten.
    std::int32_t frontierLevel = 0;
    // The highest monster level the player's lowest hit kills.
    std::int32_t oneHitLevel = 0;
    // Against the monster nearest the player's level.
    std::int32_t hitsAtLevel = 0;
    double winRateAtLevel = 0;
};

struct BalanceSample {
    double playSeconds = 0;
    std::int32_t level = 0;
    std::int64_t gold = 0;
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::int64_t fights = 0;
    ChallengeFigures challenge;
    std::int64_t goldEarned = 0;
    std::int64_t goldSpent = 0;
};

// How the fights went while the player was at one level.
struct LevelRecord {
    double reachedAt = 0;
    std::int64_t fights = 0;
    std::int64_t wins = 0;
    // Wins and fights against monsters inside the level's window only.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> byMonster;
};

class BalanceSimulator {
public:
    static constexpr double kWinTarget = 0.9;
    static constexpr std::int32_t kRuinsEnergy = 150;

    explicit BalanceSimulator(const BalanceOptions& options);
    void Run();

    const std::vector<BalanceSample>& Samples() const { return samples_; }
    const std::map<std::int32_t, LevelRecord>& Levels() const { return levels_; }
    double PlaySeconds() const { return playSeconds_; }
    std::vector<Item> EquippedItems();
    ChallengeFigures Challenge();

private:
    Scene& scene() { return host_.scene(); }
    StatsController& stats() { return scene().statsController; }
    Items& items() { return scene().items; }

    void PlayDay();
    void Manage();
    void Settle(double seconds = kSettleSeconds);
    void ClosePopups();
    void Open(const std::string& menu);
    void StopAutoFight();
    void Heal();
    void ChooseHealType();
    void EnterRuins();
    void EquipBest();
    void SellJunk();
    static std::int64_t GoldToBeat(const Item& entry, std::int64_t bar);
    void BuyBest();
    void SpendForPower();
    void RaiseBought(const ItemRef& item, std::int64_t bar);
    void Upgrade();
    void WorkOnTask();
    // False when no offer opened.
    bool UpgradeAt(const std::string& slotPath);
    void StartAutoFight();
    struct Judged {
        double chance = 0;
        double score = 0;
    };
    std::int64_t FightingHealth();
    double ExperiencePenalty();
    std::int32_t PickMonster(const std::function<std::optional<Judged>(const Monster&)>& judge);
    std::int32_t ChooseMonster();
    std::int32_t ChooseMostPaying();
    double WinChance(const Monster& monster, std::int64_t health);
    std::int64_t GoldReserve();
    void Advance(double seconds);
    void Observe();
    void RecordFights();
    void TrackGold();
    void Sample();

    static constexpr double kSettleSeconds = 0.1;
    static constexpr double kManageSeconds = 30;
    static constexpr int kTrialBattles = 200;

    BalanceOptions options_;
    HeadlessHost host_;
    std::mt19937 trials_;
    double playSeconds_ = 0;
    double nextSample_ = 0;
    std::int32_t level_ = 0;
    std::int64_t lastGold_ = 0;
    std::int64_t fightGoldWon_ = 0;
    std::int64_t fightGoldLost_ = 0;
    std::int64_t goldEarned_ = 0;
    std::int64_t goldSpent_ = 0;
    std::vector<BalanceSample> samples_;
    std::map<std::int32_t, LevelRecord> levels_;
};
