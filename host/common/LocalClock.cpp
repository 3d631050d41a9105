/*
 * Splits one reading of the system clock into local calendar fields and milliseconds, so the two
 * always belong together. The C fields count years from 1900 and months from 0: 126 and 11 become
 * 2026 and 12.
 */
#include "host/common/LocalClock.h"

#include <chrono>
#include <ctime>

LocalDateTime LocalClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min,         local.tm_sec,     static_cast<int>(millis)};
}
