#pragma once
// Persistent key-value store. Called by the game on the main thread only.
// Contract: a setter returns only after the value is durable; a missing key
// reads as the default the caller gives; DeleteAll also removes keys kept by
// platform services (such as the chosen language). Inside a PreferenceBatch
// the setters share one commit instead: all of them are durable once the
// outermost batch ends.
#include <cstdint>
#include <string>

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void DeleteAll() = 0;

protected:
    friend class PreferenceBatch;
    // A store whose every write commits alone needs neither.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};

// The writes of one game action, such as a battle, in one durable commit that
// happens when the scope ends. Scopes nest; only the outermost one commits.
class PreferenceBatch {
public:
    explicit PreferenceBatch(PreferenceStore& store) : store_(store) { store_.BeginBatch(); }
    ~PreferenceBatch() { store_.EndBatch(); }
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    PreferenceStore& store_;
};
