#pragma once
// Signs the player in to the game services and keeps them fed: every sign-in
// request starts its own pair of repeating timers (synchronisation every
// minute, silent cloud save every five minutes); a successful sign-in loads
// the cloud copy silently and synchronises at once.
#include <functional>
#include <vector>

#include "core/PlayerMessages.h"
#include "platform/GameServicesClient.h"
#include "platform/Scheduler.h"

class CloudSave;
class MenuController;
class PhraseTable;
class PlayGamesSync;

class PlayGamesSignIn {
public:
    static constexpr double kSyncPeriod = 60.0;
    static constexpr double kAutoSavePeriod = 300.0;
    static constexpr const char* kRetryingKey = "SIGN_IN_RETRYING";

    PlayGamesSignIn(GameServicesClient& services, Scheduler& scheduler, MenuController& menuController,
                    PlayerMessages& messages, PhraseTable& phrases, CloudSave& cloudSave, PlayGamesSync& sync);
    ~PlayGamesSignIn();

    void SignInGoogleGames(bool silent);
    void PlayGamesLogout();
    void SyncPlayGames();
    void SilentAutoSave();
    void ShowPlayAchievements();
    void ShowPlayLeaderboards();

private:
    void OnSignedIn();
    // The service's screen when signed in; otherwise an interactive sign-in and a retry notice.
    void ShowOrRetry(const std::function<void()>& show);

    GameServicesClient& services_;
    Scheduler& scheduler_;
    MenuController& menuController_;
    PlayerMessages& messages_;
    PhraseTable& phrases_;
    CloudSave& cloudSave_;
    PlayGamesSync& sync_;
    std::vector<TaskHandle> timers_;
};
