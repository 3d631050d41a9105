/*
 * Carries the game state out as archive text and back in through the backups. Export stamps the
 * capture with the clock's current time. Import hands back a Change, which DescribeChange turns
 * into the phrase the player reads.
 */
#include "online/SaveTransfer.h"

#include "platform/PhraseFormat.h"

SaveTransfer::SaveTransfer(LocalSave& save, LocalBackups& backups, Clock& clock)
    : save_(save), backups_(backups), clock_(clock) {}

std::string SaveTransfer::ExportText() {
    return WriteArchive(save_.Capture(FormatDateTime(clock_.Now()), kExportReason));
}

LocalBackups::Change SaveTransfer::Import(const std::string& text) {
    // The text is parsed against the save's languages before Replace is entered, since the result
    // is its argument.
    return backups_.Replace(ReadArchive(text, save_.Languages()), LocalBackups::kBeforeImport);
}

namespace {
const char* RefusalKey(ArchiveProblem problem) {
    switch (problem) {
    case ArchiveProblem::NewerVersion: return "SAVE_FILE_NEWER";
    case ArchiveProblem::Damaged: return "SAVE_FILE_DAMAGED";
    case ArchiveProblem::BadValue:
    case ArchiveProblem::BadItems: return "SAVE_FILE_BAD_VALUE";
    // These end in the same phrase as any value without a case, so a key always comes back.
    case ArchiveProblem::Unreadable:
    case ArchiveProblem::Foreign:
    case ArchiveProblem::None: break;
    }
    return "SAVE_FILE_FOREIGN";
}
}

std::string DescribeChange(const PhraseTable& phrases, const LocalBackups::Change& change, const char* doneKey) {
    switch (change.outcome) {
    case LocalBackups::Outcome::Done: return phrases.Text(doneKey);
    // Only a refusal puts a detail into its phrase; the other outcomes show theirs as it stands.
    case LocalBackups::Outcome::Refused: return FormatPhrase(phrases.Text(RefusalKey(change.problem)), {change.detail});
    case LocalBackups::Outcome::BackupFailed: return phrases.Text("SAVE_BACKUP_FAILED");
    case LocalBackups::Outcome::NotStored: break;
    }
    return phrases.Text("SAVE_NOT_STORED");
}
