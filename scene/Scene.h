/*
 * Owns the components for the whole run of the game, so that pointers and references between them
 * stay valid until the scene itself goes. The order of the data members carries meaning: it
 * decides what a constructor may use, and its reverse decides what is still alive during
 * destruction. The host has to call Start once after construction and can then pass on pause,
 * resume and quit.
 */
#pragma once
// Creates every component exactly once, creates the controls, wires the
// references and runs the lifecycle. The Qt window and the tests build this
// same scene on their hosts.
#include <memory>
#include <vector>

#include "core/ExperienceController.h"
#include "core/GameManager.h"
#include "core/StatsController.h"
#include "combat/Monsters.h"
#include "items/ItemTiers.h"
#include "items/Items.h"
#include "platform/PhraseTable.h"
#include "platform/Random.h"
#include "platform/SoundEffects.h"
#include "platform/Tween.h"
#include "scene/CombatScene.h"
#include "scene/ControlTree.h"
#include "scene/ItemScreens.h"
#include "scene/OnlineScene.h"
#include "scene/SavesScene.h"
#include "scene/GameContent.h"
#include "ui/CurrentMenuController.h"
#include "ui/DisplaySettings.h"
#include "ui/InfoController.h"
#include "ui/HeldSoundEffects.h"
#include "ui/LanguageDropdown.h"
#include "ui/MenuController.h"
#include "ui/SettingsController.h"
#include "ui/ToastController.h"

// Holds references only, so a copy is cheap but owns nothing. Every service has to outlive the
// scene built on it.
struct HostServices {
    PreferenceStore& store;
    DataFiles& files;
    Clock& clock;
    Random& random;
    Scheduler& scheduler;
    MusicPlayer& music;
    SoundEffects& sounds;
    AppServices& app;
    AnalyticsClient& analytics;
    GameServicesClient& services;
    BackKey& backKey;
    SwipeManager& swipe;
};

class Scene {
public:
    Scene(const HostServices& host, GameContent content);
    ~Scene();
    // Every component's start, in order, before the first frame.
    void Start();
    void Pause() { gameManager.OnApplicationPause(); }
    void Resume() { gameManager.OnApplicationResume(); }
    void Quit() { gameManager.OnApplicationQuit(); }

    HostServices host;
    // The languages have been moved into phrases once the scene is built; the other content
    // remains here.
    GameContent content;
    ControlTree controls;
    Tween tween;
    PhraseTable phrases;
    StatsController statsController;
    // The level-up effect waits for a battle's replay like the level-up popup.
    HeldSoundEffects heldSounds;
    ExperienceController experienceController;
    SaveJournal saveJournal;
    Items items;
    ItemTiers itemTiers;
    Monsters monsters;
    MenuController menuController;
    ToastController toasts;
    DisplaySettings displaySettings;
    SettingsController settingsController;
    SettingsMenu settingsMenu;
    LanguageDropdown languageDropdown;
    GameManager gameManager;
    InfoController infoController;
    // Held by pointer because the menu keeps the addresses of these controllers while the vector
    // grows.
    std::vector<std::unique_ptr<CurrentMenuController>> currentMenuControllers;
    // These are built in the constructor's body, when the members above are complete. They are
    // destroyed first and in reverse order, so saves can still reach the scheduler to cancel its
    // task.
    std::unique_ptr<CombatScene> combat;
    std::unique_ptr<ItemScreens> itemScreens;
    std::unique_ptr<OnlineScene> online;
    std::unique_ptr<SavesScene> saves;

private:
    MenuController::Scene MenuScene();
    GameManager::Neighbours DriverNeighbours();
    void CreateCurrentMenuControllers();
    void BindStaticControls();
    // The two member pointers are the getter and setter of one volume in whole percent.
    void BindVolumeSlider(const std::string& path, std::int32_t (SettingsController::*read)() const,
                          void (SettingsController::*write)(std::int32_t));
};
