#pragma once
// The preference store in one SQLite file (WAL journal, full sync): every
// setter commits before it returns. A file that is not a readable database is
// moved aside and a fresh store is started, so the game always comes up.
// The game is the file's only writer, so each row is queried once and then
// read from memory; a write updates the copy only once it has committed.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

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
    // A row as the file holds it; a key with no row has neither value.
    struct Row {
        std::optional<std::string> text;
        std::optional<std::int64_t> integer;
    };

    explicit SqlitePreferenceStore(sqlite3* db) : db_(db) {}
    bool Prepare();
    void Run(sqlite3_stmt* statement);
    Row Lookup(const std::string& key);
    void Remember(const std::string& key, Row row);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectRow_ = nullptr;
    sqlite3_stmt* upsertText_ = nullptr;
    sqlite3_stmt* upsertInt_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool lastWriteOk_ = true;
    std::unordered_map<std::string, Row> rows_;
};
