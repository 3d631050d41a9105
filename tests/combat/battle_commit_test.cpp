// A fight changes several stored values; they reach the disk in one commit
// that has happened by the time the call returns.
#include "combat/AutoFightController.h"

#include "core/ProtectedPreferences.h"
#include "support/TestGame.h"

namespace {
constexpr std::int32_t kRatId = 0;

class BattleCommits : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
        stats().SetHp(stats().GetMaxHp());
        stats().SetEnergy(StatsController::kMaxEnergy);
        OpenMenu("monsters");
    }
    std::int64_t Commits() const { return host.store->CommitCount(); }
    // What another reader of the file sees, past the game's in-memory copy.
    std::int64_t OnDisk(const std::string& name) {
        std::string error;
        auto reader = SqlitePreferenceStore::Open(host.DataDir() + "/prefs.sqlite3", error);
        EXPECT_TRUE(reader) << error;
        ProtectedPreferences prefs(*reader);
        return prefs.ReadInt64(name, -1);
    }
};

TEST_F(BattleCommits, AWonAutoFightStepIsOneDurableCommit) {
    AutoFightController& autoFight = combat().autoFightController;
    autoFight.monsterId = kRatId;
    autoFight.currentMenu = AutoFightController::kMonstersMenu;
    const std::int64_t gold = stats().GetGold();
    const std::int64_t before = Commits();
    autoFight.Battle();
    EXPECT_EQ(Commits(), before + 1);
    ASSERT_GT(stats().GetGold(), gold);
    EXPECT_EQ(OnDisk("Gold"), stats().GetGold());
    EXPECT_EQ(OnDisk("StatsFights"), stats().GetFights());
    EXPECT_EQ(OnDisk("Energy"), stats().GetEnergy());
}

// A kill keeps the commit at once; the disk itself is synced by the timer, not by every battle.
TEST_F(BattleCommits, AutoFightStepsLeaveSyncingTheDiskToTheTimer) {
    AutoFightController& autoFight = combat().autoFightController;
    autoFight.monsterId = kRatId;
    autoFight.currentMenu = AutoFightController::kMonstersMenu;
    host.Advance(GameManager::kStoreSyncSeconds);
    const std::int64_t syncs = host.store->SyncCount();
    for (int i = 0; i < 3; ++i) autoFight.Battle();
    EXPECT_EQ(host.store->SyncCount(), syncs);
    host.Advance(GameManager::kStoreSyncSeconds);
    EXPECT_EQ(host.store->SyncCount(), syncs + 1);
    host.scene().Pause();
    EXPECT_EQ(host.store->SyncCount(), syncs + 2) << "the pause's own write is synced at once";
}

TEST_F(BattleCommits, ALossWithNothingLeftToLoseCommitsNothing) {
    stats().SetHp(0);
    stats().SetGold(0);
    stats().SetExp(0);
    const std::int64_t before = Commits();
    combat().fightController.Battle(kRatId);
    EXPECT_EQ(Commits(), before);
}
}
