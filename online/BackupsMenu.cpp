/*
 * Lists the local backups in a fixed set of rows and restores one after a confirmation. OnShown
 * takes a snapshot into shown_, and a row's button looks its entry up there by index, so rows and
 * shown_ must be refreshed together.
 */
#include "online/BackupsMenu.h"

#include "online/SaveTransfer.h"
#include "platform/PhraseFormat.h"
#include "core/PlayerMessages.h"

BackupsMenu::BackupsMenu(const Scene& scene, LocalBackups& backups, PlayerMessages& messages, PhraseTable& phrases,
                         std::function<void()> afterRestore)
    : s_(scene), backups_(backups), messages_(messages), phrases_(phrases), afterRestore_(std::move(afterRestore)) {
    for (std::size_t row = 0; row < s_.rows.size(); ++row) {
        s_.rows[row].restoreBtn->AddListener([this, row] { AskToRestore(row); });
    }
}

void BackupsMenu::OnShown() {
    shown_ = backups_.List();
    for (std::size_t row = 0; row < s_.rows.size(); ++row) {
        const Row& r = s_.rows[row];
        r.panel->SetShown(row < shown_.size());
        if (row >= shown_.size()) continue;
        const LocalBackups::Entry& entry = shown_[row];
        r.dateText->SetText(entry.savedAt);
        r.detailsText->SetText(FormatPhrase(phrases_.Text("BACKUP_DETAILS"),
                                            {std::int64_t{entry.level}, FormatGrouped(entry.gold)}));
    }
    s_.emptyText->SetText(phrases_.Text("BACKUPS_NONE"));
    s_.emptyText->SetShown(shown_.empty());
}

void BackupsMenu::AskToRestore(std::size_t row) {
    // Guards a tap on a row that has no backup in the current list.
    if (row >= shown_.size()) return;
    const LocalBackups::Entry entry = shown_[row];
    // The dialog keeps the slot, not the row, because a row may hold another backup once the list
    // is refreshed.
    messages_.ShowDialogPopup(FormatPhrase(phrases_.Text("BACKUP_RESTORE_CONFIRM"),
                                           {entry.savedAt, std::int64_t{entry.level}, FormatGrouped(entry.gold)}),
                              phrases_.Text("YES"), [this, slot = entry.slot] { Restore(slot); });
}

void BackupsMenu::Restore(int slot) {
    messages_.HideDialogPopup();
    const LocalBackups::Change change = backups_.Restore(slot);
    if (change.Touched()) afterRestore_();
    // Reloads the rows because a restore takes a backup of its own first, which changes the list.
    OnShown();
    messages_.ShowInfoPopup(DescribeChange(phrases_, change, "BACKUP_RESTORED"));
}
