// The balance simulator: plays the game on the headless host for a number of
// days and writes the progress as CSV and as an SVG chart, then the figures
// the catalogues are tuned against.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "tools/balance/BalanceSimulator.h"
#include "tools/balance/SvgChart.h"

namespace {
constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;
// A level may take at most this many times the average of the levels before it.
constexpr double kSlowLevelRatio = 3;
// Also caps how many offending levels or samples are printed; the totals still count the rest.
constexpr int kRatioWindow = 10;
// The early game holds when, after the first minutes, no monster far above the player falls to it.
constexpr double kSettledSeconds = 10 * kSecondsPerMinute;
// At level 20 the frontier may reach 1.3 * 20 + 10 = 36 and the one-hit level 20 + 10 = 30; only
// values above these break the rules.
constexpr double kFrontierReach = 1.3;
constexpr std::int32_t kFrontierSlack = 10;
constexpr std::int32_t kOneHitSlack = 10;
// And a new player reaches level 10 within half an hour.
constexpr std::int32_t kEarlyLevel = 10;
constexpr double kEarlyLevelSeconds = 30 * kSecondsPerMinute;

// The names are opened as given, so the defaults land in the working directory.
struct Paths {
    std::string csv = "balance.csv";
    std::string svg = "balance.svg";
    // Exit with a failure when the early game breaks the frontier rules.
    bool checkEarlyGame = false;
};

void Usage() {
    std::puts(
        "brackwyn_balance [--days N] [--hours-per-day H] [--seed S] [--strategy plain|greedy] [--no-ruins]\n"
        "                 [--check-early-game] [--csv FILE] [--svg FILE]\n"
        "  Plays the game for N days (default 3) of H hours of play (default 4) and writes level, gold,\n"
        "  attack and how hard the monsters are against play time. plain (the default) fights in its level's\n"
        "  window and buys the newest items it can afford; greedy fights whatever pays the most experience\n"
        "  per second and spends for the most power per gold. --no-ruins: the player never enters the ruins.\n"
        "  --check-early-game: fail when, after 10 minutes, the player beats monsters above 1.3 x level + 10\n"
        "  or kills one above level + 10 with its lowest hit, or when level 10 takes more than 30 minutes.");
}

// Later options override earlier ones. False means that the usage text should be shown, which
// covers --help as well as bad input; main tells the two apart for the exit code.
bool ParseArguments(int argc, char** argv, BalanceOptions& options, Paths& paths) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") return false;
        // The switches without a value have to be handled before the code below, which takes the
        // next argument as the value of the option.
        if (option == "--no-ruins") {
            options.ruins = false;
            continue;
        }
        if (option == "--check-early-game") {
            paths.checkEarlyGame = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        // A strategy name other than plain or greedy matches no branch and ends in the final else,
        // like an unknown option.
        if (option == "--days")
            options.days = std::stod(value);
        else if (option == "--hours-per-day")
            options.hoursPerDay = std::stod(value);
        else if (option == "--seed")
            options.seed = static_cast<std::uint32_t>(std::stoul(value));
        else if (option == "--strategy" && (value == "plain" || value == "greedy"))
            options.strategy = value == "greedy" ? BalanceStrategy::greedy : BalanceStrategy::plain;
        else if (option == "--csv")
            paths.csv = value;
        else if (option == "--svg")
            paths.svg = value;
        else
            return false;
    }
    // Zero or negative play time is refused, and a day cannot hold more than 24 hours of play.
    return options.days > 0 && options.hoursPerDay > 0 && options.hoursPerDay <= 24;
}

void WriteCsv(const BalanceSimulator& simulator, const std::string& path) {
    std::ofstream out(path);
    // The column order here must match the order of the fields written in the loop.
    out << "play_hours,level,gold,attack,defence,fights,frontier_level,one_hit_level,hits_at_level,win_rate_at_level,"
           "gold_earned,gold_spent\n";
    for (const BalanceSample& s : simulator.Samples()) {
        out << s.playSeconds / kSecondsPerHour << ',' << s.level << ',' << s.gold << ',' << s.attack << ',' << s.defence
            << ',' << s.fights << ',' << s.challenge.frontierLevel << ',' << s.challenge.oneHitLevel << ','
            << s.challenge.hitsAtLevel << ',' << s.challenge.winRateAtLevel << ',' << s.goldEarned << ','
            << s.goldSpent << '\n';
    }
}

void WriteSvg(const BalanceSimulator& simulator, const std::string& title, const std::string& path) {
    Chart chart{title, "play time (hours)", {}, {}};
    ChartSeries level{"Level", "#2f6db5", false, {}};
    ChartSeries frontier{"Frontier level", "#2e8b57", false, {}};
    // Gold and attack get logarithmic panels, where zero gold is drawn on the bottom edge rather
    // than lost.
    ChartSeries gold{"Gold", "#c08a00", true, {}};
    ChartSeries attack{"Attack", "#b3362c", true, {}};
    // One value goes into each list per sample, which keeps the series aligned with the times by
    // index.
    for (const BalanceSample& s : simulator.Samples()) {
        chart.times.push_back(s.playSeconds / kSecondsPerHour);
        level.values.push_back(s.level);
        frontier.values.push_back(s.challenge.frontierLevel);
        gold.values.push_back(static_cast<double>(s.gold));
        attack.values.push_back(s.attack);
    }
    chart.series = {level, frontier, gold, attack};
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before main reports it.
    std::ofstream(path) << RenderSvg(chart);
}

void PrintReachTime(const BalanceSimulator& simulator, std::int32_t level) {
    auto it = simulator.Levels().find(level);
    // A zero time counts as not reached, except for level 1, where play starts. The end test must
    // come first, as the iterator may not be read otherwise.
    if (it == simulator.Levels().end() || (level > 1 && it->second.reachedAt <= 0)) {
        std::printf("level %d: not reached\n", level);
        return;
    }
    std::printf("level %d: %.1f minutes (%.2f hours)\n", level, it->second.reachedAt / kSecondsPerMinute,
                it->second.reachedAt / kSecondsPerHour);
}

// The slowest level against the average of the ten before it.
void PrintWorstRatio(const BalanceSimulator& simulator) {
    // Both lists share an index: durations[i] is the time from the previously recorded level to
    // levels[i]. If a level has no record, the next entry covers the whole jump.
    std::vector<double> durations;
    std::vector<std::int32_t> levels;
    double previous = 0;
    for (const auto& [level, record] : simulator.Levels()) {
        // Level 1 is the starting point, so the first duration runs from time zero.
        if (level < 2 || record.reachedAt <= 0) continue;
        durations.push_back(record.reachedAt - previous);
        levels.push_back(level);
        previous = record.reachedAt;
    }
    double worst = 0;
    std::int32_t worstLevel = 0;
    int over = 0;
    // The first ten durations have no full window before them and only serve as history. With no
    // gaps in the levels, the first one judged is the step to level 12; a shorter run leaves the
    // worst ratio and its level at zero.
    for (std::size_t i = kRatioWindow; i < durations.size(); ++i) {
        double sum = 0;
        for (std::size_t j = i - kRatioWindow; j < i; ++j) sum += durations[j];
        // Ten levels of 60 seconds followed by one of 240 give a ratio of 4, which counts as over
        // the limit of 3.
        const double ratio = durations[i] / (sum / kRatioWindow);
        over += ratio > kSlowLevelRatio ? 1 : 0;
        if (ratio > worst) {
            worst = ratio;
            worstLevel = levels[i];
        }
    }
    std::printf("worst level time against the ten before it: %.2f (level %d reached), %d levels over %.0f\n", worst,
                worstLevel, over, kSlowLevelRatio);
}

// Levels where no window monster the strategy fought was beaten 90 % of the time.
void PrintWinRates(const BalanceSimulator& simulator) {
    int below = 0;
    double worst = 1;
    std::int32_t worstLevel = 0;
    for (const auto& [level, record] : simulator.Levels()) {
        // The best monster decides, not the average: 48 wins in 50 against one and 3 in 10 against
        // another make 0.96, and the level passes.
        double best = 0;
        for (const auto& [name, tally] : record.byMonster) {
            if (tally.second > 0) best = std::max(best, static_cast<double>(tally.first) / tally.second);
        }
        // A level passed without a fight says nothing about win rates. One whose fights were all
        // outside the window keeps a best of zero and counts as below the target.
        if (record.fights == 0) continue;
        if (best < BalanceSimulator::kWinTarget) {
            ++below;
            if (below <= kRatioWindow)
                std::printf("  level %d: best window win rate %.0f%% over %lld fights\n", level, 100 * best,
                            static_cast<long long>(record.fights));
        }
        // The test for level zero lets the first level with fights set the worst figure, so a
        // level is named even when all of them were won outright.
        if (best < worst || worstLevel == 0) {
            worst = best;
            worstLevel = level;
        }
    }
    std::printf("levels whose best window monster was beaten less than 90%%: %d (worst %.0f%% at level %d)\n", below,
                100 * worst, worstLevel);
}
// Takes its values by copy because it sorts them. An even count gives the mean of the middle two,
// so 2 and 4 make 3, and an empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Frontier and one-hit samples past the first minutes that break the early-game rules; each one is printed.
int EarlyGameBreaks(const BalanceSimulator& simulator, bool print) {
    int breaks = 0;
    for (const BalanceSample& s : simulator.Samples()) {
        // The first 600 seconds are left out, as a new player's figures have not settled yet.
        if (s.playSeconds < kSettledSeconds) continue;
        const bool frontier = s.challenge.frontierLevel > kFrontierReach * s.level + kFrontierSlack;
        const bool oneHit = s.challenge.oneHitLevel > s.level + kOneHitSlack;
        // A sample that breaks both rules still counts once.
        if (!frontier && !oneHit) continue;
        // With print off only the count is wanted, as for the exit code in main.
        if (print && breaks < kRatioWindow)
            std::printf("  at %.2f h, level %d: frontier %d, one hit %d\n", s.playSeconds / kSecondsPerHour, s.level,
                        s.challenge.frontierLevel, s.challenge.oneHitLevel);
        ++breaks;
    }
    return breaks;
}

// The hardness figures: per hour of play the medians, then the worst hour.
void PrintChallenge(const BalanceSimulator& simulator) {
    // Keyed by whole hours of play, with the hit counts first and the win rates second. A sample
    // at 5400 seconds falls into hour 1, and hour 0 lacks its first ten minutes.
    std::map<int, std::pair<std::vector<double>, std::vector<double>>> hours;
    for (const BalanceSample& s : simulator.Samples()) {
        if (s.playSeconds < kSettledSeconds) continue;
        auto& hour = hours[static_cast<int>(s.playSeconds / kSecondsPerHour)];
        hour.first.push_back(s.challenge.hitsAtLevel);
        hour.second.push_back(s.challenge.winRateAtLevel);
    }
    double fewestHits = 0;
    double lowestWin = 1;
    double highestWin = 0;
    bool first = true;
    for (const auto& [hour, figures] : hours) {
        const double hits = Median(figures.first);
        const double win = Median(figures.second);
        // The first hour has to set the minimum, because the starting zero would otherwise stay
        // the smallest. The win rates need no such step, as they start at the opposite ends of
        // their range.
        fewestHits = first ? hits : std::min(fewestHits, hits);
        lowestWin = std::min(lowestWin, win);
        highestWin = std::max(highestWin, win);
        first = false;
    }
    std::printf("samples past 10 minutes with frontier above 1.3 x level + 10 or one hit above level + 10: %d\n",
                EarlyGameBreaks(simulator, false));
    // The second pass prints the offending samples beneath the total that the first pass has just
    // counted.
    EarlyGameBreaks(simulator, true);
    std::printf("hourly medians at the player's level: hits at least %.1f, win rate %.0f%% to %.0f%%\n", fewestHits,
                100 * lowestWin, 100 * highestWin);
    // The last sample stands for the end of the run. Taking it needs at least one sample, so this
    // must follow Run.
    const BalanceSample& last = simulator.Samples().back();
    std::printf("at the end: frontier level %d, one-hit level %d, hits at level %d, win rate at level %.0f%%\n",
                last.challenge.frontierLevel, last.challenge.oneHitLevel, last.challenge.hitsAtLevel,
                100 * last.challenge.winRateAtLevel);
    // Both amounts are running totals, so the last sample covers the whole run. With nothing
    // earned the share is given as 0 instead of dividing by zero.
    std::printf("gold earned %lld, spent %lld (%.0f%%)\n", static_cast<long long>(last.goldEarned),
                static_cast<long long>(last.goldSpent),
                last.goldEarned > 0 ? 100.0 * static_cast<double>(last.goldSpent) / static_cast<double>(last.goldEarned)
                                    : 0.0);
}
}  // namespace

// Exits with 0 on success or when --help is the first argument, 1 when the early-game check fails
// and 2 when the arguments are refused.
int main(int argc, char** argv) {
    BalanceOptions options;
    Paths paths;
    if (!ParseArguments(argc, argv, options, paths)) {
        Usage();
        return argc > 1 && std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }
    BalanceSimulator simulator(options);
    // Fills the samples and level records that all the reports below read, so it has to come
    // first.
    simulator.Run();
    WriteCsv(simulator, paths.csv);
    const char* strategy = options.strategy == BalanceStrategy::greedy ? "greedy" : "plain";
    WriteSvg(simulator, std::string("Brackwyn balance: one ") + strategy + " player", paths.svg);
    const BalanceSample& last = simulator.Samples().back();
    std::printf("played %.1f hours over %.1f days: level %d, gold %lld, attack %d, defence %d, %lld fights\n",
                simulator.PlaySeconds() / kSecondsPerHour, options.days, last.level, static_cast<long long>(last.gold),
                last.attack, last.defence, static_cast<long long>(last.fights));
    PrintReachTime(simulator, 10);
    PrintReachTime(simulator, 100);
    PrintWorstRatio(simulator);
    PrintWinRates(simulator);
    PrintChallenge(simulator);
    for (const Item& item : simulator.EquippedItems()) {
        std::printf("  wearing %s +%d (attack %d, deff %d, min_lvl %d)\n", item.name.c_str(), item.level, item.attack,
                    item.deff, item.min_lvl);
    }
    std::printf("wrote %s and %s\n", paths.csv.c_str(), paths.svg.c_str());
    // The check comes after the files and figures are written, so a failing run still leaves its
    // evidence behind.
    if (!paths.checkEarlyGame) return 0;
    const auto early = simulator.Levels().find(kEarlyLevel);
    // A run that ends before level 10 counts as slow, so the check needs enough play time to pass.
    // Reaching it at 1800 seconds is still in time; 1801 is not.
    const bool slow = early == simulator.Levels().end() || early->second.reachedAt <= 0 ||
                      early->second.reachedAt > kEarlyLevelSeconds;
    // Either a slow start or a single offending sample is enough to fail.
    return slow || EarlyGameBreaks(simulator, false) > 0 ? 1 : 0;
}
