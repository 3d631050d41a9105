// Thirty simulated days of mixed play on the headless host, with the game's
// invariants checked after every step and the process's memory measured.
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>

#include "combat/AutoFightController.h"
#include "combat/FightController.h"
#include "support/TestGame.h"

namespace {
constexpr int kDays = 30;
// Makes 30 * 24 = 720 steps in the whole run.
constexpr int kStepsPerDay = 24;
constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr double kAutoFightSeconds = 12.0;
constexpr double kStepSettles = 1.0;
constexpr std::int32_t kLowestLevel = 1;
constexpr std::int32_t kHighestLevel = 3000;
// A peak of 100000 kB after the first day allows up to 110000 kB after the last.
constexpr double kMemoryGrowthAllowed = 1.10;
// A fixed seed repeats the same choices on each run, so a failing day and step can be reached
// again. The distribution's results may differ between standard libraries.
constexpr std::uint32_t kSeed = 20260314;
constexpr const char* kDialogBtn = "DialogPopup/DialogPopupBtn";

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed memory in quarantine, so resident memory grows by design.
constexpr bool kMemoryIsMeaningful = false;
#else
constexpr bool kMemoryIsMeaningful = true;
#endif

// Kilobytes of a /proc/self/status line ("VmHWM", "VmRSS").
long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon is part of the match, so a longer field name with the same beginning is not
        // taken.
        if (!line.starts_with(field + ":")) continue;
        std::istringstream value(line.substr(field.size() + 1));
        long kilobytes = 0;
        // Reading skips the blanks after the colon and stops at the unit: "VmHWM:   51200 kB"
        // gives 51200.
        value >> kilobytes;
        return kilobytes;
    }
    // Also the result when the file cannot be opened.
    return 0;
}

// Count must stay last, as it is the number of steps to pick from. Failure traces print the
// number, so "(2)" stands for Shop, and a new order changes what the seed plays.
enum class Step { Fight, AutoFight, Shop, Equip, Unequip, Blacksmith, Ruins, Task, Shaman, Restart, Count };

class Soak : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
    }

    // A step is an attempt: if there is nothing to tap or the game refuses, it simply ends. What
    // matters is that the invariants hold afterwards.
    void Run(Step step) {
        switch (step) {
            case Step::Fight: Fight(); break;
            case Step::AutoFight: AutoFight(); break;
            case Step::Shop: Shop(); break;
            case Step::Equip: TapSlotAndConfirm("eq", "EQGUI/backpack"); break;
            case Step::Unequip: TapSlotAndConfirm("eq", "EQGUI/equipped"); break;
            case Step::Blacksmith: Blacksmith(); break;
            case Step::Ruins: TapOn("quests", "QuestsGUI/ruinsBtn"); break;
            case Step::Task: TapOn("quests", "QuestsGUI/completeTaskBtn"); break;
            case Step::Shaman: TapOn("shaman", Pick(2) == 0 ? "ShamanGUI/goldBtn" : "ShamanGUI/energyBtn"); break;
            // Away for 0 to 599 seconds.
            case Step::Restart: host.Restart(Pick(600)); break;
            case Step::Count: break;
        }
        host.Advance(kStepSettles);
        // Closes what the step left open, so that the next one does not start under a popup.
        menu().HideInfoPopup();
        menu().HideDialogPopup();
    }

    // Both bounds are inclusive, hence count - 1. The count must be at least 1, which is why
    // callers with a grid return early when it is empty.
    std::int32_t Pick(std::int32_t count) { return std::uniform_int_distribution<std::int32_t>(0, count - 1)(chooser_); }

    // The strongest monster at or below the player's level, as a careful player picks.
    int MonsterRow() {
        const auto& monsters = host.scene().content.monsters;
        int row = 0;
        for (int i = 0; i < static_cast<int>(monsters.size()); ++i) {
            // The last match wins, which relies on monsters being listed by rising level. In the
            // test catalogue levels 6 to 29 all give row 2, the Bandit, and row 0 is the fallback.
            if (monsters[static_cast<std::size_t>(i)].level <= stats().GetLevel()) row = i;
        }
        return row;
    }
    void Fight() {
        OpenMenu("monsters");
        auto& list = dynamic_cast<RecyclingList&>(host.At("MonstersGUI/monsterList"));
        host.Tap(list.AcquireRow(MonsterRow())->Path());
    }
    void AutoFight() {
        Fight();
        // The fight screen must have arrived before its button can be tapped.
        host.Advance(kStepSettles);
        if (!host.Tap("FightGUI/autoBtn")) return;
        host.Advance(kAutoFightSeconds);
        host.Tap("AutoGUI/stopBtn");
    }
    void Shop() {
        OpenMenu("shop");
        const std::size_t offered = host.At("ShopGUI/shopGrid").Children().size();
        if (offered == 0) return;
        host.Tap(SlotPath("ShopGUI/shopGrid", static_cast<std::size_t>(Pick(static_cast<std::int32_t>(offered)))));
        host.Tap(kDialogBtn);
    }
    void TapSlotAndConfirm(const std::string& menuName, const std::string& grid) {
        OpenMenu(menuName);
        const std::size_t slots = host.At(grid).Children().size();
        if (slots == 0) return;
        if (!host.Tap(SlotPath(grid, static_cast<std::size_t>(Pick(static_cast<std::int32_t>(slots)))))) return;
        host.Tap(kDialogBtn);
    }
    void Blacksmith() {
        TapSlotAndConfirm("blacksmith", Pick(2) == 0 ? "BlacksmithGUI/backpack" : "BlacksmithGUI/equipped");
        // The mini game opens only if a slot was tapped and the upgrade confirmed, so there may be
        // nothing to stop.
        if (!host.IsOpen("BSMiniGame")) return;
        // Stops after 0, 1 or 2 seconds, so that the game is caught at different moments.
        host.Advance(Pick(3));
        host.Tap("BSMiniGame/stopBtn");
    }
    void TapOn(const std::string& menuName, const std::string& button) {
        OpenMenu(menuName);
        host.Tap(button);
    }

    // A failing ASSERT leaves only this method, so the test must ask HasFatalFailure after each
    // call. The trace adds the day and step to the message.
    void CheckInvariants(const std::string& where) {
        SCOPED_TRACE(where);
        std::int32_t attack = 0;
        std::int32_t deff = 0;
        for (const ItemRef& item : items().GetEquipped()) {
            attack += item->attack;
            deff += item->deff;
        }
        const std::int32_t level = stats().GetLevel();
        ASSERT_LE(stats().GetEnergy(), StatsController::kMaxEnergy);
        ASSERT_GE(stats().GetGold(), 0);
        ASSERT_GE(stats().GetExp(), 0);
        ASSERT_GE(level, kLowestLevel);
        ASSERT_LE(level, kHighestLevel);
        // Attack comes from level and worn items, defence from worn items alone. At level 10 with
        // a Short sword (4) and a Copper ring (2 and 1), attack is ten times the per-level value
        // plus 6, and defence is 1.
        ASSERT_EQ(stats().GetAttack(), StatsController::kAttackPerLevel * level + attack);
        ASSERT_EQ(stats().GetDefence(), deff);
        ASSERT_LE(static_cast<std::int32_t>(items().GetInventory().size()), Items::kMaxSlots);
    }

    std::mt19937 chooser_{kSeed};
};

TEST_F(Soak, ThirtyDaysOfMixedPlayKeepEveryInvariantAndFlatMemory) {
    long peakAfterFirstDay = 0;
    for (int day = 1; day <= kDays; ++day) {
        const double dayStarted = host.scheduler.Time();
        for (int i = 0; i < kStepsPerDay; ++i) {
            const auto step = static_cast<Step>(Pick(static_cast<std::int32_t>(Step::Count)));
            Run(step);
            CheckInvariants("day " + std::to_string(day) + ", step " + std::to_string(i) + " (" +
                            std::to_string(static_cast<int>(step)) + ")");
            if (HasFatalFailure()) return;
        }
        // The night away; the next start grants the daily reward.
        host.Restart(kSecondsPerDay - (host.scheduler.Time() - dayStarted));
        host.Advance(kPastDailyRewardSeconds);
        menu().HideInfoPopup();
        CheckInvariants("start of day " + std::to_string(day + 1));
        if (HasFatalFailure()) return;
        // Taken after a full day, so that start-up and the first use of the screens belong to the
        // baseline. VmHWM is a peak and does not fall, so later growth cannot hide.
        if (day == 1) peakAfterFirstDay = StatusKilobytes("VmHWM");
    }
    const long peakAfterLastDay = StatusKilobytes("VmHWM");
    std::printf("soak: %d fights, level %d, peak memory %ld kB after day 1, %ld kB after day %d (now %ld kB)\n",
                stats().GetFights(), stats().GetLevel(), peakAfterFirstDay, peakAfterLastDay, kDays,
                StatusKilobytes("VmRSS"));
    std::string played;
    // Printed for the reader and not checked; it shows how often each kind of step really took
    // effect.
    for (const char* event : {"autofight", "buy_item", "equip_item", "unequip_item", "upgrade_item", "enter_ruins",
                              "completed_task", "heal"}) {
        played += " " + std::to_string(host.analytics.Named(event).size()) + " " + event;
    }
    std::printf("soak:%s\n", played.c_str());
    // More than one fight a day on average. Without this, a run whose taps all missed would still
    // keep every invariant.
    EXPECT_GT(stats().GetFights(), kDays);
    if (kMemoryIsMeaningful) {
        EXPECT_LE(static_cast<double>(peakAfterLastDay), kMemoryGrowthAllowed * static_cast<double>(peakAfterFirstDay));
    }
}
}
