#include "ui/SettingsController.h"

namespace {
constexpr const char* kGlobalSound = "GlobalSound";
constexpr std::int32_t kSoundOn = 1;
}

bool SettingsController::GetSoundStatus() const { return prefs_.ReadPlainInt(kGlobalSound, kSoundOn) == kSoundOn; }

void SettingsController::InitSound() { music_.SetMasterVolume(GetSoundStatus() ? 1.0f : 0.0f); }

void SettingsController::InitSettings(bool) { InitSound(); }

void SettingsController::ToggleSound(bool status) {
    prefs_.WritePlainInt(kGlobalSound, status ? kSoundOn : 0);
    music_.SetMasterVolume(status ? 1.0f : 0.0f);
    analytics_.LogEvent("toggle_sound", {{"status", std::string(status ? "active" : "inactive")}});
}
