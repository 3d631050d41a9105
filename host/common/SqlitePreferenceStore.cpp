#include "host/common/SqlitePreferenceStore.h"

#include "host/common/AtomicDataFiles.h"
#include "host/common/DamagedFiles.h"
#include "host/common/PendingValuesFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

namespace {
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, text_value TEXT, int_value INTEGER) "
    "WITHOUT ROWID;";
// How long a write waits for another connection (a second game on the same folder) to finish.
constexpr int kBusyTimeoutMs = 2000;

// Beside the store: the values set for the next sync (PendingValuesFile).
constexpr const char* kPendingSuffix = "-pending";

// An extended result code carries its primary code in the low byte.
constexpr int kPrimaryCodeMask = 0xFF;

int PrimaryCode(int code) { return code & kPrimaryCodeMask; }

// Only what SQLite itself reports as no database, or as corrupt, is damage.
bool IsDamage(int code) {
    const int primary = PrimaryCode(code);
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SaveProblem ProblemOf(int code) {
    switch (PrimaryCode(code)) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW: return SaveProblem::None;
        case SQLITE_FULL: return SaveProblem::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH: return SaveProblem::ReadOnly;
        default: return SaveProblem::WriteFailed;
    }
}

struct Opened {
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    std::string message;
};

Opened Fail(sqlite3* db, int code) {
    Opened failed{nullptr, code, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    if (db != nullptr) {
        const int systemError = sqlite3_system_errno(db);
        if (systemError != 0) failed.message += std::string(" (") + std::strerror(systemError) + ")";
    }
    sqlite3_close(db);
    return failed;
}

Opened OpenDatabase(const std::string& path) {
    // The file is made private before SQLite creates its log beside it with the same mode.
    if (path != ":memory:") {
        const int fd = OpenPrivateFile(path);
        if (fd < 0) {
            return {nullptr, SQLITE_CANTOPEN,
                    std::string("not a writable regular file (") + std::strerror(errno) + ")"};
        }
        ::close(fd);
    }
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_EXRESCODE;
    int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) return Fail(db, code);
    // Closing must never delete a log that may hold commits, even of a file that failed to open.
    int persist = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail(db, code);
    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &check, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(check);
    const bool healthy = code == SQLITE_ROW &&
                         std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (code == SQLITE_ROW && !healthy) code = SQLITE_CORRUPT;
    if (!healthy) return Fail(db, code);
    return {db, SQLITE_OK, {}};
}
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path, std::string& error) {
    Opened opened = OpenDatabase(path);
    std::optional<std::string> damagedCopy;
    if (opened.db == nullptr && IsDamage(opened.code)) {
        // Its write-ahead log goes with it: it may hold the last commits.
        // The values that waited for its next sync belong to it alone.
        damagedCopy = SetAside(path, {"-wal"}, {"-shm", kPendingSuffix});
        if (damagedCopy) opened = OpenDatabase(path);
    }
    if (opened.db == nullptr) {
        error = "cannot open the preference store " + path + ": " + opened.message +
                "; nothing was changed";
        return nullptr;
    }
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(opened.db, path));
    store->damagedCopy_ = damagedCopy;
    if (!store->Prepare()) {
        error = std::string("cannot prepare the preference store: ") + sqlite3_errmsg(opened.db);
        return nullptr;
    }
    store->TakeInPendingValues();
    return store;
}

void SqlitePreferenceStore::TakeInPendingValues() {
    if (path_ == ":memory:") return;
    sqlite3_stmt* version = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA user_version;", -1, &version, nullptr) == SQLITE_OK &&
        sqlite3_step(version) == SQLITE_ROW) {
        serial_ = sqlite3_column_int(version, 0);
    }
    sqlite3_finalize(version);
    pending_ = PendingValuesFile::Open(path_ + kPendingSuffix);
    if (pending_ == nullptr) return;
    // What a killed process left waiting is committed now; a failure keeps it waiting, and in the file.
    waiting_ = pending_->Read(serial_);
    if (!waiting_.empty()) TakeInNow();
    if (!waiting_.empty() || pending_->Empty()) return;
    // Out of date now, on the disk too, before this run can reach the serial of an old slot again; what was taken
    // in goes to the disk first.
    Sync();
    if (!pending_->ClearOnDisk()) pending_.reset();
}

bool SqlitePreferenceStore::Prepare() {
    auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    };
    return prepare("SELECT text_value, int_value FROM prefs WHERE key = ?1", &selectRow_) &&
           prepare("INSERT INTO prefs (key, text_value, int_value) VALUES (?1, ?2, NULL) "
                   "ON CONFLICT(key) DO UPDATE SET text_value = excluded.text_value, int_value = NULL",
                   &upsertText_) &&
           prepare("INSERT INTO prefs (key, text_value, int_value) VALUES (?1, NULL, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET text_value = NULL, int_value = excluded.int_value",
                   &upsertInt_) &&
           prepare("DELETE FROM prefs", &deleteAll_) && prepare("BEGIN IMMEDIATE", &begin_) &&
           prepare("COMMIT", &commit_) && prepare("ROLLBACK", &rollback_);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Sync();
    // All in the store now: the next start has nothing to clear.
    if (pending_ != nullptr && waiting_.empty() && !pending_->Empty()) pending_->ClearOnDisk();
    for (sqlite3_stmt* statement : {selectRow_, upsertText_, upsertInt_, deleteAll_, begin_, commit_, rollback_}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

bool SqlitePreferenceStore::Step(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done) {
        const SaveProblem problem = ProblemOf(sqlite3_extended_errcode(db_));
        failure_ = problem == SaveProblem::None ? SaveProblem::WriteFailed : problem;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

void SqlitePreferenceStore::Run(sqlite3_stmt* statement) {
    lastWriteOk_ = Step(statement);
    if (inTransaction_) {
        batchWrote_ = true;
        batchFailed_ = batchFailed_ || !lastWriteOk_;
        return;
    }
    Committed(lastWriteOk_);
}

void SqlitePreferenceStore::Committed(bool ok) {
    if (!ok) {
        problem_ = failure_;
        return;
    }
    ++commits_;
    unsynced_ = true;
    problem_ = SaveProblem::None;
}

std::int32_t SqlitePreferenceStore::NextSerial() const {
    return serial_ == std::numeric_limits<std::int32_t>::max() ? 0 : serial_ + 1;
}

bool SqlitePreferenceStore::StoreNextSerial() {
    const std::string nextSerial = "PRAGMA user_version = " + std::to_string(NextSerial()) + ";";
    if (sqlite3_exec(db_, nextSerial.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    const SaveProblem problem = ProblemOf(sqlite3_extended_errcode(db_));
    failure_ = problem == SaveProblem::None ? SaveProblem::WriteFailed : problem;
    return false;
}

void SqlitePreferenceStore::TakeInWaitingValues() {
    folding_ = std::exchange(waiting_, {});
    for (const auto& [key, value] : folding_) WriteText(key, value);
    // The next serial makes the side file's copy of them out of date in the same commit.
    if (!StoreNextSerial()) batchFailed_ = true;
}

void SqlitePreferenceStore::TakeInOneByOne() {
    // Without a transaction each value commits alone, and then the next serial: a kill in between brings back the
    // same values only. Until all of it commits they stay waiting.
    for (const auto& [key, value] : waiting_) {
        WriteText(key, value);
        if (!lastWriteOk_) return;
    }
    if (!StoreNextSerial()) {
        lastWriteOk_ = false;
        Committed(false);
        return;
    }
    serial_ = NextSerial();
    waiting_.clear();
}

void SqlitePreferenceStore::TakeInNow() { const PreferenceBatch takeIn(*this); }

bool SqlitePreferenceStore::WaitingValuesStayFirst() {
    if (waiting_.empty()) return false;
    // A write committed before them would be undone by the side file at the next start.
    lastWriteOk_ = false;
    Committed(false);
    return true;
}

void SqlitePreferenceStore::Sync() {
    if (!waiting_.empty()) TakeInNow();
    if (!unsynced_ || path_ == ":memory:") return;
    // In WAL mode with normal sync a commit is in the log file, not yet on the disk; syncing
    // the log makes every commit in it survive a power loss.
    const int fd = ::open((path_ + "-wal").c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    const bool synced = fd < 0 ? errno == ENOENT : ::fdatasync(fd) == 0;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    ++syncs_;
    if (!synced) {
        const SaveProblem problem = SaveProblemOfErrno(error);
        problem_ = problem == SaveProblem::None ? SaveProblem::WriteFailed : problem;
        return;
    }
    // The log's own entry in the folder, once: a log created since the last power cut would otherwise vanish whole.
    if (!folderSynced_) {
        SyncDirectory(std::filesystem::path(path_).parent_path().string());
        folderSynced_ = true;
    }
    unsynced_ = false;
}

void SqlitePreferenceStore::AbandonBatch() {
    if (inTransaction_) abandoned_ = true;
}

void SqlitePreferenceStore::BeginBatch() {
    if (batchDepth_++ > 0) return;
    inTransaction_ = Step(begin_);
    batchFailed_ = false;
    batchWrote_ = false;
    abandoned_ = false;
    // First, so that the batch's own writes of the same keys come after them.
    if (waiting_.empty()) return;
    if (inTransaction_) {
        TakeInWaitingValues();
    } else {
        TakeInOneByOne();
    }
}

void SqlitePreferenceStore::EndBatch() {
    if (--batchDepth_ > 0 || !inTransaction_) return;
    inTransaction_ = false;
    const bool abandoned = std::exchange(abandoned_, false);
    lastWriteOk_ = !abandoned && !batchFailed_ && Step(commit_);
    if (lastWriteOk_) {
        if (!folding_.empty()) serial_ = NextSerial();
        folding_.clear();
        if (batchWrote_) Committed(true);
        return;
    }
    const SaveProblem failure = failure_;
    if (sqlite3_get_autocommit(db_) == 0) Step(rollback_);
    rows_.clear();
    holdsOnlyKnownRows_ = false;
    // Still in the side file for this serial, so still waiting.
    waiting_ = std::exchange(folding_, {});
    // An abandoned batch is the caller's choice, not a failing disk.
    if (abandoned) return;
    failure_ = failure;
    Committed(false);
}

const SqlitePreferenceStore::Row& SqlitePreferenceStore::Lookup(const std::string& key) const {
    static const Row kNoRow;
    auto found = rows_.find(key);
    if (found != rows_.end()) return found->second;
    if (holdsOnlyKnownRows_) return kNoRow;
    Row row;
    sqlite3_bind_text(selectRow_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int status = sqlite3_step(selectRow_);
    if (status == SQLITE_ROW && sqlite3_column_type(selectRow_, 0) == SQLITE_TEXT) {
        row.text.emplace(reinterpret_cast<const char*>(sqlite3_column_text(selectRow_, 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(selectRow_, 0)));
    }
    if (status == SQLITE_ROW && sqlite3_column_type(selectRow_, 1) == SQLITE_INTEGER) {
        row.integer = sqlite3_column_int64(selectRow_, 1);
    }
    sqlite3_reset(selectRow_);
    // A failed query says nothing about the row: ask the file again next time.
    if (status != SQLITE_ROW && status != SQLITE_DONE) return kNoRow;
    return rows_.emplace(key, std::move(row)).first->second;
}

bool SqlitePreferenceStore::AlreadyHeld(const std::string& key, const Row& row) {
    auto found = rows_.find(key);
    if (found == rows_.end() || found->second.text != row.text || found->second.integer != row.integer) return false;
    lastWriteOk_ = true;
    return true;
}

void SqlitePreferenceStore::Remember(const std::string& key, Row row) {
    if (lastWriteOk_) {
        rows_[key] = std::move(row);
    } else {
        rows_.erase(key);
        holdsOnlyKnownRows_ = false;
    }
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    if (auto found = waiting_.find(key); found != waiting_.end()) return found->second;
    const Row& row = Lookup(key);
    return row.text ? *row.text : defaultValue;
}

bool SqlitePreferenceStore::HoldsString(const std::string& key, const std::string& value) const {
    if (auto found = waiting_.find(key); found != waiting_.end()) return found->second == value;
    const Row& row = Lookup(key);
    return row.text && *row.text == value;
}

template <typename Write>
void SqlitePreferenceStore::AfterWaitingValues(Write write) {
    if (!waiting_.empty() && batchDepth_ == 0) {
        // The batch takes them in first (BeginBatch).
        const PreferenceBatch withWaiting(*this);
        if (!WaitingValuesStayFirst()) write();
        return;
    }
    if (!WaitingValuesStayFirst()) write();
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    AfterWaitingValues([&] { WriteText(key, value); });
}

void SqlitePreferenceStore::WriteText(const std::string& key, const std::string& value) {
    Row row{value, std::nullopt};
    if (AlreadyHeld(key, row)) return;
    sqlite3_bind_text(upsertText_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsertText_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    Run(upsertText_);
    Remember(key, std::move(row));
}

std::int32_t SqlitePreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    if (waiting_.count(key) > 0) return defaultValue;
    const Row& row = Lookup(key);
    if (!row.integer || *row.integer < INT32_MIN || *row.integer > INT32_MAX) return defaultValue;
    return static_cast<std::int32_t>(*row.integer);
}

void SqlitePreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    AfterWaitingValues([&] {
        Row row{std::nullopt, value};
        if (AlreadyHeld(key, row)) return;
        sqlite3_bind_text(upsertInt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(upsertInt_, 2, value);
        Run(upsertInt_);
        Remember(key, std::move(row));
    });
}

void SqlitePreferenceStore::SetStringAtSync(const std::string& key, const std::string& value) {
    if (pending_ == nullptr || batchDepth_ > 0) {
        SetString(key, value);
        return;
    }
    waiting_[key] = value;
    // The file did not take it: committed at once, as any other value.
    if (!pending_->Write(serial_, waiting_)) TakeInNow();
}

void SqlitePreferenceStore::DeleteAll() {
    AfterWaitingValues([&] {
        Run(deleteAll_);
        rows_.clear();
        holdsOnlyKnownRows_ = lastWriteOk_;
    });
}
