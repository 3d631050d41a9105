/*
 * Checks the replay of a battle on the fight screen. The whole battle is worked out and stored
 * inside one call, while bars, hit numbers, sounds, toasts and popups follow later on the replay's
 * clock. A test therefore scripts the hits, starts the battle with Fight, moves the clock with
 * AdvanceTo and compares stored with shown values. Fight notes the start time that AdvanceTo
 * measures from, so it has to come first.
 */
#include "combat/BattlePlayback.h"

#include "support/TestGame.h"

namespace {
// With 150 health it falls to hits of 60 and 93, or to three hits of 60.
const Monster kGolem{"Golem", 10, 150, 40, 50, 10, 3};
// Too tough to fall in fifty hits and too weak to hurt: every battle is a draw of a hundred hits.
const Monster kWall{"Wall", 10, 100000000, 0, 0, 1, 1};
// The ids follow from the order in which SetUp appends the two monsters behind those of the test
// content; swapping the two calls would swap the opponents.
constexpr std::int32_t kGolemId = 5;
constexpr std::int32_t kWallId = 6;

// The fight screen's replay of battles with scripted hits.
class Playback : public TestGame {
protected:
    // Boots the game itself instead of calling the base SetUp, because the extra monsters must be
    // in the content before the boot.
    void SetUp() override {
        GameContent content = TestContent();
        content.monsters.push_back(kGolem);
        content.monsters.push_back(kWall);
        ASSERT_TRUE(host.Boot(content));
        StartPlaying();
        // A = 100, D = 20 at level 10: the player hits 60 to 94, the golem 16 to 26.
        stats().SetLevel(10);
        stats().SetAttack(50);
        stats().SetDefence(20);
        stats().SetHp(500);
        maxHp = stats().GetMaxHp();
        OpenMenu("monsters");
        // Puts the fight screen up without the slide that the last test waits for, so the replay
        // can start within the landing frames.
        menu().GoToMenu("fight", false, true);
    }
    BattlePlayback& playback() { return combat().playback; }
    float Bar(const char* side) {
        return dynamic_cast<Slider&>(host.At(std::string("FightGUI/playback/") + side + "Bar")).Value();
    }
    std::string Shown(const char* name) { return host.Text(std::string("FightGUI/playback/") + name); }
    std::string HealthBarText() { return host.Text("FightGUI/Bars/hpText"); }
    // Runs frames past a moment of the replay, whose clock starts on the frame the screen lands.
    void AdvanceTo(double seconds) {
        // The moment is counted from the start of the fight, not from the previous call, so
        // successive calls take moments in rising order and do not add up rounding.
        host.Advance(seconds + kLandingFrames * Scheduler::kFrameSeconds - (host.scene().host.scheduler.Time() - start));
    }
    static constexpr double kLandingFrames = 2;
    void Fight(std::initializer_list<float> rolls, std::int32_t id = kGolemId) {
        // Queued before the battle, which uses them all within the call. They alternate, player
        // first, and fractions are dropped: 60.5 hits for 60 and 16.5 for 16.
        host.random.QueueFloats(rolls);
        start = host.scene().host.scheduler.Time();
        combat().fightController.Battle(id);
    }

    std::int64_t maxHp = 0;
    double start = 0;
};

TEST_F(Playback, ReplaysTheBattlesOwnHitsAndShowsTheOutcomeOnlyAtTheEnd) {
    const std::string barsBefore = HealthBarText();
    host.sounds.played.clear();
    Fight({60.5f, 16.5f, 93.5f});
    EXPECT_TRUE(host.sounds.played.empty());
    // Stored at once, shown later.
    EXPECT_EQ(stats().GetHp(), 500 - 16);
    EXPECT_TRUE(playback().IsPlaying());
    EXPECT_FLOAT_EQ(Bar("monster"), 1.0f);
    EXPECT_FLOAT_EQ(Bar("player"), 500.0f / static_cast<float>(maxHp));
    EXPECT_EQ(Shown("monsterName"), "Golem (10 lvl)");
    EXPECT_EQ(Shown("monsterHealth"), "150/150");
    EXPECT_FALSE(host.IsOpen("FightGUI/summaryText"));
    EXPECT_FALSE(host.IsOpen("FightGUI/battleLog"));
    EXPECT_FALSE(host.IsOpen("Toast"));
    EXPECT_EQ(HealthBarText(), barsBefore);

    // Asks the replay for its own timing, so a changed pace does not break the checks.
    const auto hit = [](std::size_t i) { return BattlePlayback::HitTime(i, 3, false); };
    AdvanceTo(hit(0));
    EXPECT_EQ(Shown("monsterHit"), "-60");
    EXPECT_EQ(Shown("monsterHealth"), "90/150");
    EXPECT_FLOAT_EQ(Bar("monster"), 90.0f / 150.0f);
    EXPECT_EQ(host.sounds.played, std::vector<SoundEffect>{SoundEffect::Hit});
    AdvanceTo(hit(1));
    EXPECT_EQ(Shown("playerHit"), "-16");
    // Each new hit clears the number shown over the other side.
    EXPECT_EQ(Shown("monsterHit"), "");
    EXPECT_FLOAT_EQ(Bar("player"), 484.0f / static_cast<float>(maxHp));
    AdvanceTo(hit(2));
    // 150 - 60 leaves 90 and the last hit is 93, so the shown health stops at 0 instead of -3. The
    // summary still waits for the end of the replay, even though the battle is decided.
    EXPECT_EQ(Shown("monsterHealth"), "0/150");
    EXPECT_FALSE(host.IsOpen("FightGUI/summaryText"));

    AdvanceTo(BattlePlayback::Duration(3, false));
    EXPECT_FALSE(playback().IsPlaying());
    EXPECT_TRUE(host.IsOpen("FightGUI/summaryText"));
    EXPECT_TRUE(host.IsOpen("FightGUI/battleLog"));
    EXPECT_EQ(host.sounds.played.back(), SoundEffect::Win);
    const FightController::BattleRecord& won = combat().fightController.LastBattle();
    EXPECT_EQ(host.Text("Toast/toastText"), FormatPhrase(Phrase("TOAST_REWARD"), {GameManager::ChangeNumber(won.experience),
                                                                                  GameManager::ChangeNumber(won.gold)}));
    EXPECT_NE(HealthBarText(), barsBefore);
    // 500 - 16 = 484: the bar that kept its old text during the replay has now caught up.
    EXPECT_NE(HealthBarText().find("484"), std::string::npos);
    EXPECT_FALSE(host.IsOpen("FightGUI/playback/skipBtn"));
}

TEST_F(Playback, AHundredHitDrawPlaysWithinOneAndAHalfSeconds) {
    Fight({}, kWallId);
    // Nobody falls, so the battle runs to the turn limit, the longest replay there can be. It must
    // fill the allowed time, still playing 0.1 s before the end, and not exceed it.
    ASSERT_EQ(combat().fightController.LastBattle().hits.size(), static_cast<std::size_t>(FightController::kMaxTurns));
    AdvanceTo(BattlePlayback::kLongestSeconds - 0.1);
    EXPECT_TRUE(playback().IsPlaying());
    AdvanceTo(BattlePlayback::kLongestSeconds);
    EXPECT_FALSE(playback().IsPlaying());
    EXPECT_FLOAT_EQ(dynamic_cast<Slider&>(host.At("FightGUI/playback/progress")).Value(), 100.0f);
}

TEST_F(Playback, ATapSkipsToTheEnd) {
    // Three hits of 60 make 180 and fell the golem; the two hits of 16 between them cost the
    // player 32. Skipping must show these final values, not those of the moment of the tap.
    Fight({60, 16, 60, 16, 60});
    ASSERT_TRUE(host.Tap("FightGUI/playback/skipBtn"));
    EXPECT_FALSE(playback().IsPlaying());
    EXPECT_TRUE(host.IsOpen("FightGUI/summaryText"));
    EXPECT_EQ(Shown("monsterHealth"), "0/150");
    EXPECT_EQ(Shown("playerHealth"), GameManager::ChangeNumber(500 - 32) + "/" + GameManager::ChangeNumber(maxHp));
}

TEST_F(Playback, LeavingTheFightScreenEndsTheReplaySoTheNextScreensBarsAreCurrent) {
    Fight({60, 16, 60, 16, 60});
    menu().GoToMenu("monsters", true, true);
    // The replay ends on the frame after the screen changes, and the bars of the new screen are
    // current from then on.
    host.Frame();
    EXPECT_FALSE(playback().IsPlaying());
    EXPECT_NE(host.Text("MonstersGUI/Bars/hpText").find(GameManager::ChangeNumber(500 - 32)), std::string::npos);
}

TEST_F(Playback, ABattleWithoutHitsShowsItsEndAtOnce) {
    // Without health there is no hit to replay, so the summary must appear without any time
    // passing.
    stats().SetHp(0);
    Fight({});
    EXPECT_FALSE(playback().IsPlaying());
    EXPECT_TRUE(host.IsOpen("FightGUI/summaryText"));
}

TEST_F(Playback, LevelUpPopupToastAndSoundWaitForTheReplay) {
    stats().SetLevel(4);
    // One point short of level 5, so the win itself brings the level.
    stats().SetExp(host.scene().experienceController.GetNextLevelExperience() - 1);
    host.sounds.played.clear();
    Fight({94, 16, 94});
    ASSERT_EQ(stats().GetLevel(), 5);
    EXPECT_FALSE(host.IsOpen("InfoPopup"));
    EXPECT_FALSE(host.IsOpen("Toast"));
    EXPECT_TRUE(host.sounds.played.empty());
    host.Advance(BattlePlayback::kLongestSeconds);
    // The hit sounds come earlier in the list, so only the last two are compared: the win is heard
    // before the level. The toast then names the new level and not the reward.
    const std::vector<SoundEffect> ending(host.sounds.played.end() - 2, host.sounds.played.end());
    EXPECT_EQ(ending, (std::vector<SoundEffect>{SoundEffect::Win, SoundEffect::LevelUp}));
    EXPECT_TRUE(host.IsOpen("InfoPopup"));
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("LEVEL_5"));
    EXPECT_TRUE(host.IsOpen("Toast"));
    EXPECT_EQ(host.Text("Toast/toastText"), FormatPhrase(Phrase("LEVEL_UP_TOAST"), {std::int64_t{5}}));
}

TEST_F(Playback, DuringAutoFightTheReplayEndsBeforeTheCycleLeavesTheScreen) {
    stats().SetHp(maxHp);
    combat().autoFightController.StartFight(kWallId);
    // The first step goes to the list, the second into a hundred-hit battle.
    host.Advance(AutoFightController::kWaitTime + Scheduler::kFrameSeconds);
    ASSERT_EQ(menu().CurrentMenu(), &host.At("FightGUI"));
    ASSERT_TRUE(playback().IsPlaying());
    // Its overlay takes the taps, and a log hidden for most of each step would only flicker.
    EXPECT_FALSE(host.IsOpen("FightGUI/playback/skipBtn"));
    EXPECT_TRUE(host.IsOpen("FightGUI/battleLog"));
    // The replay is shorter here than the half-second step, so it is over while the cycle still
    // stands on the fight screen.
    host.Advance(BattlePlayback::kAutoFightSeconds);
    EXPECT_FALSE(playback().IsPlaying());
    EXPECT_EQ(menu().CurrentMenu(), &host.At("FightGUI"));
}
}

namespace {
// The replay's clock must not run during the slide, or the first hits would be missed. After the
// full animation time the golem still has 150; the first hit, timed from the landing, then leaves
// 90.
TEST_F(Playback, ATappedFightWaitsForItsScreenToSlideIn) {
    menu().GoToMenu("monsters", true, true);
    host.Frame();
    menu().GoToMenu("fight");
    Fight({60, 16, 60, 16, 60});
    host.Advance(menu().menuAnimationTime);
    EXPECT_EQ(Shown("monsterHealth"), "150/150");
    host.Advance(BattlePlayback::HitTime(0, 5, false) + kLandingFrames * Scheduler::kFrameSeconds);
    EXPECT_EQ(Shown("monsterHealth"), "90/150");
}
}
