/*
 * Tests the local game services as several devices that share one services folder, covering
 * sign-in, saved games, leaderboards and achievements. The fixture opens a client for a device
 * name, and its helpers send a request, run the shared scheduler and, where there is a result,
 * hand back what the callback delivered. Slot tests go from device to sign-in to open handle, and
 * then commit or read. Screen calls land in one counting object shared by all devices.
 */
#include "host/common/LocalGameServices.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "host/common/AtomicDataFiles.h"
#include "host/common/ContentDirectory.h"
#include "host/headless/HeadlessHost.h"
#include "TemporaryFolder.h"

namespace {
// Counts the calls and shows nothing, so the test itself has to answer a prompt through the
// client.
class Prompt : public LocalServicesScreens {
public:
    void ShowSignInPrompt() override { ++prompts; }
    void ShowAchievements() override { ++achievements; }
    void ShowLeaderboards() override { ++leaderboards; }
    int prompts = 0;
    int achievements = 0;
    int leaderboards = 0;
};

// Devices of one player: each has a data folder of its own, all share the services folder.
class LocalServices : public ::testing::Test {
protected:
    void TearDown() override {
        // Devices go first because each was opened on an entry of files_.
        devices_.clear();
        files_.clear();
    }
    // Calling this again with the same name opens another client on the same data folder, which is
    // how the tests model a restart. Earlier clients live on until TearDown(), and references to
    // them stay valid as the vector grows, because it holds pointers.
    LocalGameServices& Device(const std::string& name) {
        std::filesystem::create_directories(root_.Sub(name));
        files_.push_back(std::make_unique<AtomicDataFiles>(root_.Sub(name)));
        std::string error;
        devices_.push_back(LocalGameServices::Open(root_.Sub("services"), *files_.back(), scheduler,
                                                   LoadServicesCatalogue(ContentDirectoryReader(HeadlessHost::ContentDir())),
                                                   error));
        EXPECT_TRUE(devices_.back()) << error;
        devices_.back()->SetScreens(&screens);
        return *devices_.back();
    }
    void Settle() {
        for (int i = 0; i < 30; ++i) scheduler.RunFrame();
    }
    SignInStatus SignIn(LocalGameServices& device, SignInMode mode, std::optional<std::string> answer = {}) {
        std::optional<SignInStatus> result;
        device.Authenticate(mode, [&](SignInStatus status) { result = status; });
        // Without an answer no prompt is answered. The cancel marker becomes nullopt, the answer
        // of a player who backs out; other text is passed on as the account name typed in.
        if (answer) device.AnswerSignInPrompt(*answer == "<cancel>" ? std::nullopt : answer);
        Settle();
        EXPECT_TRUE(result);
        return result.value_or(SignInStatus::Failed);
    }
    SavedGameHandle Open(LocalGameServices& device, ConflictStrategy strategy = ConflictStrategy::UseLongestPlaytime) {
        SavedGameHandle opened;
        device.OpenSavedGame("slot", SavedGameDataSource::ReadCacheOrNetwork, strategy,
                             [&](SavedGameStatus, SavedGameHandle handle) { opened = handle; });
        Settle();
        return opened;
    }
    // playedMillis is the play time that UseLongestPlaytime compares. The handle decides which
    // version the commit builds on, so a test creates a conflict by passing one opened before
    // another device's commit.
    void Commit(LocalGameServices& device, const SavedGameHandle& handle, const std::string& text,
                std::int64_t playedMillis) {
        device.CommitSavedGame(handle, SavedGameMetadataUpdate{std::nullopt, playedMillis},
                               std::vector<std::uint8_t>(text.begin(), text.end()), [](SavedGameStatus, SavedGameHandle) {});
        Settle();
    }
    // The strategy goes to the open, where competing versions of the slot are settled. An empty
    // result can mean no data, a failed read or a save of no bytes.
    std::string Read(LocalGameServices& device, ConflictStrategy strategy = ConflictStrategy::UseLongestPlaytime) {
        std::string text;
        device.ReadSavedGame(Open(device, strategy), [&](SavedGameStatus, std::optional<std::vector<std::uint8_t>> data) {
            if (data) text.assign(data->begin(), data->end());
        });
        Settle();
        return text;
    }

    Scheduler scheduler;
    Prompt screens;

private:
    TemporaryFolder root_;
    std::vector<std::unique_ptr<AtomicDataFiles>> files_;
    std::vector<std::unique_ptr<LocalGameServices>> devices_;
};

TEST_F(LocalServices, SilentSignInNeedsAnEarlierSignInOnThisDevice) {
    EXPECT_EQ(SignIn(Device("phone"), SignInMode::PromptOnce), SignInStatus::Failed);
    EXPECT_EQ(screens.prompts, 0);
    EXPECT_EQ(SignIn(Device("phone"), SignInMode::PromptAlways, "ada"), SignInStatus::Success);
    EXPECT_EQ(screens.prompts, 1);

    // A third client on the phone's folder: the account is remembered from before, but the player
    // isn't signed in until the silent request succeeds.
    LocalGameServices& restarted = Device("phone");
    EXPECT_FALSE(restarted.IsAuthenticated());
    EXPECT_EQ(SignIn(restarted, SignInMode::PromptOnce), SignInStatus::Success);
    EXPECT_EQ(restarted.SignedInAccount(), "ada");
    // The memory belongs to the device, so sharing the services folder doesn't help the tablet.
    EXPECT_EQ(SignIn(Device("tablet"), SignInMode::PromptOnce), SignInStatus::Failed);

    // Signing out also forgets the account, so the next start can't sign in silently.
    restarted.SignOut();
    EXPECT_EQ(SignIn(Device("phone"), SignInMode::PromptOnce), SignInStatus::Failed);
}

TEST_F(LocalServices, CancelledOrBlankPromptFailsAsCancelled) {
    LocalGameServices& phone = Device("phone");
    EXPECT_EQ(SignIn(phone, SignInMode::PromptAlways, "<cancel>"), SignInStatus::Canceled);
    EXPECT_EQ(SignIn(phone, SignInMode::PromptAlways, "   "), SignInStatus::Canceled);
    EXPECT_FALSE(phone.IsAuthenticated());
    EXPECT_TRUE(phone.AccountNames().empty());
}

TEST_F(LocalServices, RequestsWhilePromptIsOpenAllCompleteWithItsAnswer) {
    LocalGameServices& phone = Device("phone");
    std::vector<SignInStatus> results;
    phone.Authenticate(SignInMode::PromptAlways, [&](SignInStatus s) { results.push_back(s); });
    phone.Authenticate(SignInMode::PromptAlways, [&](SignInStatus s) { results.push_back(s); });
    // The second request joins the prompt that is already open instead of showing another.
    EXPECT_EQ(screens.prompts, 1);
    EXPECT_TRUE(phone.IsSignInPromptOpen());
    // Spaces around the name are cut off, as the account check below shows.
    phone.AnswerSignInPrompt(" ada ");
    EXPECT_FALSE(phone.IsSignInPromptOpen());
    Settle();
    EXPECT_EQ(results, std::vector<SignInStatus>(2, SignInStatus::Success));
    EXPECT_EQ(phone.SignedInAccount(), "ada");
}

TEST_F(LocalServices, SlotRequestsNeedASignInAndAValidName) {
    LocalGameServices& phone = Device("phone");
    // Starts as a status that the first check rejects, so a callback that never runs fails the
    // test.
    SavedGameStatus seen = SavedGameStatus::Success;
    phone.OpenSavedGame("slot", SavedGameDataSource::ReadCacheOrNetwork, ConflictStrategy::UseLongestPlaytime,
                        [&](SavedGameStatus status, SavedGameHandle) { seen = status; });
    Settle();
    EXPECT_EQ(seen, SavedGameStatus::AuthenticationError);
    SignIn(phone, SignInMode::PromptAlways, "ada");
    phone.OpenSavedGame("no spaces/allowed", SavedGameDataSource::ReadCacheOrNetwork,
                        ConflictStrategy::UseLongestPlaytime, [&](SavedGameStatus status, SavedGameHandle) { seen = status; });
    Settle();
    EXPECT_EQ(seen, SavedGameStatus::BadInputError);
}

TEST_F(LocalServices, DevicesOfOneAccountShareTheSlotAndOtherAccountsDoNot) {
    LocalGameServices& phone = Device("phone");
    LocalGameServices& tablet = Device("tablet");
    LocalGameServices& other = Device("other");
    SignIn(phone, SignInMode::PromptAlways, "ada");
    SignIn(tablet, SignInMode::PromptAlways, "ada");
    SignIn(other, SignInMode::PromptAlways, "bob");
    Commit(phone, Open(phone), "from the phone", 0);
    EXPECT_EQ(Read(tablet), "from the phone");
    // The slot name is the same for both accounts, so the account must be what keeps them apart.
    EXPECT_EQ(Read(other), "");
}

TEST_F(LocalServices, ConflictKeepsTheLongestPlayTimeThenTheMostRecent) {
    LocalGameServices& phone = Device("phone");
    LocalGameServices& tablet = Device("tablet");
    SignIn(phone, SignInMode::PromptAlways, "ada");
    SignIn(tablet, SignInMode::PromptAlways, "ada");

    // Both handles are taken before either commit, so the second commit builds on a version that
    // is no longer the latest and the slot is in conflict.
    SavedGameHandle fromPhone = Open(phone);
    SavedGameHandle fromTablet = Open(tablet);
    Commit(phone, fromPhone, "long game", 9000);
    Commit(tablet, fromTablet, "short game", 100);
    // 9000 beats 100 although the tablet saved later.
    EXPECT_EQ(Read(tablet), "long game");

    fromPhone = Open(phone);
    fromTablet = Open(tablet);
    // Both play times are 500, so the later commit decides.
    Commit(tablet, fromTablet, "older of a tie", 500);
    Commit(phone, fromPhone, "newer of a tie", 500);
    EXPECT_EQ(Read(phone), "newer of a tie");

    fromPhone = Open(phone);
    fromTablet = Open(tablet);
    // Play time now favours the phone, 99999 against 1, and the strategy given to Read() must pick
    // the later commit all the same.
    Commit(phone, fromPhone, "long but older", 99999);
    Commit(tablet, fromTablet, "recent", 1);
    EXPECT_EQ(Read(phone, ConflictStrategy::UseMostRecentlySaved), "recent");
}

TEST_F(LocalServices, LeaderboardsKeepEachAccountsBestAndListEveryAccount) {
    LocalGameServices& phone = Device("phone");
    LocalGameServices& other = Device("other");
    const std::string board = "brackwyn.leaderboard_highest_level";
    // Sent before any sign-in, so it must be dropped; if it were kept for ada, 99 would beat the
    // 12 expected below.
    phone.ReportScore(99, board);
    SignIn(phone, SignInMode::PromptAlways, "ada");
    SignIn(other, SignInMode::PromptAlways, "bob");
    phone.ReportScore(12, board);
    phone.ReportScore(7, board);
    other.ReportScore(30, board);

    const std::vector<LeaderboardView> boards = phone.Leaderboards();
    // ASSERT stops the test here, since the indexes below would run past a shorter list.
    ASSERT_EQ(boards.size(), 5u);
    EXPECT_EQ(boards[0].title, "Highest level");
    // Rows run from best to worst across accounts: bob's 30, then ada's 12, which the later 7
    // didn't lower.
    ASSERT_EQ(boards[0].rows.size(), 2u);
    EXPECT_EQ(boards[0].rows[0].account, "bob");
    EXPECT_EQ(boards[0].rows[0].best, 30);
    EXPECT_EQ(boards[0].rows[1].account, "ada");
    EXPECT_EQ(boards[0].rows[1].best, 12);
    EXPECT_TRUE(boards[1].rows.empty());
}

TEST_F(LocalServices, AchievementsKeepTheHighestProgressAndUnlockAtOneHundred) {
    LocalGameServices& phone = Device("phone");
    SignIn(phone, SignInMode::PromptAlways, "ada");
    phone.ReportProgress("brackwyn.achievement_fight_5_times", 60);
    // Lower progress sent later must not pull the 60 back down.
    phone.ReportProgress("brackwyn.achievement_fight_5_times", 20);
    phone.ReportProgress("brackwyn.achievement_discover_1_ruin", 100);

    const std::vector<AchievementView> all = phone.Achievements();
    ASSERT_EQ(all.size(), 36u);
    EXPECT_EQ(all[0].title, "Fight 5 times");
    EXPECT_EQ(all[0].percent, 60);
    EXPECT_FALSE(all[0].unlocked);
    EXPECT_EQ(all[7].title, "Discover 1 ruin");
    EXPECT_TRUE(all[7].unlocked);

    phone.SignOut();
    // Progress sent while signed out is lost and not kept for the next sign-in, so the entry is
    // still 0 afterwards.
    phone.ReportProgress("brackwyn.achievement_fight_50_times", 100);
    SignIn(phone, SignInMode::PromptAlways, "ada");
    EXPECT_EQ(phone.Achievements()[1].percent, 0);
}

TEST_F(LocalServices, ServiceScreensOpenOnlyForASignedInPlayer) {
    LocalGameServices& phone = Device("phone");
    phone.ShowAchievementsUI();
    phone.ShowLeaderboardUI();
    // The counters never go down, so a sum of 0 means that neither screen opened.
    EXPECT_EQ(screens.achievements + screens.leaderboards, 0);
    SignIn(phone, SignInMode::PromptAlways, "ada");
    phone.ShowAchievementsUI();
    phone.ShowLeaderboardUI();
    EXPECT_EQ(screens.achievements, 1);
    EXPECT_EQ(screens.leaderboards, 1);
}
}
