#pragma once
// The whole game scene on an in-memory SQLite store and in-memory files, so a
// fuzz input runs through the real components without touching the disk.
#include <map>
#include <memory>
#include <string>

#include "host/common/SqlitePreferenceStore.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/HeadlessServices.h"
#include "scene/Scene.h"

class MemoryDataFiles : public DataFiles {
public:
    bool Exists(const std::string& name) override { return files.count(name) > 0; }
    std::optional<std::string> Read(const std::string& name) override {
        auto found = files.find(name);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    bool Write(const std::string& name, const std::string& content) override {
        files[name] = content;
        return true;
    }
    void Delete(const std::string& name) override { files.erase(name); }
    void MoveAside(const std::string& name, const std::string& newName) override {
        auto found = files.find(name);
        if (found == files.end()) return;
        std::string content = std::move(found->second);
        files.erase(found);
        files[newName] = std::move(content);
    }

    std::map<std::string, std::string> files;
};

class FuzzGame {
public:
    static constexpr double kPastDailyReward = 4.0;
    static constexpr double kScreenSettles = 0.6;

    FuzzGame() : content_(HeadlessHost::ProjectContent()) {
        std::string error;
        store = SqlitePreferenceStore::Open(":memory:", error);
    }
    ~FuzzGame() { scene_.reset(); }

    // Forgets every stored value and file, and the scene with them.
    void Wipe() {
        scene_.reset();
        scheduler = Scheduler{};
        store->DeleteAll();
        files.files.clear();
        analytics.events.clear();
        services.scores.clear();
        services.progress.clear();
    }
    void Boot() {
        scene_.reset();
        HostServices host{*store, files, clock, random, scheduler, music, sounds, app, analytics, services, backKey, swipe};
        scene_ = std::make_unique<Scene>(host, content_);
    }
    // A start as the player sees it: the first popups and the daily reward.
    void Start() {
        scene_->Start();
        Advance(kPastDailyReward);
    }
    void Advance(double seconds) {
        const auto frames = static_cast<long>(seconds / Scheduler::kFrameSeconds);
        for (long i = 0; i < frames; ++i) {
            clock.Advance(Scheduler::kFrameSeconds);
            scheduler.RunFrame();
            backKey.EndFrame();
            swipe.EndFrame();
        }
    }
    void VisitEveryScreen() {
        for (const char* menu : {"monsters", "quests", "eq", "shop", "blacksmith", "shaman", "settings", "info"}) {
            scene_->menuController.GoToMenu(menu);
            Advance(kScreenSettles);
        }
    }
    bool Tap(const std::string& path) {
        auto* button = scene_->controls.Root().FindAs<Button>(path);
        if (button == nullptr || !button->IsOpen() || !button->IsInteractive()) return false;
        button->Click();
        return true;
    }
    Scene& scene() { return *scene_; }

    ScriptedClock clock{LocalDateTime{2026, 3, 14, 12, 0, 0, 0}};
    ScriptedRandom random{7};
    Scheduler scheduler;
    RecordingAnalytics analytics;
    HeadlessMusicPlayer music{scheduler};
    RecordingSoundEffects sounds;
    RecordingAppServices app;
    ScriptedGameServices services{scheduler};
    BackKey backKey;
    SwipeManager swipe;
    std::unique_ptr<SqlitePreferenceStore> store;
    MemoryDataFiles files;

private:
    GameContent content_;
    std::unique_ptr<Scene> scene_;
};

// One game for a whole fuzzing run, started once with the terms accepted.
inline FuzzGame& StartedGame() {
    static FuzzGame game;
    static const bool started = [] {
        game.Boot();
        game.scene().statsController.AcceptTOS(true);
        game.Start();
        return true;
    }();
    (void)started;
    return game;
}

// A property that holds for every input; a broken one stops the fuzzer with a report.
inline void FuzzCheck(bool holds) {
    if (!holds) __builtin_trap();
}
