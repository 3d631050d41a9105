/*
 * Keeps a kill-and-fetch task running, with its requirements and progress held in the stored stats
 * rather than in this object. VerifyStats creates the first task or redraws the panel.
 * GenerateTask writes a new task to the stats, UpdateInformation reads it back for display, and
 * CheckTask compares the progress with it, pays the reward and calls GenerateTask for the next
 * one.
 */
#include "activities/TaskController.h"

#include <algorithm>

#include "combat/Monsters.h"
#include "core/ExperienceController.h"
#include "core/GameMath.h"
#include "core/PlayerMessages.h"
#include "core/StatsController.h"
#include "items/ItemSlot.h"
#include "items/Items.h"
#include "platform/PhraseFormat.h"

namespace {
// Appended to the translated label, so the phrase itself needs no placeholder for the count.
constexpr const char* kCompletedSuffix = ": {0}";
}

TaskController::TaskController(const Neighbours& neighbours, Label& taskInfo, Label& completedTasks,
                               ItemSlot& previewItem)
    : n_(neighbours), taskInfo_(taskInfo), completedTasks_(completedTasks), previewItem_(previewItem) {}

// Level 150 is still low, 151 to 999 is middle and 1000 starts the high bracket.
const TaskController::Bracket& TaskController::BracketFor(std::int32_t level) {
    if (level <= kLowLevelsUpTo) return kLowBracket;
    if (level < kHighLevelsFrom) return kMiddleBracket;
    return kHighBracket;
}

std::int64_t TaskController::RewardFor(std::int32_t level, std::int64_t nextLevelExperience) {
    if (level > kDividedRewardUpTo) return kFixedReward;
    // Levels up to 999 pay a fifth of the requirement and 1000 to 1336 a tenth, so a requirement
    // of 1000000 pays 200000 or 100000. The divisor does not change at 150, unlike the task
    // bracket.
    const std::int64_t divisor = level < kHighLevelsFrom ? kLowRewardDivisor : kHighRewardDivisor;
    // The reward passes through single precision: large values keep only 24 significant bits.
    return RoundSingle(static_cast<float>(nextLevelExperience / divisor));
}

void TaskController::VerifyStats() {
    if (n_.stats.TasksInitiated() != 0) {
        UpdateInformation();
        return;
    }
    // Groups the flag with the task it stands for. A flag stored alone would make later calls skip
    // GenerateTask and leave the player without a drawn task.
    const PreferenceBatch oneCommit = n_.stats.OneCommit();
    n_.stats.SetTasksInitiated();
    GenerateTask();
}

void TaskController::GenerateTask() {
    // A task half written would pair one task's monster with another's count.
    const PreferenceBatch oneCommit = n_.stats.OneCommit();
    const std::int32_t level = n_.stats.GetLevel();
    const Bracket& bracket = BracketFor(level);
    // The upper bounds are exclusive: level 100 asks for 10 to 50 kills and an item level from 0
    // to 30, level 1000 for 150 to 999 kills and an item level from 15 to 99.
    const std::int32_t kills = n_.random.Range(bracket.killsMin, bracket.killsMaxExclusive);
    const std::int32_t itemLevel = n_.random.Range(bracket.itemLevelMin, bracket.itemLevelMaxExclusive);
    n_.stats.SetCurrentTaskMonstersCount(kills);
    n_.stats.SetCurrentTaskItemLevel(itemLevel);
    // When no item can be drawn, the stored item name stays as it was.
    if (ItemRef item = n_.items.GetRandomItem(level)) n_.stats.SetCurrentTaskItem(item->name);
    n_.stats.SetCurrentTaskMonster(n_.monsters.GetRandomMonster(level).name);
    // Kills made before this task existed (against the default task monster, or a finished task's) do not count.
    n_.stats.ResetTaskKills();
    UpdateInformation();
}

void TaskController::UpdateInformation() {
    const std::int64_t completed = n_.stats.GetTasksCompleted();
    const std::string itemName = n_.stats.GetCurrentTaskItem();
    const std::int32_t itemLevel = n_.stats.GetCurrentTaskItemLevel();
    const bool haveItem = n_.items.CheckHaveItem(itemName, itemLevel);
    // Kills beyond the required count keep counting but are not shown: "100/28" reads as a fault.
    const std::int32_t required = std::max(n_.stats.GetCurrentTaskMonstersCount(), 0);
    // The lower limit of 0 on the required count keeps the bounds of clamp in order, since an
    // upper bound below the lower one is undefined. The first value numbers the current task: with
    // 4 completed, the panel shows 5.
    taskInfo_.SetText(FormatPhrase(
        n_.phrases.Text("TASK_INFO"),
        {FormatGrouped(completed + 1), std::clamp<std::int64_t>(n_.stats.GetCurrentTaskKills(), 0, required),
         static_cast<std::int64_t>(required), n_.phrases.MonsterName(n_.stats.GetCurrentTaskMonster()),
         std::int64_t{haveItem ? 1 : 0}, kItemsRequired, n_.phrases.ItemName(itemName),
         static_cast<std::int64_t>(itemLevel)}));

    // A name that matches no known item shows an empty preview slot instead of a stale picture.
    if (const Item* shown = n_.items.GetItemByName(itemName)) {
        previewItem_.SetItemSprite(shown->sprite);
        previewItem_.SetLevel(itemLevel);
        previewItem_.TurnEmpty(false);
    } else {
        previewItem_.TurnEmpty(true);
    }
    completedTasks_.SetText(
        FormatPhrase(n_.phrases.Text("COMPLETED_TASKS") + kCompletedSuffix, {FormatGrouped(completed)}));
}

void TaskController::CheckTask() {
    // These values are copied out first because GenerateTask overwrites the stored task before
    // this method is done.
    const std::int32_t kills = n_.stats.GetCurrentTaskKills();
    const std::int32_t required = n_.stats.GetCurrentTaskMonstersCount();
    const std::string itemName = n_.stats.GetCurrentTaskItem();
    const std::int32_t itemLevel = n_.stats.GetCurrentTaskItemLevel();
    if (kills < required || !n_.items.CheckHaveItem(itemName, itemLevel)) {
        UpdateInformation();
        n_.messages.ShowInfoPopup(n_.phrases.Text("TASK_NOT_END"));
        return;
    }
    const std::int64_t n = n_.stats.GetTasksCompleted();
    // Worked out before the points are given, so a level gained from them cannot change the amount
    // that is paid, logged and shown.
    const std::int64_t reward =
        RewardFor(n_.stats.GetLevel(), n_.experienceController.GetNextLevelExperience());
    {
        // The reward, the item handed in and the next task are stored together.
        const SaveUnit unit(n_.items.Journal());
        n_.experienceController.GiveExperiencePoints(reward);
        n_.items.DeleteItemWithName(itemName, itemLevel);
        // The event must come before GenerateTask, because the monster is read from the stored
        // task. The level is read after the points were given, so it can be higher than the one
        // that set the reward.
        n_.analytics.LogEvent("completed_task",
                              {{"player_lvl", static_cast<std::int64_t>(n_.stats.GetLevel())},
                               {"task_id", n + 1},
                               {"task_monster", n_.stats.GetCurrentTaskMonster()},
                               {"task_kills", static_cast<std::int64_t>(kills)},
                               {"task_item", itemName},
                               {"task_item_level", static_cast<std::int64_t>(itemLevel)},
                               {"win_exp", reward}});
        n_.stats.AddTaskCompleted();
        GenerateTask();
    }
    // A hand-in the disk refused was undone: the old task shows again and the save warning says why.
    if (!n_.items.Journal().LastUnitApplied()) {
        UpdateInformation();
        return;
    }
    n_.sounds.Play(SoundEffect::Coins);
    n_.messages.ShowInfoPopup(FormatPhrase(n_.phrases.Text("TASK_END"), {FormatGrouped(reward)}));
    // The callback is optional, and calling an empty std::function would throw.
    if (syncPlayGames_) syncPlayGames_();
}
