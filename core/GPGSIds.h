/*
 * Carries the configured platform identifiers as plain strings and generates their conversion to
 * and from JSON. The macro at the end uses each listed member's name as its JSON key, so the
 * struct, the macro's list and the configuration have to agree. Reading fails with an exception
 * when a listed key is absent, while keys that are not listed are ignored.
 */
#pragma once
// Identifiers of the leaderboards and achievements on the game-services
// platform. The values are configuration (content/services.json).
#include <string>

#include "platform/Json.h"

// A default-constructed object holds empty strings until it is filled from JSON. Renaming a field
// renames its JSON key too, so the configuration must change with it.
struct GPGSIds {
    std::string leaderboard_highest_level;
    std::string leaderboard_total_fights;
    std::string leaderboard_total_ruins_discovered;
    std::string leaderboard_total_tasks_completed;
    std::string leaderboard_total_experience;
    // The count is part of the field name and is not stored as a value here, so code that picks an
    // achievement needs its own thresholds.
    std::string achievement_fight_5_times;
    std::string achievement_fight_50_times;
    std::string achievement_fight_500_times;
    std::string achievement_fight_5000_times;
    std::string achievement_fight_50000_times;
    std::string achievement_fight_500000_times;
    std::string achievement_fight_1000000_times;
    std::string achievement_discover_1_ruin;
    std::string achievement_discover_5_ruins;
    std::string achievement_discover_15_ruins;
    std::string achievement_discover_30_ruins;
    std::string achievement_discover_50_ruins;
    std::string achievement_discover_100_ruins;
    std::string achievement_discover_250_ruins;
    std::string achievement_discover_500_ruins;
    std::string achievement_discover_1000_ruins;
    // The steps are irregular, ending at 3333, and the noun turns plural after 1, so a field name
    // does not follow from a simple formula.
    std::string achievement_complete_1_task;
    std::string achievement_complete_2_tasks;
    std::string achievement_complete_3_tasks;
    std::string achievement_complete_5_tasks;
    std::string achievement_complete_10_tasks;
    std::string achievement_complete_25_tasks;
    std::string achievement_complete_50_tasks;
    std::string achievement_complete_100_tasks;
    std::string achievement_complete_500_tasks;
    std::string achievement_complete_1000_tasks;
    std::string achievement_complete_3333_tasks;
    // The first number varies within this group, while the 100 stays the same.
    std::string achievement_upgrade_1_item_to_100;
    std::string achievement_upgrade_2_items_to_100;
    std::string achievement_upgrade_3_items_to_100;
    std::string achievement_upgrade_5_items_to_100;
    std::string achievement_upgrade_10_items_to_100;
    std::string achievement_upgrade_25_items_to_100;
    std::string achievement_upgrade_50_items_to_100;
    std::string achievement_upgrade_item;
    std::string achievement_ghastly_set_100;
};

// A field added to the struct but left out here still compiles, yet it is neither read nor written
// and stays empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GPGSIds, leaderboard_highest_level, leaderboard_total_fights,
    leaderboard_total_ruins_discovered, leaderboard_total_tasks_completed, leaderboard_total_experience,
    achievement_fight_5_times, achievement_fight_50_times, achievement_fight_500_times, achievement_fight_5000_times,
    achievement_fight_50000_times, achievement_fight_500000_times, achievement_fight_1000000_times,
    achievement_discover_1_ruin, achievement_discover_5_ruins, achievement_discover_15_ruins,
    achievement_discover_30_ruins, achievement_discover_50_ruins, achievement_discover_100_ruins,
    achievement_discover_250_ruins, achievement_discover_500_ruins, achievement_discover_1000_ruins,
    achievement_complete_1_task, achievement_complete_2_tasks, achievement_complete_3_tasks,
    achievement_complete_5_tasks, achievement_complete_10_tasks, achievement_complete_25_tasks,
    achievement_complete_50_tasks, achievement_complete_100_tasks, achievement_complete_500_tasks,
    achievement_complete_1000_tasks, achievement_complete_3333_tasks, achievement_upgrade_1_item_to_100,
    achievement_upgrade_2_items_to_100, achievement_upgrade_3_items_to_100, achievement_upgrade_5_items_to_100,
    achievement_upgrade_10_items_to_100, achievement_upgrade_25_items_to_100, achievement_upgrade_50_items_to_100,
    achievement_upgrade_item, achievement_ghastly_set_100)
