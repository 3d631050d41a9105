#pragma once
// Drives the running game: the start-up sequence, the energy clock, the energy
// earned while away, the pause and quit time stamps, the music playlist and
// the back input; also the daily reward, the compact numbers and sign-in.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ProtectedPreferences.h"
#include "core/SaveJournal.h"
#include "platform/AnalyticsClient.h"
#include "platform/AppServices.h"
#include "platform/Clock.h"
#include "platform/DataFiles.h"
#include "platform/GameServicesClient.h"
#include "platform/Input.h"
#include "platform/MusicPlayer.h"
#include "platform/SoundEffects.h"
#include "platform/PhraseTable.h"
#include "platform/Scheduler.h"

class PlayerMessages;
class StatsController;
class ExperienceController;

class GameManager {
public:
    static constexpr std::int32_t kEnergyPerSecond = 4;
    static constexpr double kEnergyClockFirstTick = 1.0;
    static constexpr double kDailyRewardDelay = 3.0;
    static constexpr int kTargetFrameRate = 60;
    // A commit survives a killed process at once and a power loss after the next sync.
    static constexpr double kStoreSyncSeconds = 2.0;
    static constexpr const char* kBackpackFile = "Inventory.dat";
    static constexpr const char* kEquippedFile = "InventoryEquipped.dat";
    static constexpr const char* kAnalyticsLoadedLine = "Analytics loaded";
    static constexpr const char* kAnalyticsFailedLine = "Analytics is not available: ";

    struct Platform {
        PreferenceStore& store;
        DataFiles& files;
        Clock& clock;
        Scheduler& scheduler;
        MusicPlayer& music;
        SoundEffects& sounds;
        AppServices& app;
        AnalyticsClient& analytics;
        GameServicesClient& services;
        PhraseTable& phrases;
        BackKey& backKey;
        SwipeManager& swipeManager;
    };
    struct Neighbours {
        PlayerMessages* messages = nullptr;
        StatsController* statsController = nullptr;
        ExperienceController* experienceController = nullptr;
        // Tells whether the game's saves are failing.
        SaveJournal* journal = nullptr;
        // Work of later subsystems that the driver only sequences; the scene
        // wires it, and an unwired step does nothing.
        std::function<void()> loadInventories{};
        // The names damaged files were kept under while loading.
        std::function<std::vector<std::string>()> setAsideFiles{};
        std::function<void()> initSound{};
        std::function<void(bool silent)> signIn{};
        std::function<void(bool swipe)> backPressed{};
    };

    GameManager(const Platform& platform, std::vector<std::string> audioClips);
    ~GameManager();
    // Creation: neighbours found, first track started.
    void Create(const Neighbours& neighbours);
    void Start();

    void RecoverEnergy();
    void RefreshStats();
    void OfflineRegeneration();
    void PlayMusic();
    void AcceptTOS();
    // Erases the save, but only once the hook (a backup of it) has succeeded.
    void ResetAll();
    void BeforeReset(std::function<bool()> hook) { beforeReset_ = std::move(hook); }
    void ExitGame();
    void CheckDayRewards();
    void SignInGoogleGames(bool silent);

    void OnApplicationPause();
    void OnApplicationResume();
    void OnApplicationQuit();

    static std::string ChangeNumber(std::int64_t amount);
    // A change in the compact form with its sign ("+1.23K", "-50"): the plain form never shortens negatives.
    static std::string ChangeNumberSigned(std::int64_t amount);

    std::int32_t currentLevel = 0;
    std::int64_t currentHp = 0;
    std::int32_t currentEnergy = 0;
    std::int64_t currentGold = 0;
    std::int64_t maxHp = 0;
    std::int32_t maxEnergy = 0;
    std::int32_t energyReg = 1;
    std::int32_t currentAudioId = 0;
    std::int32_t audioClipsLength = 0;
    bool analyticsReady = false;

private:
    void Update();
    void BackPressed(bool swipe);
    void WriteLastTime();
    void RewardDay(std::int32_t streak);
    void TellAboutSetAsideFiles();
    // Once per spell of failing writes, until one succeeds again.
    void WarnWhenSavesFail();

    Platform p_;
    ProtectedPreferences prefs_;
    std::vector<std::string> audioClips_;
    Neighbours n_;
    TaskHandle frameStep_ = kNoTask;
    TaskHandle energyClock_ = kNoTask;
    TaskHandle storeSync_ = kNoTask;
    bool warnedOfProblem_ = false;
    std::function<bool()> beforeReset_;
};
