#pragma once
// The preference store in one SQLite file (WAL journal, full sync): every
// setter commits before it returns. A file that is not a readable database is
// moved aside and a fresh store is started, so the game always comes up.
#include <memory>
#include <optional>
#include <string>

#include "platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePreferenceStore : public PreferenceStore {
public:
    // Nothing when the file cannot be opened or created; error says why.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path, std::string& error);
    ~SqlitePreferenceStore() override;

    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void DeleteAll() override;
    // Whether the last write reached the disk.
    bool LastWriteSucceeded() const { return lastWriteOk_; }

private:
    explicit SqlitePreferenceStore(sqlite3* db) : db_(db) {}
    bool Prepare();
    void Run(sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectText_ = nullptr;
    sqlite3_stmt* selectInt_ = nullptr;
    sqlite3_stmt* upsertText_ = nullptr;
    sqlite3_stmt* upsertInt_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool lastWriteOk_ = true;
};
