/*
 * Drives a game built by TestGame through its controllers and checks what comes back from the
 * getters, the preference store, the windows, the leaderboard scores and the analytics. The first
 * half covers stat values: defaults, limits, level messages and the heal settings. The second half
 * pins the names under which values are stored: a table pairs a name with a call that writes it,
 * and the test looks for the key before and after that call. Older keys are looked up by the
 * SHA-256 hash of their name, the plain ones by the name itself.
 */
#include <functional>
#include <limits>

#include "core/EncryptorDecryptor.h"
#include "support/TestGame.h"

namespace {
// An alias of TestGame that gives these tests their suite name. GoogleTest builds a new fixture
// object for each test, so one test's writes do not carry over through its members.
class Stats : public TestGame {};

// Nothing is written before these reads, so each getter has to supply its own default. The two
// health values agree with level 1, for which MaxHpForLevel gives 20.
TEST_F(Stats, EmptyStoreReadsEveryDefault) {
    EXPECT_EQ(stats().GetLevel(), 1);
    EXPECT_EQ(stats().GetExp(), 0);
    EXPECT_EQ(stats().GetHp(), 20);
    EXPECT_EQ(stats().GetMaxHp(), 20);
    EXPECT_EQ(stats().GetEnergy(), 0);
    EXPECT_EQ(stats().GetGold(), 1000);
    EXPECT_EQ(stats().GetAttack(), 5);
    EXPECT_EQ(stats().GetDefence(), 0);
    EXPECT_EQ(stats().GetCurrentTaskMonster(), "Rat");
    EXPECT_EQ(stats().GetCurrentTaskItem(), "Short sword");
    EXPECT_EQ(stats().GetCurrentTaskItemLevel(), 15);
    EXPECT_EQ(stats().GetCurrentTaskMonstersCount(), 100);
    EXPECT_FALSE(stats().CheckTOS());
    EXPECT_FALSE(stats().GetHealType());
    EXPECT_EQ(stats().GetAutoHealValue(), 40);
}

TEST_F(Stats, ExtremeValuesSurviveTheStore) {
    // SetEnergy stores the number as given, beyond the 500 at which AddEnergy stops and below
    // zero. A limit moved into the setter would break this loop.
    for (std::int32_t value : {std::numeric_limits<std::int32_t>::min(), -1, 0, std::numeric_limits<std::int32_t>::max()}) {
        stats().SetEnergy(value);
        EXPECT_EQ(stats().GetEnergy(), value);
    }
    // The ends of the 64-bit range show that gold never passes through a narrower or floating
    // type: as a double, the maximum 9223372036854775807 would become 9223372036854775808.
    for (std::int64_t value : {std::numeric_limits<std::int64_t>::min(), std::int64_t{0}, std::numeric_limits<std::int64_t>::max()}) {
        stats().SetGold(value);
        EXPECT_EQ(stats().GetGold(), value);
    }
}

TEST_F(Stats, StoredZeroIsNotMistakenForMissing) {
    // Health defaults to 20, so a getter that treated 0 as absent would bring a dead player back
    // with full health.
    stats().SetHp(0);
    EXPECT_EQ(stats().GetHp(), 0);
}

// The limits differ by stat. Energy stops at 500 (498 + 5) but may go below zero (3 - 4 = -1),
// gold stops at 0 (100 - 250), and health may pass the maximum of 20 that level 1 gives (20 + 100
// = 120).
TEST_F(Stats, AddersApplyTheirCapsAndFloors) {
    stats().SetEnergy(498);
    stats().AddEnergy(5);
    EXPECT_EQ(stats().GetEnergy(), 500);
    stats().SetEnergy(3);
    stats().AddEnergy(-4);
    EXPECT_EQ(stats().GetEnergy(), -1);
    stats().SetGold(100);
    stats().AddGold(-250);
    EXPECT_EQ(stats().GetGold(), 0);
    stats().SetExp(10);
    stats().AddExp(-10);
    EXPECT_EQ(stats().GetExp(), 0);
    stats().SetHp(20);
    stats().AddHp(100);
    EXPECT_EQ(stats().GetHp(), 120);
}

// The required count is set first because the adder compares against it: the first kill takes 99
// to 100 and the second changes nothing.
TEST_F(Stats, TaskKillsStopAtTheRequiredCount) {
    stats().SetCurrentTaskMonstersCount(100);
    stats().SetCurrentTaskKills(99);
    stats().AddCurrentTaskKill();
    stats().AddCurrentTaskKill();
    EXPECT_EQ(stats().GetCurrentTaskKills(), 100);
}

struct MaxHpCase {
    std::int32_t level;
    std::int64_t maxHp;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failure would print the struct's raw bytes.
void PrintTo(const MaxHpCase& c, std::ostream* os) { *os << "level " << c.level << " has " << c.maxHp << " health"; }

class MaxHealth : public ::testing::TestWithParam<MaxHpCase> {};

// The expected numbers fit 20.25 times the level squared, cut to a whole number, up to level 249,
// and 2025 times the level squared from level 250. Single precision shows in the large ones: 2025
// * 250 * 250 is 126562500, but floats of that size are 8 apart, so the result is 126562496.
// Computing in double would change the health of existing players.
TEST_P(MaxHealth, FollowsTheSinglePrecisionFormula) {
    EXPECT_EQ(StatsController::MaxHpForLevel(GetParam().level), GetParam().maxHp);
}

INSTANTIATE_TEST_SUITE_P(Levels, MaxHealth,
    ::testing::Values(MaxHpCase{1, 20}, MaxHpCase{2, 81}, MaxHpCase{3, 182}, MaxHpCase{10, 2025},
                      MaxHpCase{100, 202500}, MaxHpCase{249, 1255520}, MaxHpCase{250, 126562496},
                      MaxHpCase{3000, 18225000448}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(Stats, MilestoneLevelsShowTheirMessageAndOthersDoNot) {
    // Starts one below the milestone, because the message belongs to AddLevel arriving at 5.
    stats().SetLevel(4);
    stats().AddLevel(1);
    EXPECT_TRUE(host.IsOpen("InfoPopup"));
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), Phrase("LEVEL_5"));
    // The popup has to be closed here, or the one from level 5 would still be open when level 6 is
    // checked.
    menu().HideInfoPopup();
    stats().AddLevel(1);
    EXPECT_EQ(stats().GetLevel(), 6);
    EXPECT_FALSE(host.IsOpen("InfoPopup"));
}

TEST_F(Stats, CountersReportTheirNewTotals) {
    stats().AddFight();
    stats().AddFight();
    stats().AddRuinDiscovered();
    stats().SetLevel(12);
    const GPGSIds& ids = host.scene().content.ids;
    // Four calls give four scores, in call order, the first being the total after one fight. The
    // assertion also keeps the indexes below inside the list.
    ASSERT_EQ(host.services.scores.size(), 4u);
    EXPECT_EQ(host.services.scores[1], std::make_pair(ids.leaderboard_total_fights, std::int64_t{2}));
    EXPECT_EQ(host.services.scores[2], std::make_pair(ids.leaderboard_total_ruins_discovered, std::int64_t{1}));
    EXPECT_EQ(host.services.scores[3], std::make_pair(ids.leaderboard_highest_level, std::int64_t{12}));
}

// The text is what the player types, stored is the value expected afterwards, and logged tells
// whether the input counts as a change worth an event.
struct AutoHealCase {
    const char* name;
    const char* text;
    std::int32_t stored;
    bool logged;
};

void PrintTo(const AutoHealCase& c, std::ostream* os) { *os << c.name; }

class AutoHealInput : public TestGame, public ::testing::WithParamInterface<AutoHealCase> {};

TEST_P(AutoHealInput, IsClampedOrIgnored) {
    host.scene().controls.As<TextInput>("SettingsGUI/healInput").Submit(GetParam().text);
    EXPECT_EQ(stats().GetAutoHealValue(), GetParam().stored);
    // The field is rewritten with the stored value even when the input is refused, so after "abc"
    // it shows 40 again.
    EXPECT_EQ(host.scene().controls.As<TextInput>("SettingsGUI/healInput").Text(), std::to_string(GetParam().stored));
    auto events = host.analytics.Named("change_auto_heal_value");
    ASSERT_EQ(events.size(), GetParam().logged ? 1u : 0u);
    // A refused input leaves no event, so events[0] may be read only in the logged cases.
    if (GetParam().logged) {
        EXPECT_EQ(events[0].Int("value"), GetParam().stored);
    }
}

// Numbers outside 0 to 100 are clamped, while text that does not parse keeps the default of 40.
// 99999999999 does not fit 32 bits and counts as unparsable, so it is ignored rather than clamped
// to 100.
INSTANTIATE_TEST_SUITE_P(Texts, AutoHealInput,
    ::testing::Values(AutoHealCase{"AboveRange", "150", 100, true}, AutoHealCase{"Negative", "-3", 0, true},
                      AutoHealCase{"Plain", "55", 55, true}, AutoHealCase{"Letters", "abc", 40, false},
                      AutoHealCase{"Empty", "", 40, false}, AutoHealCase{"OutOfInt", "99999999999", 40, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stats, HealTypeSwitchesTheIndicatorsAndLogs) {
    stats().ToggleHealType(true);
    EXPECT_TRUE(stats().GetHealType());
    EXPECT_TRUE(host.At("SettingsGUI/healTypeEnergy").IsShown());
    EXPECT_FALSE(host.At("SettingsGUI/healTypeGold").IsShown());
    // The event names the type switched to: true stands for energy.
    EXPECT_EQ(host.analytics.Named("toggle_heal_type").at(0).Text("type"), "energy");
}

TEST_F(Stats, DamagedStoredValueReadsAsDefaultAndIsLeftAlone) {
    const std::string key = EncryptorDecryptor::GetSha256Hash("Gold");
    // This text fails at decoding. The later "twelve" decrypts well and fails only as a number, so
    // both stages have to fall back to the default.
    host.store->SetString(key, "%%not base64%%");
    EXPECT_EQ(stats().GetGold(), 1000);
    host.store->SetString(key, EncryptorDecryptor::Encrypt("twelve"));
    EXPECT_EQ(stats().GetGold(), 1000);
    // Reading must not overwrite the damaged text with the default. The comparison relies on
    // Encrypt giving the same output for the same input.
    EXPECT_EQ(host.store->GetString(key, "0"), EncryptorDecryptor::Encrypt("twelve"));
}
}

namespace {
// Stored key names are the player's data: a rename in the code must not move a value.
struct StoredKeyCase {
    const char* name;
    // Receives the scene and makes one normal call of the game that should end in a write under
    // the name.
    std::function<void(Scene&)> write;
};

void PrintTo(const StoredKeyCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class StoredKeyName : public Stats, public ::testing::WithParamInterface<StoredKeyCase> {
protected:
    // A key may hold a string or an integer, so both kinds are asked for, each with a default that
    // the cases here never store. If either answer differs from its default, the key exists.
    bool Held(const std::string& key) {
        constexpr std::int32_t kAbsent = std::numeric_limits<std::int32_t>::min();
        return host.store->GetString(key, "\x01") != "\x01" || host.store->GetInt(key, kAbsent) != kAbsent;
    }
};

TEST_P(StoredKeyName, IsTheKeyTheValueIsStoredUnder) {
    const std::string key = EncryptorDecryptor::GetSha256Hash(GetParam().name);
    // The key has to be absent first, or a value written while the game was set up would let the
    // test pass without the call under test.
    ASSERT_FALSE(Held(key));
    GetParam().write(host.scene());
    EXPECT_TRUE(Held(key));
}

// A name's spelling is part of the key, TasksInitiaded included: one changed letter gives another
// hash and the stored value would no longer be found. A new stored value needs a row here.
const StoredKeyCase kStoredKeys[] = {
    {"Level", [](Scene& s) { s.statsController.SetLevel(2); }},
    {"Experience", [](Scene& s) { s.statsController.SetExp(5); }},
    {"Health", [](Scene& s) { s.statsController.SetHp(5); }},
    {"Energy", [](Scene& s) { s.statsController.SetEnergy(5); }},
    {"Gold", [](Scene& s) { s.statsController.SetGold(5); }},
    {"Attack", [](Scene& s) { s.statsController.SetAttack(5); }},
    {"Defence", [](Scene& s) { s.statsController.SetDefence(5); }},
    {"StatsFights", [](Scene& s) { s.statsController.SetFights(5); }},
    {"StatsRuins", [](Scene& s) { s.statsController.SetRuinsDiscovered(5); }},
    {"TasksCompleted", [](Scene& s) { s.statsController.SetTasksCompleted(5); }},
    {"TasksInitiaded", [](Scene& s) { s.statsController.SetTasksInitiated(); }},
    {"CurrentTaskMonster", [](Scene& s) { s.statsController.SetCurrentTaskMonster("Bandit"); }},
    {"CurrentTaskMonstersCount", [](Scene& s) { s.statsController.SetCurrentTaskMonstersCount(5); }},
    {"CurrentTaskKills", [](Scene& s) { s.statsController.SetCurrentTaskKills(5); }},
    {"CurrentTaskItem", [](Scene& s) { s.statsController.SetCurrentTaskItem("Oak shield"); }},
    {"CurrentTaskItemLevel", [](Scene& s) { s.statsController.SetCurrentTaskItemLevel(5); }},
    {"TOS", [](Scene& s) { s.statsController.AcceptTOS(true); }},
    {"GlobalHealType", [](Scene& s) { s.statsController.ToggleHealType(true); }},
    {"GlobalAutoHeal", [](Scene& s) { s.statsController.ChangeAutoHealValue("50"); }},
    {"GlobalSound", [](Scene& s) { s.settingsController.ToggleSound(false); }},
    {"LastTime", [](Scene& s) { s.gameManager.OnApplicationPause(); }},
    {"LastDay", [](Scene& s) { s.gameManager.CheckDayRewards(); }},
    {"LastDayStreak",
     [](Scene& s) {
         s.gameManager.CheckDayRewards();
         // The streak is looked for after two checks 2 * 86400 = 172800 seconds apart. The cast is
         // needed because the scene holds the clock by its general type, and it is valid only
         // while the test host supplies a ScriptedClock.
         static_cast<ScriptedClock&>(s.host.clock).Advance(2 * 86400.0);
         s.gameManager.CheckDayRewards();
     }},
    {"SaveUnit", [](Scene& s) { s.items.SaveInventory(); }},
};

INSTANTIATE_TEST_SUITE_P(EveryKey, StoredKeyName, ::testing::ValuesIn(kStoredKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// Our own settings are kept under plain, readable keys.
class PlainStoredKeyName : public StoredKeyName {};

// Has its own body because the name is used as the key directly, without hashing. Held comes from
// the base class.
TEST_P(PlainStoredKeyName, IsTheKeyTheValueIsStoredUnder) {
    ASSERT_FALSE(Held(GetParam().name));
    GetParam().write(host.scene());
    EXPECT_TRUE(Held(GetParam().name));
}

const StoredKeyCase kPlainStoredKeys[] = {
    {"PhraseTable.Language", [](Scene& s) { s.phrases.SetLanguage("German"); }},
    {"Settings.MusicVolume", [](Scene& s) { s.settingsController.SetMusicVolume(50); }},
    {"Settings.EffectsVolume", [](Scene& s) { s.settingsController.SetEffectsVolume(50); }},
    {"Settings.TextSize", [](Scene& s) { s.displaySettings.SetTextSizePercent(115); }},
    {"Settings.ReduceMotion", [](Scene& s) { s.displaySettings.SetReduceMotion(true); }},
};

INSTANTIATE_TEST_SUITE_P(EveryKey, PlainStoredKeyName, ::testing::ValuesIn(kPlainStoredKeys),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "Settings.TextSize" becomes "SettingsTextSize".
                             std::erase(name, '.');
                             return name;
                         });
}
