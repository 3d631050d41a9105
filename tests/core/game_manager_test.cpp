/*
 * Runs a headless game through start-up, pause, resume, reset and the daily reward, with a
 * simulated clock in place of real time. Tests put energy, dates and accepted terms in place
 * before Start(), because start-up acts on them. Advancing the host then lets the energy clock and
 * the day check run, and the results are read from the stats, the preferences and the screen
 * texts. One test instead builds a GameManager of its own with a recorder for messages, to see the
 * order of the start-up steps.
 */
#include <limits>

#include "core/EncryptorDecryptor.h"
#include "core/PlayerMessages.h"
#include "core/ProtectedPreferences.h"
#include "platform/PhraseFormat.h"
#include "support/TestGame.h"

namespace {
class GameStart : public TestGame {
protected:
    // Call this before Start(). Otherwise start-up shows the terms and fills energy to 500, which
    // would hide the amounts that most energy tests look for.
    void AcceptTerms() {
        stats().AcceptTOS(true);
    }
    // Stores the stamp from which start-up works out the time away, so a test can set up an
    // absence without running a pause first.
    void WriteLastTime(const LocalDateTime& time) {
        ProtectedPreferences(*host.store).WriteText("LastTime", FormatDateTime(time));
    }
};

TEST_F(GameStart, FirstStartShowsTheTermsAndFillsEnergyAfterTheFirstTick) {
    Start();
    EXPECT_TRUE(host.IsOpen("TOSPopup"));
    EXPECT_TRUE(host.app.screenAwake);
    EXPECT_EQ(host.app.frameRate, 60);
    EXPECT_EQ(stats().GetEnergy(), 500);
    // Start-up's own tick drew the bars before the clock ran.
    EXPECT_EQ(host.Text("StartMenuGUI/Bars/hpText"), "HP: 20/20 <sprite index=0>");
    EXPECT_EQ(host.Text("StartMenuGUI/Bars/energyText"), Phrase("ENERGY") + ": 500/500 [4/s]");
    EXPECT_EQ(host.Text("StartMenuGUI/Bars/goldText"), Phrase("GOLD") + ": 1K");
    EXPECT_EQ(host.Text("StartMenuGUI/Bars/levelText"), Phrase("LEVEL") + ": 1");
    // Below the maximum the clock's first tick, one second in, adds one point and redraws.
    stats().SetEnergy(498);
    game().RefreshStats();
    // The first tick comes a full second after start. At 0.9 seconds nothing has changed; 0.2 more
    // passes the mark and adds one point.
    host.Advance(0.9);
    EXPECT_EQ(stats().GetEnergy(), 498);
    host.Advance(0.2);
    EXPECT_EQ(stats().GetEnergy(), 499);
    EXPECT_EQ(host.Text("StartMenuGUI/Bars/energyText"), Phrase("ENERGY") + ": 499/500 [4/s]");
}

// The numbers are the same before and after, so a refresh that looked at values alone would leave
// the old words on the bars.
TEST_F(GameStart, BarsWhoseValuesStayTakeANewLanguageAtTheNextRefresh) {
    AcceptTerms();
    Start();
    const std::string englishLevel = host.Text("StartMenuGUI/Bars/levelText");
    phrases().SetLanguage("German");
    game().RefreshStats();
    // Proves that the German label differs from the English one. If they were equal, the checks
    // below would also pass on bars that were never redrawn.
    EXPECT_NE(host.Text("StartMenuGUI/Bars/levelText"), englishLevel);
    EXPECT_EQ(host.Text("StartMenuGUI/Bars/goldText"), Phrase("GOLD") + ": 1K");
    EXPECT_EQ(host.Text("StartMenuGUI/Bars/levelText"), Phrase("LEVEL") + ": 1");
    EXPECT_EQ(host.Text("StartMenuGUI/Bars/hpText"), Phrase("BAR_HP") + ": 20/20 <sprite index=0>");
}

// Energy of 37 goes back to 500 because the terms are still open; an accepted start would not
// refill it this way.
TEST_F(GameStart, WithoutAcceptingTheTermsEveryStartRefillsEnergy) {
    Start();
    stats().SetEnergy(37);
    host.Restart();
    EXPECT_TRUE(host.IsOpen("TOSPopup"));
    EXPECT_EQ(host.scene().statsController.GetEnergy(), 500);
}

TEST_F(GameStart, AcceptingTheTermsHidesThePopupForGood) {
    Start();
    ASSERT_TRUE(host.Tap("TOSPopup/acceptBtn"));
    EXPECT_FALSE(host.IsOpen("TOSPopup"));
    // The popup must stay away after a restart too, so the acceptance has to be stored and not
    // just held by the running game.
    host.Restart();
    EXPECT_FALSE(host.IsOpen("TOSPopup"));
}

struct AwayCase {
    const char* name;
    std::int32_t energyBefore;
    // May be negative, for a device clock that was set back.
    double secondsAway;
    std::int32_t energyAfter;
};

void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class OfflineRegeneration : public GameStart, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineRegeneration, GrantsFourPerSecondAwayUpToTheMaximum) {
    AcceptTerms();
    stats().SetEnergy(GetParam().energyBefore);
    WriteLastTime(host.clock.Now());
    // The clock moves while the game has not started, so the gain can come from the stored stamp
    // and not from ticks of the energy clock.
    host.clock.Advance(GetParam().secondsAway);
    Start();
    EXPECT_EQ(stats().GetEnergy(), GetParam().energyAfter);
}

// Seconds are rounded first, halves to the even number, then multiplied by four: 2.5 becomes 2 and
// gives 8, while 3.5 becomes 4 and gives 16. Twenty years are 630720000 seconds, and four times
// that exceeds a 32-bit integer, so the limit of 500 must be applied before narrowing. A clock set
// back grants nothing and takes nothing.
INSTANTIATE_TEST_SUITE_P(Absences, OfflineRegeneration,
    ::testing::Values(AwayCase{"HundredSeconds", 10, 100, 410}, AwayCase{"TwoAndAHalfRoundsToEven", 10, 2.5, 18},
                      AwayCase{"ThreeAndAHalfRoundsToEven", 10, 3.5, 26}, AwayCase{"AnHourCapsAt500", 0, 3600, 500},
                      AwayCase{"ClockSetBackADay", 10, -86400, 10}, AwayCase{"TwentyYearsDoNotOverflow", 0,
                                                                              20.0 * 365 * 86400, 500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStart, UnreadableLastTimeCountsAsMissing) {
    AcceptTerms();
    stats().SetEnergy(10);
    // Text that does not parse as a time must neither stop the start nor count as a long absence,
    // so the energy stays at 10.
    ProtectedPreferences(*host.store).WriteText("LastTime", "yesterday-ish");
    Start();
    EXPECT_EQ(stats().GetEnergy(), 10);
}

TEST_F(GameStart, ResumeGrantsTheTimeAwayAndKeepsThePauseStamp) {
    AcceptTerms();
    Start();
    stats().SetEnergy(100);
    game().OnApplicationPause();
    // Read between pause and resume, so the last check can tell whether resume wrote a new stamp.
    // The 30 seconds away are worth 120 energy, from 100 to 220.
    const auto stamp = ProtectedPreferences(*host.store).ReadText("LastTime");
    host.clock.Advance(30);
    game().OnApplicationResume();
    EXPECT_EQ(stats().GetEnergy(), 220);
    EXPECT_EQ(ProtectedPreferences(*host.store).ReadText("LastTime"), stamp);
}

TEST_F(GameStart, EnergyClockClimbsToTheMaximumAndStays) {
    AcceptTerms();
    stats().SetEnergy(498);
    Start();
    host.Advance(1.0);
    EXPECT_EQ(stats().GetEnergy(), 499);
    // After the first second, ticks follow every quarter of a second, one point each, which makes
    // the 4/s shown on the bar.
    host.Advance(0.25);
    EXPECT_EQ(stats().GetEnergy(), 500);
    host.Advance(2.0);
    EXPECT_EQ(stats().GetEnergy(), 500);
}

TEST_F(GameStart, TheClockCommitsNothingOfItsOwnAndAKillLosesNoneOfIt) {
    AcceptTerms();
    stats().SetEnergy(100);
    Start();
    // Past the sync at two seconds and the daily reward check at three; the next sync is at four.
    host.Advance(3.1);
    // Counted after the sync and the day check are over, so the commits they make are not blamed
    // on the energy clock.
    const std::int64_t commits = host.store->CommitCount();
    // Ends at 3.9 seconds, just before the next sync. Energy has risen meanwhile without a commit,
    // and the kill below must not lose that gain.
    host.Advance(0.8);
    EXPECT_EQ(host.store->CommitCount(), commits);
    const std::int32_t energy = stats().GetEnergy();
    host.KillAndRestart();
    EXPECT_EQ(stats().GetEnergy(), energy);
}

TEST_F(GameStart, EnergyClockGainsFourPerSecond) {
    AcceptTerms();
    stats().SetEnergy(0);
    Start();
    host.Advance(1.0);
    // The first second is measured apart because it holds the clock's initial delay. The ten
    // seconds after it are 40 steady ticks.
    const std::int32_t first = stats().GetEnergy();
    host.Advance(10.0);
    EXPECT_EQ(stats().GetEnergy() - first, 40);
}

TEST_F(GameStart, PlaylistPlaysInOrderAndStartsOver) {
    Start();
    const auto& tracks = host.scene().content.music;
    ASSERT_EQ(tracks.size(), 3u);
    // Start() already plays the first track. Each stop followed by a frame brings on the next, so
    // four rounds make five plays and the list wraps after the third.
    for (int i = 0; i < 4; ++i) {
        host.music.StopNow();
        host.Frame();
    }
    std::vector<std::string> expected = {tracks[0], tracks[1], tracks[2], tracks[0], tracks[1]};
    EXPECT_EQ(host.music.played, expected);
}

TEST_F(GameStart, BackKeyRunsBeforeTheSwipeInTheSameFrame) {
    AcceptTerms();
    Start();
    host.Advance(1.0);
    menu().GoToMenu("shop");
    host.Advance(1.0);
    menu().ShowInfoPopup("hello");
    // Both inputs are waiting before a single Frame() runs, so the test is about their order
    // within that frame.
    host.backKey.Press();
    host.swipe.PointerDown(0, 0);
    host.swipe.PointerUp(400, 0);
    host.Frame();
    // The key closed the popup; the swipe then took the shop back to the start screen.
    EXPECT_FALSE(host.IsOpen("InfoPopup"));
    host.Advance(1.0);
    EXPECT_EQ(menu().CurrentMenu(), &host.At("StartMenuGUI"));
}

TEST_F(GameStart, ResetAllErasesEverythingButKeepsTheGameRunning) {
    AcceptTerms();
    Start();
    stats().SetLevel(40);
    stats().SetGold(5);
    // The purchase makes the inventory file exist. Without it, the checks that the files are gone
    // would pass with nothing erased.
    host.scene().items.BuyItem(0);
    ASSERT_TRUE(host.files->Exists("Inventory.dat"));
    host.scene().phrases.SetLanguage("German");
    game().ResetAll();
    EXPECT_EQ(stats().GetLevel(), 1);
    EXPECT_EQ(stats().GetGold(), 1000);
    EXPECT_EQ(stats().GetHp(), 20);
    // Zero, not 500: a reset does not bring the refill that a start with open terms gives.
    EXPECT_EQ(stats().GetEnergy(), 0);
    EXPECT_FALSE(host.files->Exists("Inventory.dat"));
    EXPECT_FALSE(host.files->Exists("InventoryEquipped.dat"));
    EXPECT_EQ(host.store->GetString(PhraseTable::kLanguageKey, ""), "");
}

TEST_F(GameStart, AnalyticsReadinessLogsTheLoginEventAndSaysSo) {
    Start();
    EXPECT_TRUE(game().analyticsReady);
    EXPECT_EQ(host.analytics.Named("login").size(), 1u);
    EXPECT_EQ(host.analytics.logLines, std::vector<std::string>{"Analytics loaded"});
}

TEST_F(GameStart, FailedAnalyticsReadinessNamesTheStatusAndLeavesTheGameRunning) {
    // Has to be set before Start(), which is when readiness is asked for and its outcome logged.
    host.analytics.readiness = AnalyticsReadiness::MissingDependency;
    Start();
    EXPECT_FALSE(game().analyticsReady);
    EXPECT_TRUE(host.analytics.Named("login").empty());
    EXPECT_EQ(host.analytics.logLines, std::vector<std::string>{"Analytics is not available: MissingDependency"});
    host.Advance(1.0);
    EXPECT_EQ(stats().GetEnergy(), 500);
}

TEST_F(GameStart, AsksForASilentSignInAtStartUp) {
    Start();
    ASSERT_EQ(host.services.signInModes.size(), 1u);
    EXPECT_EQ(host.services.signInModes[0], SignInMode::PromptOnce);
}

// Notes every step that leaves the driver, with the state the earlier steps left.
class StartUpRecorder : public PlayerMessages {
public:
    // Keeps a reference, so the list must outlive the recorder. The test's own callbacks write to
    // the same list, which puts messages and callbacks in one sequence.
    explicit StartUpRecorder(std::vector<std::string>& steps) : steps_(steps) {}
    void ShowInfoPopup(const std::string&) override { steps_.push_back("message"); }
    void ShowDialogPopup(const std::string&, const std::string&, std::function<void()>) override {
        steps_.push_back("dialog");
    }
    // The empty overrides leave no trace: a call to one of them would not show up in the compared
    // steps.
    void HideDialogPopup() override {}
    void SetDialogCompare(const std::string&) override {}
    void ShowToast(const std::string&) override {}
    void ShowLevelUp(const std::string&, const std::string&) override {}
    void ShowBlacksmithStatus(const std::string&) override {}
    void ShowTOSPopup() override { steps_.push_back("terms"); }
    void HideTOSPopup() override {}
    void UpdateBars(std::int32_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int32_t energyCur,
                    std::int32_t, std::int32_t, std::int64_t) override {
        // Current energy is the one value noted, since it tells whether the time away and the
        // refill have been applied yet.
        steps_.push_back("bars " + std::to_string(energyCur));
    }

private:
    std::vector<std::string>& steps_;
};

TEST_F(GameStart, StartUpRunsItsStepsInOrder) {
    stats().SetEnergy(0);
    // The time away, the last day and the unaccepted terms each set off a step: ten seconds give
    // 40 energy, yesterday's date earns a reward message, and the open terms bring the popup and
    // the refill.
    WriteLastTime(AddSeconds(host.clock.Now(), -10));
    ProtectedPreferences(*host.store).WriteText("LastDay", FormatDay(AddSeconds(host.clock.Now(), -86400)));
    std::vector<std::string> steps;
    StartUpRecorder recorder(steps);
    // This manager works on the host's store, clock and stats, but its messages go to the
    // recorder. The fixture's Start() is not called, so the steps come from this driver alone.
    GameManager driver({*host.store, *host.files, host.clock, host.scheduler, host.music, host.sounds, host.app,
                        host.analytics, host.services, phrases(), host.backKey, host.swipe},
                       {"track"});
    GameManager::Neighbours neighbours{&recorder, &stats(), &host.scene().experienceController};
    neighbours.loadInventories = [&] {
        const bool awake = host.app.screenAwake && host.app.frameRate == 60;
        // Notes the energy and the screen settings at the moment of the call, which shows that
        // both were in place before the lists load.
        steps.push_back("inventories " + std::to_string(stats().GetEnergy()) + (awake ? " awake" : ""));
    };
    neighbours.initSound = [&] { steps.push_back("sound " + std::to_string(stats().GetEnergy())); };
    neighbours.signIn = [&](bool silent) {
        const bool afterLogin = host.analytics.Named("login").size() == 1;
        steps.push_back(std::string(silent ? "silent sign-in" : "sign-in") + (afterLogin ? " after login" : ""));
    };
    // Create hands over the neighbours that Start then calls, so it has to come first.
    driver.Create(neighbours);
    driver.Start();
    // Ten seconds away are 40 energy before the lists load; the bars draw them before the terms refill.
    EXPECT_EQ(steps, (std::vector<std::string>{"inventories 40 awake", "bars 40", "terms", "sound 500",
                                               "silent sign-in after login"}));
    // The day check waits three seconds: nothing at 2.9, a message by 3.1.
    host.Advance(2.9);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "message"), 0);
    host.Advance(0.2);
    EXPECT_EQ(steps.back(), "message");
}

class DailyReward : public GameStart {
protected:
    void StoreDay(const LocalDateTime& day, std::int32_t streak) {
        ProtectedPreferences prefs(*host.store);
        prefs.WriteText("LastDay", FormatDay(day));
        prefs.WriteInt32("LastDayStreak", streak);
    }
    std::optional<std::string> StoredDay() { return ProtectedPreferences(*host.store).ReadText("LastDay"); }
    // The fallback of -1 tells a streak that was never written from one that was reset to 0.
    std::int32_t Streak() { return ProtectedPreferences(*host.store).ReadInt32("LastDayStreak", -1); }
    // Sets the clock before start-up and then runs just past the day check at three seconds, so
    // the reward is settled on return. Store the earlier day before calling this.
    void StartAt(LocalDateTime time) {
        host.clock.Set(time);
        AcceptTerms();
        Start();
        host.Advance(3.1);
    }
};

TEST_F(DailyReward, FirstRunRecordsTodayAndGivesNothing) {
    StartAt({2026, 5, 2, 9, 30, 0, 0});
    EXPECT_EQ(StoredDay(), "2026-05-02 00:00:00");
    // The first run writes the day but no streak, so the fallback comes back.
    EXPECT_EQ(Streak(), -1);
    EXPECT_EQ(stats().GetGold(), 1000);
    EXPECT_FALSE(host.IsOpen("InfoPopup"));
}

TEST_F(DailyReward, SameDayChangesNothing) {
    StoreDay({2026, 5, 2}, 4);
    StartAt({2026, 5, 2, 23, 59, 0, 0});
    EXPECT_EQ(Streak(), 4);
    EXPECT_EQ(stats().GetGold(), 1000);
}

// The calendar day counts, not 24 hours: one minute past midnight is enough. At level 1 the reward
// is half of 200 experience and 100000 gold on top of the starting 1000.
TEST_F(DailyReward, NextDayPaysByLevelAndExtendsTheStreak) {
    StoreDay({2026, 5, 1}, 0);
    StartAt({2026, 5, 2, 0, 1, 0, 0});
    EXPECT_EQ(Streak(), 1);
    EXPECT_EQ(StoredDay(), "2026-05-02 00:00:00");
    EXPECT_EQ(stats().GetExp(), 100);
    EXPECT_EQ(stats().GetGold(), 101000);
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"),
              FormatPhrase(Phrase("DAILY_REWARD"), {std::int64_t{1}, std::int64_t{100000}, std::int64_t{100}}));
}

TEST_F(DailyReward, AtLevelTenTheRewardIsHalfTheRequirement) {
    stats().SetLevel(10);
    StoreDay({2026, 5, 1}, 30);
    StartAt({2026, 5, 2, 18, 0, 0, 0});
    EXPECT_EQ(Streak(), 31);
    // Level 10 needs 10024, half of which is 5012. The gold is 100000 per level, so 1000000 here.
    EXPECT_EQ(stats().GetExp(), 5012);
    EXPECT_EQ(stats().GetGold(), 1001000);
}

// Adding one to the largest 32-bit value would overflow, so the streak stays where it is while the
// reward is still paid.
TEST_F(DailyReward, TheLargestStoredStreakStaysTheLargestAndStillPays) {
    StoreDay({2026, 5, 1}, std::numeric_limits<std::int32_t>::max());
    StartAt({2026, 5, 2, 8, 0, 0, 0});
    EXPECT_EQ(Streak(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(stats().GetGold(), 101000);
}

TEST_F(DailyReward, RewardThatCompletesALevelPaysGoldOfTheOldLevel) {
    stats().SetExp(150);
    StoreDay({2026, 5, 1}, 0);
    StartAt({2026, 5, 2, 8, 0, 0, 0});
    EXPECT_EQ(stats().GetLevel(), 2);
    // 150 + 100 reaches the 200 that level 1 needs and leaves 50. The gold is still that of level
    // 1, so it must be worked out from the level held before the experience is given.
    EXPECT_EQ(stats().GetExp(), 50);
    EXPECT_EQ(stats().GetGold(), 101000);
}

TEST_F(DailyReward, MissedDayOrClockSetBackResetsTheStreak) {
    // From 2 May, the first date skips a day and the second lies in the past. Both set the streak
    // to 0, record the new date and pay nothing.
    for (LocalDateTime when : {LocalDateTime{2026, 5, 4, 10, 0, 0, 0}, LocalDateTime{2026, 4, 20, 10, 0, 0, 0}}) {
        HeadlessHost fresh;
        fresh.Boot(TestContent());
        ProtectedPreferences prefs(*fresh.store);
        // Written straight to the store, because AcceptTerms() would act on the fixture's own host
        // and not on this fresh one.
        prefs.WriteInt32("TOS", 1);
        prefs.WriteText("LastDay", FormatDay({2026, 5, 2}));
        prefs.WriteInt32("LastDayStreak", 6);
        fresh.clock.Set(when);
        fresh.StartGame();
        fresh.Advance(3.1);
        EXPECT_EQ(prefs.ReadInt32("LastDayStreak", -1), 0);
        EXPECT_EQ(prefs.ReadText("LastDay"), FormatDay(when));
        EXPECT_EQ(fresh.scene().statsController.GetGold(), 1000);
    }
}

// Handled like a first run: the bad text is replaced with today's date, so the next day can pay
// again.
TEST_F(DailyReward, UnreadableDayIsRecordedAsTodayWithoutReward) {
    ProtectedPreferences(*host.store).WriteText("LastDay", "garbage");
    StartAt({2026, 5, 2, 8, 0, 0, 0});
    EXPECT_EQ(StoredDay(), "2026-05-02 00:00:00");
    EXPECT_EQ(stats().GetGold(), 1000);
}
}
