/*
 * Checks that screens show monster and item names and fixed texts in the chosen language, while
 * stored names stay English. DisplayNamesGame has one helper for each place a text appears: it
 * brings the game there and returns what is shown. The German table runs these helpers through a
 * single test. NamesComingLater boots with the names removed and adds them during play, to check
 * texts that are already on screen.
 */
#include <gmock/gmock.h>

#include "activities/RuinsController.h"
#include "combat/MonsterButtonController.h"
#include "host/common/ContentDirectory.h"
#include "online/CloudSave.h"
#include "scene/OnlineScene.h"
#include "support/TestGame.h"

namespace {
class DisplayNamesGame : public TestGame {
public:
    std::string Shown(const std::string& path) { return host.Text(path); }
    MonsterButtonController& FirstRow() {
        OpenMenu("monsters");
        // Casting to references makes a wrong type throw std::bad_cast, which fails the test at
        // once instead of reading through a bad pointer.
        auto& list = dynamic_cast<RecyclingList&>(host.At("MonstersGUI/monsterList"));
        return dynamic_cast<MonsterButtonController&>(*list.AcquireRow(0));
    }
    std::string FirstMonsterRow() { return FirstRow().monsterName.Text(); }
    // Joins the four labels so that one expected string, such as "Stufe: 1|LP: 12|ANG: 3|VER: 0",
    // covers them together.
    std::string FirstRowNumbers() {
        MonsterButtonController& row = FirstRow();
        return row.monsterLevel.Text() + "|" + row.monsterHp.Text() + "|" + row.monsterAttack.Text() + "|" +
               row.monsterDefence.Text();
    }
    std::string TapWithoutEnergy() {
        MonsterButtonController& row = FirstRow();
        // Energy is taken away once the row is there, so the tap is refused and the popup gives
        // the reason.
        stats().SetEnergy(0);
        host.Tap(row.Path());
        return Shown("InfoPopup/InfoPopupText");
    }
    std::string HealthBar() {
        OpenMenu("monsters");
        return Shown("MonstersGUI/Bars/hpText");
    }
    std::string ServiceScreenSignedOut() {
        host.services.signedIn = false;
        host.scene().online->signIn.ShowPlayAchievements();
        return Shown("InfoPopup/InfoPopupText");
    }
    std::string CloudSaveThatCannotOpen() {
        // Signed in, so that the error comes from opening the saved game and not from the sign-in.
        host.services.signedIn = true;
        host.services.openStatus = SavedGameStatus::TimeoutError;
        host.scene().online->cloudSave.SaveGameToCloud(true);
        // Gives the save attempt time to fail and the popup time to appear before its text is
        // read.
        host.Advance(1.0);
        return Shown("InfoPopup/InfoPopupText");
    }
    std::string VersusLine() {
        combat().fightController.Battle(0);
        return Shown("FightGUI/versusText");
    }
    std::string ReplayLine() {
        // The line is read before another frame runs, because away from the fight screen the
        // replay ends on the next one.
        combat().fightController.Battle(0);
        return Shown("FightGUI/playback/monsterName");
    }
    std::string ShopDialog(std::size_t slot) {
        OpenMenu("shop");
        host.Tap(SlotPath("ShopGUI/shopGrid", slot));
        return Shown("DialogPopup/DialogPopupText");
    }
    std::string BackpackDialog() {
        // Bought directly, without the shop screen, and before the menu opens, so that slot 0
        // holds the item when it is tapped.
        items().BuyItem(0);
        OpenMenu("eq");
        host.Tap(SlotPath("EQGUI/backpack", 0));
        return Shown("DialogPopup/DialogPopupText");
    }
    std::string BlacksmithOffer() {
        items().BuyItem(0);
        OpenMenu("blacksmith");
        host.Tap(SlotPath("BlacksmithGUI/backpack", 0));
        return Shown("DialogPopup/DialogPopupText");
    }
    std::string RuinsFind() {
        stats().SetLevel(3);
        OpenMenu("quests");
        // Set to the price of one visit right before it, so the tap is not refused for lack of
        // energy.
        stats().SetEnergy(RuinsController::kEnergyCost);
        // Survives, finds gold and the first catalogue item.
        host.random.QueueInts({1000, 0, 4321, 0, 0});
        host.Tap("QuestsGUI/ruinsBtn");
        return Shown("InfoPopup/InfoPopupText");
    }
    std::string AutoFightNotice() {
        combat().autoFightController.StartFight(0);
        return Shown("AutoGUI/snackText");
    }
    std::string TaskPanel() {
        stats().SetTasksInitiated();
        // The task keeps the English names, as the game stores them; translating them is left to
        // the panel, which opens only after the task is complete.
        stats().SetCurrentTaskMonster("Rat");
        stats().SetCurrentTaskMonstersCount(10);
        stats().SetCurrentTaskItem("Short sword");
        stats().SetCurrentTaskItemLevel(3);
        OpenMenu("quests");
        return Shown("QuestsGUI/taskInfo");
    }

protected:
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
    }
};

// What a German screen shows: translated monster and item names, and the texts once fixed in English.
struct GermanCase {
    std::string name;
    // Takes the fixture, so each row can call any public helper, with arguments where needed, as
    // ShopDialog(0) and ShopDialog(1) do.
    std::function<std::string(DisplayNamesGame&)> show;
    std::string expected;
};

void PrintTo(const GermanCase& value, std::ostream* out) { *out << value.name; }

class InGerman : public DisplayNamesGame, public ::testing::WithParamInterface<GermanCase> {};

TEST_P(InGerman, TheScreenShowsTheTranslation) {
    // The language changes after play has started, so the screens must follow a switch in a
    // running game.
    phrases().SetLanguage("German");
    // A substring is enough: "LP: " checks the label and leaves the numbers behind it open.
    EXPECT_THAT(GetParam().show(*this), ::testing::HasSubstr(GetParam().expected));
}

// Names serve as test name suffixes, so they have to be unique and made of letters, digits or
// underscores. TaskMonster and TaskItem read the same panel and look for different parts of it.
// The oak shield has no German name and must appear under its stored one.
const GermanCase kGermanCases[] = {
    {"MonsterListRowName", [](DisplayNamesGame& g) { return g.FirstMonsterRow(); }, "Ratte"},
    {"FightVersusLine", [](DisplayNamesGame& g) { return g.VersusLine(); }, "Ratte (Stufe 1)"},
    {"FightReplayLine", [](DisplayNamesGame& g) { return g.ReplayLine(); }, "Ratte (Stufe 1)"},
    {"ShopItemDialog", [](DisplayNamesGame& g) { return g.ShopDialog(0); },
     "Kurzschwert +0\nAngriff: 4\nVerteidigung: 0"},
    {"BackpackItemDialog", [](DisplayNamesGame& g) { return g.BackpackDialog(); }, "Kurzschwert"},
    {"BlacksmithOffer", [](DisplayNamesGame& g) { return g.BlacksmithOffer(); }, "Kurzschwert"},
    {"RuinsFind", [](DisplayNamesGame& g) { return g.RuinsFind(); }, "Kurzschwert"},
    {"AutoFightNotice", [](DisplayNamesGame& g) { return g.AutoFightNotice(); }, "Ratte"},
    {"TaskMonster", [](DisplayNamesGame& g) { return g.TaskPanel(); }, "Ratte"},
    {"TaskItem", [](DisplayNamesGame& g) { return g.TaskPanel(); }, "Kurzschwert"},
    {"ItemWithoutATranslationKeepsItsStoredName", [](DisplayNamesGame& g) { return g.ShopDialog(1); }, "Oak shield"},
    {"MonsterRowLabels", [](DisplayNamesGame& g) { return g.FirstRowNumbers(); }, "Stufe: 1|LP: 12|ANG: 3|VER: 0"},
    {"HealthBar", [](DisplayNamesGame& g) { return g.HealthBar(); }, "LP: "},
    {"NotEnoughEnergy", [](DisplayNamesGame& g) { return g.TapWithoutEnergy(); }, "Du hast nicht genug Energie!"},
    {"SignInRetry", [](DisplayNamesGame& g) { return g.ServiceScreenSignedOut(); },
     "Anmeldung bei den Spieldiensten fehlgeschlagen"},
    {"CloudErrorPrefix", [](DisplayNamesGame& g) { return g.CloudSaveThatCannotOpen(); },
     "Fehler beim Öffnen des Spielstands - "},
};

INSTANTIATE_TEST_SUITE_P(Screens, InGerman, ::testing::ValuesIn(kGermanCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(DisplayNamesGame, SwitchingTheLanguageRenamesTheShownRowsWhileStoredNamesStayEnglish) {
    EXPECT_EQ(FirstMonsterRow(), "Rat");
    phrases().SetLanguage("Russian");
    EXPECT_EQ(FirstMonsterRow(), "Крыса");
    // Starts a fight while the display is Russian; the event still has to carry "Rat", the stored
    // name.
    VersusLine();
    EXPECT_EQ(host.analytics.Named("fight").back().Text("monster"), "Rat");
}

// The window loads the display names after its first frame: what is already shown in the language takes them up.
class NamesComingLater : public DisplayNamesGame {
protected:
    // Doesn't call the parent's SetUp, because the names must be gone from the content before the
    // game boots with it. If the ASSERT fails here, googletest skips the test body.
    void SetUp() override {
        GameContent content = TestContent();
        for (PhraseLanguage& language : content.languages) {
            language.monsterNames.clear();
            language.itemNames.clear();
        }
        ASSERT_TRUE(host.Boot(std::move(content)));
        StartPlaying();
    }
    void NamesArrive() {
        phrases().AddDisplayNames(LoadDisplayNames(ContentDirectoryReader(HeadlessHost::ContentDir())).languages);
        // Lets frames pass so that rows already on screen can take up the new names.
        host.Advance(1.0);
    }
};

TEST_F(NamesComingLater, AListShownInTheLanguageTakesThemUp) {
    phrases().SetLanguage("German");
    // The same row object is read before and after the names arrive, so the list must refresh it
    // without being opened again.
    MonsterButtonController& row = FirstRow();
    EXPECT_EQ(row.monsterName.Text(), "Rat");
    NamesArrive();
    EXPECT_EQ(row.monsterName.Text(), "Ratte");
}

TEST_F(NamesComingLater, ASwitchAfterThemShowsTheNewLanguagesNames) {
    NamesArrive();
    // In English the arriving names leave "Rat" as it is; only the switch turns it into "Ratte".
    EXPECT_EQ(FirstMonsterRow(), "Rat");
    phrases().SetLanguage("German");
    EXPECT_EQ(FirstMonsterRow(), "Ratte");
}
}  // namespace
