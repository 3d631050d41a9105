/*
 * Measures each drag from where it went down and flags one swipe once it runs far and level
 * enough.
 */
#include "platform/Input.h"

#include <cmath>

void SwipeManager::PointerDown(float x, float y) {
    down_ = true;
    blocked_ = false;
    startX_ = x;
    startY_ = y;
}

void SwipeManager::PointerMove(float x, float y) {
    if (down_) Evaluate(x, y);
}

void SwipeManager::PointerUp(float x, float y) {
    if (down_) Evaluate(x, y);
    down_ = false;
}

void SwipeManager::Evaluate(float x, float y) {
    if (blocked_) return;
    const float dx = x - startX_;
    const float dy = std::fabs(y - startY_);
    // With dx 150 the drift may reach 90; a leftward drag has negative dx and fails.
    if (dx >= kMinimumDistance && dy <= dx * kMaximumSlope) {
        swipedThisFrame_ = true;
        blocked_ = true;
    }
}
