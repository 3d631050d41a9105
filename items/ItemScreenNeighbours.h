#pragma once
// The neighbours every item screen component talks to, set up with the scene.
#include "platform/AnalyticsClient.h"
#include "platform/Control.h"
#include "platform/PhraseTable.h"
#include "platform/Random.h"
#include "platform/SoundEffects.h"

class Items;
class ItemTiers;
class StatsController;
class GameManager;
class PlayerMessages;

struct ItemScreenNeighbours {
    Items& items;
    StatsController& stats;
    GameManager& gameManager;
    PlayerMessages& messages;
    PhraseTable& phrases;
    AnalyticsClient& analytics;
    Random& random;
    SoundEffects& sounds;
    const ItemTiers& tiers;
};
