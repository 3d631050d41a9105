/*
 * Keeps the text size and reduced motion choices in the preference store and carries them to the
 * settings controls and the menu slide time. Each setter writes the store and calls Apply, which
 * reads both choices back and then tells the Changed listeners. Start has to come before any other
 * Apply, since it records the normal slide time that Apply restores.
 */
#include "ui/DisplaySettings.h"

#include <algorithm>
#include <string>

#include "ui/MenuController.h"

namespace {
constexpr std::size_t kDefaultTextSize = 0;
}

DisplaySettings::DisplaySettings(PreferenceStore& store, MenuController& menuController, const Scene& scene)
    : store_(store), menuController_(menuController), scene_(scene) {
    std::vector<std::string> labels;
    for (std::int32_t percent : kTextSizes) labels.push_back(std::to_string(percent) + " %");
    scene_.textSize.SetOptions(std::move(labels));
}

void DisplaySettings::Start() {
    // Read before Apply, which may overwrite it; read afterwards, the reduced 0.12 could be taken
    // for the normal time.
    defaultSlideTime_ = menuController_.menuAnimationTime;
    Apply();
    scene_.textSize.ValueChanged().Add([this](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < kTextSizes.size()) {
            SetTextSizePercent(kTextSizes[static_cast<std::size_t>(index)]);
        }
    });
    scene_.reduceMotion.ValueChanged().Add([this](bool reduce) { SetReduceMotion(reduce); });
}

std::int32_t DisplaySettings::TextSizePercent() const {
    const std::int32_t stored = store_.GetInt(kTextSizeKey, kTextSizes[kDefaultTextSize]);
    // A stored 120 is not in the list and reads as 100, so the index Apply looks up is always a
    // valid one.
    const bool known = std::find(kTextSizes.begin(), kTextSizes.end(), stored) != kTextSizes.end();
    return known ? stored : kTextSizes[kDefaultTextSize];
}

bool DisplaySettings::ReduceMotion() const { return store_.GetInt(kReduceMotionKey, 0) == 1; }

void DisplaySettings::SetTextSizePercent(std::int32_t percent) {
    store_.SetInt(kTextSizeKey, percent);
    Apply();
}

void DisplaySettings::SetReduceMotion(bool reduce) {
    store_.SetInt(kReduceMotionKey, reduce ? 1 : 0);
    Apply();
}

void DisplaySettings::Apply() {
    const std::int32_t percent = TextSizePercent();
    const auto index = std::find(kTextSizes.begin(), kTextSizes.end(), percent) - kTextSizes.begin();
    // Set silently, because a notification would run the setter, which calls Apply again.
    scene_.textSize.SetValueWithoutNotify(static_cast<int>(index));
    scene_.textSize.SetCaption(std::to_string(percent) + " %");
    const bool reduce = ReduceMotion();
    scene_.reduceMotion.SetIsOnWithoutNotify(reduce);
    menuController_.menuAnimationTime = reduce ? kReducedSlideTime : defaultSlideTime_;
    changed_.Invoke();
}
