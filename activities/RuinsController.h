#pragma once
// The ruins: one tap for 150 energy that may kill the player, and otherwise
// pays gold and often an item already upgraded many levels. Showing its
// screen also brings the task panel up to date.
#include <cstdint>

#include "core/PlayerMessages.h"
#include "items/Item.h"
#include "platform/AnalyticsClient.h"
#include "platform/Control.h"
#include "platform/PhraseTable.h"
#include "platform/Random.h"
#include "platform/SoundEffects.h"

class GameManager;
class Items;
class MenuController;
class StatsController;
class TaskController;

class RuinsController {
public:
    static constexpr std::int32_t kEnergyCost = 150;
    static constexpr std::int32_t kDrawRange = 10000;
    static constexpr std::int32_t kDeathBelow = 1000;
    static constexpr std::int32_t kItemBelow = 7500;
    static constexpr std::int32_t kGoldPerLevelMin = 1000;
    static constexpr std::int32_t kGoldPerLevelMaxExclusive = 5000;
    static constexpr std::int32_t kStepsMin = 15;
    static constexpr std::int32_t kStepsMaxExclusive = 86;
    static constexpr float kStepFactor = 1.1f;

    struct Neighbours {
        GameManager& gameManager;
        MenuController& menuController;
        PlayerMessages& messages;
        StatsController& statsController;
        TaskController& taskController;
        Items& items;
        PhraseTable& phrases;
        AnalyticsClient& analytics;
        Random& random;
        SoundEffects& sounds;
    };

    RuinsController(const Neighbours& neighbours, Button& ruinsBtn);
    // Binds the ruins button.
    void Start();
    void OnShown();
    void EnterRuins();

    // One upgrade step of a found item: price, level, attack, defence, in that order.
    static void UpgradeStep(Item& item);

private:
    void Explore(std::int32_t level, std::int32_t outcome, std::int32_t find, std::int32_t gold);
    // The message part for a found item, or for the item left behind.
    std::string FindItem(std::int32_t level);

    Neighbours n_;
    Button& ruinsBtn_;
};
