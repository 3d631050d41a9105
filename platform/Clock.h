#pragma once
// Local wall-clock time. Only the clock adapter reads the system clock; the
// game asks Now() on the main thread. Differences are taken on the naive
// local calendar, as the stored time stamps carry no zone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;
};

// "yyyy-MM-dd HH:mm:ss"
std::string FormatDateTime(const LocalDateTime& time);
// "yyyy-MM-dd 00:00:00"
std::string FormatDay(const LocalDateTime& time);
// Parses "yyyy-MM-dd HH:mm:ss" exactly; nothing for any other text or an impossible date.
std::optional<LocalDateTime> ParseDateTime(std::string_view text);
// Seconds from the first moment to the second (negative when the second is earlier).
double SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
LocalDateTime AddSeconds(const LocalDateTime& time, double seconds);
