/*
 * Appends each event to a file as one JSON line and keeps a running size to decide on rotation
 * without asking the disk each time. An event that cannot be written is dropped silently, so
 * analytics never disturbs the game.
 */
#include "host/common/JsonlAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "host/common/AtomicDataFiles.h"
#include "platform/Json.h"

JsonlAnalytics::JsonlAnalytics(std::string path, std::uintmax_t capBytes)
    : path_(std::move(path)), capBytes_(capBytes) {
    std::error_code code;
    // Starts from the existing file's size, so the cap holds across runs.
    size_ = std::filesystem::exists(path_, code) ? std::filesystem::file_size(path_, code) : 0;
    if (code) size_ = 0;
}

void JsonlAnalytics::CheckReadiness(std::function<void(AnalyticsReadiness)> done) {
    done(AnalyticsReadiness::Available);
}

void JsonlAnalytics::WriteLogLine(const std::string& line) { std::cerr << line << " (events go to " << path_ << ")\n"; }

std::string JsonlAnalytics::EventLine(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Json params = Json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    Json line;
    line["event"] = name;
    line["params"] = std::move(params);
    // Invalid UTF-8 is replaced instead of throwing, and line breaks inside values are escaped, so
    // an event stays on one line.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

void JsonlAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    const std::string line = EventLine(name, parameters);
    // Checked before writing: at 1,048,000 bytes, a line of 700 would pass the default 1,048,576.
    // The file then becomes ".1", replacing the previous one.
    if (size_ + line.size() > capBytes_) {
        std::error_code code;
        std::filesystem::rename(path_, path_ + ".1", code);
        size_ = 0;
    }
    const int fd = OpenPrivateFile(path_, O_APPEND);
    if (fd < 0) return;
    if (::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size())) size_ += line.size();
    ::close(fd);
}
