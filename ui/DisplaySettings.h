#pragma once
// The player's display choices: a larger text size for reading, and reduced
// motion (quick screen slides, no particles) for players whom movement bothers.
// Both are kept under plain keys of our own and shown on the settings screen.
#include <array>
#include <cstdint>

#include "platform/Control.h"
#include "platform/PreferenceStore.h"

class MenuController;

class DisplaySettings {
public:
    static constexpr std::array<std::int32_t, 3> kTextSizes = {100, 115, 130};
    static constexpr const char* kTextSizeKey = "Settings.TextSize";
    static constexpr const char* kReduceMotionKey = "Settings.ReduceMotion";
    // Long enough to see where the new screen comes from, short enough not to sweep.
    static constexpr float kReducedSlideTime = 0.12f;

    struct Scene {
        Dropdown& textSize;
        Toggle& reduceMotion;
    };
    DisplaySettings(PreferenceStore& store, MenuController& menuController, const Scene& scene);
    // Applies the stored choices and binds the controls.
    void Start();

    // One of kTextSizes; anything else stored reads as 100.
    std::int32_t TextSizePercent() const;
    bool ReduceMotion() const;
    void SetTextSizePercent(std::int32_t percent);
    void SetReduceMotion(bool reduce);
    // Either choice changed; hosts redraw with it.
    Listeners<>& Changed() { return changed_; }
    // Shows and applies the stored choices; again when a restored save brings its own.
    void Apply();

private:
    PreferenceStore& store_;
    MenuController& menuController_;
    Scene scene_;
    float defaultSlideTime_ = 0;
    Listeners<> changed_;
};
