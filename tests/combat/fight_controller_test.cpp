#include "combat/FightController.h"

#include <algorithm>

#include "support/TestGame.h"

namespace {
// Hit ranges and blocks, worked out before the first hit.
struct OddsCase {
    const char* name;
    std::int32_t attack, defence, level;
    Monster opponent;
    std::int64_t monsterBlock, playerBlock;
    std::int32_t levelBuff;
    FightController::HitRange player, monster;
};

void PrintTo(const OddsCase& c, std::ostream* os) { *os << c.name; }

const Monster kGolem{"Golem", 10, 150, 40, 50, 10, 3};

class BattleOdds : public ::testing::TestWithParam<OddsCase> {};

TEST_P(BattleOdds, MatchTheWorkedNumbers) {
    const OddsCase& c = GetParam();
    const FightController::Odds odds = FightController::WorkOutOdds(c.attack, c.defence, c.level, c.opponent);
    EXPECT_EQ(odds.monsterBlock, c.monsterBlock);
    EXPECT_EQ(odds.playerBlock, c.playerBlock);
    EXPECT_EQ(odds.levelBuff, c.levelBuff);
    EXPECT_EQ(odds.player.lowest, c.player.lowest);
    EXPECT_EQ(odds.player.highest, c.player.highest);
    EXPECT_EQ(odds.monster.lowest, c.monster.lowest);
    EXPECT_EQ(odds.monster.highest, c.monster.highest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleOdds,
    ::testing::Values(
        OddsCase{"EqualLevels", 100, 20, 10, kGolem, 50, 50, 100, {60, 94}, {16, 26}},
        // Factor 1.5: 112.5 balances to 112; the monster's damage is never balanced.
        OddsCase{"SeventyFiveLevelsAbove", 100, 20, 85, kGolem, 50, 50, 150, {90, 140}, {16, 26}},
        // Factor floors at 0.5: 37.5 balances to 38.
        OddsCase{"NinetyNineLevelsBelow", 100, 20, 1, {"Giant", 100, 1, 40, 50, 0, 0}, 50, 50, 50, {30, 48},
                 {16, 26}},
        // 100 x 0.75 = 75 and 40 x 0.95 = 38 do not break the defences.
        OddsCase{"EqualShareFailsTheStrictComparison", 100, 38, 10, {"Wall", 10, 1, 40, 75, 0, 0}, 75, 95, 100,
                 {20, 31}, {2, 2}},
        OddsCase{"NoAttackOnEitherSideHitsZero", 0, 0, 1, {"Pebble", 1, 1, 0, 0, 0, 0}, 75, 95, 100, {0, 0},
                 {0, 0}},
        // A negative defence is broken by a zero attack and blocks nothing.
        OddsCase{"NegativeDefenceAgainstZeroAttack", 0, 0, 1, {"Slime", 1, 1, 0, -4, 0, 0}, 0, 95, 100, {3, 5},
                 {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFactor, RunsFromHalfToDoubleInStepsOfOneHundredFiftieth) {
    EXPECT_EQ(FightController::GetBuffValue(10, 10, 150), 100);
    EXPECT_EQ(FightController::GetBuffValue(10, 85, 150), 50);
    EXPECT_EQ(FightController::GetBuffValue(10, 84, 150), 51);
    EXPECT_EQ(FightController::GetBuffValue(160, 10, 150), 200);
    EXPECT_EQ(FightController::GetBuffValue(3000, 1, 150), 200);
    EXPECT_EQ(FightController::BalanceDamage(75, 85, 10, 150), 112);
}

struct PayoutCase {
    const char* name;
    std::int32_t monsterExp, monsterGold;
    std::int64_t playerGold, nextLevelExperience;
    FightController::Payouts expected;
};

void PrintTo(const PayoutCase& c, std::ostream* os) { *os << c.name; }

class BattlePayouts : public ::testing::TestWithParam<PayoutCase> {};

TEST_P(BattlePayouts, RoundEachStepHalfToEven) {
    const PayoutCase& c = GetParam();
    const Monster monster{"M", 1, 1, 1, 1, c.monsterExp, c.monsterGold};
    const FightController::Payouts p = FightController::WorkOutPayouts(monster, c.playerGold, c.nextLevelExperience);
    EXPECT_EQ(p.winExperience, c.expected.winExperience);
    EXPECT_EQ(p.winGold, c.expected.winGold);
    EXPECT_EQ(p.goldPenalty, c.expected.goldPenalty);
    EXPECT_EQ(p.experiencePenalty, c.expected.experiencePenalty);
}

INSTANTIATE_TEST_SUITE_P(Cases, BattlePayouts,
                         ::testing::Values(PayoutCase{"Exp1Gold1Gold5", 1, 1, 5, 0, {2, 2, 0, 0}},
                                           PayoutCase{"Exp2Gold3Gold15", 2, 3, 15, 1000, {4, 4, 1, 150}},
                                           PayoutCase{"Exp3Gold25", 3, 0, 25, 5, {5, 0, 1, 1}},
                                           PayoutCase{"Exp10Gold1000", 10, 0, 1000, 0, {19, 0, 50, 0}},
                                           PayoutCase{"Gold12345HalfGoesToEven", 0, 0, 12345, 0, {0, 0, 617, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Battles on the real scene with scripted hits.
class BattleOnScene : public TestGame {
protected:
    static constexpr std::int32_t kGolemId = 5;
    static constexpr std::int32_t kGhostId = 6;
    static constexpr std::int32_t kPebbleId = 7;
    static constexpr std::int32_t kRatId = 0;

    void SetUp() override {
        GameContent content = TestContent();
        content.monsters.push_back(kGolem);
        content.monsters.push_back({"Ghost", 1, 0, 1, 0, 10, 3});
        content.monsters.push_back({"Pebble", 1, 1000, 0, 0, 10, 3});
        ASSERT_TRUE(host.Boot(content));
        StartPlaying();
        host.analytics.events.clear();
    }
    // A = 100, D = 20 at level 10.
    void WorkedExamplePlayer(std::int64_t health, std::int64_t gold) {
        stats().SetLevel(10);
        stats().SetAttack(50);
        stats().SetDefence(20);
        stats().SetHp(health);
        stats().SetGold(gold);
    }
    FightController& fight() { return combat().fightController; }
    std::string Line(const char* key, const std::string& hit) { return FormatPhrase(Phrase(key), {hit}); }
    std::string Buffs(std::int64_t monsterBlock, std::int64_t playerBlock, std::int64_t buff) {
        return FormatPhrase(Phrase("BATTLE_BUFFS"), {monsterBlock, playerBlock, buff});
    }
    RecordedEvent LastFight() { return host.analytics.Named("fight").back(); }
    Rgba Tint() { return dynamic_cast<Picture&>(host.At("FightGUI/resultBackground")).Tint(); }
};

TEST_F(BattleOnScene, WorkedExampleWinWritesTheLogPaysAndCountsTheTaskKill) {
    WorkedExamplePlayer(500, 100);
    stats().SetCurrentTaskMonster("Golem");
    stats().SetCurrentTaskMonstersCount(10);
    stats().SetCurrentTaskKills(0);
    const std::int64_t expBefore = stats().GetExp();
    // The roll rounds in double precision, halves to even: 60.5 -> 60, 16.5 -> 16, 93.5 -> 94.
    host.random.QueueFloats({60.5f, 16.5f, 93.5f});
    fight().Battle(kGolemId);

    EXPECT_EQ(host.Text("FightGUI/versusText"), FormatPhrase(Phrase("YOU_FIGHT"), {std::string("Golem (10 lvl)")}));
    EXPECT_EQ(host.Text("FightGUI/battleLog"), Buffs(50, 50, 100) + Line("YOU_DEAL", "60") + "\n" +
                                                   Line("MONSTER_DEAL", "16") + "\n" + Line("YOU_DEAL", "94"));
    EXPECT_EQ(stats().GetHp(), 500 - 16);
    EXPECT_EQ(stats().GetGold(), 100 + 4);
    EXPECT_EQ(stats().GetExp(), expBefore + 19);
    EXPECT_EQ(stats().GetCurrentTaskKills(), 1);
    EXPECT_EQ(host.Text("FightGUI/summaryText"), FormatPhrase(Phrase("WIN_FIGHT"), {std::string("19"), std::string("4")}));
    EXPECT_EQ(Tint(), (Rgba{71, 203, 80, 155}));
    EXPECT_TRUE(host.At("FightGUI/autoBtn").IsShown());
    EXPECT_TRUE(dynamic_cast<Button&>(host.At("FightGUI/autoBtn")).IsInteractive());
    EXPECT_EQ(fight().monster, host.scene().monsters.GetMonster(kGolemId));

    const RecordedEvent event = LastFight();
    std::vector<std::string> names;
    for (const auto& p : event.parameters) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"monster", "monster_lvl", "player_lvl", "result", "exp", "gold", "turns"}));
    EXPECT_EQ(event.Text("monster"), "Golem");
    EXPECT_EQ(event.Int("monster_lvl"), 10);
    EXPECT_EQ(event.Int("player_lvl"), 10);
    EXPECT_EQ(event.Text("result"), "win");
    EXPECT_EQ(event.Int("exp"), 19);
    EXPECT_EQ(event.Int("gold"), 4);
    EXPECT_EQ(event.Int("turns"), 3);
}

TEST_F(BattleOnScene, WinAgainstAnotherMonsterCountsNoTaskKill) {
    WorkedExamplePlayer(500, 0);
    stats().SetCurrentTaskMonster("golem");
    stats().SetCurrentTaskMonstersCount(10);
    stats().SetCurrentTaskKills(0);
    host.random.QueueFloats({94, 16, 94});
    fight().Battle(kGolemId);
    EXPECT_EQ(LastFight().Text("result"), "win");
    EXPECT_EQ(stats().GetCurrentTaskKills(), 0);
}

TEST_F(BattleOnScene, LossTakesPenaltiesEmptiesHealthAndLocksTheAutoButton) {
    WorkedExamplePlayer(30, 1000);
    stats().SetExp(10);
    const std::int64_t next = host.scene().experienceController.GetNextLevelExperience();
    const std::int64_t expPenalty = FightController::WorkOutPayouts(kGolem, 0, next).experiencePenalty;
    host.random.QueueFloats({60, 26, 60, 26});
    fight().Battle(kGolemId);

    EXPECT_EQ(stats().GetHp(), 0);
    EXPECT_EQ(stats().GetGold(), 950);
    EXPECT_EQ(stats().GetExp(), std::max<std::int64_t>(10 - expPenalty, 0));
    EXPECT_EQ(stats().GetLevel(), 10);
    EXPECT_FALSE(dynamic_cast<Button&>(host.At("FightGUI/autoBtn")).IsInteractive());
    EXPECT_EQ(host.Text("FightGUI/summaryText"),
              FormatPhrase(Phrase("LOSE_FIGHT"),
                           {GameManager::ChangeNumber(std::min<std::int64_t>(expPenalty, 10)), std::string("50")}));
    EXPECT_EQ(Tint(), (Rgba{255, 96, 96, 155}));
    EXPECT_EQ(LastFight().Text("result"), "lose");
    EXPECT_EQ(LastFight().Int("gold"), 50);
    EXPECT_EQ(LastFight().Int("exp"), expPenalty);
    EXPECT_EQ(LastFight().Int("turns"), 4);
}

TEST_F(BattleOnScene, LossWithNothingToTakeSaysNothingWasTaken) {
    WorkedExamplePlayer(0, 0);
    stats().SetExp(0);
    fight().Battle(kGolemId);
    EXPECT_EQ(host.Text("FightGUI/summaryText"),
              FormatPhrase(Phrase("LOSE_FIGHT"), {std::string("0"), std::string("0")}));
    EXPECT_GT(LastFight().Int("exp"), 0);
}

TEST_F(BattleOnScene, EnteringWithNoHealthLosesWithoutAHit) {
    WorkedExamplePlayer(0, 1000);
    fight().Battle(kGolemId);
    EXPECT_EQ(host.Text("FightGUI/battleLog"), Buffs(50, 50, 100));
    EXPECT_EQ(LastFight().Text("result"), "lose");
    EXPECT_EQ(LastFight().Int("turns"), 0);
    EXPECT_EQ(stats().GetGold(), 950);
}

TEST_F(BattleOnScene, MonsterWithNoHealthIsBeatenWithoutAHitForTheFullReward) {
    WorkedExamplePlayer(500, 0);
    fight().Battle(kGhostId);
    EXPECT_EQ(LastFight().Text("result"), "win");
    EXPECT_EQ(LastFight().Int("turns"), 0);
    EXPECT_EQ(stats().GetGold(), 4);
    EXPECT_EQ(stats().GetHp(), 500);
}

TEST_F(BattleOnScene, ZeroRangesDrawAfterOneHundredHitsAndKeepHealth) {
    stats().SetLevel(1);
    stats().SetAttack(-5);  // A = 0
    stats().SetDefence(0);
    stats().SetHp(20);
    stats().SetGold(10);
    dynamic_cast<Button&>(host.At("FightGUI/autoBtn")).SetInteractive(false);
    fight().Battle(kPebbleId);

    const std::string log = host.Text("FightGUI/battleLog");
    const std::string buffs = Buffs(75, 95, 100);
    ASSERT_EQ(log.rfind(buffs, 0), 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n') - std::count(buffs.begin(), buffs.end(), '\n'), 99);
    EXPECT_EQ(LastFight().Text("result"), "draw");
    EXPECT_EQ(LastFight().Int("turns"), 100);
    EXPECT_EQ(LastFight().Int("exp"), 0);
    EXPECT_EQ(LastFight().Int("gold"), 0);
    EXPECT_EQ(stats().GetHp(), 20);
    EXPECT_EQ(stats().GetGold(), 10);
    EXPECT_TRUE(dynamic_cast<Button&>(host.At("FightGUI/autoBtn")).IsInteractive());
    EXPECT_EQ(host.Text("FightGUI/summaryText"), FormatPhrase(Phrase("DRAW_FIGHT"), {std::int64_t{100}}));
    EXPECT_EQ(Tint(), (Rgba{64, 36, 26, 155}));
}

TEST_F(BattleOnScene, DrawKeepsTheDamageTaken) {
    stats().SetLevel(1);
    stats().SetAttack(-4);  // A = 1: no damage through the golem's defence
    stats().SetHp(100000);
    for (int i = 0; i < FightController::kMaxTurns / 2; ++i) host.random.QueueFloats({0.0f, 40.0f});
    fight().Battle(kGolemId);
    EXPECT_EQ(LastFight().Text("result"), "draw");
    EXPECT_EQ(stats().GetHp(), 100000 - 50 * 40);
}

TEST_F(BattleOnScene, WinWithALevelUpKeepsThisBattlesDamage) {
    stats().SetLevel(1);
    stats().SetExp(host.scene().experienceController.GetNextLevelExperience() - 1);
    stats().SetHp(20);
    host.random.QueueFloats({8, 3, 8});
    fight().Battle(kRatId);
    EXPECT_EQ(stats().GetLevel(), 2);
    EXPECT_EQ(stats().GetHp(), StatsController::MaxHpForLevel(2) - 3);
    EXPECT_EQ(LastFight().Int("player_lvl"), 1);
}

TEST_F(BattleOnScene, SummaryOfAnUnknownTypeKeepsTheColour) {
    fight().SetSummary("a", FightController::kWin);
    fight().SetSummary("b", 7);
    EXPECT_EQ(host.Text("FightGUI/summaryText"), "b");
    EXPECT_EQ(Tint(), (Rgba{71, 203, 80, 155}));
}
}
