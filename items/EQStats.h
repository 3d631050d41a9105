#pragma once
// The equipment screen's line with the player's total attack and defence.
#include "platform/Control.h"
#include "platform/PhraseTable.h"

class StatsController;

class EQStats {
public:
    EQStats(Label& statsText, StatsController& statsController, PhraseTable& phrases)
        : statsText_(statsText), statsController_(statsController), phrases_(phrases) {}
    void RefreshStats();

private:
    Label& statsText_;
    StatsController& statsController_;
    PhraseTable& phrases_;
};
