#pragma once
// A scripted player for tests of the real game binary (the --autoplay option):
// every quarter second one tap of a cycle through the monster list, an
// auto-fight, the shop, the equipment screen, the blacksmith and the ruins,
// choosing slots with its own seed. It taps only what a player could tap.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "platform/Scheduler.h"

class Scene;
class Button;

class AutoPlayer {
public:
    static constexpr double kStepSeconds = 0.25;
    static constexpr int kAutoFightSteps = 8;

    AutoPlayer(Scene& scene, std::uint32_t seed);
    ~AutoPlayer();
    void Start();

private:
    enum class Phase { Monsters, Fight, AutoFight, Watch, StopAutoFight, Shop, Buy, Equipment, Equip, Blacksmith,
                       Upgrade, MiniGame, Quests, Ruins, Sell, Sold, Count };

    void Step();
    void Act(Phase phase);
    void Open(const std::string& menu);
    bool Tap(const std::string& path);
    // A random slot among the grid's first ones, then the offer's button.
    void TapSlotAndConfirm(const std::string& grid, std::size_t firstSlots = SIZE_MAX);
    int StrongestMonsterRow() const;
    // The backpack grids show the owned items first, then empty slots.
    std::size_t Owned() const;

    Scene& scene_;
    std::mt19937 chooser_;
    TaskHandle timer_ = kNoTask;
    int phase_ = 0;
    int autoFightSteps_ = 0;
};
