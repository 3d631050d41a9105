#pragma once
// Analytics events. LogEvent may be called at any time on the main thread; the
// readiness check completes once, possibly on another thread, and its callback
// touches no game value.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

enum class AnalyticsReadiness { Available, MissingDependency, UpdateRequired, Disabled, Unknown };

namespace AnalyticsNames {
inline constexpr const char* kLoginEvent = "login";
inline constexpr const char* kLevelUpEvent = "level_up";
inline constexpr const char* kLevelParameter = "level";
inline constexpr const char* kItemIdParameter = "item_id";
inline constexpr const char* kPriceParameter = "price";
inline constexpr const char* kSuccessParameter = "success";
}

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void CheckReadiness(std::function<void(AnalyticsReadiness)> done) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    // A diagnostic line about the service itself; the readiness check's outcome is the only one the game writes.
    virtual void WriteLogLine(const std::string& line) = 0;
};

const char* ReadinessName(AnalyticsReadiness readiness);
