/*
 * Prices an upgrade and words it for the player and for analytics. For computes the offer's
 * figures once, and DialogText and LogUpgrade read those stored figures, so the text and the log
 * agree with what was offered. The current level and stats are still read through item when the
 * text is built.
 */
#include "items/UpgradeOffer.h"

#include <limits>

#include "core/GameManager.h"
#include "core/GameMath.h"
#include "platform/PhraseFormat.h"

namespace {
// Stops at the 64-bit limit instead of wrapping. Two addends can overflow only when their signs
// match, so the sign of b tells which limit was passed.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

// Rounds up, so a small stat still gains from the factor: 15 gives 16.5 and becomes 17.
std::int32_t ScaledUp(std::int32_t value) {
    const float scaled = static_cast<float>(value) * UpgradeOffer::kStatFactor;
    return CeilToInt32(scaled);
}
}

UpgradeOffer UpgradeOffer::For(std::int32_t tempIndex, ItemRef item) {
    UpgradeOffer offer;
    // A price of 1000 gives an increase of 100, so the upgraded price is 1100 and the player pays
    // 60% of the increase, 60.
    const float increaseSingle = static_cast<float>(item->price) * kPriceFraction;
    const std::int64_t increase = RoundDouble(static_cast<double>(increaseSingle));
    offer.upgradedPrice = SaturatingAdd(item->price, increase);
    offer.upgradedLevel = item->level + 1;
    offer.upgradedAttack = ScaledUp(item->attack);
    offer.upgradedDeff = ScaledUp(item->deff);
    offer.chance = kChance;
    // Kept in 64 bits: an expensive item's cost must not wrap around.
    const float paid = static_cast<float>(increase) * kPaidShare;
    offer.upgradePrice = RoundDouble(static_cast<double>(paid));
    offer.tempIndex = tempIndex;
    // Moved last, because the lines above still read through item.
    offer.item = std::move(item);
    return offer;
}

std::string UpgradeOffer::DialogText(const PhraseTable& phrases) const {
    return FormatPhrase(
        phrases.Text("ITEM_UPGRADE"),
        {phrases.ItemName(item->name), static_cast<std::int64_t>(item->level), static_cast<std::int64_t>(upgradedLevel),
         GameManager::ChangeNumber(item->attack), GameManager::ChangeNumber(upgradedAttack),
         GameManager::ChangeNumber(item->deff), GameManager::ChangeNumber(upgradedDeff),
         GameManager::ChangeNumber(upgradePrice), SuccessPercent()});
}

void UpgradeOffer::LogUpgrade(AnalyticsClient& analytics, bool success) const {
    analytics.LogEvent("upgrade_item", {{AnalyticsNames::kItemIdParameter, item->id},
                                        {AnalyticsNames::kLevelParameter, static_cast<std::int64_t>(upgradedLevel)},
                                        {AnalyticsNames::kSuccessParameter,
                                         std::string(success ? "success" : "fail")}});
}

// Logs the level the passed item has now, whereas LogUpgrade logs the level that was offered.
void UpgradeOffer::LogMiniGame(AnalyticsClient& analytics, const Item& item, bool win) {
    analytics.LogEvent("blacksmith_minigame", {{AnalyticsNames::kItemIdParameter, item.id},
                                               {AnalyticsNames::kLevelParameter, static_cast<std::int64_t>(item.level)},
                                               {AnalyticsNames::kSuccessParameter, std::string(win ? "win" : "lose")}});
}
