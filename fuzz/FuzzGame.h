#pragma once
// The whole game scene on an in-memory SQLite store and in-memory files, so a
// fuzz input runs through the real components without touching the disk.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "core/EncryptorDecryptor.h"
#include "host/common/SqlitePreferenceStore.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/HeadlessServices.h"
#include "scene/Scene.h"

class MemoryDataFiles : public DataFiles {
public:
    bool Exists(const std::string& name) const override { return files.count(name) > 0; }
    std::optional<std::string> Read(const std::string& name) const override {
        auto found = files.find(name);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    bool Write(const std::string& name, const std::string& content) override {
        files[name] = content;
        return true;
    }
    bool Delete(const std::string& name) override {
        files.erase(name);
        return true;
    }
    std::optional<std::string> SetAside(const std::string& name) override {
        auto found = files.find(name);
        if (found == files.end()) return std::nullopt;
        const std::string aside = name + ".damaged-" + std::to_string(++setAside);
        files[aside] = std::move(found->second);
        files.erase(name);
        return aside;
    }

    std::map<std::string, std::string> files;
    int setAside = 0;
};

// No fuzz check reads the events, and damaged experience logs one for each of up to thousands of levels.
class DiscardingAnalytics : public AnalyticsClient {
public:
    void CheckReadiness(std::function<void(AnalyticsReadiness)> done) override { done(AnalyticsReadiness::Available); }
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
    void WriteLogLine(const std::string&) override {}
};

class FuzzGame {
public:
    static constexpr double kPastDailyReward = 4.0;
    // Quick screen switches finish their zero-length slides, and popups settle, in the next frames.
    static constexpr int kQuickSwitchFrames = 2;

    FuzzGame() : content_(HeadlessHost::ProjectContent()) {
        std::string error;
        store = SqlitePreferenceStore::Open(":memory:", error);
    }
    ~FuzzGame() { scene_.reset(); }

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
    void Advance(double seconds) { RunFrames(static_cast<long>(seconds / Scheduler::kFrameSeconds)); }
    void RunFrames(long frames) {
        for (long i = 0; i < frames; ++i) {
            clock.Advance(Scheduler::kFrameSeconds);
            scheduler.RunFrame();
            backKey.EndFrame();
            swipe.EndFrame();
        }
    }
    // Each screen shown and refreshed once, without the slides, so an input costs frames, not seconds.
    void ShowQuickly(std::initializer_list<const char*> menus) {
        for (const char* menu : menus) ShowQuickly(menu);
    }
    void ShowQuickly(const std::string& menu) {
        scene_->menuController.GoToMenu(menu, false, true);
        RunFrames(kQuickSwitchFrames);
    }
    bool Tap(const std::string& path) {
        auto* button = scene_->controls.Root().FindAs<Button>(path);
        if (button == nullptr || !button->IsOpen() || !button->IsInteractive()) return false;
        button->Click();
        return true;
    }
    // Called before an input returns: memory that an input takes and keeps has libFuzzer search the whole heap
    // for a leak after it, which costs more than the input.
    void ForgetRecords() {
        services.scores.clear();
        services.progress.clear();
    }
    // Back to the state of a first run for the next input, keeping the scene: no stored value, no file, no
    // popup, both item lists empty.
    // The lists are emptied the way a start loads them, without a save unit: rewriting both files through the
    // journal cost more than the rest of an input. Lists that are empty already are left alone.
    void ForgetPlayer() {
        files.files.clear();
        if (!scene_->items.GetInventory().empty() || !scene_->items.GetEquipped().empty()) {
            files.files[Items::kBackpackFile] = NoItemsText();
            files.files[Items::kEquippedFile] = NoItemsText();
            scene_->items.LoadInventory();
            scene_->items.LoadEquippedInventory();
            files.files.clear();
        }
        store->DeleteAll();
        ForgetRecords();
        scene_->menuController.HideInfoPopup();
        scene_->menuController.HideDialogPopup();
        scene_->menuController.HideTOSPopup();
    }
    Scene& scene() { return *scene_; }
    // A list file that holds no item, as the game writes it.
    static const std::string& NoItemsText() {
        static const std::string text = EncryptorDecryptor::Encrypt(InventoryToJson({}));
        return text;
    }

    ScriptedClock clock{LocalDateTime{2026, 3, 14, 12, 0, 0, 0}};
    ScriptedRandom random{7};
    Scheduler scheduler;
    DiscardingAnalytics analytics;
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
