#pragma once
// Resolves one whole battle against a catalogue monster in a single call:
// hit ranges from attack, defence and the level gap, up to 100 alternating
// random hits, the log in one piece, the payout or the penalty, the task kill,
// the "fight" event and the coloured summary.
#include <cstdint>
#include <string>
#include <vector>

#include "combat/MonsterPortraits.h"
#include "combat/Monsters.h"
#include "platform/AnalyticsClient.h"
#include "platform/Control.h"
#include "platform/PhraseFormat.h"
#include "platform/PhraseTable.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/SoundEffects.h"

class AutoFightController;
class BattlePlayback;
class ExperienceController;
class GameManager;
class StatsController;

class FightController {
public:
    static constexpr std::int32_t kMaxTurns = 100;
    static constexpr std::int32_t kMaxLevelDifference = 150;
    // What a fight costs; the callers charge it before the battle.
    static constexpr std::int32_t kFightEnergy = 4;
    static constexpr float kMinimumFactor = 0.5f;
    static constexpr float kPercent = 100.0f;
    static constexpr std::int64_t kPercentWhole = 100;

    static constexpr float kMonsterBlockShare = 0.75f;
    static constexpr std::int64_t kMonsterBlockCap = 75;
    static constexpr float kPlayerBlockShare = 0.95f;
    static constexpr std::int64_t kPlayerBlockCap = 95;
    static constexpr float kPlayerPierce = 0.25f;
    static constexpr float kMonsterPierce = 0.05f;
    static constexpr float kPlayerHitLow = 0.8f;
    static constexpr float kPlayerHitHigh = 1.25f;
    static constexpr float kMonsterHitLow = 0.75f;
    static constexpr float kMonsterHitHigh = 1.2f;

    static constexpr float kRewardScale = 1.5f;
    static constexpr float kWinExperienceScale = 1.25f;
    static constexpr float kGoldPenaltyShare = 0.1f;
    static constexpr float kExperiencePenaltyShare = 0.3f;
    static constexpr float kPenaltyScale = 0.5f;

    static constexpr std::int32_t kWin = 1;
    static constexpr std::int32_t kDraw = 0;
    static constexpr std::int32_t kLoss = -1;
    static constexpr Rgba kWinColor{71, 203, 80, 155};
    static constexpr Rgba kDrawColor{64, 36, 26, 155};
    static constexpr Rgba kLossColor{255, 96, 96, 155};

    struct Neighbours {
        StatsController& statsController;
        ExperienceController& experienceController;
        GameManager& gameManager;
        Monsters& monsters;
        PhraseTable& phrases;
        AnalyticsClient& analytics;
        Random& random;
        PreferenceStore& store;
        SoundEffects& sounds;
        const MonsterPortraits& portraits;
    };
    struct Scene {
        Button& autoBtn;
        Label& battleLog;
        Label& versusText;
        Label& summaryText;
        Picture& resultBackground;
        // The opponent's portrait, for the fight screen and the auto-fight overlay.
        Picture& monsterPicture;
    };

    struct HitRange {
        std::int64_t lowest = 0;
        std::int64_t highest = 0;
    };
    // Everything a battle derives before the first hit.
    struct Odds {
        std::int64_t monsterBlock = 0;
        std::int64_t playerBlock = 0;
        std::int32_t levelBuff = 0;
        HitRange player;
        HitRange monster;
    };
    struct Payouts {
        std::int64_t winExperience = 0;
        std::int64_t winGold = 0;
        std::int64_t goldPenalty = 0;
        std::int64_t experiencePenalty = 0;
    };

    // The finished battle as the window replays it: the hits in order, the player's first.
    struct BattleRecord {
        std::int32_t monsterId = 0;
        std::int32_t playerLevel = 0;
        std::int64_t playerHealth = 0;
        std::int64_t playerMaxHealth = 0;
        std::int64_t monsterHealth = 0;
        std::vector<std::int64_t> hits;
        std::int32_t result = kDraw;
        std::int32_t levelReached = 0;
        // Given on a win, taken (negative) on a loss.
        std::int64_t experience = 0;
        std::int64_t gold = 0;
    };

    FightController(const Neighbours& neighbours, const Scene& scene);
    // The auto-fight the auto button starts; until it is set the button does nothing.
    void Wire(AutoFightController& autoFightController) { autoFightController_ = &autoFightController; }
    // The replay of each battle; without one the result shows at once.
    void Wire(BattlePlayback& playback) { playback_ = &playback; }
    const BattleRecord& LastBattle() const { return record_; }
    // A win's or a loss's effect; a draw has none.
    static void PlayOutcome(SoundEffects& sounds, std::int32_t result);

    void Battle(std::int32_t id);
    void SetOpponent(const std::string& opponent);
    void SetSummary(const std::string& text, std::int32_t type);

    static std::int32_t GetBuffValue(std::int32_t attackerLevel, std::int32_t victimLevel,
                                     std::int32_t maxLevelDifference);
    static std::int64_t BalanceDamage(std::int64_t damage, std::int32_t attackerLevel, std::int32_t victimLevel,
                                      std::int32_t maxLevelDifference);
    static Odds WorkOutOdds(std::int32_t attack, std::int32_t defence, std::int32_t level, const Monster& opponent);
    static Payouts WorkOutPayouts(const Monster& opponent, std::int64_t gold, std::int64_t nextLevelExperience);

    const std::int32_t maxTurns = kMaxTurns;
    // The last opponent: the catalogue's own record.
    const Monster* monster = nullptr;

private:
    struct Fight {
        std::int64_t playerHealth = 0;
        std::int64_t monsterHealth = 0;
        std::int64_t damageTaken = 0;
        std::int32_t turns = 0;
        std::string log;
        std::vector<std::int64_t> hits;
    };

    void RebindAutoButton(std::int32_t id);
    bool AutoFightRunning() const;
    void Record(std::int32_t result, std::int64_t experience, std::int64_t gold);
    void PlayHits(const Odds& odds, Fight& fight);
    void Win(const Fight& fight, const Payouts& payouts, std::int32_t playerLevel);
    void Lose(const Fight& fight, const Payouts& payouts, std::int32_t playerLevel);
    void Draw(const Fight& fight, std::int32_t playerLevel);
    void LogFight(const char* result, std::int64_t experience, std::int64_t gold, std::int32_t turns,
                  std::int32_t playerLevel);
    std::string Phrase(const char* key, const std::vector<PhraseArgument>& arguments) const;

    Neighbours n_;
    Scene s_;
    AutoFightController* autoFightController_ = nullptr;
    BattlePlayback* playback_ = nullptr;
    BattleRecord record_;
};
