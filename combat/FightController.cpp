/*
 * Turns two sets of stats into a settled battle. Battle derives the Odds, lets PlayHits run the
 * hits on a local Fight, then hands that to Win, Lose or Draw, which change the player's stats and
 * fill the summary. The helpers above the class work from their arguments alone, while monster and
 * record_ carry the current battle between methods. Level and payouts are read before the outcome
 * changes them. A wired replay gets Begin before the log and stats change, and Play once the
 * record is complete.
 */
#include "combat/FightController.h"

#include <algorithm>

#include "combat/AutoFightController.h"
#include "combat/BattlePlayback.h"
#include "core/ExperienceController.h"
#include "core/GameManager.h"
#include "core/GameMath.h"
#include "core/StatsController.h"

namespace {
constexpr const char* kFightEvent = "fight";
constexpr const char* kLineBreak = "\n";

// Gives 1 plus the level gap as a share of the largest counted gap, kept between 0.5 and 2. With a
// limit of 150, level 40 against 10 gives 1 + 30/150 = 1.2; level 10 against 100 gives 0.4, raised
// to 0.5. The limit must not be zero, as it is a divisor.
float LevelFactor(std::int32_t attackerLevel, std::int32_t victimLevel, std::int32_t maxLevelDifference) {
    const float step = 1.0f / static_cast<float>(maxLevelDifference);
    const std::int64_t limit = maxLevelDifference;
    // Widened before subtracting, so two extreme levels cannot overflow; the clamp then stops the
    // factor from passing 2.
    const std::int64_t gap =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(attackerLevel) - victimLevel, -limit, limit);
    const float scaled = step * static_cast<float>(gap);
    const float factor = 1.0f + scaled;
    return factor < FightController::kMinimumFactor ? FightController::kMinimumFactor : factor;
}

// Strict comparison: attack 200 at share 0.75 reaches 150, so defence 149 is broken and defence
// 150 holds. BlockPercent and BaseDamage both ask here, so the percentage shown and the damage
// dealt switch at the same point.
bool Breaks(std::int32_t attack, std::int32_t defence, float share) {
    return static_cast<float>(attack) * share > static_cast<float>(defence);
}

// The share of an attack a defence absorbs, in whole percent.
std::int64_t BlockPercent(std::int32_t attack, std::int32_t defence, float share, std::int64_t cap) {
    // A defence that holds blocks the full cap. Otherwise the block is defence over attack: 100
    // against 200 gives 50 percent.
    std::int64_t block = cap;
    if (Breaks(attack, defence, share)) {
        // Only a negative defence breaks a zero attack; that blocks nothing, and must not divide by zero.
        block = attack == 0 ? 0 : static_cast<std::int64_t>(defence) * FightController::kPercentWhole / attack;
    }
    // A negative defence against a positive attack gives a negative share, which counts as no
    // block.
    return std::clamp<std::int64_t>(block, 0, cap);
}

// Pierce is dealt in either case; the part above the defence is added only when the defence
// breaks. With attack 200, share 0.75 and pierce 0.25, defence 100 lets through 100 + 50 = 150,
// while defence 150 leaves just the 50.
std::int64_t BaseDamage(std::int32_t attack, std::int32_t defence, float share, float pierce) {
    const float piercing = static_cast<float>(attack) * pierce;
    if (!Breaks(attack, defence, share)) return RoundSingle(piercing);
    const auto through = static_cast<float>(static_cast<std::int64_t>(attack) - defence);
    return RoundSingle(through + piercing);
}

// Rounds at once, so chained calls round after each factor, and folding two factors into one could
// shift a result by a point.
std::int64_t Scale(std::int64_t value, float factor) { return RoundSingle(static_cast<float>(value) * factor); }

// For a damage of 100 the player's factors 0.8 and 1.25 give hits from 80 to 125.
FightController::HitRange RangeOf(std::int64_t damage, float low, float high) {
    return {Scale(damage, low), Scale(damage, high)};
}

// Stats below zero can make a range negative; cut at zero, a hit can miss its effect but never
// heal its target.
float Bound(std::int64_t value) { return std::max(static_cast<float>(value), 0.0f); }
}

FightController::FightController(const Neighbours& neighbours, const Scene& scene) : n_(neighbours), s_(scene) {}

// The level factor as a whole percent for the battle log: 100 means equal levels, and the result
// stays within 50 to 200.
std::int32_t FightController::GetBuffValue(std::int32_t attackerLevel, std::int32_t victimLevel,
                                           std::int32_t maxLevelDifference) {
    const float factor = LevelFactor(attackerLevel, victimLevel, maxLevelDifference);
    return static_cast<std::int32_t>(RoundSingle(factor * kPercent));
}

std::int64_t FightController::BalanceDamage(std::int64_t damage, std::int32_t attackerLevel,
                                            std::int32_t victimLevel, std::int32_t maxLevelDifference) {
    return Scale(damage, LevelFactor(attackerLevel, victimLevel, maxLevelDifference));
}

// The level gap scales the player's damage alone; the monster's base damage goes straight into its
// range. The two block values and levelBuff are figures for the log and do not enter the damage a
// second time.
FightController::Odds FightController::WorkOutOdds(std::int32_t attack, std::int32_t defence, std::int32_t level,
                                                   const Monster& opponent) {
    Odds odds;
    odds.levelBuff = GetBuffValue(level, opponent.level, kMaxLevelDifference);
    odds.monsterBlock = BlockPercent(attack, opponent.deff, kMonsterBlockShare, kMonsterBlockCap);
    odds.playerBlock = BlockPercent(opponent.attack, defence, kPlayerBlockShare, kPlayerBlockCap);
    const std::int64_t playerBase = BaseDamage(attack, opponent.deff, kMonsterBlockShare, kPlayerPierce);
    const std::int64_t monsterBase = BaseDamage(opponent.attack, defence, kPlayerBlockShare, kMonsterPierce);
    const std::int64_t balanced = BalanceDamage(playerBase, level, opponent.level, kMaxLevelDifference);
    odds.player = RangeOf(balanced, kPlayerHitLow, kPlayerHitHigh);
    odds.monster = RangeOf(monsterBase, kMonsterHitLow, kMonsterHitHigh);
    return odds;
}

FightController::Payouts FightController::WorkOutPayouts(const Monster& opponent, std::int64_t gold,
                                                         std::int64_t nextLevelExperience) {
    Payouts payouts;
    // Two roundings in a row: 80 experience becomes 120, then 150. Gold gets the first factor
    // only, so 80 gold pays 120.
    payouts.winExperience = Scale(Scale(opponent.exp, kRewardScale), kWinExperienceScale);
    payouts.winGold = Scale(opponent.gold, kRewardScale);
    // The gold penalty follows what the player holds, 1000 costing 100 and then 50. The experience
    // penalty follows the next level's requirement instead, 1000 costing 300 and then 150.
    payouts.goldPenalty = Scale(Scale(gold, kGoldPenaltyShare), kPenaltyScale);
    payouts.experiencePenalty = Scale(Scale(nextLevelExperience, kExperiencePenaltyShare), kPenaltyScale);
    return payouts;
}

void FightController::Battle(std::int32_t id) {
    // The payout, the damage and the task kill reach the disk together, once.
    const PreferenceBatch batch(n_.store);
    const Monster* found = n_.monsters.GetMonster(id);
    // An unknown id stops here, with the previous opponent, screen and record untouched.
    if (found == nullptr) return;
    const Monster& opponent = *found;
    monster = found;
    s_.monsterPicture.SetSprite(n_.portraits.SpriteOf(id));
    SetOpponent(
        Phrase("VERSUS_LEVEL", {n_.phrases.MonsterName(opponent.name), static_cast<std::int64_t>(opponent.level)}));
    RebindAutoButton(id);
    // Kept from before the payout, because a win can raise the level; the odds, the event and the
    // record all use the level the battle was fought at.
    const std::int32_t level = n_.statsController.GetLevel();
    const Odds odds = WorkOutOdds(n_.statsController.GetAttack(), n_.statsController.GetDefence(), level, opponent);

    // What the player is told about this battle waits for its replay.
    if (playback_ != nullptr) playback_->Begin();
    Fight fight;
    fight.monsterHealth = opponent.hp;
    fight.playerHealth = n_.statsController.GetHp();
    // Both healths are stored before any hit, as the replay's starting point. The values follow
    // BattleRecord's field order. Starting as a draw with nothing gained or lost means the draw
    // branch need not call Record.
    record_ = {id, level, fight.playerHealth, n_.statsController.GetMaxHp(), fight.monsterHealth, {}, kDraw, level, 0, 0};
    fight.log = Phrase("BATTLE_BUFFS", {odds.monsterBlock, odds.playerBlock, static_cast<std::int64_t>(odds.levelBuff)});
    // If either side starts without health no hit is played, and the tests below settle the result
    // with zero turns.
    if (fight.playerHealth > 0 && fight.monsterHealth > 0) PlayHits(odds, fight);

    // Must come before Win or Lose, which change the gold the penalty is taken from.
    const Payouts payouts =
        WorkOutPayouts(opponent, n_.statsController.GetGold(), n_.experienceController.GetNextLevelExperience());
    s_.battleLog.SetText(fight.log);
    // The monster is tested first. PlayHits stops at the first side to fall, so both can be down
    // only if they started that way, and that counts as a win.
    if (fight.monsterHealth <= 0) {
        Win(fight, payouts, level);
        Record(kWin, payouts.winExperience, payouts.winGold);
    } else if (fight.playerHealth <= 0) {
        Lose(fight, payouts, level);
        Record(kLoss, -payouts.experiencePenalty, -payouts.goldPenalty);
    } else {
        Draw(fight, level);
    }
    // Win, Lose and Draw do not read the hits, so the list can be moved instead of copied. It has
    // to be in the record before Play receives it.
    record_.hits = std::move(fight.hits);
    record_.levelReached = n_.statsController.GetLevel();
    n_.gameManager.RefreshStats();
    if (playback_ == nullptr) {
        PlayOutcome(n_.sounds, record_.result);
    } else {
        playback_->Play(record_, opponent, AutoFightRunning());
    }
}

void FightController::PlayOutcome(SoundEffects& sounds, std::int32_t result) {
    if (result == kWin) sounds.Play(SoundEffect::Win);
    if (result == kLoss) sounds.Play(SoundEffect::Loss);
}

void FightController::Record(std::int32_t result, std::int64_t experience, std::int64_t gold) {
    record_.result = result;
    record_.experience = experience;
    record_.gold = gold;
}

bool FightController::AutoFightRunning() const {
    return autoFightController_ != nullptr && autoFightController_->IsRunning();
}

void FightController::RebindAutoButton(std::int32_t id) {
    // Each battle binds the button again; without clearing, one press would also start fights
    // against earlier opponents.
    s_.autoBtn.RemoveAllListeners();
    s_.autoBtn.AddListener([this, id] {
        // Looked up at the press, not at binding, so the auto-fight may be wired after a battle
        // has bound the button.
        if (autoFightController_ != nullptr) autoFightController_->StartFight(id);
    });
}

// Alternates single hits, the player on even turns, until one side falls or maxTurns is reached.
// Against 250 health, hits of 120, 30 and 130 end it on the third turn with damageTaken at 30.
void FightController::PlayHits(const Odds& odds, Fight& fight) {
    const float playerLow = Bound(odds.player.lowest);
    const float playerHigh = Bound(odds.player.highest);
    const float monsterLow = Bound(odds.monster.lowest);
    const float monsterHigh = Bound(odds.monster.highest);
    const OnePlacePhrase youDeal(n_.phrases.Text("YOU_DEAL"));
    const OnePlacePhrase monsterDeal(n_.phrases.Text("MONSTER_DEAL"));
    fight.hits.reserve(maxTurns);
    while (fight.turns < maxTurns) {
        if (fight.turns > 0) fight.log += kLineBreak;
        const bool playerStrikes = fight.turns % 2 == 0;
        const float rolled = playerStrikes ? n_.random.RangeFloat(playerLow, playerHigh)
                                           : n_.random.RangeFloat(monsterLow, monsterHigh);
        // Rounded once, so the log, the replay and both healths use the same number.
        const std::int64_t hit = RoundDouble(rolled);
        (playerStrikes ? youDeal : monsterDeal).AppendTo(fight.log, GameManager::ChangeNumber(hit));
        fight.hits.push_back(hit);
        if (playerStrikes) {
            fight.monsterHealth -= hit;
        } else {
            fight.playerHealth -= hit;
            // Summed apart from the health because Win and Draw subtract the damage from the
            // player's current health, which a level-up may have changed meanwhile.
            fight.damageTaken += hit;
        }
        ++fight.turns;
        // Checked after every single hit, so a fallen side does not strike back. The health may
        // end below zero.
        if (fight.playerHealth <= 0 || fight.monsterHealth <= 0) break;
    }
}

void FightController::Win(const Fight& fight, const Payouts& payouts, std::int32_t playerLevel) {
    LogFight("win", payouts.winExperience, payouts.winGold, fight.turns, playerLevel);
    s_.autoBtn.SetInteractive(true);
    n_.experienceController.GiveExperiencePoints(payouts.winExperience);
    n_.statsController.AddGold(payouts.winGold);
    // After the level-up refill, so a new level still costs this battle's damage.
    n_.statsController.AddHp(-fight.damageTaken);
    SetSummary(Phrase("WIN_FIGHT", {GameManager::ChangeNumber(payouts.winExperience),
                                    GameManager::ChangeNumber(payouts.winGold)}),
               kWin);
    // Matched by name, not by id, so any catalogue entry with the task's name counts.
    if (monster->name == n_.statsController.GetCurrentTaskMonster()) n_.statsController.AddCurrentTaskKill();
}

// The event carries the penalties as positive amounts, while Battle records them as negative ones.
void FightController::Lose(const Fight& fight, const Payouts& payouts, std::int32_t playerLevel) {
    LogFight("lose", payouts.experiencePenalty, payouts.goldPenalty, fight.turns, playerLevel);
    s_.autoBtn.SetInteractive(false);
    // Both floor at 0, so the summary states what was really taken, not the penalty asked for.
    const std::int64_t experienceBefore = n_.statsController.GetExp();
    // Both balances must be read before the penalties are applied. With 40 experience and a
    // penalty of 150, the summary reports 40.
    const std::int64_t goldBefore = n_.statsController.GetGold();
    n_.experienceController.GiveExperiencePoints(-payouts.experiencePenalty);
    n_.statsController.AddGold(-payouts.goldPenalty);
    // Set outright, since the last hit may have overshot the health that was left.
    n_.statsController.SetHp(0);
    const std::int64_t experienceTaken = std::max<std::int64_t>(experienceBefore - n_.statsController.GetExp(), 0);
    const std::int64_t goldTaken = std::max<std::int64_t>(goldBefore - n_.statsController.GetGold(), 0);
    SetSummary(Phrase("LOSE_FIGHT", {GameManager::ChangeNumber(experienceTaken), GameManager::ChangeNumber(goldTaken)}),
               kLoss);
}

// Reached only while both sides stand, so the damage taken is less than the health the player
// began with.
void FightController::Draw(const Fight& fight, std::int32_t playerLevel) {
    LogFight("draw", 0, 0, fight.turns, playerLevel);
    s_.autoBtn.SetInteractive(true);
    n_.statsController.AddHp(-fight.damageTaken);
    SetSummary(Phrase("DRAW_FIGHT", {static_cast<std::int64_t>(maxTurns)}), kDraw);
}

// Reads the opponent from monster, which Battle sets before any outcome runs.
void FightController::LogFight(const char* result, std::int64_t experience, std::int64_t gold, std::int32_t turns,
                               std::int32_t playerLevel) {
    n_.analytics.LogEvent(kFightEvent, {{"monster", monster->name},
                                        {"monster_lvl", static_cast<std::int64_t>(monster->level)},
                                        {"player_lvl", static_cast<std::int64_t>(playerLevel)},
                                        {"result", std::string(result)},
                                        {"exp", experience},
                                        {"gold", gold},
                                        {"turns", static_cast<std::int64_t>(turns)}});
}

void FightController::SetOpponent(const std::string& opponent) {
    s_.versusText.SetText(Phrase("YOU_FIGHT", {opponent}));
}

// A type other than the three results changes the text and keeps the previous tint.
void FightController::SetSummary(const std::string& text, std::int32_t type) {
    s_.summaryText.SetText(text);
    if (type == kWin) s_.resultBackground.SetTint(kWinColor);
    if (type == kDraw) s_.resultBackground.SetTint(kDrawColor);
    if (type == kLoss) s_.resultBackground.SetTint(kLossColor);
}

std::string FightController::Phrase(const char* key, const std::vector<PhraseArgument>& arguments) const {
    return FormatPhrase(n_.phrases.Text(key), arguments);
}
