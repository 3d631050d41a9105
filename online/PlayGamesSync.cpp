/*
 * Sends the player's level, counters and experience to the leaderboards, then turns the same
 * counters into achievement percentages through tables of thresholds. The item achievements follow
 * in the same pass: the upgrade milestones from a count of items, and the set achievement only
 * when every piece is owned. Nothing is remembered between passes, so each one reports everything
 * again from the current state.
 */
#include "online/PlayGamesSync.h"

#include <array>
#include <cmath>

#include "core/ExperienceController.h"
#include "core/StatsController.h"
#include "items/Items.h"

namespace {
using Milestone = PlayGamesSync::Milestone;

// Each row pairs a member of GPGSIds with the count that completes it. Pointing at the member and
// not at its text lets the table be constant while the ids themselves come from the object given
// at construction.
constexpr Milestone kFightMilestones[] = {
    {&GPGSIds::achievement_fight_5_times, 5},           {&GPGSIds::achievement_fight_50_times, 50},
    {&GPGSIds::achievement_fight_500_times, 500},       {&GPGSIds::achievement_fight_5000_times, 5000},
    {&GPGSIds::achievement_fight_50000_times, 50000},   {&GPGSIds::achievement_fight_500000_times, 500000},
    {&GPGSIds::achievement_fight_1000000_times, 1000000},
};
constexpr Milestone kRuinMilestones[] = {
    {&GPGSIds::achievement_discover_1_ruin, 1},       {&GPGSIds::achievement_discover_5_ruins, 5},
    {&GPGSIds::achievement_discover_15_ruins, 15},    {&GPGSIds::achievement_discover_30_ruins, 30},
    {&GPGSIds::achievement_discover_50_ruins, 50},    {&GPGSIds::achievement_discover_100_ruins, 100},
    {&GPGSIds::achievement_discover_250_ruins, 250},  {&GPGSIds::achievement_discover_500_ruins, 500},
    {&GPGSIds::achievement_discover_1000_ruins, 1000},
};
constexpr Milestone kTaskMilestones[] = {
    {&GPGSIds::achievement_complete_1_task, 1},         {&GPGSIds::achievement_complete_2_tasks, 2},
    {&GPGSIds::achievement_complete_3_tasks, 3},        {&GPGSIds::achievement_complete_5_tasks, 5},
    {&GPGSIds::achievement_complete_10_tasks, 10},      {&GPGSIds::achievement_complete_25_tasks, 25},
    {&GPGSIds::achievement_complete_50_tasks, 50},      {&GPGSIds::achievement_complete_100_tasks, 100},
    {&GPGSIds::achievement_complete_500_tasks, 500},    {&GPGSIds::achievement_complete_1000_tasks, 1000},
    {&GPGSIds::achievement_complete_3333_tasks, 3333},
};
// The threshold here is a number of items, not an upgrade level: the row with 5 is complete when
// CountMaxUpgraded returns 5.
constexpr Milestone kUpgradeMilestones[] = {
    {&GPGSIds::achievement_upgrade_1_item_to_100, 1},    {&GPGSIds::achievement_upgrade_2_items_to_100, 2},
    {&GPGSIds::achievement_upgrade_3_items_to_100, 3},   {&GPGSIds::achievement_upgrade_5_items_to_100, 5},
    {&GPGSIds::achievement_upgrade_10_items_to_100, 10}, {&GPGSIds::achievement_upgrade_25_items_to_100, 25},
    {&GPGSIds::achievement_upgrade_50_items_to_100, 50},
};
// These strings go to CheckHaveItem exactly as written, mixed capitals included, so they have to
// follow the item names.
constexpr std::array<const char*, 9> kGhastlySet = {"Ghastly Axe",   "Ghastly shield", "Ghastly helmet",
                                                    "Ghastly armor", "Ghastly gloves", "Ghastly legs",
                                                    "Ghastly boots", "Ghastly relic",  "Ghastly ring"};
}

PlayGamesSync::PlayGamesSync(GameServicesClient& services, const GPGSIds& ids, StatsController& stats,
                             ExperienceController& experience, Items& items)
    : services_(services), ids_(ids), stats_(stats), experience_(experience), items_(items) {}

double PlayGamesSync::Percentage(std::int64_t count, std::int64_t threshold) {
    // The casts come before the division because whole-number division would give 0 for every
    // count below its threshold. 5 fights of 50 give 0.1, and so 10 percent.
    const double percent = static_cast<double>(count) / static_cast<double>(threshold) * kFullProgress;
    // Counters run on past their thresholds: 60 fights of 50 would be 120 percent and are reported
    // as 100.
    if (percent > kFullProgress) return kFullProgress;
    // Small shares can round away: 1 ruin of 1000 is 0.1 percent and reports 0, while 7 fights of
    // 500 are 1.4 percent and report 1.
    return std::nearbyint(percent);
}

void PlayGamesSync::Report(std::span<const Milestone> milestones, std::int64_t count) {
    for (const Milestone& milestone : milestones) {
        services_.ReportProgress(ids_.*milestone.achievement, Percentage(count, milestone.threshold));
    }
}

void PlayGamesSync::SyncPlayGames() {
    // Read once, so that the leaderboard score and the milestones of one pass rest on the same
    // count.
    const std::int32_t fights = stats_.GetFights();
    const std::int32_t ruins = stats_.GetRuinsDiscovered();
    const std::int32_t tasks = stats_.GetTasksCompleted();

    services_.ReportScore(stats_.GetLevel(), ids_.leaderboard_highest_level);
    services_.ReportScore(fights, ids_.leaderboard_total_fights);
    services_.ReportScore(ruins, ids_.leaderboard_total_ruins_discovered);
    services_.ReportScore(tasks, ids_.leaderboard_total_tasks_completed);
    services_.ReportScore(experience_.GetTotalExperience(), ids_.leaderboard_total_experience);

    Report(kFightMilestones, fights);
    Report(kRuinMilestones, ruins);
    Report(kTaskMilestones, tasks);

    PlayGamesItemsAchievement();
}

void PlayGamesSync::PlayGamesItemsAchievement() {
    Report(kUpgradeMilestones, items_.CountMaxUpgraded());
    PlayGamesGhastlySetAchievement();
}

void PlayGamesSync::PlayGamesGhastlySetAchievement() {
    for (const char* item : kGhastlySet) {
        // The first missing piece ends the check without a report; unlike the milestones, the set
        // has no partial progress.
        if (!items_.CheckHaveItem(item, kSetItemLevel)) return;
    }
    services_.ReportProgress(ids_.achievement_ghastly_set_100, kFullProgress);
}
