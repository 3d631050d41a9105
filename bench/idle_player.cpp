// Makes a data folder for the idle measurements: a player who has accepted the
// terms and, unless told otherwise, spent all energy just now, so the energy
// clock visibly refills for the whole minute measured.
// Usage: brackwyn_idle_player DIR [--sound-off] [--energy-full]
#include <cstring>
#include <iostream>

#include "host/common/LocalClock.h"
#include "host/headless/HeadlessHost.h"

namespace {
bool HasOption(int argc, char* argv[], const char* option) {
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) return true;
    }
    return false;
}
}

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "usage: brackwyn_idle_player DIR [--sound-off] [--energy-full]\n";
        return 2;
    }
    HeadlessOptions options;
    options.dataDir = argv[1];
    // The game's own clock, so that no time seems to pass between this and the game's start.
    options.start = LocalClock().Now();
    HeadlessHost host(options);
    if (!host.Boot()) return 1;
    Scene& scene = host.scene();
    scene.statsController.AcceptTOS(true);
    host.StartGame();
    StatsController& stats = scene.statsController;
    stats.SetEnergy(HasOption(argc, argv, "--energy-full") ? stats.maxEnergy : 0);
    if (HasOption(argc, argv, "--sound-off")) scene.settingsController.ToggleSound(false);
    scene.Quit();
    return 0;
}
