#pragma once
// The last few copies of the whole save in the data dir: one before every
// change that replaces the save (a cloud restore, a reset, an import, the
// restore of a backup) and one on each day of play. A backup is restored only
// after it checked out whole and the current state was backed up in turn.
#include <cstdint>
#include <string>
#include <vector>

#include "online/LocalSave.h"
#include "platform/Clock.h"
#include "platform/DataFiles.h"

class LocalBackups {
public:
    static constexpr int kKept = 5;
    static constexpr int kNoSlot = -1;
    static constexpr const char* kDaily = "daily";
    static constexpr const char* kBeforeCloudRestore = "cloud restore";
    static constexpr const char* kBeforeReset = "reset";
    static constexpr const char* kBeforeImport = "import";
    static constexpr const char* kBeforeRestore = "backup restore";

    struct Entry {
        int slot = kNoSlot;
        std::string savedAt;
        std::int32_t level = 1;
        std::int64_t gold = 0;
        std::int64_t number = 0;
    };
    enum class Outcome { Done, Refused, BackupFailed, NotStored };
    struct Change {
        Outcome outcome = Outcome::Done;
        ArchiveProblem problem = ArchiveProblem::None;
        std::string detail;
        // Whether the save may have changed under the running game, which then takes it up again.
        bool Touched() const { return outcome == Outcome::Done || outcome == Outcome::NotStored; }
    };

    LocalBackups(LocalSave& save, DataFiles& files, Clock& clock);

    // Writes a copy of the current state; the copy in keepSlot is never the one replaced.
    bool Take(const std::string& reason, int keepSlot = kNoSlot);
    // Readable backups, newest first.
    std::vector<Entry> List() const;
    ArchiveRead Read(int slot) const;
    // One backup on each day the game is played.
    void TakeDailyIfDue();
    // Checks the backup whole, backs up the current state, then makes the backup the save.
    Change Restore(int slot);
    // The same for any checked archive: the current state is backed up before it is replaced.
    Change Replace(const ArchiveRead& read, const std::string& reason, int keepSlot = kNoSlot);
    static std::string FileOf(int slot);

private:
    int SlotToWrite(const std::vector<ArchiveRead>& slots, int keepSlot) const;
    std::vector<ArchiveRead> ReadAll() const;

    LocalSave& save_;
    DataFiles& files_;
    Clock& clock_;
};
