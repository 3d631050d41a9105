// A kill at every durable step of an action that changes stored values and
// item files: after the next start the game holds the state from before the
// action or the one after it, never a mix.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "activities/RuinsController.h"
#include "online/OnlineTestGame.h"
#include "online/SaveObject.h"
#include "support/FreezingStorage.h"

namespace {
// What an action changes, as the player would compare it.
struct Progress {
    std::int64_t gold = 0;
    std::int64_t experience = 0;
    std::int32_t level = 0;
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::vector<std::string> backpack;
    std::vector<std::string> equipped;
    // The order of the two lists counts, so the same items in another order are a different state.
    bool operator==(const Progress&) const = default;
};

// GoogleTest finds this by its argument type and uses it to print both states when a comparison
// fails.
void PrintTo(const Progress& p, std::ostream* out) {
    *out << "gold " << p.gold << ", experience " << p.experience << ", level " << p.level << ", attack " << p.attack
         << ", defence " << p.defence << ", backpack";
    for (const auto& item : p.backpack) *out << " [" << item << "]";
    *out << ", equipped";
    for (const auto& item : p.equipped) *out << " [" << item << "]";
}

class CrashGame : public OnlineTestGame {
public:
    void SetUp() override {
        // The fronts go in before the base set-up, so that whatever it starts already runs through
        // the counted disk. StartOver needs this again, because a new host has no fronts.
        host.storeFront = &store_;
        host.filesFront = &files_;
        OnlineTestGame::SetUp();
        stats().SetGold(5000);
        items().BuyItem(0);  // Short sword
        items().BuyItem(1);  // Oak shield
        // The shield is now worn and the short sword is the one item left in the backpack. Sell,
        // Upgrade, Equip and the task hand-in rely on the sword being there, and Unequip on the
        // shield.
        items().EquipItem(1);
    }
    Progress Now() {
        Progress p{stats().GetGold(), stats().GetExp(), stats().GetLevel(), stats().GetAttack(), stats().GetDefence(),
                   {}, {}};
        // The level is part of the text, so an upgrade shows up as a change, for example from
        // "Short sword +0" to "Short sword +1".
        auto named = [](const ItemRef& item) { return item->name + " +" + std::to_string(item->level); };
        for (const ItemRef& item : items().GetInventory()) p.backpack.push_back(named(item));
        for (const ItemRef& item : items().GetEquipped()) p.equipped.push_back(named(item));
        return p;
    }
    void TapDialogOn(const std::string& menu, const std::string& grid, std::size_t slot) {
        OpenMenu(menu);
        // A failing ASSERT leaves only this helper. The caller runs on, with the test already
        // marked as failed.
        ASSERT_TRUE(host.Tap(SlotPath(grid, slot)));
        ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));
    }
    void ReadyForRuins(std::initializer_list<std::int32_t> draws) {
        // The screen is opened before the draws are queued, since opening it draws too and would
        // use up the first number meant for the ruins.
        OpenMenu("quests");
        stats().SetEnergy(RuinsController::kEnergyCost);
        host.random.QueueInts(draws);
    }
    // A task with its kills done that asks for an item of the backpack at +0.
    void ReadyToHandIn(const std::string& item) {
        stats().SetTasksInitiated();
        stats().SetCurrentTaskMonster("Rat");
        stats().SetCurrentTaskMonstersCount(1);
        stats().SetCurrentTaskKills(1);
        stats().SetCurrentTaskItem(item);
        stats().SetCurrentTaskItemLevel(0);
        // Opened last, so that the screen comes up with the finished task already in place.
        OpenMenu("quests");
    }
    void Tap(const std::string& button) { ASSERT_TRUE(host.Tap(button)); }
    void TapDialogButton() { ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn")); }
    void OfferBetterCloudCopy() {
        SaveObject record = Record(12, 0, 0);
        // Gold of 777 and a single "Copper ring +3" differ from the set-up's own gold, sword and
        // shield, so a half-done restore would match neither state.
        record.gold = 777;
        record.atk = 12 * 5;
        record.backpack = EncryptorDecryptor::Encrypt(
            R"({"inventory":[{"id":"ring_01","name":"Copper ring","type":8,"sprite":"ring_01",)"
            R"("attack":2,"deff":1,"level":3,"price":300,"min_lvl":5}]})");
        PutInSlot(record);
        cloud().LoadGameFromCloud(true);
        host.Advance(kSettle);
        // Stops with the offer on the screen. The confirming tap is left to the caller, which
        // keeps the steps of fetching the copy out of the count.
        ASSERT_TRUE(Offered());
    }

protected:
    // One disk counts the steps of both fronts, so a crash point can fall between a store commit
    // and a file write of the same action.
    FreezingDisk disk_;
    FreezingStore store_{host, disk_};
    FreezingFiles files_{host, disk_};
};

struct CrashCase {
    const char* name;
    // May be empty. It runs before the crash point is set, so its writes reach the disk; only the
    // steps of act are counted.
    std::function<void(CrashGame&)> prepare;
    std::function<void(CrashGame&)> act;
};

void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

struct Actions {
    static void Buy(CrashGame& g) { g.TapDialogOn("shop", "ShopGUI/shopGrid", 2); }
    static void Sell(CrashGame& g) { g.TapDialogOn("shop", "ShopGUI/backpack", 0); }
    static void Upgrade(CrashGame& g) { g.TapDialogOn("blacksmith", "BlacksmithGUI/backpack", 0); }
    static void Equip(CrashGame& g) { g.TapDialogOn("eq", "EQGUI/backpack", 0); }
    static void Unequip(CrashGame& g) {
        // The grid of worn items is addressed by item type, not by the order of equipping.
        g.TapDialogOn("eq", "EQGUI/equipped", static_cast<std::size_t>(ItemType::SHIELD));
    }
    static void OfferRestore(CrashGame& g) { g.OfferBetterCloudCopy(); }
    static void Restore(CrashGame& g) { g.TapDialogButton(); }
    // The quests screen draws its task on opening; then a find: the outcome, the find, the gold, the
    // found entry (a copper ring) and its upgrade steps.
    static void ScriptRuinsFind(CrashGame& g) { g.ReadyForRuins({1000, 0, 4321, 2, 40}); }
    static void EnterRuins(CrashGame& g) { g.Tap("QuestsGUI/ruinsBtn"); }
    static void TaskForTheSword(CrashGame& g) { g.ReadyToHandIn("Short sword"); }
    static void HandIn(CrashGame& g) { g.Tap("QuestsGUI/completeTaskBtn"); }
};

// KilledMidAction gives each entry a game of its own, while FailingDisk runs them one after
// another on a single game. The names become part of test names, so they must be unique and hold
// only letters and digits.
const CrashCase kCases[] = {
    {"Buy", nullptr, Actions::Buy},         {"Sell", nullptr, Actions::Sell},
    {"Upgrade", nullptr, Actions::Upgrade}, {"Equip", nullptr, Actions::Equip},
    {"Unequip", nullptr, Actions::Unequip}, {"CloudRestore", Actions::OfferRestore, Actions::Restore},
    {"RuinsFind", Actions::ScriptRuinsFind, Actions::EnterRuins},
    {"TaskHandIn", Actions::TaskForTheSword, Actions::HandIn},
};
// More than any of the actions takes, so that every step is a crash point of the table.
constexpr int kCrashPoints = 16;

class KilledMidAction : public CrashGame, public ::testing::WithParamInterface<std::tuple<CrashCase, int>> {
protected:
    const CrashCase& Case() { return std::get<0>(GetParam()); }
    // The state before and after the action as it runs to its end.
    void Run(std::int64_t crashAfter) {
        if (Case().prepare) Case().prepare(*this);
        // Lets work still pending from the preparation finish, so that its steps don't count as
        // the action's.
        host.Advance(1.0);
        before_ = Now();
        const std::int64_t start = disk_.Steps();
        // The point is relative to the steps so far. With 40 steps taken and crashAfter 2, steps
        // 40 and 41 reach the disk and all from 42 on are lost, though they still count and seem
        // to succeed.
        disk_.CrashAfter(crashAfter);
        Case().act(*this);
        steps_ = disk_.Steps() - start;
        // The next start must be able to write its recovery. No time may pass between this and the
        // kill, or the running game could store what the crash should have lost.
        disk_.Thaw();
    }
    // A fresh game in a fresh folder, as the fixture's set-up makes it.
    void StartOver() {
        // The host is rebuilt at the same address, so the references held by store_ and files_
        // stay valid. The disk is not reset; its count runs on, which is why Run works with a
        // difference.
        host.~HeadlessHost();
        new (&host) HeadlessHost();
        SetUp();
    }
    Progress before_;
    std::int64_t steps_ = 0;
};

TEST_P(KilledMidAction, LeavesTheStateFromBeforeOrAfter) {
    Run(FreezingDisk::kNever);
    const Progress after = Now();
    // An action that changed nothing would pass the either-or check below at every crash point.
    ASSERT_NE(before_, after);
    // With n steps, points 0 to n - 1 lose something and point n loses nothing. The strict bound
    // keeps that last one in the table: 15 steps still fit, 16 do not.
    ASSERT_LT(steps_, kCrashPoints);
    host.KillAndRestart();
    // Shows that the finished state was on the disk and not just in memory.
    ASSERT_EQ(Now(), after) << "the action run to its end";

    // The same action from the same state, killed at one step.
    StartOver();
    // Overwrites before_ and steps_ with those of the second game. The comparison with the first
    // game's result holds because both start from the same set-up and the same queued draws.
    Run(std::get<1>(GetParam()));
    host.KillAndRestart();
    const Progress recovered = Now();
    EXPECT_TRUE(recovered == before_ || recovered == after) << ::testing::PrintToString(recovered);
    // Whichever state the start settled on, it must have dealt with the journal and removed it.
    EXPECT_FALSE(host.files->Exists(SaveJournal::kJournalFile));
}

INSTANTIATE_TEST_SUITE_P(
    ItemActions, KilledMidAction, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Range(0, kCrashPoints)),
    [](const ::testing::TestParamInfo<std::tuple<CrashCase, int>>& info) {
        return std::string(std::get<0>(info.param).name) + "KilledAfterStep" + std::to_string(std::get<1>(info.param));
    });
}

namespace {
struct FailureCase {
    const char* name;
    SaveProblem problem;
    // A key of the phrase table, not the text the player sees.
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FailingDisk : public CrashGame, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailingDisk, UndoesAnActionItCannotStoreAndTellsThePlayerOnceUntilSavingWorks) {
    const Progress before = Now();
    // Without a second argument the very next step fails. Unlike a crash, the failure is reported,
    // so the game can undo the action while it runs.
    disk_.FailFromNowOn(GetParam().problem);
    TapDialogOn("shop", "ShopGUI/shopGrid", 2);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Shown(), Phrase(GetParam().message));

    // Closed so that a second message, if one came, would be seen as new.
    menu().HideInfoPopup();
    TapDialogOn("shop", "ShopGUI/shopGrid", 2);
    host.Advance(1.0);
    EXPECT_EQ(Shown(), "") << "told once";

    disk_.Thaw();
    TapDialogOn("shop", "ShopGUI/shopGrid", 2);
    const Progress bought = Now();
    // Exactly one more item: the two failed purchases left nothing behind in memory.
    EXPECT_EQ(bought.backpack.size(), before.backpack.size() + 1);
    disk_.FailFromNowOn(GetParam().problem);
    TapDialogOn("shop", "ShopGUI/shopGrid", 2);
    EXPECT_EQ(Shown(), Phrase(GetParam().message)) << "told again after saving worked";

    disk_.Thaw();
    host.KillAndRestart();
    // The third failed purchase must not have reached the disk either.
    EXPECT_EQ(Now(), bought);
}

TEST_P(FailingDisk, AnActionItCannotStoreNeitherSoundsNorSaysItWasDone) {
    // UpgradeFailure belongs here too, since it tells the player that an attempt took place.
    const std::vector<SoundEffect> successes = {SoundEffect::Coins, SoundEffect::RuinsFind,
                                                SoundEffect::UpgradeSuccess, SoundEffect::UpgradeFailure};
    // No reset is needed between the actions: each one is undone, so the next finds the sword and
    // shield where set-up left them.
    for (const CrashCase& action : kCases) {
        // The restore has a message of its own, tested below.
        if (std::string(action.name) == "CloudRestore") continue;
        if (action.prepare) action.prepare(*this);
        disk_.FailFromNowOn(GetParam().problem);
        host.sounds.played.clear();
        action.act(*this);
        for (SoundEffect played : host.sounds.played) {
            EXPECT_EQ(std::count(successes.begin(), successes.end(), played), 0) << action.name;
        }
        EXPECT_FALSE(host.IsOpen("Toast")) << action.name;
        // Empty is allowed because the message comes once until a save works, and an earlier
        // action may already have shown it.
        EXPECT_TRUE(Shown().empty() || Shown() == Phrase(GetParam().message)) << action.name << ": " << Shown();
        menu().HideInfoPopup();
        disk_.Thaw();
    }
}

TEST_P(FailingDisk, KeepsACloudRestoreItCannotStoreFromChangingAnythingAndSaysSo) {
    OfferBetterCloudCopy();
    const Progress before = Now();
    // The backup taken first (one file) still succeeds; the restore's own writes fail.
    constexpr std::int64_t kBackupWrites = 1;
    // The point lies one step ahead, so the first write passes and the second is the first to
    // fail.
    disk_.FailFromNowOn(GetParam().problem, kBackupWrites);
    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Shown(), Phrase("CLOUD_RESTORE_FAILED"));
    disk_.Thaw();
    host.KillAndRestart();
    EXPECT_EQ(Now(), before);
}

INSTANTIATE_TEST_SUITE_P(Problems, FailingDisk,
                         ::testing::Values(FailureCase{"DiskFull", SaveProblem::DiskFull, "SAVE_FAILED_DISK_FULL"},
                                           FailureCase{"ReadOnly", SaveProblem::ReadOnly, "SAVE_FAILED_READ_ONLY"},
                                           FailureCase{"WriteFailed", SaveProblem::WriteFailed, "SAVE_FAILED"}),
                         [](const auto& info) { return std::string(info.param.name); });
}
