/*
 * Prices a full heal from the missing health and carries it out for gold or energy. RefreshCost
 * stores the result of PricesFor in diff, goldCost and energyCost, and the recover methods charge
 * those stored values without pricing again. A refresh therefore has to come before a recover
 * call; RefreshButtons and the cost getters do one. FinishHeal reports the healed amount and then
 * prices anew from the restored health.
 */
#include "activities/ShamanController.h"

#include <cmath>
#include <limits>

#include "core/GameManager.h"
#include "core/PlayerMessages.h"
#include "core/StatsController.h"
#include "platform/PhraseFormat.h"

namespace {
constexpr const char* kHealEvent = "heal";

// A damaged maximum of 0 gives no finite percentage; such a price is free rather than undefined.
std::int32_t TruncateToInt32(float value) {
    if (!std::isfinite(value)) return 0;
    const double truncated = std::trunc(static_cast<double>(value));
    // The limits are compared in double, which holds both 32-bit bounds exactly. Casting a value
    // outside them would be undefined, so it is clamped first.
    if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(truncated);
}
}

ShamanController::ShamanController(StatsController& statsController, PlayerMessages& messages,
                                   GameManager& gameManager, PhraseTable& phrases, AnalyticsClient& analytics,
                                   Label& goldText, Label& energyText)
    : statsController_(statsController), messages_(messages), gameManager_(gameManager),
      phrases_(phrases), analytics_(analytics), goldText_(goldText), energyText_(energyText) {}

ShamanController::Prices ShamanController::PricesFor(std::int64_t health, std::int64_t maximum) {
    Prices prices;
    // A difference too large for 64 bits counts as the largest value, and the gold cap below then
    // brings the price down.
    if (__builtin_sub_overflow(maximum, health, &prices.diff)) prices.diff = std::numeric_limits<std::int64_t>::max();
    // With 250 of 1000 health, diff is 750 and the gold cost 375; the missing share of 0.75 gives
    // 75, halved to 37 energy. With 300000 missing, the cap makes it 50000 gold.
    const std::int64_t goldPrice = prices.diff < kGoldPriceCap ? prices.diff : kGoldPriceCap;
    const float missingShare = 1.0f - static_cast<float>(health) / static_cast<float>(maximum);
    const std::int32_t energyPrice = TruncateToInt32(missingShare * kPercent);
    prices.energyCost = static_cast<std::int32_t>(energyPrice / kPriceDivisor);
    prices.goldCost = goldPrice / kPriceDivisor;
    return prices;
}

void ShamanController::RefreshCost() {
    const Prices prices = PricesFor(statsController_.GetHp(), statsController_.GetMaxHp());
    diff = prices.diff;
    goldCost = prices.goldCost;
    energyCost = prices.energyCost;
}

void ShamanController::RefreshButtons() {
    RefreshCost();
    goldText_.SetText(FormatPhrase(phrases_.Text("SHAMAN_RECOVER_GOLD"), {GameManager::ChangeNumber(goldCost)}));
    energyText_.SetText(
        FormatPhrase(phrases_.Text("SHAMAN_RECOVER_ENERGY"), {static_cast<std::int64_t>(energyCost)}));
}

// The refresh also updates energyCost and diff, so a recover call made right after this charges
// the price just returned.
std::int64_t ShamanController::GetGoldCost() {
    RefreshCost();
    return goldCost;
}

std::int32_t ShamanController::GetEnergyCost() {
    RefreshCost();
    return energyCost;
}

void ShamanController::RecoverForGold() {
    // A missing health of 1 is halved to 0 as well, so it also counts as healed here.
    if (goldCost == 0) {
        messages_.ShowInfoPopup(phrases_.Text("HEALED"));
        return;
    }
    if (statsController_.GetGold() < goldCost) {
        messages_.ShowInfoPopup(phrases_.Text("DONT_HAVE_ENOUGH_GOLD"));
        return;
    }
    LogHeal("gold", goldCost);
    statsController_.SetHp(statsController_.GetMaxHp());
    statsController_.AddGold(-goldCost);
    FinishHeal();
}

void ShamanController::RecoverForEnergy() {
    // With 990 of 1000 health the energy price comes to 0 and ends here, while the gold price is
    // still 5.
    if (energyCost == 0) {
        messages_.ShowInfoPopup(phrases_.Text("HEALED"));
        return;
    }
    if (statsController_.GetEnergy() < energyCost) {
        messages_.ShowInfoPopup(phrases_.Text("HEALED_LOWENERGY"));
        return;
    }
    // LogHeal reads diff, so it has to run before FinishHeal, whose refresh overwrites that field.
    LogHeal("energy", energyCost);
    statsController_.SetHp(statsController_.GetMaxHp());
    statsController_.AddEnergy(-energyCost);
    FinishHeal();
}

void ShamanController::LogHeal(const char* currency, std::int64_t cost) {
    analytics_.LogEvent(kHealEvent, {{"currency", std::string(currency)},
                                     {"cost", cost},
                                     {"hp_amount", diff},
                                     {"player_lvl", static_cast<std::int64_t>(statsController_.GetLevel())}});
}

void ShamanController::FinishHeal() {
    // The toast needs the amount just healed, so it is shown before RefreshButtons recomputes
    // diff.
    messages_.ShowToast(FormatPhrase(phrases_.Text("TOAST_HEALED"), {GameManager::ChangeNumber(diff)}));
    energyCost = 0;
    goldCost = 0;
    gameManager_.RefreshStats();
    RefreshButtons();
}
