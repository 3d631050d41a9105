#pragma once
// Moves a control's anchored position over time on the scheduler's frame step,
// with the standard out-back easing (a slight overshoot that settles back).
#include <functional>
#include <vector>

#include "platform/Control.h"
#include "platform/Scheduler.h"

enum class TweenAxis { X, Y };

class Tween {
public:
    static constexpr float kOvershoot = 1.70158f;

    explicit Tween(Scheduler& scheduler) : scheduler_(scheduler) {}
    // A duration of 0 lands at the target on the next frame.
    TaskHandle Move(Control& control, TweenAxis axis, float target, float duration, float delay = 0,
                    std::function<void()> onComplete = {});
    static float OutBack(float t);
    // Some move started here has not finished yet.
    bool IsMoving() const;

private:
    Scheduler& scheduler_;
    std::vector<TaskHandle> moves_;
};
