// Runs the auto-fight alone (no shop, equipment or upgrades) at the real frame
// pace on a data folder, so that strace can count the disk syncs it costs.
// Prints the wall-clock second the auto-fight started and ended, to cut the
// start and the quit out of a trace taken with timestamps.
// Usage: brackwyn_auto_fight_player DIR SECONDS
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "host/common/LocalClock.h"
#include "host/headless/HeadlessHost.h"

namespace {
constexpr std::int32_t kPlayerLevel = 10;
constexpr std::int64_t kGold = 1000000;
constexpr double kSettleSeconds = 1.0;
// The start's first popups and the daily reward are over by then.
constexpr double kPastDailyRewardSeconds = 4.0;
constexpr const char* kMonsterList = "MonstersGUI/monsterList";

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: brackwyn_auto_fight_player DIR SECONDS\n";
        return 2;
    }
    HeadlessOptions options;
    options.dataDir = argv[1];
    options.start = LocalClock().Now();
    const double seconds = std::stod(argv[2]);
    HeadlessHost host(options);
    if (!host.Boot()) return 1;
    Scene& scene = host.scene();
    StatsController& stats = scene.statsController;
    stats.AcceptTOS(true);
    host.StartGame();
    host.Advance(kPastDailyRewardSeconds);
    scene.menuController.HideInfoPopup();
    stats.SetLevel(kPlayerLevel);
    stats.SetHp(stats.GetMaxHp());
    stats.SetEnergy(stats.maxEnergy);
    stats.SetGold(kGold);
    scene.menuController.GoToMenu("monsters");
    host.Advance(kSettleSeconds);
    auto& list = dynamic_cast<RecyclingList&>(host.At(kMonsterList));
    if (!host.Tap(list.AcquireRow(0)->Path())) return 1;
    host.Advance(kSettleSeconds);
    if (!host.Tap("FightGUI/autoBtn")) return 1;

    const std::int32_t fightsBefore = stats.GetFights();
    const std::int64_t syncsBefore = host.store->SyncCount();
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(Scheduler::kFrameSeconds));
    const auto frames = static_cast<long>(seconds / Scheduler::kFrameSeconds);
    std::printf("auto-fight from %.6f\n", WallSeconds());
    auto next = std::chrono::steady_clock::now();
    for (long i = 0; i < frames; ++i) {
        host.Frame();
        next += frame;
        std::this_thread::sleep_until(next);
    }
    std::printf("auto-fight to %.6f\n", WallSeconds());
    std::printf("fights %d, store syncs %lld\n", stats.GetFights() - fightsBefore,
                static_cast<long long>(host.store->SyncCount() - syncsBefore));
    host.Shutdown();
    return 0;
}
