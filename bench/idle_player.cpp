// Makes a data folder for the idle measurement: a player who has accepted the
// terms and spent all energy just now, so the energy clock visibly refills for
// the whole minute measured. Usage: brackwyn_idle_player DIR [--sound-off]
#include <cstring>
#include <iostream>

#include "host/common/LocalClock.h"
#include "host/headless/HeadlessHost.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "usage: brackwyn_idle_player DIR [--sound-off]\n";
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
    scene.statsController.SetEnergy(0);
    if (argc > 2 && std::strcmp(argv[2], "--sound-off") == 0) scene.settingsController.ToggleSound(false);
    scene.Quit();
    return 0;
}
