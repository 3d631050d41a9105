/*
 * Requests a sign-in to the game services and, once it succeeds, loads the cloud copy,
 * synchronises and refreshes the menu button. The repeating timers start with the request and not
 * with its success, so each synchronising tick checks the sign-in first, while the auto-save tick
 * goes straight to the cloud save. The achievement and leaderboard screens share one path that
 * falls back to a visible sign-in.
 */
#include "online/PlayGamesSignIn.h"

#include "online/CloudSave.h"
#include "online/PlayGamesSync.h"
#include "platform/PhraseTable.h"
#include "ui/MenuController.h"

PlayGamesSignIn::PlayGamesSignIn(GameServicesClient& services, Scheduler& scheduler, MenuController& menuController,
                                 PlayerMessages& messages, PhraseTable& phrases, CloudSave& cloudSave,
                                 PlayGamesSync& sync)
    : services_(services),
      scheduler_(scheduler),
      menuController_(menuController),
      messages_(messages),
      phrases_(phrases),
      cloudSave_(cloudSave),
      sync_(sync) {}

PlayGamesSignIn::~PlayGamesSignIn() {
    // The timer callbacks hold this object's address, so they must not outlive it.
    for (TaskHandle timer : timers_) scheduler_.Cancel(timer);
}

void PlayGamesSignIn::SignInGoogleGames(bool silent) {
    services_.Initialize(GameServicesConfig{});
    services_.Authenticate(silent ? SignInMode::PromptOnce : SignInMode::PromptAlways, [this](SignInStatus status) {
        if (status == SignInStatus::Success) OnSignedIn();
    });
    // Earlier requests keep their timers: each request adds one more pair.
    timers_.push_back(scheduler_.Repeat(kSyncPeriod, kSyncPeriod, [this] { SyncPlayGames(); }));
    timers_.push_back(scheduler_.Repeat(kAutoSavePeriod, kAutoSavePeriod, [this] { SilentAutoSave(); }));
}

void PlayGamesSignIn::OnSignedIn() {
    cloudSave_.LoadGameFromCloud(false);
    SyncPlayGames();
    menuController_.RefreshPlayGamesButton();
}

void PlayGamesSignIn::PlayGamesLogout() {
    // Signing out leaves the timers running; synchronising ticks then do nothing until the player
    // is signed in again.
    if (!services_.IsAuthenticated()) return;
    services_.SignOut();
    menuController_.RefreshPlayGamesButton();
}

void PlayGamesSignIn::SyncPlayGames() {
    if (services_.IsAuthenticated()) sync_.SyncPlayGames();
}

void PlayGamesSignIn::SilentAutoSave() { cloudSave_.SaveGameToCloud(false); }

void PlayGamesSignIn::ShowPlayAchievements() {
    ShowOrRetry([this] { services_.ShowAchievementsUI(); });
}

void PlayGamesSignIn::ShowPlayLeaderboards() {
    ShowOrRetry([this] { services_.ShowLeaderboardUI(); });
}

void PlayGamesSignIn::ShowOrRetry(const std::function<void()>& show) {
    if (services_.IsAuthenticated()) {
        show();
        return;
    }
    // The wanted screen is not remembered: after a successful sign-in the player has to ask for it
    // again.
    SignInGoogleGames(false);
    messages_.ShowInfoPopup(phrases_.Text(kRetryingKey));
}
