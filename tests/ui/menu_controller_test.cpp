/*
 * Drives the menu controller as a player would, with menu requests, the back key, swipes and
 * button taps, on a game that has just started. A test makes a move, lets simulated time run until
 * the slide is over, and then checks which screen is current, what is shown and where it stands.
 * Tests that leave out the wait look at the moment of the request itself, such as the lock that
 * drops a second request. A table-driven suite covers the outbound links of the settings screen,
 * and the last tests look at the information sheet and the level bar.
 */
#include "support/TestGame.h"

namespace {
class Navigation : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        stats().AcceptTOS(true);
        Start();
        // Long enough for the start screen to arrive. StartPlaying is not used, as it would run
        // past the title intro that the first test watches.
        host.Advance(1.0);
    }
    // Compared by address with Screen(), so a match means the very same control.
    Control* Current() { return menu().CurrentMenu(); }
    Control* Screen(const char* name) { return &host.At(name); }
    // One second outlasts a slide; the tests rely on no slide running afterwards.
    void Settle() { host.Advance(1.0); }
};

TEST_F(Navigation, TitleIntroSlidesTheStartScreenInAndTypesTheTitle) {
    EXPECT_EQ(host.At("StartMenuGUI").AnchoredPosition(), (Vec2{0, 0}));
    // Together with set-up this makes three seconds, by which time the title is fully typed.
    host.Advance(2.0);
    EXPECT_EQ(host.Text("StartMenuGUI/Logo"), "Brackwyn\nRPG");
}

TEST_F(Navigation, SlideHidesTheLeavingScreenWhenItEnds) {
    menu().GoToMenu("shop");
    // No time has passed yet: the old screen is still shown while the new one waits at the offset,
    // ready to slide in.
    EXPECT_TRUE(host.At("StartMenuGUI").IsShown());
    EXPECT_EQ(host.At("ShopGUI").AnchoredPosition().x, MenuController::kSlideOffset);
    Settle();
    EXPECT_EQ(Current(), Screen("ShopGUI"));
    EXPECT_FALSE(host.At("StartMenuGUI").IsShown());
    EXPECT_EQ(host.At("ShopGUI").AnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(Navigation, SecondRequestDuringASlideIsDropped) {
    menu().GoToMenu("shop");
    // Sent while the first slide holds the lock. It is dropped and not queued, so the shop stays
    // current even after the wait.
    menu().GoToMenu("eq");
    Settle();
    EXPECT_EQ(Current(), Screen("ShopGUI"));
    EXPECT_FALSE(menu().IsAnimating());
}

TEST_F(Navigation, FightReleasesTheLockAtOnce) {
    menu().GoToMenu("monsters");
    Settle();
    menu().GoToMenu("fight", false, false);
    // No wait in between, on purpose. After any ordinary screen this request would be dropped, but
    // going to the fight frees the lock at once, so it gets through.
    menu().GoToMenu("shaman", false, false);
    Settle();
    EXPECT_EQ(Current(), Screen("ShamanGUI"));
    EXPECT_FALSE(host.At("FightGUI").IsShown());
}

TEST_F(Navigation, QuickSlidesOfTheAutoFightBothTakeEffect) {
    menu().GoToMenu("monsters");
    Settle();
    menu().GoToMenu("fight", false, true);
    // Half a second is enough for a quick slide; the way back starts right after it.
    host.Advance(0.5);
    menu().GoToMenu("monsters", true, true);
    host.Advance(0.5);
    EXPECT_EQ(Current(), Screen("MonstersGUI"));
    EXPECT_TRUE(host.At("MonstersGUI").IsShown());
    EXPECT_FALSE(host.At("FightGUI").IsShown());
}

TEST_F(Navigation, BackAfterTheFightScreenReturnsToTheMonsterList) {
    menu().GoToMenu("monsters");
    Settle();
    menu().GoToMenu("fight");
    Settle();
    menu().GoToMenu("shaman");
    Settle();
    // The fight is left out of the history: from monsters through fight to shaman, back leads to
    // monsters.
    menu().GoToMenu("back", true, false);
    Settle();
    EXPECT_EQ(Current(), Screen("MonstersGUI"));
}

TEST_F(Navigation, TwoBacksToggleBetweenTheLastTwoScreens) {
    menu().GoToMenu("shop");
    Settle();
    menu().GoToMenu("back", true, false);
    Settle();
    EXPECT_EQ(Current(), Screen("StartMenuGUI"));
    // Going back is itself remembered, so the second back returns to the shop and not to something
    // older.
    menu().GoToMenu("back", true, false);
    Settle();
    EXPECT_EQ(Current(), Screen("ShopGUI"));
}

TEST_F(Navigation, UnknownMenuOrBackWithoutHistoryChangesNothing) {
    menu().GoToMenu("nowhere");
    menu().GoToMenu("back", true, false);
    // Checked without a wait, since neither request may even start a slide.
    EXPECT_FALSE(menu().IsAnimating());
    EXPECT_EQ(Current(), Screen("StartMenuGUI"));
}

TEST_F(Navigation, BackKeyOnTheStartScreenOpensAndClosesTheExitDialog) {
    host.PressBack();
    Settle();
    EXPECT_TRUE(host.IsOpen("ExitDialog"));
    // The dialog slides in like a screen, so its resting place is checked too.
    EXPECT_EQ(host.At("ExitDialog").AnchoredPosition(), (Vec2{0, 0}));
    host.PressBack();
    Settle();
    EXPECT_FALSE(host.IsOpen("ExitDialog"));
    EXPECT_EQ(host.At("StartMenuGUI").AnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(Navigation, ExitConfirmationQuitsTheGame) {
    menu().GoToMenu("exit");
    Settle();
    ASSERT_TRUE(host.Tap("ExitDialog/exitYesBtn"));
    // The headless app only records the wish to quit, which lets the test go on and look at it.
    EXPECT_TRUE(host.app.quitRequested);
}

TEST_F(Navigation, RightSwipeOnTheStartScreenDoesNothing) {
    // Unlike the back key, which opens the exit dialog here.
    host.SwipeRight();
    Settle();
    EXPECT_FALSE(host.IsOpen("ExitDialog"));
    EXPECT_EQ(Current(), Screen("StartMenuGUI"));
}

TEST_F(Navigation, SwipeIgnoresPopupsAndGoesBackWhileTheKeyClosesThemFirst) {
    menu().GoToMenu("shop");
    Settle();
    menu().ShowInfoPopup("note");
    // The swipe changes the screen beneath and leaves the popup open. The key press further down
    // then closes that popup, with no wait needed.
    host.SwipeRight();
    Settle();
    EXPECT_TRUE(host.IsOpen("InfoPopup"));
    EXPECT_EQ(Current(), Screen("StartMenuGUI"));
    host.PressBack();
    EXPECT_FALSE(host.IsOpen("InfoPopup"));
}

TEST_F(Navigation, BackKeyIsIgnoredWhileTheMiniGameRunsEvenOverAPopup) {
    menu().GoToMenu("blacksmith");
    Settle();
    // Shown by hand, so the test needs no item and no upgrade to get the mini game running.
    host.At("BSMiniGame").SetShown(true);
    menu().ShowInfoPopup("note");
    host.PressBack();
    Settle();
    // The key neither closes the popup nor leaves the screen.
    EXPECT_TRUE(host.IsOpen("InfoPopup"));
    EXPECT_EQ(Current(), Screen("BlacksmithGUI"));
}

TEST_F(Navigation, BackKeyOverTheAutoFightPanelStopsItAndStays) {
    int stops = 0;
    // A counter takes the place of the real stop action, so the test sees that the key calls it
    // exactly once.
    menu().SetStopAutoFight([&] { ++stops; });
    menu().GoToMenu("monsters");
    Settle();
    host.At("AutoGUI").SetShown(true);
    host.PressBack();
    Settle();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Current(), Screen("MonstersGUI"));
}

TEST_F(Navigation, BackKeyClosesTheDialogBeforeLeavingTheScreen) {
    menu().GoToMenu("eq");
    Settle();
    menu().ShowDialogPopup("text", "OK", [] {});
    menu().ShowBlacksmithStatus("status");
    // One press closes the dialog and the status line together, and only the next one leaves the
    // screen.
    host.PressBack();
    EXPECT_FALSE(host.IsOpen("DialogPopup"));
    EXPECT_FALSE(host.IsOpen("blacksmithStatus"));
    EXPECT_EQ(Current(), Screen("EQGUI"));
    host.PressBack();
    Settle();
    EXPECT_EQ(Current(), Screen("StartMenuGUI"));
}

TEST_F(Navigation, BackButtonOfAScreenLeadsToItsParentMenu) {
    menu().GoToMenu("info");
    Settle();
    ASSERT_TRUE(host.Tap("InfoGUI/backBtn"));
    Settle();
    EXPECT_EQ(Current(), Screen("StartMenuGUI"));
}

TEST_F(Navigation, SettingsShowsExactlyOneSignInControl) {
    menu().GoToMenu("settings");
    // Read before the slide ends: the choice between the two buttons is made when the screen is
    // requested. Nobody is signed in here, so the login button is the one shown.
    EXPECT_TRUE(host.At("SettingsGUI/playGamesLogin").IsShown());
    EXPECT_FALSE(host.At("SettingsGUI/playGamesLogout").IsShown());
}

struct LinkCase {
    const char* button;
    const char* target;
    // Points to a field of the links and holds no address, so the table stays right when the
    // configuration changes.
    std::string OutboundLinks::*address;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.button << " opens " << c.target; }

class OutboundLink : public Navigation, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(OutboundLink, LogsItsTargetAndOpensTheConfiguredAddress) {
    menu().GoToMenu("settings");
    Settle();
    ASSERT_TRUE(host.Tap(std::string("SettingsGUI/") + GetParam().button));
    auto events = host.analytics.Named("open_url");
    // Each case has a fresh game, so exactly one event and one opened address must come from this
    // tap.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Text("target"), GetParam().target);
    ASSERT_EQ(host.app.openedUrls.size(), 1u);
    // Looks the field up in the content the game is running with.
    EXPECT_EQ(host.app.openedUrls[0], host.scene().content.links.*GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(Links, OutboundLink,
                         ::testing::Values(LinkCase{"rateBtn", "game_playstore", &OutboundLinks::gamePlayStore},
                                           LinkCase{"moreGamesBtn", "dev_playstore", &OutboundLinks::devPlayStore},
                                           LinkCase{"otherGameBtn", "skarnwold", &OutboundLinks::skarnwold},
                                           LinkCase{"discordBtn", "discord", &OutboundLinks::discord},
                                           LinkCase{"termsBtn", "terms_of_service", &OutboundLinks::termsOfService},
                                           LinkCase{"privacyBtn", "privacy_policy", &OutboundLinks::privacyPolicy}),
                         [](const auto& info) { return std::string(info.param.target); });

TEST_F(Navigation, InformationScreenTypesTheSheetAfresh) {
    // Set before the screen opens, because the sheet is put together at that point.
    stats().SetLevel(1234);
    menu().GoToMenu("info");
    auto& text = host.scene().controls.As<TypewriterLabel>("InfoGUI/infoText");
    EXPECT_TRUE(text.IsTyping());
    // Nothing is typed yet, while FullText already holds the whole sheet.
    EXPECT_EQ(text.Text(), "");
    const std::string full = text.FullText();
    // The sheet shows the number in two forms, grouped as "1 234" and plain as "1234".
    EXPECT_NE(full.find("1 234"), std::string::npos);
    EXPECT_NE(full.find("1234"), std::string::npos);
    host.Advance(30);
    EXPECT_EQ(text.Text(), full);
}

TEST_F(Navigation, ScreenWithoutALevelBarOnlyHandlesBack) {
    CurrentMenuController::Scene bare;
    // The only member set. All the bar controls stay at their defaults, as on a screen that has
    // none.
    bare.backMenu = "start";
    CurrentMenuController controller(bare, game(), menu(), phrases());
    // The numbers have no meaning; the call must simply get by without any bars to fill.
    controller.SetBars(1, 2, 3, 4, 5, 6, 7, 8, 9);
    menu().GoToMenu("shop");
    Settle();
    controller.Back();
    Settle();
    EXPECT_EQ(Current(), Screen("StartMenuGUI"));
}

TEST_F(Navigation, LevelBarIsFullAtTheTopLevel) {
    stats().SetLevel(3000);
    // With so little experience the bar would hardly be full by itself; at the top level it must
    // show 1.0 regardless.
    stats().SetExp(10);
    // Passes the changed values on to the bars before the slider is read.
    game().RefreshStats();
    EXPECT_FLOAT_EQ(host.scene().controls.As<Slider>("StartMenuGUI/Bars/levelSlider").Value(), 1.0f);
}
}
