#pragma once
// Per-frame input the game polls: the device back key and the swipe detector.
// The host feeds events as they arrive and calls EndFrame after each frame, so
// a question asked during a frame is answered for that frame only.

class BackKey {
public:
    void Press() { pressed_ = true; }
    bool WasPressedThisFrame() const { return pressed_; }
    void EndFrame() { pressed_ = false; }

private:
    bool pressed_ = false;
};

// Turns a pointer drag into a rightward swipe. One drag yields at most one
// swipe; a swipe blocks the rest of its drag until the pointer is lifted or the
// game lifts the block.
class SwipeManager {
public:
    static constexpr float kMinimumDistance = 120.0f;  // scene units (the design is 1080 wide)
    static constexpr float kMaximumSlope = 0.6f;        // vertical movement allowed per unit of horizontal

    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    bool IsSwipingRight() const { return swipedThisFrame_; }
    void UnlockNextSwipe() { blocked_ = false; }
    void EndFrame() { swipedThisFrame_ = false; }

private:
    void Evaluate(float x, float y);

    bool down_ = false;
    bool blocked_ = false;
    bool swipedThisFrame_ = false;
    float startX_ = 0;
    float startY_ = 0;
};
