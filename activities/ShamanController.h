#pragma once
// The shaman: a full heal paid with gold or with energy, priced from the
// missing health. The auto-fight uses the same prices and heals.
#include <cstdint>

#include "combat/Healer.h"
#include "platform/AnalyticsClient.h"
#include "platform/Control.h"
#include "platform/PhraseTable.h"

class StatsController;
class PlayerMessages;
class GameManager;

class ShamanController : public Healer {
public:
    static constexpr std::int64_t kGoldPriceCap = 100000;
    static constexpr float kPercent = 100.0f;
    // Both prices are halved after they are worked out.
    static constexpr std::int64_t kPriceDivisor = 2;

    struct Prices {
        std::int64_t diff = 0;
        std::int64_t goldCost = 0;
        std::int32_t energyCost = 0;
    };

    ShamanController(StatsController& statsController, PlayerMessages& messages, GameManager& gameManager,
                     PhraseTable& phrases, AnalyticsClient& analytics, Label& goldText, Label& energyText);

    void RefreshCost();
    void RefreshButtons();
    std::int64_t GetGoldCost() override;
    std::int32_t GetEnergyCost() override;
    void RecoverForGold() override;
    void RecoverForEnergy() override;

    // The prices for a health value, without reading the store.
    static Prices PricesFor(std::int64_t health, std::int64_t maximum);

    std::int32_t energyCost = 0;
    std::int64_t goldCost = 0;
    std::int64_t diff = 0;

private:
    void LogHeal(const char* currency, std::int64_t cost);
    void FinishHeal();

    StatsController& statsController_;
    PlayerMessages& messages_;
    GameManager& gameManager_;
    PhraseTable& phrases_;
    AnalyticsClient& analytics_;
    Label& goldText_;
    Label& energyText_;
};
