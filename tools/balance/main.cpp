// The balance simulator: plays the game on the headless host for a number of
// days and writes the progress as CSV and as an SVG chart, then the figures
// the catalogues are tuned against.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "tools/balance/BalanceSimulator.h"
#include "tools/balance/SvgChart.h"

namespace {
constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;
// A level may take at most this many times the average of the levels before it.
constexpr double kSlowLevelRatio = 3;
constexpr int kRatioWindow = 10;

struct Paths {
    std::string csv = "balance.csv";
    std::string svg = "balance.svg";
};

void Usage() {
    std::puts(
        "brackwyn_balance [--days N] [--hours-per-day H] [--seed S] [--no-ruins] [--csv FILE] [--svg FILE]\n"
        "  Plays the game with a plain strategy for N days (default 3) of H hours of play (default 4)\n"
        "  and writes level, gold and attack against play time. --no-ruins: the player never enters the ruins.");
}

bool ParseArguments(int argc, char** argv, BalanceOptions& options, Paths& paths) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") return false;
        if (option == "--no-ruins") {
            options.ruins = false;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (option == "--days")
            options.days = std::stod(value);
        else if (option == "--hours-per-day")
            options.hoursPerDay = std::stod(value);
        else if (option == "--seed")
            options.seed = static_cast<std::uint32_t>(std::stoul(value));
        else if (option == "--csv")
            paths.csv = value;
        else if (option == "--svg")
            paths.svg = value;
        else
            return false;
    }
    return options.days > 0 && options.hoursPerDay > 0 && options.hoursPerDay <= 24;
}

void WriteCsv(const BalanceSimulator& simulator, const std::string& path) {
    std::ofstream out(path);
    out << "play_hours,level,gold,attack,defence,fights\n";
    for (const BalanceSample& s : simulator.Samples()) {
        out << s.playSeconds / kSecondsPerHour << ',' << s.level << ',' << s.gold << ',' << s.attack << ',' << s.defence
            << ',' << s.fights << '\n';
    }
}

void WriteSvg(const BalanceSimulator& simulator, const std::string& path) {
    Chart chart{"Brackwyn balance: one plain player", "play time (hours)", {}, {}};
    ChartSeries level{"Level", "#2f6db5", false, {}};
    ChartSeries gold{"Gold", "#c08a00", true, {}};
    ChartSeries attack{"Attack", "#b3362c", true, {}};
    for (const BalanceSample& s : simulator.Samples()) {
        chart.times.push_back(s.playSeconds / kSecondsPerHour);
        level.values.push_back(s.level);
        gold.values.push_back(static_cast<double>(s.gold));
        attack.values.push_back(s.attack);
    }
    chart.series = {level, gold, attack};
    std::ofstream(path) << RenderSvg(chart);
}

void PrintReachTime(const BalanceSimulator& simulator, std::int32_t level) {
    auto it = simulator.Levels().find(level);
    if (it == simulator.Levels().end() || (level > 1 && it->second.reachedAt <= 0)) {
        std::printf("level %d: not reached\n", level);
        return;
    }
    std::printf("level %d: %.1f minutes (%.2f hours)\n", level, it->second.reachedAt / kSecondsPerMinute,
                it->second.reachedAt / kSecondsPerHour);
}

// The slowest level against the average of the ten before it.
void PrintWorstRatio(const BalanceSimulator& simulator) {
    std::vector<double> durations;
    std::vector<std::int32_t> levels;
    double previous = 0;
    for (const auto& [level, record] : simulator.Levels()) {
        if (level < 2 || record.reachedAt <= 0) continue;
        durations.push_back(record.reachedAt - previous);
        levels.push_back(level);
        previous = record.reachedAt;
    }
    double worst = 0;
    std::int32_t worstLevel = 0;
    int over = 0;
    for (std::size_t i = kRatioWindow; i < durations.size(); ++i) {
        double sum = 0;
        for (std::size_t j = i - kRatioWindow; j < i; ++j) sum += durations[j];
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
        double best = 0;
        for (const auto& [name, tally] : record.byMonster) {
            if (tally.second > 0) best = std::max(best, static_cast<double>(tally.first) / tally.second);
        }
        if (record.fights == 0) continue;
        if (best < BalanceSimulator::kWinTarget) {
            ++below;
            if (below <= kRatioWindow)
                std::printf("  level %d: best window win rate %.0f%% over %lld fights\n", level, 100 * best,
                            static_cast<long long>(record.fights));
        }
        if (best < worst || worstLevel == 0) {
            worst = best;
            worstLevel = level;
        }
    }
    std::printf("levels whose best window monster was beaten less than 90%%: %d (worst %.0f%% at level %d)\n", below,
                100 * worst, worstLevel);
}
}  // namespace

int main(int argc, char** argv) {
    BalanceOptions options;
    Paths paths;
    if (!ParseArguments(argc, argv, options, paths)) {
        Usage();
        return argc > 1 && std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }
    BalanceSimulator simulator(options);
    simulator.Run();
    WriteCsv(simulator, paths.csv);
    WriteSvg(simulator, paths.svg);
    const BalanceSample& last = simulator.Samples().back();
    std::printf("played %.1f hours over %.1f days: level %d, gold %lld, attack %d, defence %d, %lld fights\n",
                simulator.PlaySeconds() / kSecondsPerHour, options.days, last.level, static_cast<long long>(last.gold),
                last.attack, last.defence, static_cast<long long>(last.fights));
    PrintReachTime(simulator, 10);
    PrintReachTime(simulator, 100);
    PrintWorstRatio(simulator);
    PrintWinRates(simulator);
    for (const Item& item : simulator.EquippedItems()) {
        std::printf("  wearing %s +%d (attack %d, deff %d, min_lvl %d)\n", item.name.c_str(), item.level, item.attack,
                    item.deff, item.min_lvl);
    }
    std::printf("wrote %s and %s\n", paths.csv.c_str(), paths.svg.c_str());
    return 0;
}
