/*
 * Checks the text that an analytics event becomes in the log and how a full log is moved aside.
 * The fixture hands out a path in a temporary folder. The tests read the file back while the
 * writer still exists, so an event has to be in the file once LogEvent returns.
 */
#include "host/common/JsonlAnalytics.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "TemporaryFolder.h"

namespace {
class Analytics : public ::testing::Test {
protected:
    std::string Path() const { return dir_.Sub("analytics.jsonl"); }
    static std::vector<std::string> Lines(const std::string& path) {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    TemporaryFolder dir_;
};

TEST_F(Analytics, EachEventIsOneLineWithItsParametersInTheOrderSent) {
    JsonlAnalytics analytics(Path());
    std::optional<AnalyticsReadiness> readiness;
    analytics.CheckReadiness([&](AnalyticsReadiness r) { readiness = r; });
    EXPECT_EQ(readiness, AnalyticsReadiness::Available);
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so a detour through floating point
    // would change the last digit.
    analytics.LogEvent("fight", {{"result", std::string("win")}, {"monster", std::string("Rat \"1\"")},
                                 {"player_lvl", std::int64_t{9007199254740993}}});
    analytics.LogEvent("login", {});
    EXPECT_EQ(Lines(Path()),
              (std::vector<std::string>{
                  R"({"event":"fight","params":{"result":"win","monster":"Rat \"1\"","player_lvl":9007199254740993}})",
                  R"({"event":"login","params":{}})"}));
}

TEST_F(Analytics, FileIsRotatedBeforeItPassesItsCap) {
    const std::string line = JsonlAnalytics::EventLine("heal", {{"type", std::string("gold")}});
    JsonlAnalytics analytics(Path(), line.size() * 3);
    // With room for three lines, the fourth event moves the first three to .1 and the seventh
    // replaces those with events four to six, leaving one line here.
    for (int i = 0; i < 7; ++i) analytics.LogEvent("heal", {{"type", std::string("gold")}});
    EXPECT_EQ(Lines(Path()).size(), 1u);
    EXPECT_EQ(Lines(Path() + ".1").size(), 3u);
    EXPECT_LE(std::filesystem::file_size(Path()), line.size() * 3);

    // A restarted game counts what is already there.
    JsonlAnalytics again(Path(), line.size() * 3);
    // One line is already there, so two more fill the file and the third starts a new one;
    // counting from zero would leave four lines.
    again.LogEvent("heal", {{"type", std::string("gold")}});
    again.LogEvent("heal", {{"type", std::string("gold")}});
    again.LogEvent("heal", {{"type", std::string("gold")}});
    EXPECT_EQ(Lines(Path()).size(), 1u);
}
}
