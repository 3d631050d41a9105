/*
 * Runs the auto-fight as a small state machine whose state is `currentMenu`. StartFight resets the
 * totals, starts a repeating scheduler task and takes the first step; after that the task calls
 * Battle, which does the work of the current screen and moves to the next. A step that lacks
 * energy or gold changes nothing, so the next one tries it again. Totals build up from the fight
 * controller's last battle record and are shown during the run and in StopFight's summary.
 */
#include "combat/AutoFightController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "combat/FightController.h"
#include "core/GameManager.h"
#include "core/GameMath.h"
#include "core/StatsController.h"
#include "platform/PhraseFormat.h"
#include "ui/MenuController.h"

namespace {
constexpr const char* kAutoFightEvent = "autofight";
constexpr int kSecondsPerMinute = 60;
// Seconds below this get a leading zero: "4:05".
constexpr int kTwoDigitSeconds = 10;

// The fraction is dropped and minutes are not carried into hours: 65.9 gives "1:05" and 3600 gives
// "60:00".
std::string MinutesAndSeconds(double seconds) {
    const auto whole = static_cast<std::int64_t>(seconds);
    const std::int64_t minutes = whole / kSecondsPerMinute;
    const std::int64_t rest = whole % kSecondsPerMinute;
    return std::to_string(minutes) + (rest < kTwoDigitSeconds ? ":0" : ":") + std::to_string(rest);
}
}

AutoFightController::AutoFightController(const Neighbours& neighbours, const Scene& scene)
    : n_(neighbours), s_(scene) {}

// Takes `autoHealValue` as a percentage of full health: 250 health at 30 gives 7500 / 100 = 75.
// The product is taken in integers while it fits.
std::int64_t AutoFightController::HealThreshold(std::int64_t maxHp, std::int32_t autoHealValue) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(maxHp, autoHealValue, &product)) {
        // A saturated health or a damaged percentage: the product only has to land near its true size.
        return RoundSingle(static_cast<float>(static_cast<double>(maxHp) * autoHealValue) / kPercent);
    }
    return RoundSingle(static_cast<float>(product) / kPercent);
}

void AutoFightController::StartFight(std::int32_t id) {
    const Monster* found = n_.monsters.GetMonster(id);
    // An unknown id leaves before anything is touched, so a run already going carries on with its
    // own monster.
    if (found == nullptr) return;
    monsterId = id;
    monster = found;
    s_.snackText.SetText(
        FormatPhrase(n_.phrases.Text("AUTO_FIGHT_ENABLED"),
                     {n_.phrases.MonsterName(monster->name), static_cast<std::int64_t>(monster->level)}));
    s_.autoSnack.SetShown(true);
    s_.autoBtn.SetInteractive(false);
    // Totals and start time are reset before ShowTotals, which works out the elapsed seconds from
    // `startTime_`; otherwise the new run would open with the last run's figures.
    totals_ = {};
    startTime_ = n_.scheduler.Time();
    s_.levelText.SetText("");
    ShowTotals();
    // Starting from the fight state makes the first step a mere move to the monster list. No
    // energy is spent until a later step has checked it.
    currentMenu = kFightMenu;
    s_.particleEmission.SetEmitting(true);
    n_.analytics.LogEvent(kAutoFightEvent, {{"monster", monster->name},
                                            {"monster_lvl", static_cast<std::int64_t>(monster->level)},
                                            {"player_lvl", static_cast<std::int64_t>(n_.statsController.GetLevel())}});
    // The routine is started before the direct Battle call, and its first pass does nothing, so
    // the opening step is not taken twice.
    StartRoutine();
    Battle();
}

void AutoFightController::StartRoutine() {
    // A second start must not leave the first loop running out of StopFight's reach.
    n_.scheduler.Cancel(runningRoutine);
    // The scheduler runs a copy of the step each time, so the flag lives outside it.
    auto waited = std::make_shared<bool>(false);
    // The first pass just sets the flag and waits; each later pass takes one step and asks for
    // another `kWaitTime`. The shared pointer keeps the flag alive as long as the task holds it.
    runningRoutine = n_.scheduler.StartRoutine([this, waited] {
        if (*waited) Battle();
        *waited = true;
        return RoutineWait::ForSeconds(kWaitTime);
    });
}

// Scales the net experience to an hour. The time counts as at least one second, so 50 experience
// after 0.25 seconds gives 180000 rather than 720000, and a run of zero seconds does not divide by
// zero. A net loss gives a negative rate.
std::int64_t AutoFightController::ExperiencePerHour(const RunTotals& totals) {
    const double rate = static_cast<double>(totals.experience) * kSecondsPerHour /
                        std::max(totals.seconds, kShortestRateSeconds);
    constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::clamp(std::trunc(rate), -kLimit, kLimit));
}

// The text is built at once and captured by value, so a display that is put off still shows the
// figures of this moment.
void AutoFightController::ShowTotals() {
    totals_.seconds = n_.scheduler.Time() - startTime_;
    const RunTotals shown = totals_;
    const std::string text = FormatPhrase(
        n_.phrases.Text("AUTO_TOTALS"),
        {std::int64_t{shown.fights}, std::int64_t{shown.wins}, std::int64_t{shown.losses},
         GameManager::ChangeNumberSigned(shown.experience), GameManager::ChangeNumberSigned(shown.gold),
         std::int64_t{shown.shamanVisits}, GameManager::ChangeNumber(ExperiencePerHour(shown))});
    // The totals give a battle's outcome away, so they wait for its replay like the bars do.
    n_.menuController.Presentation().Present([this, text] { s_.totalsText.SetText(text); }, "autoTotals");
}

std::string AutoFightController::TotalsSummary() const {
    return FormatPhrase(n_.phrases.Text("AUTO_SUMMARY"),
                        {MinutesAndSeconds(totals_.seconds), std::int64_t{totals_.fights}, std::int64_t{totals_.wins},
                         std::int64_t{totals_.losses}, GameManager::ChangeNumberSigned(totals_.experience),
                         GameManager::ChangeNumberSigned(totals_.gold), std::int64_t{totals_.shamanVisits},
                         GameManager::ChangeNumber(ExperiencePerHour(totals_))});
}

// Has to follow the fight controller's Battle, whose record it reads. A result that is neither win
// nor loss raises `fights` alone, so wins and losses need not add up to it. Experience and gold
// stop at the type's limit instead of wrapping.
void AutoFightController::CountBattle() {
    const FightController::BattleRecord& battle = n_.fightController.LastBattle();
    ++totals_.fights;
    if (battle.result == FightController::kWin) ++totals_.wins;
    if (battle.result == FightController::kLoss) ++totals_.losses;
    totals_.experience = AddSaturated(totals_.experience, battle.experience);
    totals_.gold = AddSaturated(totals_.gold, battle.gold);
}

void AutoFightController::StopFight() {
    // Read before the task is cancelled, since afterwards the run would no longer count as active.
    // A call with no run going still resets the controls but shows no summary.
    const bool wasRunning = IsRunning();
    s_.autoSnack.SetShown(false);
    s_.autoBtn.SetInteractive(true);
    n_.scheduler.Cancel(runningRoutine);
    runningRoutine = kNoTask;
    s_.particleEmission.SetEmitting(false);
    if (!wasRunning) return;
    totals_.seconds = n_.scheduler.Time() - startTime_;
    n_.messages.ShowInfoPopup(TotalsSummary());
}

void AutoFightController::Battle() {
    // The step's energy, fight count and battle share one durable commit.
    const PreferenceBatch batch(n_.store);
    ShowTotals();
    // Each branch returns, because the handlers change `currentMenu`: falling through would take
    // two steps in one call.
    if (currentMenu == kFightMenu) return FromFight();
    if (currentMenu == kMonstersMenu) return FromMonsters();
    if (currentMenu == kShamanMenu) return FromShaman();
}

void AutoFightController::FromFight() {
    n_.menuController.GoToMenu(kMonstersMenu, true, true);
    currentMenu = kMonstersMenu;
}

void AutoFightController::FromMonsters() {
    StatsController& stats = n_.statsController;
    // Energy is checked before health, so a tired player waits on the list even when a heal is
    // due.
    if (stats.GetEnergy() < FightController::kFightEnergy) return;
    if (stats.GetHp() >= HealThreshold(stats.GetMaxHp(), stats.GetAutoHealValue())) {
        n_.menuController.GoToMenu(kFightMenu, false, true);
        currentMenu = kFightMenu;
        // The price is paid and the fight counted before the battle is fought. CountBattle must
        // come after it, and the second ShowTotals adds this battle to the figures shown at the
        // start of the step.
        stats.AddEnergy(-FightController::kFightEnergy);
        stats.AddFight();
        n_.fightController.Battle(monsterId);
        CountBattle();
        ShowTotals();
        return;
    }
    n_.menuController.GoToMenu(kShamanMenu, false, true);
    currentMenu = kShamanMenu;
}

void AutoFightController::FromShaman() {
    // Without the price of a heal the state stays on the shaman, and the visit is counted only
    // once paid for.
    if (!Heal()) return;
    ++totals_.shamanVisits;
    ShowTotals();
    n_.menuController.GoToMenu(kMonstersMenu, true, true);
    currentMenu = kMonstersMenu;
}

// `GetHealType` picks the currency: true pays with energy, false with gold. Having exactly the
// price is enough, and false means nothing was bought.
bool AutoFightController::Heal() {
    StatsController& stats = n_.statsController;
    Healer& healer = n_.healer;
    if (stats.GetHealType()) {
        if (stats.GetEnergy() < healer.GetEnergyCost()) return false;
        healer.RecoverForEnergy();
        return true;
    }
    if (stats.GetGold() < healer.GetGoldCost()) return false;
    healer.RecoverForGold();
    return true;
}
