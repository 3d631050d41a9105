// The calendar arithmetic behind the offline energy and the daily reward.
#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace {
// Runs date arithmetic and date parsing through two tables of named cases. Each row of the first
// table is taken forward by AddSeconds and then measured both ways by SecondsBetween, so the two
// functions must agree with the table and with each other. The second table asks only whether
// ParseDateTime yields a value. A row's name becomes part of its test's name, so within a table it
// must be unique and made of letters, digits or underscores.
struct CalendarCase {
    const char* name;
    LocalDateTime from;
    double seconds;
    LocalDateTime to;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// CalendarCase; without it a failing row is reported as raw bytes.
void PrintTo(const CalendarCase& c, std::ostream* os) {
    *os << c.name << ": " << FormatDateTime(c.from) << " + " << c.seconds << " s = " << FormatDateTime(c.to);
}

class Calendar : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(Calendar, AddingSecondsCrossesTheBoundaryAndTheDifferenceGivesThemBack) {
    const CalendarCase& c = GetParam();
    EXPECT_EQ(FormatDateTime(AddSeconds(c.from, c.seconds)), FormatDateTime(c.to));
    EXPECT_DOUBLE_EQ(SecondsBetween(c.from, c.to), c.seconds);
    // Swapping the arguments must only flip the sign: EndOfJanuary gives 1 forward and -1 back.
    EXPECT_DOUBLE_EQ(SecondsBetween(c.to, c.from), -c.seconds);
}

constexpr double kDay = 86400;

// The year 2100 divides by 100 but not by 400, so a day after 28 February is 1 March, while 2000
// divides by 400 and reaches 29 February.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, Calendar,
    ::testing::Values(
        CalendarCase{"EndOfJanuary", {2026, 1, 31, 23, 59, 59, 0}, 1, {2026, 2, 1, 0, 0, 0, 0}},
        CalendarCase{"EndOfApril", {2026, 4, 30, 12, 0, 0, 0}, kDay, {2026, 5, 1, 12, 0, 0, 0}},
        CalendarCase{"EndOfYear", {2026, 12, 31, 23, 59, 59, 0}, 1, {2027, 1, 1, 0, 0, 0, 0}},
        CalendarCase{"BackIntoTheOldYear", {2027, 1, 1, 0, 0, 0, 0}, -1, {2026, 12, 31, 23, 59, 59, 0}},
        CalendarCase{"LeapDay", {2024, 2, 28, 8, 0, 0, 0}, kDay, {2024, 2, 29, 8, 0, 0, 0}},
        CalendarCase{"AfterTheLeapDay", {2024, 2, 29, 8, 0, 0, 0}, kDay, {2024, 3, 1, 8, 0, 0, 0}},
        CalendarCase{"NoLeapDayInACommonYear", {2026, 2, 28, 8, 0, 0, 0}, kDay, {2026, 3, 1, 8, 0, 0, 0}},
        CalendarCase{"NoLeapDayInACenturyYear", {2100, 2, 28, 8, 0, 0, 0}, kDay, {2100, 3, 1, 8, 0, 0, 0}},
        CalendarCase{"LeapDayEveryFourHundredYears", {2000, 2, 28, 8, 0, 0, 0}, kDay, {2000, 2, 29, 8, 0, 0, 0}},
        CalendarCase{"LeapYearHas366Days", {2024, 1, 1, 0, 0, 0, 0}, 366 * kDay, {2025, 1, 1, 0, 0, 0, 0}},
        CalendarCase{"CommonYearHas365Days", {2025, 1, 1, 0, 0, 0, 0}, 365 * kDay, {2026, 1, 1, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char* text;
    bool parses;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name << ": \"" << c.text << '"'; }

class CalendarDates : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CalendarDates, OnlyDaysTheCalendarHasParse) {
    EXPECT_EQ(ParseDateTime(GetParam().text).has_value(), GetParam().parses);
}

// Every row is well formed and has the same time of day, so only the day or the month can decide
// the result.
INSTANTIATE_TEST_SUITE_P(
    Days, CalendarDates,
    ::testing::Values(ParseCase{"LeapDayOfALeapYear", "2024-02-29 10:00:00", true},
                      ParseCase{"LeapDayOfACommonYear", "2026-02-29 10:00:00", false},
                      ParseCase{"LeapDayOfACenturyYear", "2100-02-29 10:00:00", false},
                      ParseCase{"LeapDayOfTheYear2000", "2000-02-29 10:00:00", true},
                      ParseCase{"ThirtyFirstOfApril", "2026-04-31 10:00:00", false},
                      ParseCase{"ThirteenthMonth", "2026-13-01 10:00:00", false}),
    [](const auto& info) { return std::string(info.param.name); });
}
