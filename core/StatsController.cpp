/*
 * Keeps the player's level, health, energy, gold, fight counts, current task and settings in the
 * protected store. Getters read the store each time, so nothing here has to be kept in step with
 * it; the add methods read, change and write back with sums that stop at the type's ends. Some
 * changes go on to the leaderboards, the analytics or the player's messages. Wire() supplies the
 * screen parts and must come before Start(), which fills them from the stored settings; a part
 * that is null is skipped.
 */
#include "core/StatsController.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/GameMath.h"
#include "core/PlayerMessages.h"
#include "platform/PhraseFormat.h"
#include "platform/PhraseTable.h"

namespace {
namespace Keys {
// These names are hashed into the store's keys. Changing one makes existing saves read as the
// default for that value.
constexpr const char* kLevel = "Level";
constexpr const char* kExperience = "Experience";
constexpr const char* kHealth = "Health";
constexpr const char* kEnergy = "Energy";
constexpr const char* kGold = "Gold";
constexpr const char* kAttack = "Attack";
constexpr const char* kDefence = "Defence";
constexpr const char* kFights = "StatsFights";
constexpr const char* kRuins = "StatsRuins";
constexpr const char* kTasksCompleted = "TasksCompleted";
// The spelling is part of the stored key, so altering it would make TasksInitiated() read 0 on
// existing saves.
constexpr const char* kTasksInitiated = "TasksInitiaded";
constexpr const char* kTaskMonster = "CurrentTaskMonster";
constexpr const char* kTaskMonstersCount = "CurrentTaskMonstersCount";
constexpr const char* kTaskKills = "CurrentTaskKills";
constexpr const char* kTaskItem = "CurrentTaskItem";
constexpr const char* kTaskItemLevel = "CurrentTaskItemLevel";
constexpr const char* kTos = "TOS";
constexpr const char* kHealType = "GlobalHealType";
constexpr const char* kAutoHeal = "GlobalAutoHeal";
}

namespace Defaults {
// A default is used for a value that is missing and also for one that does not unscramble or
// parse.
constexpr std::int32_t kLevel = 1;
constexpr std::int64_t kHealth = 20;
constexpr std::int64_t kGold = 1000;
constexpr const char* kTaskMonster = "Rat";
constexpr std::int32_t kTaskMonstersCount = 100;
constexpr const char* kTaskItem = "Short sword";
constexpr std::int32_t kTaskItemLevel = 15;
constexpr std::int32_t kAutoHeal = StatsController::kAutoHealDefault;
}

constexpr std::int32_t kFullHealthFactorLevel = 250;
constexpr double kFullProgress = 100.0;
constexpr float kLowLevelHealthFactor = 0.1f;
// Must stay in ascending order, because GainLevels() searches from the end for the highest one
// passed. Each entry also needs a phrase named after it, such as LEVEL_25.
constexpr std::array<std::int32_t, 9> kMilestones = {5, 25, 100, 250, 500, 999, 1337, 2000, 3000};

std::int32_t SaturatingAdd32(std::int32_t a, std::int32_t b) {
    // The sum is formed in 64 bits, where two int32 values cannot overflow, and then cut:
    // 2147483647 plus 1 stays 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(a) + b,
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
}

StatsController::StatsController(PreferenceStore& store, AnalyticsClient& analytics, GameServicesClient& services,
                                 PhraseTable& phrases, const GPGSIds& ids)
    : prefs_(store), analytics_(analytics), services_(services), phrases_(phrases), ids_(ids) {}

void StatsController::Wire(const Neighbours& neighbours) { n_ = neighbours; }

void StatsController::Start() {
    ShowHealType(GetHealType());
    if (n_.healInput != nullptr) n_.healInput->SetTextWithoutNotify(std::to_string(GetAutoHealValue()));
}

std::int32_t StatsController::GetLevel() const { return prefs_.ReadInt32(Keys::kLevel, Defaults::kLevel); }

// Reports the level to the leaderboard but announces nothing; AddLevel() and GainLevels() announce
// and do not report.
void StatsController::SetLevel(std::int32_t value) {
    prefs_.WriteInt32(Keys::kLevel, value);
    ReportScore(value, ids_.leaderboard_highest_level);
}

void StatsController::AddLevel(std::int32_t value) {
    const std::int32_t level = SaturatingAdd32(GetLevel(), value);
    prefs_.WriteInt32(Keys::kLevel, level);
    // Lowering the level or adding zero is stored silently.
    if (value > 0) AnnounceLevel(level);
}

// The new level is stored as given, even when it is not above from; from only decides what is
// announced.
void StatsController::GainLevels(std::int32_t from, std::int32_t to) {
    prefs_.WriteInt32(Keys::kLevel, to);
    if (to <= from) return;
    // Each announcement replaces the one before it in the same frame: only the last milestone passed on the way
    // and the new level can be seen, however many levels are gained at once.
    const auto passed = std::find_if(kMilestones.rbegin(), kMilestones.rend(),
                                     [from, to](std::int32_t milestone) { return milestone > from && milestone < to; });
    // Going from 4 to 30 passes 5 and 25, so 25 is announced and then 30. The target is left out
    // of the search because the next call gives it its own milestone text: from 4 to 25 announces
    // 5 and then 25.
    if (passed != kMilestones.rend()) AnnounceLevel(*passed);
    AnnounceLevel(to);
}

void StatsController::AnnounceLevel(std::int32_t level) {
    if (n_.messages == nullptr) return;
    // Only an exact milestone gets a second text; for other levels the phrase table is not asked
    // and the message stays empty.
    const bool milestone = std::find(kMilestones.begin(), kMilestones.end(), level) != kMilestones.end();
    n_.messages->ShowLevelUp(FormatPhrase(phrases_.Text("LEVEL_UP_TOAST"), {std::int64_t{level}}),
                             milestone ? phrases_.Text("LEVEL_" + std::to_string(level)) : std::string());
}

std::int64_t StatsController::GetExp() const { return prefs_.ReadInt64(Keys::kExperience, 0); }
void StatsController::SetExp(std::int64_t value) { prefs_.WriteInt64(Keys::kExperience, value); }

void StatsController::AddExp(std::int64_t value) {
    // A loss greater than the stored experience ends at 0: 50 with -80 added gives 0, not -30.
    prefs_.WriteInt64(Keys::kExperience, std::max<std::int64_t>(AddSaturated(GetExp(), value), 0));
}

std::int64_t StatsController::GetHp() const { return prefs_.ReadInt64(Keys::kHealth, Defaults::kHealth); }
void StatsController::SetHp(std::int64_t value) { prefs_.WriteInt64(Keys::kHealth, value); }
// Only the int64 ends bound this sum. Unlike gold and experience it may go below zero, and it may
// exceed GetMaxHp(), so callers that need those limits apply them themselves.
void StatsController::AddHp(std::int64_t value) { prefs_.WriteInt64(Keys::kHealth, AddSaturated(GetHp(), value)); }

// The result is the square of factor times level times kHpMultiplier. Since the factor is squared
// too, health leaps at level 250: level 249 gives about 24.9 squared, or 620, times the squared
// multiplier, and level 250 gives 62500 times it.
std::int64_t StatsController::MaxHpForLevel(std::int32_t level) {
    const float factor = level >= kFullHealthFactorLevel ? 1.0f : kLowLevelHealthFactor;
    const auto levelF = static_cast<float>(level);
    const auto multiplier = static_cast<float>(kHpMultiplier);
    // Each product is rounded to single precision before the next one. Regrouping the steps or
    // computing in double can change the last digits and so a player's maximum health.
    const float a = factor * levelF;
    const float b = a * multiplier;
    const float c = b * multiplier;
    const float d = factor * levelF;
    const float v = c * d;
    return RoundDouble(static_cast<double>(v));
}

std::int64_t StatsController::GetMaxHp() const { return MaxHpForLevel(GetLevel()); }

std::int32_t StatsController::GetEnergy() const { return prefs_.ReadInt32(Keys::kEnergy, 0); }
void StatsController::SetEnergy(std::int32_t value) { prefs_.WriteInt32(Keys::kEnergy, value); }

void StatsController::AddEnergy(std::int32_t value) {
    // The cap applies to the result, not to the amount: with a maximum of 100, 98 plus 4 gives
    // 100. A stored value above maxEnergy is pulled down even when 0 is added, and maxEnergy must
    // be set first, or positive energy is cut to it. Nothing stops the result from going below
    // zero.
    prefs_.WriteInt32(Keys::kEnergy, std::min(SaturatingAdd32(GetEnergy(), value), maxEnergy));
}

// Computes the same sum as AddEnergy() but leaves the write for the store's next commit, which
// suits small, frequent refills.
void StatsController::RefillEnergy(std::int32_t value) {
    prefs_.WriteTextAtSync(Keys::kEnergy, std::to_string(std::min(SaturatingAdd32(GetEnergy(), value), maxEnergy)));
}

std::int64_t StatsController::GetGold() const { return prefs_.ReadInt64(Keys::kGold, Defaults::kGold); }
void StatsController::SetGold(std::int64_t value) { prefs_.WriteInt64(Keys::kGold, value); }

void StatsController::AddGold(std::int64_t value) {
    // A price above the balance is not refused: 30 gold with -50 added leaves 0. Callers must
    // compare with GetGold() before they spend.
    prefs_.WriteInt64(Keys::kGold, std::max<std::int64_t>(AddSaturated(GetGold(), value), 0));
}

std::int32_t StatsController::GetAttack() const {
    // The level's share is worked out on each read and only the rest is stored, so attack rises
    // with the level without a write. The 64-bit product keeps a very high level from overflowing
    // before the clamp.
    const std::int64_t total =
        static_cast<std::int64_t>(kAttackPerLevel) * GetLevel() + prefs_.ReadInt32(Keys::kAttack, 0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}
// Sets only the part that comes on top of the level. Writing back what GetAttack() returned would
// count the level's share twice.
void StatsController::SetAttack(std::int32_t value) { prefs_.WriteInt32(Keys::kAttack, value); }
std::int32_t StatsController::GetDefence() const { return prefs_.ReadInt32(Keys::kDefence, 0); }
void StatsController::SetDefence(std::int32_t value) { prefs_.WriteInt32(Keys::kDefence, value); }

std::int32_t StatsController::GetFights() const { return prefs_.ReadInt32(Keys::kFights, 0); }
void StatsController::SetFights(std::int32_t value) { prefs_.WriteInt32(Keys::kFights, value); }

void StatsController::AddFight() {
    const std::int32_t fights = SaturatingAdd32(GetFights(), 1);
    prefs_.WriteInt32(Keys::kFights, fights);
    // The leaderboard receives the new total, not the step of one. SetFights() stores without
    // reporting, as do the setters for ruins and completed tasks.
    ReportScore(fights, ids_.leaderboard_total_fights);
}

std::int32_t StatsController::GetRuinsDiscovered() const { return prefs_.ReadInt32(Keys::kRuins, 0); }
void StatsController::SetRuinsDiscovered(std::int32_t value) { prefs_.WriteInt32(Keys::kRuins, value); }

void StatsController::AddRuinDiscovered() {
    const std::int32_t ruins = SaturatingAdd32(GetRuinsDiscovered(), 1);
    prefs_.WriteInt32(Keys::kRuins, ruins);
    ReportScore(ruins, ids_.leaderboard_total_ruins_discovered);
}

std::int32_t StatsController::GetTasksCompleted() const { return prefs_.ReadInt32(Keys::kTasksCompleted, 0); }
void StatsController::SetTasksCompleted(std::int32_t value) { prefs_.WriteInt32(Keys::kTasksCompleted, value); }

void StatsController::AddTaskCompleted() {
    const std::int32_t tasks = SaturatingAdd32(GetTasksCompleted(), 1);
    prefs_.WriteInt32(Keys::kTasksCompleted, tasks);
    ReportScore(tasks, ids_.leaderboard_total_tasks_completed);
}

std::int32_t StatsController::TasksInitiated() const { return prefs_.ReadInt32(Keys::kTasksInitiated, 0); }
// A flag rather than a count: it becomes 1 and repeated calls change nothing.
void StatsController::SetTasksInitiated() { prefs_.WriteInt32(Keys::kTasksInitiated, 1); }

std::string StatsController::GetCurrentTaskMonster() const {
    // Together with the default count, a player with no stored task is given 100 kills of this
    // monster.
    return prefs_.ReadString(Keys::kTaskMonster, Defaults::kTaskMonster);
}
void StatsController::SetCurrentTaskMonster(const std::string& name) { prefs_.WriteText(Keys::kTaskMonster, name); }

std::int32_t StatsController::GetCurrentTaskMonstersCount() const {
    return prefs_.ReadInt32(Keys::kTaskMonstersCount, Defaults::kTaskMonstersCount);
}
void StatsController::SetCurrentTaskMonstersCount(std::int32_t value) {
    prefs_.WriteInt32(Keys::kTaskMonstersCount, value);
}

std::int32_t StatsController::GetCurrentTaskKills() const { return prefs_.ReadInt32(Keys::kTaskKills, 0); }
void StatsController::SetCurrentTaskKills(std::int32_t value) { prefs_.WriteInt32(Keys::kTaskKills, value); }

void StatsController::AddCurrentTaskKill() {
    const std::int32_t kills = GetCurrentTaskKills();
    // Kills stop at the task's target, so at 100 of 100 a further kill writes nothing. Being below
    // another int32 also means that adding one cannot overflow.
    if (kills < GetCurrentTaskMonstersCount()) prefs_.WriteInt32(Keys::kTaskKills, kills + 1);
}

// Clears the progress alone; the monster and its target count stay as they are.
void StatsController::ResetTaskKills() { prefs_.WriteInt32(Keys::kTaskKills, 0); }

std::string StatsController::GetCurrentTaskItem() const {
    return prefs_.ReadString(Keys::kTaskItem, Defaults::kTaskItem);
}
void StatsController::SetCurrentTaskItem(const std::string& name) { prefs_.WriteText(Keys::kTaskItem, name); }

std::int32_t StatsController::GetCurrentTaskItemLevel() const {
    return prefs_.ReadInt32(Keys::kTaskItemLevel, Defaults::kTaskItemLevel);
}
void StatsController::SetCurrentTaskItemLevel(std::int32_t value) { prefs_.WriteInt32(Keys::kTaskItemLevel, value); }

// Anything but a stored 1 counts as not accepted, including a missing or unreadable value, so the
// terms are asked for again in doubt.
bool StatsController::CheckTOS() const { return prefs_.ReadInt32(Keys::kTos, 0) == 1; }
void StatsController::AcceptTOS(bool active) { prefs_.WriteInt32(Keys::kTos, active ? 1 : 0); }

// True means healing with energy and false with gold, which is also what a player without a stored
// choice gets.
bool StatsController::GetHealType() const { return prefs_.ReadPlainInt(Keys::kHealType, 0) == 1; }

void StatsController::ToggleHealType(bool status) {
    prefs_.WritePlainInt(Keys::kHealType, status ? 1 : 0);
    ShowHealType(status);
    analytics_.LogEvent("toggle_heal_type", {{"type", std::string(status ? "energy" : "gold")}});
}

std::int32_t StatsController::GetAutoHealValue() const {
    return prefs_.ReadPlainInt(Keys::kAutoHeal, Defaults::kAutoHeal);
}

void StatsController::ChangeAutoHealValue(const std::string& text) {
    auto parsed = ParseInt32(text);
    if (parsed) {
        // Numbers out of range are pulled to the nearest limit, so "-5" is stored as 0. Text that
        // is no whole number, or one too large for int32, is not clamped but ignored, and the old
        // value stays.
        const std::int32_t value = std::clamp(*parsed, 0, kAutoHealMax);
        prefs_.WritePlainInt(Keys::kAutoHeal, value);
        analytics_.LogEvent("change_auto_heal_value", {{"value", static_cast<std::int64_t>(value)}});
    }
    // The field shows what the auto-fight will use, not what was typed.
    if (n_.healInput != nullptr) n_.healInput->SetTextWithoutNotify(std::to_string(GetAutoHealValue()));
}

void StatsController::ShowHealType(bool energy) {
    // The two parts are switched as a pair so that just one shows; each is checked for null
    // separately because either may be unwired.
    if (n_.healTypeGold != nullptr) n_.healTypeGold->SetShown(!energy);
    if (n_.healTypeEnergy != nullptr) n_.healTypeEnergy->SetShown(energy);
}

void StatsController::PlayGamesUpgradeAchievement() {
    // Reports the achievement as complete in one step; no partial progress is kept here.
    services_.ReportProgress(ids_.achievement_upgrade_item, kFullProgress);
}

void StatsController::ReportScore(std::int64_t score, const std::string& leaderboard) {
    services_.ReportScore(score, leaderboard);
}
