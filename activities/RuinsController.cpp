/*
 * Turns a tap on the ruins button into one random visit paid for with energy. EnterRuins checks
 * the entry conditions and draws the numbers, Explore turns them into a death or a payout inside a
 * single save unit, and FindItem adds the item and its part of the message. The sound and the
 * popup wait until that unit is known to have been applied.
 */
#include "activities/RuinsController.h"

#include "activities/TaskController.h"
#include "core/GameManager.h"
#include "core/GameMath.h"
#include "core/StatsController.h"
#include "items/Items.h"
#include "platform/PhraseFormat.h"
#include "ui/MenuController.h"

namespace {
// The gold bounds are 32-bit products; wrap as such instead of overflowing.
std::int32_t Product32(std::int32_t a, std::int32_t b) {
    // The unsigned multiplication wraps where a signed one would be undefined. At level 429497 the
    // upper bound 2147485000 no longer fits and becomes -2147482296.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
}

RuinsController::RuinsController(const Neighbours& neighbours, Button& ruinsBtn)
    : n_(neighbours), ruinsBtn_(ruinsBtn) {}

void RuinsController::Start() {
    ruinsBtn_.AddListener([this] { EnterRuins(); });
}

void RuinsController::OnShown() { n_.taskController.VerifyStats(); }

// Attack and defence round up at each step, so small values grow faster than the factor: 11 gives
// 12.1 and is stored as 13, and the next step gives 14.3, stored as 15.
void RuinsController::UpgradeStep(Item& item) {
    const float price = static_cast<float>(item.price) * kStepFactor;
    item.price = RoundDouble(static_cast<double>(price));
    item.level += 1;
    item.attack = CeilToInt32(static_cast<float>(item.attack) * kStepFactor);
    item.deff = CeilToInt32(static_cast<float>(item.deff) * kStepFactor);
}

void RuinsController::EnterRuins() {
    StatsController& stats = n_.statsController;
    if (stats.GetEnergy() < kEnergyCost) {
        n_.messages.ShowInfoPopup(n_.phrases.Text("RUINS_LOWENERGY"));
        return;
    }
    if (stats.GetHp() <= 0) {
        n_.menuController.GoToMenu("shaman", false, false);
        return;
    }
    const std::int32_t level = stats.GetLevel();
    // All the draws are made before the outcome is looked at. Death takes 1000 of 10000 values, or
    // 10%; a find takes 75% of the remaining visits, 67.5% overall.
    const std::int32_t outcome = n_.random.Range(0, kDrawRange);
    const std::int32_t find = n_.random.Range(0, kDrawRange);
    // At level 10 this draws from 10000 to 49999.
    const std::int32_t gold =
        n_.random.Range(Product32(level, kGoldPerLevelMin), Product32(level, kGoldPerLevelMaxExclusive));

    Explore(level, outcome, find, gold);
    n_.gameManager.RefreshStats();
}

void RuinsController::Explore(std::int32_t level, std::int32_t outcome, std::int32_t find, std::int32_t gold) {
    StatsController& stats = n_.statsController;
    std::string message;
    SoundEffect effect = SoundEffect::RuinsFind;
    {
        // The gold, the find and the entry's cost are stored together.
        const SaveUnit unit(n_.items.Journal());
        if (outcome < kDeathBelow) {
            stats.SetHp(0);
            effect = SoundEffect::Loss;
            message = FormatPhrase(n_.phrases.Text("RUINS_DEATH"), {});
        } else {
            message = FormatPhrase(n_.phrases.Text("RUINS_GHOST"), {GameManager::ChangeNumber(gold)});
            stats.AddGold(gold);
            if (find < kItemBelow) message += FindItem(level);
        }
        n_.analytics.LogEvent("enter_ruins", {{"player_lvl", static_cast<std::int64_t>(level)}});
        // Charged on both outcomes, so a fatal visit costs energy too.
        stats.AddEnergy(-kEnergyCost);
        stats.AddRuinDiscovered();
    }
    // A visit the disk refused was undone: the save warning is all the player hears of it.
    if (!n_.items.Journal().LastUnitApplied()) return;
    n_.sounds.Play(effect);
    n_.messages.ShowInfoPopup(message);
}

std::string RuinsController::FindItem(std::int32_t level) {
    // A full backpack costs the player the item but not the gold, which Explore has already added.
    if (n_.items.EmptySlots() < 1) return FormatPhrase(n_.phrases.Text("RUINS_FULLBP"), {});
    ItemRef item = n_.items.GetRandomItem(level);
    if (!item) return {};
    const std::int32_t steps = n_.random.Range(kStepsMin, kStepsMaxExclusive);
    // Between 15 and 85 steps, applied before AddItem so that the item is handed over at its final
    // level.
    for (std::int32_t i = 0; i < steps; ++i) UpgradeStep(*item);
    n_.items.AddItem(item);
    return FormatPhrase(n_.phrases.Text("RUINS_DROP"),
                        {n_.phrases.ItemName(item->name), static_cast<std::int64_t>(item->level)});
}
