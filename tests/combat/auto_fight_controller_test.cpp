/*
 * Checks the auto fight loop in two ways. Some tests start it as a player would, by a tapped fight
 * and the auto button, and let the clock run; others set the state by hand and call Battle for a
 * single step. The cycle goes from the monster list to a fight, or to the shaman when health is
 * low, and back to the list, and it waits where energy or money is missing. Fight counts are
 * compared with a value read beforehand, because the tapped fight counts too. Heal threshold and
 * hourly rate are checked as plain functions.
 */
#include <limits>

#include "combat/AutoFightController.h"
#include "combat/FightController.h"
#include "support/TestGame.h"

namespace {
// These ids also serve as row numbers when StartFromTheList picks a monster from the list.
constexpr std::int32_t kRatId = 0;
constexpr std::int32_t kBanditId = 2;

class AutoFight : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
        stats().SetLevel(10);
        // Filled after the level is set, so it is the maximum of a level 10 player. With full
        // energy and plenty of gold as well, the cycle waits only where a test takes something
        // away.
        stats().SetHp(stats().GetMaxHp());
        stats().SetEnergy(StatsController::kMaxEnergy);
        stats().SetGold(1000000);
        OpenMenu("monsters");
    }
    AutoFightController& autoFight() { return combat().autoFightController; }
    // The casts are to references, so a control of another type throws and fails the test instead
    // of giving a null pointer.
    Button& AutoButton() { return dynamic_cast<Button&>(host.At("FightGUI/autoBtn")); }
    bool Emitting() { return dynamic_cast<ParticleEmission&>(host.At("AutoGUI/particles")).IsEmitting(); }
    Control* Current() { return menu().CurrentMenu(); }
    // A tapped fight, then the fight screen's auto button, as the player does it.
    void StartFromTheList(int row) {
        auto& list = dynamic_cast<RecyclingList&>(host.At("MonstersGUI/monsterList"));
        ASSERT_TRUE(host.Tap(list.AcquireRow(row)->Path()));
        // Gives the fight screen time to come up before its button is tapped.
        host.Advance(1.0);
        ASSERT_TRUE(host.Tap("FightGUI/autoBtn"));
    }
    // Frames until the fight count moves; false if it does not within the time.
    bool RunUntilAFight(double seconds) {
        const std::int32_t fights = stats().GetFights();
        // Returns on the very frame the fight is counted, while its replay may still be running.
        // Tests that read what is shown afterwards have to advance past the replay first.
        for (double t = 0; t < seconds; t += Scheduler::kFrameSeconds) {
            host.Frame();
            if (stats().GetFights() != fights) return true;
        }
        return false;
    }
};

TEST_F(AutoFight, AutoButtonStartsTheOverlayAgainstTheLastBattlesMonster) {
    // Drops earlier events, so that entry 0 below belongs to this start.
    host.analytics.events.clear();
    StartFromTheList(kBanditId);
    EXPECT_TRUE(host.IsOpen("AutoGUI"));
    EXPECT_EQ(host.Text("AutoGUI/snackText"),
              FormatPhrase(Phrase("AUTO_FIGHT_ENABLED"), {std::string("Bandit"), std::int64_t{6}}));
    EXPECT_TRUE(Emitting());
    EXPECT_FALSE(AutoButton().IsInteractive());
    // The loop begins at the list, not with a battle, so the first fight comes one step later.
    EXPECT_EQ(autoFight().currentMenu, "monsters");
    const RecordedEvent event = host.analytics.Named("autofight").at(0);
    EXPECT_EQ(event.Text("monster"), "Bandit");
    EXPECT_EQ(event.Int("monster_lvl"), 6);
    EXPECT_EQ(event.Int("player_lvl"), 10);
}

TEST_F(AutoFight, FightsOneBattleEverySecond) {
    StartFromTheList(kRatId);
    const std::int32_t fights = stats().GetFights();
    // Steps come every half second and alternate between list and battle, which puts fights at
    // about 0.5, 1.5 and 2.5 s. The window closes well before a fourth at 3.5 s.
    host.Advance(3.1);
    EXPECT_EQ(stats().GetFights(), fights + 3);
    EXPECT_EQ(host.analytics.Named("fight").back().Text("monster"), "Rat");
}

TEST_F(AutoFight, WaitsOnTheListForEnergyAndFightsAsSoonAsItRegenerates) {
    StartFromTheList(kRatId);
    stats().SetEnergy(0);
    const std::int32_t fights = stats().GetFights();
    // At one energy per quarter second this brings about two, short of the four a fight costs,
    // although the cycle has checked in the meantime.
    host.Advance(0.6);
    EXPECT_EQ(stats().GetFights(), fights);
    EXPECT_EQ(Current(), &host.At("MonstersGUI"));
    ASSERT_TRUE(RunUntilAFight(2.0));
    // The clock adds one a quarter second, the cycle checks every half: it fought at 4 or 5.
    EXPECT_LE(stats().GetEnergy(), 1);
}

TEST_F(AutoFight, WaitsOnTheShamanWhileGoldIsShortThenHealsAndFights) {
    stats().SetGold(0);
    StartFromTheList(kRatId);
    // Emptied only after the tapped fight, since a battle begun without health has no hits at all.
    stats().SetHp(0);
    const std::int32_t fights = stats().GetFights();
    host.Advance(3.0);
    EXPECT_EQ(Current(), &host.At("ShamanGUI"));
    EXPECT_EQ(stats().GetFights(), fights);
    stats().SetGold(1000000);
    // At worst the heal comes half a second after the gold and the fight half a second after the
    // heal, so 1.6 s leaves room.
    ASSERT_TRUE(RunUntilAFight(1.6));
    EXPECT_GT(stats().GetHp(), 0);
    EXPECT_EQ(host.analytics.Named("heal").size(), 1u);
}

TEST_F(AutoFight, StopButtonEndsTheLoopAndFreesTheAutoButton) {
    StartFromTheList(kRatId);
    ASSERT_TRUE(host.Tap("AutoGUI/stopBtn"));
    EXPECT_FALSE(host.IsOpen("AutoGUI"));
    EXPECT_FALSE(Emitting());
    EXPECT_TRUE(AutoButton().IsInteractive());
    EXPECT_FALSE(autoFight().IsRunning());
    const std::int32_t fights = stats().GetFights();
    // Long enough for three fights if the loop were still alive.
    host.Advance(3.0);
    EXPECT_EQ(stats().GetFights(), fights);
}

TEST_F(AutoFight, BackKeyStopsItWithoutChangingTheScreen) {
    StartFromTheList(kRatId);
    host.Advance(0.1);
    // Remembered before the key press: the overlay must use up the key, so that it does not also
    // leave the screen beneath.
    Control* screen = Current();
    host.PressBack();
    host.Advance(1.0);
    EXPECT_FALSE(host.IsOpen("AutoGUI"));
    EXPECT_FALSE(autoFight().IsRunning());
    EXPECT_EQ(Current(), screen);
}

TEST_F(AutoFight, SecondStartReplacesTheRunningLoop) {
    StartFromTheList(kRatId);
    // Puts the second start inside a step of the first loop, so a surviving first loop would fight
    // at moments of its own.
    host.Advance(0.2);
    autoFight().StartFight(kBanditId);
    const std::int32_t fights = stats().GetFights();
    host.Advance(3.1);
    // One loop: battles at 0.5, 1.5 and 2.5 s; two loops would fight about twice as often.
    EXPECT_EQ(stats().GetFights(), fights + 3);
    // A single stop has to end everything; a loop left over from the first start would add fights
    // in the next three seconds.
    autoFight().StopFight();
    host.Advance(3.0);
    EXPECT_EQ(stats().GetFights(), fights + 3);
}

// The threshold is autoHealValue percent of maxHp, rounded to the nearest whole number.
struct ThresholdCase {
    const char* name;
    std::int64_t maxHp;
    std::int32_t autoHealValue;
    std::int64_t threshold;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class HealThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(HealThreshold, RoundsThePercentageOfMaximumHealth) {
    EXPECT_EQ(AutoFightController::HealThreshold(GetParam().maxHp, GetParam().autoHealValue), GetParam().threshold);
}

constexpr std::int64_t kMostHealth = std::numeric_limits<std::int64_t>::max();
// Halves go to the even neighbour: 50% of 1001 is 500.5 and gives 500, 50% of 1003 is 501.5 and
// gives 502. A result beyond the 64-bit range stops at its largest value instead of wrapping to a
// negative one, which would turn healing off. A negative percentage keeps its sign.
const ThresholdCase kThresholds[] = {
    {"Default", 1000, 40, 400},
    {"Zero", 1000, 0, 0},
    {"Full", 1000, 100, 1000},
    {"HalfGoesToEvenDown", 1001, 50, 500},
    {"HalfGoesToEvenUp", 1003, 50, 502},
    {"SaturatedHealthDoesNotWrap", kMostHealth, 100, kMostHealth},
    {"DamagedPercentageDoesNotWrap", 1000000000000LL, std::numeric_limits<std::int32_t>::max(), kMostHealth},
    {"DamagedNegativePercentageStaysNegative", kMostHealth, -50, -4611686018427387904LL},
};

INSTANTIATE_TEST_SUITE_P(Cases, HealThreshold, ::testing::ValuesIn(kThresholds),
                         [](const auto& info) { return std::string(info.param.name); });

// One step of the cycle from the monster list or the fight screen.
struct ListStep {
    const char* name;
    const char* from;
    std::int32_t energy;
    std::int32_t autoHeal;
    // An offset from the computed threshold: 0 puts health exactly on it, -1 just below, whatever
    // the player's maximum is.
    std::int64_t healthAboveThreshold;
    // The state the cycle should hold afterwards, while screen names the control that should be
    // showing; the two use different names for the same place.
    const char* to;
    const char* screen;
    std::int32_t fights;
};

void PrintTo(const ListStep& c, std::ostream* os) { *os << c.name; }

class AutoFightListStep : public AutoFight, public ::testing::WithParamInterface<ListStep> {};

TEST_P(AutoFightListStep, MovesTheCycle) {
    const ListStep& c = GetParam();
    stats().ChangeAutoHealValue(std::to_string(c.autoHeal));
    stats().SetHp(AutoFightController::HealThreshold(stats().GetMaxHp(), c.autoHeal) + c.healthAboveThreshold);
    stats().SetEnergy(c.energy);
    // The state is written by hand instead of through StartFight, so the one call to Battle below
    // is the only step taken.
    autoFight().monsterId = kRatId;
    autoFight().currentMenu = c.from;
    const std::int32_t fights = stats().GetFights();
    autoFight().Battle();
    EXPECT_EQ(autoFight().currentMenu, c.to);
    EXPECT_EQ(Current(), &host.At(c.screen));
    EXPECT_EQ(stats().GetFights(), fights + c.fights);
    // Only a fight costs energy: the cases with four energy that fight end at 0, and a waiting or
    // healing step leaves it untouched.
    EXPECT_EQ(stats().GetEnergy(), c.energy - c.fights * FightController::kFightEnergy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoFightListStep,
    ::testing::Values(ListStep{"ThreeEnergyWaitsOnTheList", "monsters", 3, 40, 0, "monsters", "MonstersGUI", 0},
                      ListStep{"HealthAtTheThresholdFights", "monsters", 4, 40, 0, "fight", "FightGUI", 1},
                      ListStep{"HealthBelowTheThresholdSeesTheShaman", "monsters", 4, 40, -1, "shaman", "ShamanGUI",
                               0},
                      // Threshold 0: a player with no health fights (and loses) rather than heal.
                      ListStep{"AutoHealZeroNeverHeals", "monsters", 4, 0, 0, "fight", "FightGUI", 1},
                      ListStep{"UnknownStateDoesNothing", "quests", 100, 40, 0, "quests", "MonstersGUI", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One step on the shaman screen.
struct ShamanStep {
    const char* name;
    bool healWithEnergy;
    // How much is missing from the price, in energy or in gold depending on healWithEnergy; 0
    // means the exact price is there.
    std::int64_t shortBy;
    bool heals;
};

void PrintTo(const ShamanStep& c, std::ostream* os) { *os << c.name; }

class AutoFightShamanStep : public AutoFight, public ::testing::WithParamInterface<ShamanStep> {};

TEST_P(AutoFightShamanStep, HealsOnlyWhenThePriceIsThere) {
    const ShamanStep& c = GetParam();
    stats().ToggleHealType(c.healWithEnergy);
    // Set before the price is asked for below, so the price belongs to this state, and low enough
    // for a heal to be visible.
    stats().SetHp(stats().GetMaxHp() / 4);
    ShamanController& shaman = combat().shamanController;
    if (c.healWithEnergy) {
        stats().SetEnergy(shaman.GetEnergyCost() - static_cast<std::int32_t>(c.shortBy));
    } else {
        stats().SetGold(shaman.GetGoldCost() - c.shortBy);
    }
    autoFight().currentMenu = "shaman";
    autoFight().Battle();
    // Compares two truths: health is full exactly when the case should heal. The quarter set above
    // rules out a pass without healing.
    EXPECT_EQ(stats().GetHp() == stats().GetMaxHp(), c.heals);
    EXPECT_EQ(autoFight().currentMenu, c.heals ? "monsters" : "shaman");
    // Waiting for the price has to stay silent, or the loop would open a popup on every step.
    EXPECT_FALSE(host.IsOpen("InfoPopup"));
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoFightShamanStep,
                         ::testing::Values(ShamanStep{"GoldTooLowWaits", false, 1, false},
                                           ShamanStep{"ExactGoldHeals", false, 0, true},
                                           ShamanStep{"EnergyTooLowWaits", true, 1, false},
                                           ShamanStep{"ExactEnergyHeals", true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });
}

namespace {
// Past the replay of the battle just fought, inside the same half-second step.
constexpr double kPastTheReplay = 0.45;

TEST_F(AutoFight, OverlayCountsTheRunAndTheStopShowsItsTotals) {
    StartFromTheList(kRatId);
    ASSERT_TRUE(RunUntilAFight(2.0));
    host.Advance(kPastTheReplay);
    const Monster& rat = *host.scene().monsters.GetMonster(kRatId);
    // The expected amounts come from the fight controller's own calculation, so changed monster
    // data does not break the test.
    const FightController::Payouts pay = FightController::WorkOutPayouts(rat, 0, 0);
    const AutoFightController::RunTotals& totals = autoFight().Totals();
    // The tapped fight that led here is not part of the run, so the first automatic battle makes
    // the total 1.
    EXPECT_EQ(totals.fights, 1);
    EXPECT_EQ(totals.wins, 1);
    EXPECT_EQ(totals.losses, 0);
    EXPECT_EQ(totals.experience, pay.winExperience);
    EXPECT_EQ(totals.gold, pay.winGold);
    const std::string shown = host.Text("AutoGUI/totalsText");
    EXPECT_NE(shown.find("+" + GameManager::ChangeNumber(pay.winGold)), std::string::npos) << shown;

    ASSERT_TRUE(RunUntilAFight(2.0));
    host.Advance(kPastTheReplay);
    EXPECT_EQ(autoFight().Totals().fights, 2);
    ASSERT_TRUE(host.Tap("AutoGUI/stopBtn"));
    EXPECT_TRUE(host.IsOpen("InfoPopup"));
    const std::string summary = host.Text("InfoPopup/InfoPopupText");
    EXPECT_NE(summary.find("+" + GameManager::ChangeNumber(2 * pay.winExperience)), std::string::npos) << summary;
}

TEST_F(AutoFight, LevelsReachedShowInTheOverlayLineInsteadOfPopups) {
    // One point short at level 4, so the tapped fight raises the player to 5 and opens the
    // ordinary popup. That popup is hidden and the experience set one short again, so the
    // automatic battle alone makes the step to 6.
    stats().SetLevel(4);
    stats().SetExp(host.scene().experienceController.GetNextLevelExperience() - 1);
    StartFromTheList(kRatId);
    menu().HideInfoPopup();
    stats().SetExp(host.scene().experienceController.GetNextLevelExperience() - 1);
    ASSERT_TRUE(RunUntilAFight(2.0));
    host.Advance(kPastTheReplay);
    EXPECT_EQ(stats().GetLevel(), 6);
    EXPECT_FALSE(host.IsOpen("InfoPopup"));
    EXPECT_EQ(host.Text("AutoGUI/levelText"), FormatPhrase(Phrase("LEVEL_UP_TOAST"), {std::int64_t{6}}));
}

TEST_F(AutoFight, ItsOwnHealsAreCountedInTheOverlayInsteadOfToasted) {
    StartFromTheList(kRatId);
    // The tapped fight's own reward toast.
    host.scene().toasts.Hide();
    stats().SetHp(1);
    // Stops at the first visit, because a later fight could take health again and spoil the check
    // for full health. The limit of four steps keeps a loop that never heals from hanging the
    // test.
    for (int step = 0; step < 4 && autoFight().Totals().shamanVisits == 0; ++step) {
        host.Advance(AutoFightController::kWaitTime);
    }
    ASSERT_EQ(autoFight().Totals().shamanVisits, 1);
    EXPECT_EQ(stats().GetHp(), stats().GetMaxHp());
    EXPECT_FALSE(host.IsOpen("Toast"));
}

// A fresh run has 0 seconds, which counts as one second, the length of a cycle, and avoids a
// division by zero: 100 * 3600 / 1 = 360000. After 60 s it is 100 * 3600 / 60 = 6000, and a net
// loss of 30 gives -1800.
TEST(AutoFightRate, ExperiencePerHourCountsAtLeastOneCycle) {
    AutoFightController::RunTotals totals;
    totals.experience = 100;
    EXPECT_EQ(AutoFightController::ExperiencePerHour(totals), 360000);
    totals.seconds = 60;
    EXPECT_EQ(AutoFightController::ExperiencePerHour(totals), 6000);
    totals.experience = -30;
    EXPECT_EQ(AutoFightController::ExperiencePerHour(totals), -1800);
}
}
