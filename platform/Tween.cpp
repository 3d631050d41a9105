/*
 * Runs each move as a scheduler routine that waits out its delay, records where the control then
 * is, and on later frames writes the eased position. Progress comes from the clock, not from a
 * frame count, so after a slow frame the control makes a bigger step and the duration holds. The
 * handles kept in moves_ let IsMoving ask the scheduler whether one is still active.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <memory>

float Tween::OutBack(float t) {
    const float c3 = kOvershoot + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + kOvershoot * u * u;
}

TaskHandle Tween::Move(Control& control, TweenAxis axis, float target, float duration, float delay,
                       std::function<void()> onComplete) {
    struct State {
        double startTime = -1;
        float from = 0;
    };
    auto state = std::make_shared<State>();
    const double begin = scheduler_.Time() + delay;
    Control* moved = &control;
    // Finished handles are dropped at each new move, so the list does not grow with every move
    // ever started.
    std::erase_if(moves_, [this](TaskHandle move) { return !scheduler_.IsActive(move); });
    const TaskHandle move = scheduler_.StartRoutine([=, this, done = std::move(onComplete)]() mutable {
        const double now = scheduler_.Time();
        // The small tolerance starts a move whose frame time falls a rounding error short of the
        // end of its delay.
        if (now < begin - 1e-9 || state->startTime < 0) {
            if (now < begin - 1e-9) return RoutineWait::NextFrame();
            Vec2 p = moved->AnchoredPosition();
            state->from = axis == TweenAxis::X ? p.x : p.y;
            state->startTime = now;
            return RoutineWait::NextFrame();
        }
        const float t = duration <= 0 ? 1.0f : static_cast<float>((now - state->startTime) / duration);
        const bool finished = t >= 1.0f;
        const float eased = finished ? 1.0f : OutBack(t);
        // The position is read afresh each frame and one axis replaced, so an X move and a Y move
        // can run on the same control together.
        Vec2 p = moved->AnchoredPosition();
        float value = state->from + (target - state->from) * eased;
        if (axis == TweenAxis::X) p.x = value; else p.y = value;
        moved->SetAnchoredPosition(p);
        if (!finished) return RoutineWait::NextFrame();
        if (done) done();
        return RoutineWait::Finished();
    });
    moves_.push_back(move);
    return move;
}

bool Tween::IsMoving() const {
    return std::any_of(moves_.begin(), moves_.end(), [this](TaskHandle move) { return scheduler_.IsActive(move); });
}
