#pragma once
// The player information sheet, typed out each time its screen is shown.
#include "platform/PhraseTable.h"
#include "platform/TypewriterLabel.h"

class StatsController;
class ExperienceController;

class InfoController {
public:
    InfoController(TypewriterLabel& infoText, StatsController& stats, ExperienceController& exp,
                   PhraseTable& phrases);
    void OnShown() { UpdateInformation(); }
    void UpdateInformation();

private:
    TypewriterLabel& infoText_;
    StatsController& stats_;
    ExperienceController& exp_;
    PhraseTable& phrases_;
};
