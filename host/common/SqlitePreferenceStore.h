#pragma once
// The preference store in one SQLite file (WAL journal, normal sync): every
// setter commits to the log before it returns, which a killed process keeps;
// Sync makes the log survive a power loss. Only a file SQLite reports as no
// database or as corrupt is set aside (with its log, as NAME.damaged-<time>)
// and a fresh store started; any other failure to open leaves every file as
// it is. Files are created private to the user.
// The game is the file's only writer, so each row is queried once and then
// read from memory; a write updates the copy only once it has committed. A
// write of the value the file already holds is durable already and is skipped.
// A batch is one transaction: if any of its writes or its commit fails, all of
// it is rolled back and the copy is dropped, so reads go back to the file.
// Values set for the next sync wait beside that copy and are read first; a
// side file keeps them for a killed process (PendingValuesFile). The next
// commit of any kind, or the sync, takes them in first and moves the store to
// its next serial (SQLite's user_version); a start takes in what a killed
// process left. A failed commit keeps them waiting, and no write commits
// before them. Without the side file (in memory, held by another process, a
// full disk) they commit at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "host/common/PendingValuesFile.h"
#include "platform/PreferenceStore.h"
#include "platform/TextHash.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePreferenceStore : public PreferenceStore {
public:
    // Nothing when the file cannot be opened or created; error says why.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path, std::string& error);
    ~SqlitePreferenceStore() override;

    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool HoldsString(const std::string& key, const std::string& value) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetStringAtSync(const std::string& key, const std::string& value) override;
    void DeleteAll() override;
    void Sync() override;
    SaveProblem Problem() const override { return problem_; }
    std::optional<std::string> DamagedCopy() const override { return damagedCopy_; }
    // Syncs of the log to the disk so far.
    std::int64_t SyncCount() const { return syncs_; }
    // Whether the last write, or the last batch once it ended, reached the disk.
    bool LastWriteSucceeded() const { return lastWriteOk_; }
    // Durable commits made so far: each costs a sync of the disk.
    std::int64_t CommitCount() const { return commits_; }
    // What a kill does to the values waiting for the next sync: they stay only in the side file, for the next
    // start, and closing the store neither commits them nor clears the file.
    void DropWaitingValues() {
        waiting_.clear();
        pending_.reset();
    }

protected:
    void BeginBatch() override;
    void EndBatch() override;
    void AbandonBatch() override;

private:
    // A row as the file holds it; a key with no row has neither value.
    struct Row {
        std::optional<std::string> text;
        std::optional<std::int64_t> integer;
    };

    SqlitePreferenceStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
    void Committed(bool ok);
    bool Prepare();
    void Run(sqlite3_stmt* statement);
    const Row& Lookup(const std::string& key) const;
    void Remember(const std::string& key, Row row);
    // The value is what the file holds already: nothing to write.
    bool AlreadyHeld(const std::string& key, const Row& row);
    bool Step(sqlite3_stmt* statement);
    void TakeInPendingValues();
    // Into the transaction just begun, with the next serial.
    void TakeInWaitingValues();
    // When the batch has no transaction (BEGIN failed).
    void TakeInOneByOne();
    void TakeInNow();
    // Inside a batch that could not take them in: the write fails instead.
    bool WaitingValuesStayFirst();
    // Runs a write after the waiting values are taken in, or fails it when they cannot be.
    template <typename Write>
    void AfterWaitingValues(Write write);
    bool StoreNextSerial();
    std::int32_t NextSerial() const;
    void WriteText(const std::string& key, const std::string& value);

    sqlite3* db_ = nullptr;
    std::string path_;
    std::optional<std::string> damagedCopy_;
    SaveProblem problem_ = SaveProblem::None;
    // What the last failed statement ran into.
    SaveProblem failure_ = SaveProblem::WriteFailed;
    bool unsynced_ = false;
    bool folderSynced_ = false;
    bool abandoned_ = false;
    std::int64_t syncs_ = 0;
    sqlite3_stmt* selectRow_ = nullptr;
    sqlite3_stmt* upsertText_ = nullptr;
    sqlite3_stmt* upsertInt_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    bool lastWriteOk_ = true;
    std::int32_t batchDepth_ = 0;
    // Without a transaction (BEGIN failed) the batch's writes commit one by one.
    bool inTransaction_ = false;
    bool batchFailed_ = false;
    bool batchWrote_ = false;
    std::int64_t commits_ = 0;
    // What the file holds, as far as it was read or written; reads fill it.
    mutable std::unordered_map<std::string, Row, TextHash> rows_;
    // Since the last DeleteAll every row of the file is in rows_, so a key missing there needs no query.
    bool holdsOnlyKnownRows_ = false;
    // Set to be stored with the next sync, and in the side file for serial_.
    std::unordered_map<std::string, std::string> waiting_;
    // Taken into the open transaction; waiting again if it fails.
    std::unordered_map<std::string, std::string> folding_;
    std::unique_ptr<PendingValuesFile> pending_;
    std::int32_t serial_ = 0;
};
