#pragma once
// The neighbours every item screen component talks to, set up with the scene.
#include "platform/AnalyticsClient.h"
#include "platform/Control.h"
#include "platform/PhraseTable.h"
#include "platform/Random.h"

class Items;
class ItemTiers;
class StatsController;
class GameManager;
class MenuController;

struct ItemScreenNeighbours {
    Items& items;
    StatsController& stats;
    GameManager& gameManager;
    MenuController& menuController;
    PhraseTable& phrases;
    AnalyticsClient& analytics;
    Random& random;
    // The dialog popup's one action button: each dialog replaces its action.
    Button& dialogPopupBtn;
    const ItemTiers& tiers;
};
