#pragma once
// Analytics events as JSON lines in the data directory: one line per event,
// parameters in the order sent. The file is rotated when it passes its cap, so
// the game never fills the disk.
#include <cstdint>
#include <string>

#include "platform/AnalyticsClient.h"

class JsonlAnalytics : public AnalyticsClient {
public:
    static constexpr std::uintmax_t kDefaultCapBytes = 1024 * 1024;

    JsonlAnalytics(std::string path, std::uintmax_t capBytes = kDefaultCapBytes);
    void CheckReadiness(std::function<void(AnalyticsReadiness)> done) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    // To standard error, beside the events file: a diagnostic is for whoever runs the game.
    void WriteLogLine(const std::string& line) override;
    static std::string EventLine(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

private:
    std::string path_;
    std::uintmax_t capBytes_;
    std::uintmax_t size_ = 0;
};
