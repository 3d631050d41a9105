#pragma once
// A host with no window: real SQLite store and files in a folder of its own,
// virtual time that runs frames at 60 per second, scripted services, and
// helpers to tap a control or read a label by its path ("FightGUI/battleLog").
#include <memory>
#include <string>

#include "host/common/AtomicDataFiles.h"
#include "host/common/LocalGameServices.h"
#include "host/common/SqlitePreferenceStore.h"
#include "host/headless/HeadlessServices.h"
#include "platform/Input.h"
#include "scene/Scene.h"

struct HeadlessOptions {
    // Empty: a new temporary folder, removed with the host.
    std::string dataDir;
    LocalDateTime start{2026, 3, 14, 12, 0, 0, 0};
    std::uint32_t seed = 7;
    // Set: the local game services on this folder instead of the scripted client.
    std::string servicesDir;
};

class HeadlessHost {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost();

    // Creates the scene on the given content (the project's content when none is given).
    bool Boot(std::optional<GameContent> content = std::nullopt);
    // Creation and start-up, as a fresh start of the game.
    void StartGame();
    // Quits the game and starts it again on the same data, time moved on by the pause.
    void Restart(double secondsAway = 0);
    // Ends the game as a killed process ends (nothing of a quit runs) and starts it again on the same data.
    void KillAndRestart();
    void Shutdown();

    // Runs frames at 60 per second for this much virtual time.
    void Advance(double seconds);
    void Frame();
    // A tap on a button; false when it is not there, not open or not interactive.
    bool Tap(const std::string& path);
    std::string Text(const std::string& path) const;
    bool IsOpen(const std::string& path) const;
    Control& At(const std::string& path);
    void PressBack();
    void SwipeRight();

    Scene& scene() { return *scene_; }
    const std::string& DataDir() const { return dataDir_; }
    static GameContent ProjectContent();
    static std::string ContentDir();

    ScriptedClock clock;
    ScriptedRandom random;
    Scheduler scheduler;
    RecordingAnalytics analytics;
    HeadlessMusicPlayer music;
    RecordingSoundEffects sounds;
    RecordingAppServices app;
    ScriptedGameServices services;
    BackKey backKey;
    SwipeManager swipe;
    std::unique_ptr<SqlitePreferenceStore> store;
    std::unique_ptr<AtomicDataFiles> files;
    std::unique_ptr<LocalGameServices> localServices;
    // Set before Boot: the game talks to these instead (tests put failing or freezing fakes in front).
    PreferenceStore* storeFront = nullptr;
    DataFiles* filesFront = nullptr;

private:
    void OpenStorage();

    std::string dataDir_;
    std::string servicesDir_;
    bool ownsDir_ = false;
    GameContent content_;
    std::unique_ptr<Scene> scene_;
};
