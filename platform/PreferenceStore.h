#pragma once
// Persistent key-value store. Called by the game on the main thread only.
// Contract: a setter returns only after the value is durable; a missing key
// reads as the default the caller gives; DeleteAll also removes keys kept by
// platform services (such as the chosen language).
#include <cstdint>
#include <string>

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void DeleteAll() = 0;
};
