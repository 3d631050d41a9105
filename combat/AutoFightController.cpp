#include "combat/AutoFightController.h"

#include <memory>

#include "combat/FightController.h"
#include "core/GameMath.h"
#include "core/StatsController.h"
#include "platform/PhraseFormat.h"
#include "ui/MenuController.h"

namespace {
constexpr const char* kAutoFightEvent = "autofight";
}

AutoFightController::AutoFightController(const Neighbours& neighbours, const Scene& scene)
    : n_(neighbours), s_(scene) {}

std::int64_t AutoFightController::HealThreshold(std::int64_t maxHp, std::int32_t autoHealValue) {
    const std::int64_t product = maxHp * autoHealValue;
    return RoundSingle(static_cast<float>(product) / kPercent);
}

void AutoFightController::StartFight(std::int32_t id) {
    monsterId = id;
    monster = &n_.monsters.GetMonster(id);
    s_.snackText.SetText(FormatPhrase(n_.phrases.Text("AUTO_FIGHT_ENABLED"),
                                      {monster->name, static_cast<std::int64_t>(monster->level)}));
    s_.autoSnack.SetShown(true);
    s_.autoBtn.SetInteractive(false);
    currentMenu = kFightMenu;
    s_.particleEmission.SetEmitting(true);
    n_.analytics.LogEvent(kAutoFightEvent, {{"monster", monster->name},
                                            {"monster_lvl", static_cast<std::int64_t>(monster->level)},
                                            {"player_lvl", static_cast<std::int64_t>(n_.statsController.GetLevel())}});
    StartRoutine();
    Battle();
}

void AutoFightController::StartRoutine() {
    // A second start must not leave the first loop running out of StopFight's reach.
    n_.scheduler.Cancel(runningRoutine);
    // The scheduler runs a copy of the step each time, so the flag lives outside it.
    auto waited = std::make_shared<bool>(false);
    runningRoutine = n_.scheduler.StartRoutine([this, waited] {
        if (*waited) Battle();
        *waited = true;
        return RoutineWait::ForSeconds(kWaitTime);
    });
}

void AutoFightController::StopFight() {
    s_.autoSnack.SetShown(false);
    s_.autoBtn.SetInteractive(true);
    n_.scheduler.Cancel(runningRoutine);
    runningRoutine = kNoTask;
    s_.particleEmission.SetEmitting(false);
}

void AutoFightController::Battle() {
    // The step's energy, fight count and battle share one durable commit.
    const PreferenceBatch batch(n_.store);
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
    if (stats.GetEnergy() < FightController::kFightEnergy) return;
    if (stats.GetHp() >= HealThreshold(stats.GetMaxHp(), stats.GetAutoHealValue())) {
        n_.menuController.GoToMenu(kFightMenu, false, true);
        currentMenu = kFightMenu;
        stats.AddEnergy(-FightController::kFightEnergy);
        stats.AddFight();
        n_.fightController.Battle(monsterId);
        return;
    }
    n_.menuController.GoToMenu(kShamanMenu, false, true);
    currentMenu = kShamanMenu;
}

void AutoFightController::FromShaman() {
    if (!Heal()) return;
    n_.menuController.GoToMenu(kMonstersMenu, true, true);
    currentMenu = kMonstersMenu;
}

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
