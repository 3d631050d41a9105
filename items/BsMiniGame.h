#pragma once
// The blacksmith's rescue game after a failed upgrade: a slider sweeps back
// and forth on its own, and the player stops it; stopping at or above the
// target line saves the item. While it runs the item is in neither list and
// only this game holds it.
#include <cstdint>

#include "items/Item.h"
#include "platform/Control.h"
#include "platform/Scheduler.h"

class BackpackController;
class EquippedController;

class BsMiniGame {
public:
    static constexpr float kMaxY = 360.0f;
    static constexpr float kLevelScale = 100.0f;
    static constexpr float kWinBase = 0.5f;
    static constexpr float kWinSpan = 0.465f;
    // One sweep from the slider's minimum to its maximum; fast enough to need timing, slow enough to be fair.
    static constexpr double kSweepSeconds = 1.2;

    // target shows where the slider must stop, on the slider's own scale.
    BsMiniGame(Control& panel, Slider& slider, Picture& line, Slider& target, Scheduler& scheduler);
    ~BsMiniGame();
    BsMiniGame(const BsMiniGame&) = delete;
    BsMiniGame& operator=(const BsMiniGame&) = delete;

    // Exactly one of backpack and equipped is set: the screen that started the game.
    void StartMiniGame(std::int32_t index, std::int32_t level, ItemRef item, BackpackController* backpack,
                       EquippedController* equipped);
    void CheckIsWin();

    bool IsRunning() const { return currentItem != nullptr; }
    // The slider value that saves the item at the current level.
    float WinThreshold() const;

    const float maxY = kMaxY;
    std::int32_t itemIndex = 0;
    float percent = 0;
    ItemRef currentItem;

private:
    void MoveSlider();
    void StopSlider();

    Control& panel_;
    Slider& slider_;
    Picture& line_;
    Slider& target_;
    Scheduler& scheduler_;
    BackpackController* backpackController_ = nullptr;
    EquippedController* equippedController_ = nullptr;
    TaskHandle sliderStep_ = kNoTask;
    double startedAt_ = 0;
};
