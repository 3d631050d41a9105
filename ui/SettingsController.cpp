/*
 * Keeps the sound switch and two levels in preferences and derives the player volumes from them.
 * Each change is stored, then both volumes are recomputed; the settings screen reads the same
 * stored values back when shown.
 */
#include "ui/SettingsController.h"

#include <algorithm>

namespace {
constexpr const char* kGlobalSound = "GlobalSound";
constexpr float kPercent = 100.0f;
}

// A missing flag counts as on; any stored value other than kSoundOn counts as off.
bool SettingsController::GetSoundStatus() const { return prefs_.ReadPlainInt(kGlobalSound, kSoundOn) == kSoundOn; }

void SettingsController::InitSound() { ApplyVolumes(GetSoundStatus()); }

void SettingsController::InitSettings(bool) { InitSound(); }

void SettingsController::ToggleSound(bool status) {
    prefs_.WritePlainInt(kGlobalSound, status ? kSoundOn : 0);
    ApplyVolumes(status);
    analytics_.LogEvent("toggle_sound", {{"status", std::string(status ? "active" : "inactive")}});
}

std::int32_t SettingsController::ReadPercent(const char* key) const {
    // Clamping on reading too covers stored values out of range: 130 reads as 100, -5 as 0.
    return std::clamp(prefs_.Store().GetInt(key, kFullVolumePercent), 0, kFullVolumePercent);
}

std::int32_t SettingsController::GetMusicVolume() const { return ReadPercent(kMusicVolumeKey); }

std::int32_t SettingsController::GetEffectsVolume() const { return ReadPercent(kEffectsVolumeKey); }

void SettingsController::SetMusicVolume(std::int32_t percent) {
    // Store before applying, because ApplyVolumes reads the level back from preferences.
    prefs_.Store().SetInt(kMusicVolumeKey, std::clamp(percent, 0, kFullVolumePercent));
    ApplyVolumes(GetSoundStatus());
}

void SettingsController::SetEffectsVolume(std::int32_t percent) {
    prefs_.Store().SetInt(kEffectsVolumeKey, std::clamp(percent, 0, kFullVolumePercent));
    ApplyVolumes(GetSoundStatus());
}

// The switch is the master volume: off silences everything whatever the levels say.
void SettingsController::ApplyVolumes(bool soundOn) {
    const float master = soundOn ? 1.0f : 0.0f;
    // With sound on, a level of 40 gives 1 * 40 / 100 = 0.4; off gives 0 and leaves the stored
    // level untouched.
    music_.SetMasterVolume(master * static_cast<float>(GetMusicVolume()) / kPercent);
    sounds_.SetVolume(master * static_cast<float>(GetEffectsVolume()) / kPercent);
}

void SettingsMenu::OnShown() {
    // Set without notifying, so that showing the stored state is not taken for a toggle.
    scene_.toggle.SetIsOnWithoutNotify(settingsController_.GetSoundStatus());
    scene_.musicSlider.SetValue(static_cast<float>(settingsController_.GetMusicVolume()));
    scene_.effectsSlider.SetValue(static_cast<float>(settingsController_.GetEffectsVolume()));
}
