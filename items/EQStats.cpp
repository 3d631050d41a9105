/*
 * Reads the totals from StatsController at each call and keeps no copy, so callers must refresh
 * after the stats change.
 */
#include "items/EQStats.h"

#include "core/GameManager.h"
#include "core/StatsController.h"
#include "platform/PhraseFormat.h"

void EQStats::RefreshStats() {
    statsText_.SetText(FormatPhrase(phrases_.Text("EQ_STATS"), {GameManager::ChangeNumber(statsController_.GetAttack()),
                                                                GameManager::ChangeNumber(statsController_.GetDefence())}));
}
