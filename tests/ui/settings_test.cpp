/*
 * Drives the settings controls in a headless game and checks each change where it takes effect: in
 * the audio levels, the preference store, the analytics or the scene. Most tests go from Start()
 * through a change to a check, and those about lasting choices check again after host.Restart().
 * Stored input is written before the launch that has to read it, because a running game has
 * already taken its values.
 */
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
    // Sound is on at first start, so this call sets what is already there and the next one is the
    // real change. The check below takes back(), the latest event, whatever was logged before it.
    host.scene().controls.As<Toggle>("SettingsGUI/soundToggle").SetIsOn(true);
    host.scene().controls.As<Toggle>("SettingsGUI/soundToggle").SetIsOn(false);
    EXPECT_FLOAT_EQ(host.music.MasterVolume(), 0.0f);
    EXPECT_EQ(host.analytics.Named("toggle_sound").back().Text("status"), "inactive");
    host.Restart();
    EXPECT_FLOAT_EQ(host.music.MasterVolume(), 0.0f);
}

TEST_F(Settings, StoredSoundValueOtherThanOneCountsAsOff) {
    // 7 is neither on (1) nor off (0), so this pins the comparison with exactly 1 rather than with
    // "not zero".
    ProtectedPreferences(*host.store).WritePlainInt("GlobalSound", 7);
    Start();
    EXPECT_FLOAT_EQ(host.music.MasterVolume(), 0.0f);
}

struct VolumeCase {
    const char* name;
    const char* slider;
    const char* key;
    // The level this slider sets, as the host hears it.
    std::function<float(HeadlessHost&)> heard;
};

// googletest finds this overload by argument lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

class VolumeSlider : public Settings, public ::testing::WithParamInterface<VolumeCase> {
protected:
    // Looks the control up on each call, so after host.Restart() it asks the current scene instead
    // of holding on to an earlier one.
    Slider& slider() { return host.scene().controls.As<Slider>(GetParam().slider); }
    float Heard() { return GetParam().heard(host); }
};

TEST_P(VolumeSlider, StartsFullAndShowsTheStoredLevel) {
    Start();
    EXPECT_FLOAT_EQ(slider().Value(), 100.0f);
    EXPECT_FLOAT_EQ(Heard(), 1.0f);
    // The fallback -1 lies outside the slider's 0 to 100, so getting it back means that no entry
    // exists under the key.
    EXPECT_EQ(host.store->GetInt(GetParam().key, -1), -1) << "showing the level writes nothing";
}

TEST_P(VolumeSlider, MovingItSetsTheLevelUnderThePlainKeyAndKeepsIt) {
    Start();
    slider().SetValue(40.0f);
    EXPECT_FLOAT_EQ(Heard(), 0.4f);
    EXPECT_EQ(host.store->GetInt(GetParam().key, -1), 40);
    host.Restart();
    EXPECT_FLOAT_EQ(Heard(), 0.4f);
    // The level is already heard before the settings screen opens; opening it then checks that the
    // slider shows the same stored 40.
    menu().GoToMenu("settings");
    EXPECT_FLOAT_EQ(slider().Value(), 40.0f);
}

TEST_P(VolumeSlider, TheSoundSwitchStaysTheMasterOverTheLevel) {
    Start();
    slider().SetValue(25.0f);
    auto& toggle = host.scene().controls.As<Toggle>("SettingsGUI/soundToggle");
    toggle.SetIsOn(false);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    // Moved while muted, the level is kept but not heard. The 0.6 after switching on comes from
    // this move; the earlier 25 would give 0.25.
    slider().SetValue(60.0f);
    EXPECT_FLOAT_EQ(Heard(), 0.0f) << "a level moved while muted stays silent";
    toggle.SetIsOn(true);
    EXPECT_FLOAT_EQ(Heard(), 0.6f);
    EXPECT_EQ(ProtectedPreferences(*host.store).ReadPlainInt("GlobalSound", -1), 1);
}

TEST_P(VolumeSlider, AStoredLevelOutOfRangeIsClamped) {
    // 250 is heard as 1.0 and, after the second launch, -5 as 0.0.
    host.store->SetInt(GetParam().key, 250);
    Start();
    EXPECT_FLOAT_EQ(Heard(), 1.0f);
    host.store->SetInt(GetParam().key, -5);
    host.Restart();
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Sliders, VolumeSlider,
    ::testing::Values(VolumeCase{"Music", "SettingsGUI/musicSlider", SettingsController::kMusicVolumeKey,
                                 [](HeadlessHost& h) { return h.music.MasterVolume(); }},
                      VolumeCase{"Effects", "SettingsGUI/effectsSlider", SettingsController::kEffectsVolumeKey,
                                 [](HeadlessHost& h) { return h.sounds.Volume(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, LanguageDropdownShowsEveryLanguageInItsOwnNameAndTheCurrentOne) {
    phrases().SetLanguage("Russian");
    Start();
    auto& dropdown = host.scene().controls.As<Dropdown>("SettingsGUI/languageDropdown");
    // Entries count from 0, so 6 is the seventh option, "Русский".
    EXPECT_EQ(dropdown.Value(), 6);
    EXPECT_EQ(dropdown.Caption(), "Русский");
    EXPECT_EQ(dropdown.Options(), (std::vector<std::string>{"English", "Français", "Polski", "Português", "Español",
                                                            "Deutsch", "Русский", "Italiano"}));
}

TEST_F(Settings, PickingALanguageSwitchesEveryTextAndIsKept) {
    Start();
    const std::string english = Phrase("ENERGY");
    // Entry 5 is "Deutsch", stored under the English name "German".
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
    // The fallback also selects entry 0, "English", so the dropdown and the phrases agree.
    EXPECT_EQ(host.scene().controls.As<Dropdown>("SettingsGUI/languageDropdown").Value(), 0);
}

TEST_F(Settings, HealInputShowsTheStoredThresholdAndSubmitsChanges) {
    Start();
    auto& input = host.scene().controls.As<TextInput>("SettingsGUI/healInput");
    EXPECT_EQ(input.Text(), "40");
    input.Submit("75");
    EXPECT_EQ(stats().GetAutoHealValue(), 75);
}

class DisplayChoices : public Settings {
protected:
    Dropdown& textSize() { return host.scene().controls.As<Dropdown>("SettingsGUI/textSize"); }
    Toggle& reduceMotion() { return host.scene().controls.As<Toggle>("SettingsGUI/reduceMotionToggle"); }
    DisplaySettings& display() { return host.scene().displaySettings; }
};

TEST_F(DisplayChoices, StartAtFullSizeTextAndFullMotion) {
    Start();
    EXPECT_EQ(display().TextSizePercent(), 100);
    EXPECT_EQ(textSize().Caption(), "100 %");
    EXPECT_FALSE(reduceMotion().IsOn());
    EXPECT_FLOAT_EQ(menu().menuAnimationTime, MenuController::kDefaultAnimationTime);
}

TEST_F(DisplayChoices, PickedChoicesAreKeptUnderPlainKeysAndShownAgain) {
    Start();
    // Entry 2 stands for 130 percent; the store holds the percentage and not the entry's position.
    textSize().Pick(2);
    reduceMotion().SetIsOn(true);
    EXPECT_EQ(host.store->GetInt(DisplaySettings::kTextSizeKey, -1), 130);
    EXPECT_EQ(host.store->GetInt(DisplaySettings::kReduceMotionKey, -1), 1);
    host.Restart();
    EXPECT_EQ(display().TextSizePercent(), 130);
    EXPECT_EQ(textSize().Value(), 2);
    EXPECT_TRUE(reduceMotion().IsOn());
    // Reduced motion is seen in its effect, the shorter menu slide, besides the toggle's own
    // state.
    EXPECT_FLOAT_EQ(menu().menuAnimationTime, DisplaySettings::kReducedSlideTime);
}

TEST_F(DisplayChoices, AStoredSizeThatIsNotOfferedReadsAsFullSize) {
    // Unlike a volume, a size outside the list is not clamped to the nearest one: 250 reads as
    // 100, entry 0.
    host.store->SetInt(DisplaySettings::kTextSizeKey, 250);
    Start();
    EXPECT_EQ(display().TextSizePercent(), 100);
    EXPECT_EQ(textSize().Value(), 0);
}
}
