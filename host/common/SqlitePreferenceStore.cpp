#include "host/common/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <utility>

namespace {
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, text_value TEXT, int_value INTEGER) "
    "WITHOUT ROWID;";
// How long a write waits for another connection (a second game on the same folder) to finish.
constexpr int kBusyTimeoutMs = 2000;

sqlite3* OpenDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_stmt* check = nullptr;
    bool healthy = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &check, nullptr) == SQLITE_OK &&
                   sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void MoveAside(const std::string& path) {
    const std::string aside = path + ".damaged-" + std::to_string(std::time(nullptr));
    std::rename(path.c_str(), aside.c_str());
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
}
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path, std::string& error) {
    sqlite3* db = OpenDatabase(path);
    if (db == nullptr) {
        MoveAside(path);
        db = OpenDatabase(path);
    }
    if (db == nullptr) {
        error = "cannot open or create the preference store " + path;
        return nullptr;
    }
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db));
    if (!store->Prepare()) {
        error = std::string("cannot prepare the preference store: ") + sqlite3_errmsg(db);
        return nullptr;
    }
    return store;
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
    for (sqlite3_stmt* statement : {selectRow_, upsertText_, upsertInt_, deleteAll_, begin_, commit_, rollback_}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

bool SqlitePreferenceStore::Step(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

void SqlitePreferenceStore::Run(sqlite3_stmt* statement) {
    lastWriteOk_ = Step(statement);
    if (!inTransaction_ && lastWriteOk_) ++commits_;
    if (inTransaction_) {
        batchWrote_ = true;
        batchFailed_ = batchFailed_ || !lastWriteOk_;
    }
}

void SqlitePreferenceStore::BeginBatch() {
    if (batchDepth_++ > 0) return;
    inTransaction_ = Step(begin_);
    batchFailed_ = false;
    batchWrote_ = false;
}

void SqlitePreferenceStore::EndBatch() {
    if (--batchDepth_ > 0 || !inTransaction_) return;
    inTransaction_ = false;
    lastWriteOk_ = !batchFailed_ && Step(commit_);
    if (lastWriteOk_) {
        if (batchWrote_) ++commits_;
        return;
    }
    if (sqlite3_get_autocommit(db_) == 0) Step(rollback_);
    rows_.clear();
}

SqlitePreferenceStore::Row SqlitePreferenceStore::Lookup(const std::string& key) const {
    auto found = rows_.find(key);
    if (found != rows_.end()) return found->second;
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
    if (status != SQLITE_ROW && status != SQLITE_DONE) return row;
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
    }
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const Row row = Lookup(key);
    return row.text ? *row.text : defaultValue;
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Row row{value, std::nullopt};
    if (AlreadyHeld(key, row)) return;
    sqlite3_bind_text(upsertText_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsertText_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    Run(upsertText_);
    Remember(key, std::move(row));
}

std::int32_t SqlitePreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    const Row row = Lookup(key);
    if (!row.integer || *row.integer < INT32_MIN || *row.integer > INT32_MAX) return defaultValue;
    return static_cast<std::int32_t>(*row.integer);
}

void SqlitePreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    Row row{std::nullopt, value};
    if (AlreadyHeld(key, row)) return;
    sqlite3_bind_text(upsertInt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(upsertInt_, 2, value);
    Run(upsertInt_);
    Remember(key, std::move(row));
}

void SqlitePreferenceStore::DeleteAll() {
    Run(deleteAll_);
    rows_.clear();
}
