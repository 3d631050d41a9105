#pragma once
// The stored sound flag and the master volume.
#include "core/ProtectedPreferences.h"
#include "platform/AnalyticsClient.h"
#include "platform/Control.h"
#include "platform/MusicPlayer.h"

class SettingsController {
public:
    SettingsController(PreferenceStore& store, MusicPlayer& music, AnalyticsClient& analytics)
        : prefs_(store), music_(music), analytics_(analytics) {}
    bool GetSoundStatus() const;
    void InitSound();
    void InitSettings(bool status);
    void ToggleSound(bool status);

private:
    ProtectedPreferences prefs_;
    MusicPlayer& music_;
    AnalyticsClient& analytics_;
};

// Shows the stored sound flag on the settings screen's toggle.
class SettingsMenu {
public:
    SettingsMenu(SettingsController& settingsController, Toggle& toggle)
        : settingsController_(settingsController), toggle_(toggle) {}
    void OnShown() { toggle_.SetIsOnWithoutNotify(settingsController_.GetSoundStatus()); }

private:
    SettingsController& settingsController_;
    Toggle& toggle_;
};
