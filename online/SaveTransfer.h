#pragma once
// The save as one portable text, to carry to another machine: export writes
// the current state; import checks the text whole, backs up the current state
// and then makes the text the save. The host moves the text to and from files.
#include <string>

#include "online/LocalBackups.h"
#include "platform/PhraseTable.h"

class SaveTransfer {
public:
    static constexpr const char* kExportReason = "export";

    SaveTransfer(LocalSave& save, LocalBackups& backups, Clock& clock);
    std::string ExportText();
    LocalBackups::Change Import(const std::string& text);

private:
    LocalSave& save_;
    LocalBackups& backups_;
    Clock& clock_;
};

// What the player is told about a change of the whole save; doneKey names the phrase of success.
std::string DescribeChange(const PhraseTable& phrases, const LocalBackups::Change& change, const char* doneKey);
