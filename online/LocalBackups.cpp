/*
 * Keeps a fixed set of backup files and restores from them. Each backup gets a number one above
 * the highest readable one, and that number, not the date, decides which is oldest and which is
 * listed first. The slots are read from their files again on each call and not cached, so a
 * damaged file simply drops out of the list and its slot is reused before a good one.
 */
#include "online/LocalBackups.h"

#include <algorithm>

namespace {
const char* const kLevel = "Level";
const char* const kGold = "Gold";
constexpr std::int64_t kDefaultLevel = 1;
constexpr std::int64_t kDefaultGold = 1000;
constexpr std::size_t kDayLength = 10;  // "yyyy-MM-dd"
}

LocalBackups::LocalBackups(LocalSave& save, DataFiles& files, Clock& clock)
    : save_(save), files_(files), clock_(clock) {}

// Slots count from 0 and file names from 1: slot 0 is Backup-1.save.
std::string LocalBackups::FileOf(int slot) { return "Backup-" + std::to_string(slot + 1) + ".save"; }

ArchiveRead LocalBackups::Read(int slot) const {
    auto text = files_.Read(FileOf(slot));
    if (!text) return ArchiveRead{{}, ArchiveProblem::Unreadable, {}};
    return ReadArchive(*text, save_.Languages());
}

std::vector<ArchiveRead> LocalBackups::ReadAll() const {
    std::vector<ArchiveRead> slots;
    for (int slot = 0; slot < kKept; ++slot) slots.push_back(Read(slot));
    return slots;
}

// An empty or damaged slot first, otherwise the oldest backup.
int LocalBackups::SlotToWrite(const std::vector<ArchiveRead>& slots, int keepSlot) const {
    int chosen = kNoSlot;
    for (int slot = 0; slot < kKept; ++slot) {
        // Spares the backup that is about to be restored.
        if (slot == keepSlot) continue;
        const ArchiveRead& read = slots[static_cast<std::size_t>(slot)];
        if (!read.ok()) return slot;
        // If slots 0, 1 and 2 hold numbers 7, 5 and 6, slot 1 is chosen, or slot 2 when slot 1 is
        // kept.
        if (chosen == kNoSlot || read.archive.number < slots[static_cast<std::size_t>(chosen)].archive.number) {
            chosen = slot;
        }
    }
    return chosen;
}

bool LocalBackups::Take(const std::string& reason, int keepSlot) {
    const std::vector<ArchiveRead> slots = ReadAll();
    // Starting at 0 gives the first backup number 1.
    std::int64_t newest = 0;
    for (const ArchiveRead& read : slots) {
        if (read.ok()) newest = std::max(newest, read.archive.number);
    }
    SaveArchive archive = save_.Capture(FormatDateTime(clock_.Now()), reason);
    archive.number = newest + 1;
    return files_.Write(FileOf(SlotToWrite(slots, keepSlot)), WriteArchive(archive));
}

std::vector<LocalBackups::Entry> LocalBackups::List() const {
    std::vector<Entry> entries;
    const std::vector<ArchiveRead> slots = ReadAll();
    for (int slot = 0; slot < kKept; ++slot) {
        const ArchiveRead& read = slots[static_cast<std::size_t>(slot)];
        if (!read.ok()) continue;
        const SaveArchive& a = read.archive;
        entries.push_back({slot, a.savedAt, static_cast<std::int32_t>(a.NumberOr(kLevel, kDefaultLevel)),
                           a.NumberOr(kGold, kDefaultGold), a.number});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.number > b.number; });
    return entries;
}

void LocalBackups::TakeDailyIfDue() {
    const std::string today = FormatDay(clock_.Now()).substr(0, kDayLength);
    for (const Entry& entry : List()) {
        // Any readable backup from today counts, including one taken before a restore.
        if (entry.savedAt.compare(0, kDayLength, today) == 0) return;
    }
    // A failed daily copy is tried again at the next check.
    Take(kDaily);
}

LocalBackups::Change LocalBackups::Restore(int slot) {
    if (slot < 0 || slot >= kKept) return {Outcome::Refused, ArchiveProblem::Unreadable, {}};
    return Replace(Read(slot), kBeforeRestore, slot);
}

LocalBackups::Change LocalBackups::Replace(const ArchiveRead& read, const std::string& reason, int keepSlot) {
    // A bad archive is refused before Take, so it does not cost an older backup its slot. Take
    // must succeed before Apply, or the replaced state could not be brought back.
    if (!read.ok()) return {Outcome::Refused, read.problem, read.detail};
    if (!Take(reason, keepSlot)) return {Outcome::BackupFailed, ArchiveProblem::None, {}};
    if (!save_.Apply(read.archive)) return {Outcome::NotStored, ArchiveProblem::None, {}};
    return {};
}
