/*
 * Starts a headless game with a chosen answer to the silent sign-in and checks what follows:
 * timers, score uploads, the cloud load, pop-ups and the pair of controls on the settings screen.
 * The answer has to be set before the game starts, because the first request goes out during the
 * start. After that a test calls the sign-in object or taps a control, moves the clock by hand and
 * reads the calls that host.services recorded.
 */
#include "online/PlayGamesSignIn.h"

#include "OnlineTestGame.h"

namespace {
// A game started with its silent sign-in answered as the test says.
class SignIn : public TestGame {
protected:
    // The answer and AcceptTOS come before Start, so the start-up request already meets them.
    // Closing the pop-up at the end means that Shown() later reports what the test itself caused.
    void StartWith(SignInStatus answer) {
        host.services.nextSignIn = answer;
        stats().AcceptTOS(true);
        Start();
        host.Advance(kPastDailyRewardSeconds);
        menu().HideInfoPopup();
    }
    PlayGamesSignIn& signIn() { return host.scene().online->signIn; }
    // An empty string stands for a closed pop-up, so comparing with "" checks that no message is
    // open.
    std::string Shown() { return host.IsOpen("InfoPopup") ? host.Text("InfoPopup/InfoPopupText") : std::string{}; }
    // One synchronisation sends five scores, so 25 recorded scores count as 5. The division drops
    // an incomplete group.
    std::size_t Syncs() { return host.services.scores.size() / 5; }
    const GPGSIds& ids() { return host.scene().content.ids; }
};

TEST_F(SignIn, FailedSilentSignInStillLeavesBothTimersRunning) {
    StartWith(SignInStatus::Failed);
    ASSERT_EQ(host.services.signInModes, std::vector<SignInMode>{SignInMode::PromptOnce});
    // Long enough for both timers to come due, yet while signed out neither sends anything.
    host.Advance(300.0);
    EXPECT_TRUE(host.services.scores.empty());
    EXPECT_TRUE(host.services.commitUpdates.empty());
    EXPECT_EQ(Shown(), "");

    // Signed in some other way: the start-up pair of timers now does its work.
    host.services.signedIn = true;
    host.Advance(60.0);
    EXPECT_EQ(Syncs(), 1u);
    // Together with the minute before, this makes 300 seconds: five synchronisations at one a
    // minute, and a single cloud commit.
    host.Advance(240.0);
    EXPECT_EQ(Syncs(), 5u);
    EXPECT_EQ(host.services.commitUpdates.size(), 1u);
    EXPECT_EQ(Shown(), "");
}

TEST_F(SignIn, EveryRequestAddsAnotherPairOfTimers) {
    StartWith(SignInStatus::Failed);
    host.services.signedIn = true;
    // This request adds a second pair of timers beside the start-up pair. Both pairs then work
    // side by side, giving two synchronisations after the first minute and two commits after five.
    signIn().SignInGoogleGames(false);
    host.Advance(60.5);
    EXPECT_EQ(Syncs(), 2u);
    host.Advance(240.0);
    EXPECT_EQ(host.services.commitUpdates.size(), 2u);
}

TEST_F(SignIn, SuccessLoadsSilentlySynchronisesAndShowsTheSignOutControl) {
    SaveObject record = Record(20, 0, 0);
    // The slot is filled before the start because a successful sign-in loads it straight away; the
    // dialog checked below comes from that load.
    host.services.slotData = CloudSave::StringToBytes(SaveObjectToJson(record));
    StartWith(SignInStatus::Success);
    EXPECT_EQ(host.services.lastConfig.savedGames, true);
    EXPECT_EQ(host.services.lastConfig.debugLog, false);
    EXPECT_EQ(Syncs(), 1u);
    EXPECT_TRUE(host.IsOpen("DialogPopup"));
    EXPECT_FALSE(host.At("SettingsGUI/playGamesLogin").IsShown());
    EXPECT_TRUE(host.At("SettingsGUI/playGamesLogout").IsShown());
}

TEST_F(SignIn, SignOutOnlyWhenSignedIn) {
    StartWith(SignInStatus::Success);
    signIn().PlayGamesLogout();
    EXPECT_FALSE(host.services.signedIn);
    EXPECT_TRUE(host.At("SettingsGUI/playGamesLogin").IsShown());
    EXPECT_FALSE(host.At("SettingsGUI/playGamesLogout").IsShown());
    // Hidden by hand as a marker: a second logout that did its work would show this control again.
    host.At("SettingsGUI/playGamesLogin").SetShown(false);
    signIn().PlayGamesLogout();
    EXPECT_FALSE(host.At("SettingsGUI/playGamesLogin").IsShown());
}

TEST_F(SignIn, ServiceScreensWhileSignedOutRetryTheSignIn) {
    StartWith(SignInStatus::Failed);
    signIn().ShowPlayAchievements();
    EXPECT_EQ(Shown(), "Couldn't sign in to game services. Retrying...");
    // Closed first, so the next check cannot pass on the message left by the achievements call.
    menu().HideInfoPopup();
    signIn().ShowPlayLeaderboards();
    EXPECT_EQ(Shown(), Phrase(PlayGamesSignIn::kRetryingKey));
    // The first entry is the silent request of the start; the two retries use PromptAlways.
    EXPECT_EQ(host.services.signInModes,
              (std::vector<SignInMode>{SignInMode::PromptOnce, SignInMode::PromptAlways, SignInMode::PromptAlways}));
    EXPECT_EQ(host.services.achievementsShown + host.services.leaderboardsShown, 0);
}

TEST_F(SignIn, SettingsControlsReachTheServices) {
    StartWith(SignInStatus::Success);
    host.scene().menuController.HideDialogPopup();
    menu().GoToMenu("settings");
    host.Advance(1.0);
    EXPECT_TRUE(host.Tap("SettingsGUI/achievementsBtn"));
    EXPECT_TRUE(host.Tap("SettingsGUI/leaderboardsBtn"));
    EXPECT_EQ(host.services.achievementsShown, 1);
    EXPECT_EQ(host.services.leaderboardsShown, 1);
    EXPECT_TRUE(host.Tap("SettingsGUI/cloudSaveBtn"));
    host.Advance(1.0);
    EXPECT_EQ(Shown(), Phrase("CLOUD_SAVE_SYNCED"));
    menu().HideInfoPopup();
    EXPECT_TRUE(host.Tap("SettingsGUI/cloudLoadBtn"));
    host.Advance(1.0);
    // The slot now holds the save uploaded a moment ago, which is no better than the running game,
    // so the load has nothing to restore.
    EXPECT_EQ(Shown(), Phrase("CLOUD_RESTORE_NO_BETTER"));
    EXPECT_TRUE(host.Tap("SettingsGUI/playGamesLogout"));
    EXPECT_FALSE(host.services.signedIn);
    EXPECT_TRUE(host.Tap("SettingsGUI/playGamesLogin"));
    EXPECT_EQ(host.services.signInModes.back(), SignInMode::PromptAlways);
}
}
