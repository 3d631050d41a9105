/*
 * Runs a timed sweep and tells the controller that started it whether the slider was stopped high
 * enough. StartMiniGame sets the target and a per-frame task, MoveSlider places the slider, and
 * CheckIsWin stops it and hands the item back. A held currentItem marks a running game, so a
 * second CheckIsWin does nothing.
 */
#include "items/BsMiniGame.h"

#include <cmath>

#include "items/BackpackController.h"
#include "items/EquippedController.h"

namespace {
// Back and forth once per two sweeps: 0 → 1 → 0.
double Triangle(double sweeps) {
    const double phase = std::fmod(sweeps, 2.0);
    return phase <= 1.0 ? phase : 2.0 - phase;
}
}

BsMiniGame::BsMiniGame(Control& panel, Slider& slider, Picture& line, Slider& target, Scheduler& scheduler)
    : panel_(panel), slider_(slider), line_(line), target_(target), scheduler_(scheduler) {}

// The frame task captures this, so it must be cancelled before the object goes.
BsMiniGame::~BsMiniGame() { StopSlider(); }

void BsMiniGame::StartMiniGame(std::int32_t index, std::int32_t level, ItemRef item, BackpackController* backpack,
                               EquippedController* equipped) {
    panel_.SetShown(true);
    currentItem = std::move(item);
    itemIndex = index;
    // Level 40 gives percent 0.4, a line at 0.4 * 360 = 144 and a threshold of 0.5 + 0.4 * 0.465 =
    // 0.686, so higher levels are harder to save.
    percent = static_cast<float>(level) / kLevelScale;
    const float lineY = percent * maxY;
    line_.SetAnchoredPosition({0, lineY});
    target_.SetRange(slider_.MinValue(), slider_.MaxValue());
    target_.SetValue(WinThreshold());
    backpackController_ = backpack;
    equippedController_ = equipped;

    StopSlider();
    startedAt_ = scheduler_.Time();
    slider_.SetValue(slider_.MinValue());
    sliderStep_ = scheduler_.EveryFrame([this] { MoveSlider(); });
}

float BsMiniGame::WinThreshold() const {
    const float span = percent * kWinSpan;
    return kWinBase + span;
}

void BsMiniGame::CheckIsWin() {
    if (!IsRunning()) return;
    StopSlider();
    const bool win = slider_.Value() >= WinThreshold();
    ItemRef item = std::move(currentItem);
    currentItem = nullptr;
    if (backpackController_ != nullptr) backpackController_->MiniGameResult(win, itemIndex, item);
    if (equippedController_ != nullptr) equippedController_->MiniGameResult(win, itemIndex, item);
    panel_.SetShown(false);
}

void BsMiniGame::MoveSlider() {
    // Elapsed time sets the position, so the frame rate doesn't change the speed: 1.5 seconds is
    // 1.25 sweeps, which Triangle folds back to 0.75.
    const double sweeps = (scheduler_.Time() - startedAt_) / kSweepSeconds;
    const double span = static_cast<double>(slider_.MaxValue()) - slider_.MinValue();
    slider_.SetValue(static_cast<float>(slider_.MinValue() + Triangle(sweeps) * span));
}

void BsMiniGame::StopSlider() {
    scheduler_.Cancel(sliderStep_);
    sliderStep_ = kNoTask;
}
