#pragma once
// The blacksmith's offer for one owned item: the next level, its values and
// its cost, computed when the offer opens and kept by the confirm action.
#include <cstdint>
#include <string>

#include "items/Item.h"
#include "platform/AnalyticsClient.h"
#include "platform/PhraseTable.h"

struct UpgradeOffer {
    static constexpr std::int32_t kMaxUpgrade = 100;
    static constexpr std::int32_t kChance = 970;
    static constexpr std::int32_t kDrawRange = 1000;
    static constexpr std::int32_t kSafeBelowLevel = 10;
    static constexpr float kPriceFraction = 0.1f;
    static constexpr float kPaidShare = 0.6f;
    static constexpr float kStatFactor = 1.1f;
    static constexpr std::int64_t kWholePercent = 100;

    static bool IsMaxed(const Item& item) { return item.level >= kMaxUpgrade; }
    static UpgradeOffer For(std::int32_t tempIndex, ItemRef item);
    static void LogMiniGame(AnalyticsClient& analytics, const Item& item, bool win);

    // A draw in [0, kDrawRange) that breaks the item.
    bool Fails(std::int32_t draw) const { return draw >= chance && item->level >= kSafeBelowLevel; }
    // The real chance of this offer in whole percent, as the offer text shows it.
    std::int64_t SuccessPercent() const {
        return item->level < kSafeBelowLevel ? kWholePercent : chance * kWholePercent / kDrawRange;
    }
    std::string DialogText(const PhraseTable& phrases) const;
    void LogUpgrade(AnalyticsClient& analytics, bool success) const;

    ItemRef item;
    std::int32_t tempIndex = 0;
    std::int64_t upgradePrice = 0;
    std::int32_t chance = kChance;
    std::int32_t upgradedLevel = 0;
    std::int32_t upgradedAttack = 0;
    std::int32_t upgradedDeff = 0;
    std::int64_t upgradedPrice = 0;
};
