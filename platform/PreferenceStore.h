#pragma once
// Persistent key-value store. Called by the game on the main thread only.
// Contract: a setter returns only after the value survives a killed process;
// it survives a power loss once Sync has run (a store may also sync on its
// own). SetStringAtSync is for a value set several times a second (the energy
// clock's refill): it survives a killed process like the others, without a
// commit of its own; the next commit or Sync takes it in. A missing key reads
// as the default the caller gives; DeleteAll also
// removes keys kept by platform services (such as the chosen language).
// Inside a PreferenceBatch the setters share one commit instead, made when
// the outermost batch ends; an abandoned batch commits none of its writes.
// A failed commit or sync sets Problem() until a later one succeeds; reads
// then give what the file holds.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/SaveProblem.h"

class PreferenceStore {
public:
    static constexpr char kNotTheValue = '.';
    virtual ~PreferenceStore() = default;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Whether the key holds exactly this text: a caller that kept what it read last checks it without a copy.
    virtual bool HoldsString(const std::string& key, const std::string& value) const {
        return GetString(key, value + kNotTheValue) == value;
    }
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    // Reads give it at once; a later setter of the key replaces it.
    virtual void SetStringAtSync(const std::string& key, const std::string& value) { SetString(key, value); }
    virtual void DeleteAll() = 0;
    // Makes every commit so far survive a power loss.
    virtual void Sync() {}
    virtual SaveProblem Problem() const { return SaveProblem::None; }
    // The name a damaged store was kept under when this one started afresh.
    virtual std::optional<std::string> DamagedCopy() const { return std::nullopt; }

protected:
    friend class PreferenceBatch;
    // A store whose every write commits alone needs none of these.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
    virtual void AbandonBatch() {}
};

// The writes of one game action, such as a battle, in one durable commit that
// happens when the scope ends. Scopes nest; only the outermost one commits.
class PreferenceBatch {
public:
    explicit PreferenceBatch(PreferenceStore& store) : store_(store) { store_.BeginBatch(); }
    ~PreferenceBatch() { store_.EndBatch(); }
    // None of the writes of the outermost batch is committed when it ends.
    void Abandon() { store_.AbandonBatch(); }
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    PreferenceStore& store_;
};
