/*
 * Builds the player information text by filling the INFO_MENU phrase with figures read afresh from
 * the stats and experience controllers on each call.
 */
#include "ui/InfoController.h"

#include "core/ExperienceController.h"
#include "core/StatsController.h"
#include "platform/PhraseFormat.h"

InfoController::InfoController(TypewriterLabel& infoText, StatsController& stats, ExperienceController& exp,
                               PhraseTable& phrases)
    : infoText_(infoText), stats_(stats), exp_(exp), phrases_(phrases) {}

void InfoController::UpdateInformation() {
    const std::int64_t level = stats_.GetLevel();
    // Values are matched by position, so this order must agree with the placeholders in every
    // translation. The level goes in three times, first as a plain number and then twice as
    // grouped text.
    infoText_.SetText(FormatPhrase(phrases_.Text("INFO_MENU"), {
        level,
        FormatGrouped(exp_.GetExperienceTowardsLevel()),
        FormatGrouped(exp_.GetNextLevelExperience()),
        FormatGrouped(stats_.GetAttack()),
        FormatGrouped(stats_.GetDefence()),
        FormatGrouped(level),
        FormatGrouped(level),
        FormatGrouped(stats_.GetFights()),
        FormatGrouped(stats_.GetRuinsDiscovered()),
        FormatGrouped(exp_.GetTotalExperience()),
        FormatGrouped(stats_.GetTasksCompleted()),
    }));
}
