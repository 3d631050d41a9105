#pragma once
// The stored sound flag (the master switch), the music and effects levels
// under it, and the master volume that every sound goes through.
#include "core/ProtectedPreferences.h"
#include "platform/AnalyticsClient.h"
#include "platform/Control.h"
#include "platform/MusicPlayer.h"
#include "platform/SoundEffects.h"

class SettingsController {
public:
    static constexpr std::int32_t kFullVolumePercent = 100;
    // The sound switch's stored value when on, and its default.
    static constexpr std::int32_t kSoundOn = 1;
    // Our own keys, stored as plain integers (percent) beside the phrase table's language.
    static constexpr const char* kMusicVolumeKey = "Settings.MusicVolume";
    static constexpr const char* kEffectsVolumeKey = "Settings.EffectsVolume";

    SettingsController(PreferenceStore& store, MusicPlayer& music, SoundEffects& sounds, AnalyticsClient& analytics)
        : prefs_(store), music_(music), sounds_(sounds), analytics_(analytics) {}
    bool GetSoundStatus() const;
    void InitSound();
    void InitSettings(bool status);
    void ToggleSound(bool status);

    // 0 to 100; values outside are clamped.
    std::int32_t GetMusicVolume() const;
    std::int32_t GetEffectsVolume() const;
    void SetMusicVolume(std::int32_t percent);
    void SetEffectsVolume(std::int32_t percent);

private:
    std::int32_t ReadPercent(const char* key) const;
    void ApplyVolumes(bool soundOn);

    ProtectedPreferences prefs_;
    MusicPlayer& music_;
    SoundEffects& sounds_;
    AnalyticsClient& analytics_;
};

// Shows the stored sound settings on the settings screen each time it opens.
class SettingsMenu {
public:
    struct Scene {
        Toggle& toggle;
        Slider& musicSlider;
        Slider& effectsSlider;
    };
    SettingsMenu(SettingsController& settingsController, const Scene& scene)
        : settingsController_(settingsController), scene_(scene) {}
    void OnShown();

private:
    SettingsController& settingsController_;
    Scene scene_;
};
