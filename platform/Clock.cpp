/*
 * Does calendar arithmetic by turning dates into day and second counts and back. Differences and
 * additions go through ToSeconds, and AddSeconds rebuilds the fields with CivilFromDays. Parsing
 * checks shape, then digits, then ranges, so a parsed value is a real date. The text forms carry
 * no milliseconds, so a round trip through them drops that part.
 */
#include "platform/Clock.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so the shift by 399 makes negative years round down and
    // keeps yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March: 1 January has month index 10, giving (1530 + 2) / 5 = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras of 146097 days.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. On an era's last day, 146096, this gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

double ToSeconds(const LocalDateTime& t) {
    const std::int64_t days = DaysFromCivil(t.year, t.month, t.day);
    return static_cast<double>(days * 86400 + t.hour * 3600 + t.minute * 60 + t.second) + t.millisecond / 1000.0;
}

bool ReadNumber(std::string_view text, std::size_t offset, std::size_t width, int& out) {
    if (offset + width > text.size()) return false;
    for (std::size_t i = offset; i < offset + width; ++i) {
        // Digits only: from_chars alone would accept a minus sign or stop early at a stray
        // character.
        if (text[i] < '0' || text[i] > '9') return false;
    }
    std::from_chars(text.data() + offset, text.data() + offset + width, out);
    return true;
}
}

std::string FormatDateTime(const LocalDateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buffer;
}

std::string FormatDay(const LocalDateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d 00:00:00", t.year, t.month, t.day);
    return buffer;
}

std::optional<LocalDateTime> ParseDateTime(std::string_view text) {
    // The length is tested first, which keeps the fixed indexes inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    LocalDateTime t;
    if (!ReadNumber(text, 0, 4, t.year) || !ReadNumber(text, 5, 2, t.month) || !ReadNumber(text, 8, 2, t.day) ||
        !ReadNumber(text, 11, 2, t.hour) || !ReadNumber(text, 14, 2, t.minute) || !ReadNumber(text, 17, 2, t.second)) {
        return std::nullopt;
    }
    // The month range must be tested before DaysInMonth, which uses the month as an array index.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

double SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) { return ToSeconds(to) - ToSeconds(from); }

LocalDateTime AddSeconds(const LocalDateTime& time, double seconds) {
    double total = ToSeconds(time) + seconds;
    // Rounding down, also for negative totals, keeps the fraction at zero or above.
    auto whole = static_cast<std::int64_t>(std::floor(total));
    LocalDateTime t;
    t.millisecond = static_cast<int>(std::lround((total - static_cast<double>(whole)) * 1000.0));
    // A fraction such as 0.9996 rounds to 1000 milliseconds and has to carry into the next second.
    if (t.millisecond >= 1000) {
        t.millisecond -= 1000;
        ++whole;
    }
    // Rounds down to whole days so that rest is never negative: -1 gives day -1 and rest 86399,
    // which is 23:59:59.
    std::int64_t days = whole >= 0 ? whole / 86400 : (whole - 86399) / 86400;
    std::int64_t rest = whole - days * 86400;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}
