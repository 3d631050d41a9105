#include "support/TestGame.h"

namespace {
class Settings : public TestGame {};

TEST_F(Settings, SoundIsOnAtFirstStartAndTheToggleShowsIt) {
    Start();
    menu().GoToMenu("settings");
    EXPECT_TRUE(host.scene().settingsController.GetSoundStatus());
    EXPECT_TRUE(host.scene().controls.As<Toggle>("SettingsGUI/soundToggle").IsOn());
    EXPECT_FLOAT_EQ(host.music.MasterVolume(), 1.0f);
}

TEST_F(Settings, SwitchingSoundOffMutesPersistsAndLogs) {
    Start();
    host.scene().controls.As<Toggle>("SettingsGUI/soundToggle").SetIsOn(true);
    host.scene().controls.As<Toggle>("SettingsGUI/soundToggle").SetIsOn(false);
    EXPECT_FLOAT_EQ(host.music.MasterVolume(), 0.0f);
    EXPECT_EQ(host.analytics.Named("toggle_sound").back().Text("status"), "inactive");
    host.Restart();
    EXPECT_FLOAT_EQ(host.music.MasterVolume(), 0.0f);
}

TEST_F(Settings, StoredSoundValueOtherThanOneCountsAsOff) {
    ProtectedPreferences(*host.store).WritePlainInt("GlobalSound", 7);
    Start();
    EXPECT_FLOAT_EQ(host.music.MasterVolume(), 0.0f);
}

TEST_F(Settings, LanguageDropdownShowsEveryLanguageInItsOwnNameAndTheCurrentOne) {
    phrases().SetLanguage("Russian");
    Start();
    auto& dropdown = host.scene().controls.As<Dropdown>("SettingsGUI/languageDropdown");
    EXPECT_EQ(dropdown.Value(), 6);
    EXPECT_EQ(dropdown.Caption(), "Русский");
    EXPECT_EQ(dropdown.Options(), (std::vector<std::string>{"English", "Français", "Polski", "Português", "Español",
                                                            "Deutsch", "Русский", "Italiano"}));
}

TEST_F(Settings, PickingALanguageSwitchesEveryTextAndIsKept) {
    Start();
    const std::string english = Phrase("ENERGY");
    host.scene().controls.As<Dropdown>("SettingsGUI/languageDropdown").Pick(5);
    EXPECT_EQ(phrases().CurrentLanguage(), "German");
    EXPECT_NE(Phrase("ENERGY"), english);
    host.Restart();
    EXPECT_EQ(host.scene().phrases.CurrentLanguage(), "German");
}

TEST_F(Settings, UnknownStoredLanguageFallsBackWithoutBreakingTheSelector) {
    host.store->SetString(PhraseTable::kLanguageKey, "Klingon");
    Start();
    EXPECT_EQ(phrases().CurrentLanguage(), "English");
    EXPECT_EQ(host.scene().controls.As<Dropdown>("SettingsGUI/languageDropdown").Value(), 0);
}

TEST_F(Settings, HealInputShowsTheStoredThresholdAndSubmitsChanges) {
    Start();
    auto& input = host.scene().controls.As<TextInput>("SettingsGUI/healInput");
    EXPECT_EQ(input.Text(), "40");
    input.Submit("75");
    EXPECT_EQ(stats().GetAutoHealValue(), 75);
}
}
