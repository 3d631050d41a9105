/*
 * Moves the game state between the local stores and one cloud slot through chained callbacks. A
 * save snapshots the state, opens the slot, reads the copy there and commits unless that copy is
 * ahead. A load reads the slot into loadedData, while a routine polls loading_ and then passes the
 * text on to be parsed, judged and offered. savesInFlight_ and loading_ tell whether work is
 * running, so each path that ends an operation has to release its own mark. Both directions use
 * the same restorable and better-than-local checks.
 */
#include "online/CloudSave.h"

#include <algorithm>
#include <limits>

#include "core/ExperienceController.h"
#include "core/GameManager.h"
#include "core/PlayerMessages.h"
#include "core/StatsController.h"
#include "items/Items.h"
#include "platform/PhraseFormat.h"
#include "platform/PhraseTable.h"
#include "ui/InfoController.h"

namespace {
constexpr std::int32_t kTaskStarted = 1;
// A copy made by an older build carries no time.
constexpr const char* kUnknownTime = "\u2014";

// A record holds the total attack, while the restore hands the stats setter the part beyond what
// the level gives. The subtraction runs in 64 bits and is clamped, so an extreme value in a record
// ends at the 32-bit limit instead of wrapping.
std::int32_t AttackBonusFor(std::int32_t totalAttack, std::int32_t level) {
    const std::int64_t bonus = static_cast<std::int64_t>(totalAttack) -
                               static_cast<std::int64_t>(StatsController::kAttackPerLevel) * level;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(bonus, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}

CloudSave::CloudSave(const Neighbours& neighbours) : n_(neighbours) {}

// The routine captures this and would poll a destroyed object if it outlived it.
CloudSave::~CloudSave() { n_.scheduler.Cancel(loadRoutine_); }

bool CloudSave::isAuthenticated() const { return n_.stats.isAuthenticated(); }

std::vector<std::uint8_t> CloudSave::StringToBytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string CloudSave::BytesToString(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::string CloudSave::Phrase(const char* key) const { return n_.phrases.Text(key); }

std::string CloudSave::Failure(const char* key, SavedGameStatus status) const {
    return FormatPhrase(Phrase(key), {std::string(SavedGameStatusName(status))});
}

void CloudSave::Show(const std::string& text) { n_.messages.ShowInfoPopup(text); }

void CloudSave::AskForSignIn() {
    n_.gameManager.SignInGoogleGames(false);
    Show(Phrase("GOOGLEPLAY_LOGIN_FAILED"));
}

SaveObject CloudSave::CurrentState() const {
    StatsController& s = n_.stats;
    // Filled by position, so the order here must follow the field order of SaveObject; two swapped
    // integers would still compile.
    return SaveObject{n_.items.LoadInventoryToString(),
                      n_.items.LoadEquippedInventoryToString(),
                      s.GetLevel(),
                      s.GetHp(),
                      s.GetEnergy(),
                      s.GetGold(),
                      s.GetExp(),
                      s.GetFights(),
                      s.GetRuinsDiscovered(),
                      s.GetTasksCompleted(),
                      s.GetAttack(),
                      s.GetDefence(),
                      s.TasksInitiated(),
                      s.GetCurrentTaskKills(),
                      s.GetCurrentTaskMonstersCount(),
                      s.GetCurrentTaskMonster(),
                      s.GetCurrentTaskItem(),
                      s.GetCurrentTaskItemLevel(),
                      FormatDateTime(n_.clock.Now())};
}

void CloudSave::SaveGameToCloud(bool forced) {
    if (!isAuthenticated()) {
        if (forced) AskForSignIn();
        return;
    }
    Upload(forced, true);
}

void CloudSave::Upload(bool forced, bool keepBetterCopy) {
    // Each save carries its own bytes, so a load running meanwhile cannot change what is committed.
    std::vector<std::uint8_t> bytes = StringToBytes(SaveObjectToJson(CurrentState()));
    // Counted before the request goes out and released once by whichever callback ends the save; a
    // missed release would leave isProcessing true and block later loads.
    ++savesInFlight_;
    n_.services.OpenSavedGame(
        m_saveFileName, SavedGameDataSource::ReadCacheOrNetwork, ConflictStrategy::UseLongestPlaytime,
        [this, forced, keepBetterCopy, bytes = std::move(bytes)](SavedGameStatus status, SavedGameHandle handle) {
            OnFileOpenToSave(forced, keepBetterCopy, status, handle, bytes);
        });
}

void CloudSave::OnFileOpenToSave(bool forced, bool keepBetterCopy, SavedGameStatus status,
                                 const SavedGameHandle& handle, const std::vector<std::uint8_t>& bytes) {
    if (status != SavedGameStatus::Success) {
        if (forced) Show(Failure(kOpenErrorKey, status));
        --savesInFlight_;
        return;
    }
    // The player has already agreed to replace the copy, so it is not read again.
    if (!keepBetterCopy) return Commit(forced, handle, bytes);
    n_.services.ReadSavedGame(handle, [this, forced, handle, bytes](SavedGameStatus result,
                                                                    std::optional<std::vector<std::uint8_t>> data) {
        OnCloudCopyRead(forced, handle, bytes, result, data);
    });
}

void CloudSave::OnCloudCopyRead(bool forced, const SavedGameHandle& handle, const std::vector<std::uint8_t>& bytes,
                                SavedGameStatus status, const std::optional<std::vector<std::uint8_t>>& data) {
    // A copy that cannot be read cannot be judged, so it is not replaced either.
    if (status != SavedGameStatus::Success) {
        if (forced) Show(Failure(kSaveErrorKey, status));
        --savesInFlight_;
        return;
    }
    const std::optional<SaveObject> copy = data && !data->empty() ? SaveObjectFromJson(BytesToString(*data))
                                                                  : std::nullopt;
    // A slot that is empty, holds no readable record, cannot be restored or is not ahead has
    // nothing to keep, so it is overwritten. A copy with equal level, experience and fights counts
    // as not ahead.
    if (!copy || !IsRestorable(*copy) || !IsBetterThanLocal(*copy)) return Commit(forced, handle, bytes);
    // This save ends here without a commit. Releasing it before the dialog opens lets loads run
    // while the player decides; a yes starts a new save with its own count.
    --savesInFlight_;
    if (forced) AskBeforeReplacing(*copy);
}

void CloudSave::AskBeforeReplacing(const SaveObject& copy) {
    n_.messages.ShowDialogPopup(FormatPhrase(Phrase("CLOUD_SAVE_REPLACE"),
                                             {std::int64_t{copy.level}, std::int64_t{n_.stats.GetLevel()}}),
                                Phrase("YES"), [this] {
                                    n_.messages.HideDialogPopup();
                                    // Upload snapshots the state again, so what is written is the
                                    // state at the moment of the yes, not the one first compared.
                                    Upload(true, false);
                                });
}

void CloudSave::Commit(bool forced, const SavedGameHandle& handle, const std::vector<std::uint8_t>& bytes) {
    n_.services.CommitSavedGame(
        handle, SavedGameMetadataUpdate{}, bytes,
        [this, forced](SavedGameStatus result, SavedGameHandle) { OnGameSave(forced, result); });
}

void CloudSave::OnGameSave(bool forced, SavedGameStatus status) {
    if (forced) {
        Show(status == SavedGameStatus::Success ? Phrase("CLOUD_SAVE_SYNCED") : Failure(kSaveErrorKey, status));
    }
    --savesInFlight_;
}

void CloudSave::LoadGameFromCloud(bool forced) {
    if (!isAuthenticated()) {
        if (forced) AskForSignIn();
        return;
    }
    if (forced) LoadFromCloud([this](const std::string& data) { LoadCloudData(data); });
    else LoadFromCloudSilent([this](const std::string& data) { LoadCloudDataSilent(data); });
}

void CloudSave::LoadFromCloud(AfterLoadAction afterLoadAction) {
    if (!isAuthenticated() || isProcessing()) {
        loadedData.clear();
        AskForSignIn();
        return;
    }
    StartLoadRoutine(true, std::move(afterLoadAction));
}

void CloudSave::LoadFromCloudSilent(AfterLoadAction afterLoadAction) {
    // A silent load that meets running work is dropped, not queued, and its action is not called.
    if (!isAuthenticated() || isProcessing()) return;
    StartLoadRoutine(false, std::move(afterLoadAction));
}

void CloudSave::StartLoadRoutine(bool forced, AfterLoadAction afterLoadAction) {
    // Set before the request: if the callback came back at once, setting it afterwards would undo
    // the callback's false and the routine would wait for ever.
    loading_ = true;
    n_.services.OpenSavedGame(m_saveFileName, SavedGameDataSource::ReadCacheOrNetwork,
                              ConflictStrategy::UseLongestPlaytime,
                              [this, forced](SavedGameStatus status, SavedGameHandle handle) {
                                  OnFileOpenToLoad(forced, status, handle);
                              });
    loadRoutine_ = n_.scheduler.StartRoutine([this, afterLoadAction = std::move(afterLoadAction)] {
        // Checked once a frame. After a failure the action still runs, with an empty text, which
        // LoadCloudText ignores.
        if (loading_) return RoutineWait::NextFrame();
        afterLoadAction(loadedData);
        return RoutineWait::Finished();
    });
}

void CloudSave::OnFileOpenToLoad(bool forced, SavedGameStatus status, const SavedGameHandle& handle) {
    if (status != SavedGameStatus::Success) {
        if (forced) Show(Failure(kOpenErrorKey, status));
        // Clears what an earlier load left, so the waiting action cannot take old text for this
        // load's result.
        loadedData.clear();
        loading_ = false;
        return;
    }
    n_.services.ReadSavedGame(handle, [this, forced](SavedGameStatus result,
                                                     std::optional<std::vector<std::uint8_t>> data) {
        OnGameLoad(forced, result, data);
    });
}

void CloudSave::OnGameLoad(bool forced, SavedGameStatus status, const std::optional<std::vector<std::uint8_t>>& data) {
    if (status == SavedGameStatus::Success && data) {
        ProcessCloudData(*data);
    } else {
        loadedData.clear();
        if (forced) {
            // Success without data means there was no copy to read, which is reported apart from a
            // service failure.
            Show(status == SavedGameStatus::Success ? Phrase("CLOUD_SAVE_NOTFOUND") : Failure(kLoadErrorKey, status));
        }
    }
    // Last, because the routine takes loadedData once this is false.
    loading_ = false;
}

void CloudSave::ProcessCloudData(const std::vector<std::uint8_t>& data) { loadedData = BytesToString(data); }

void CloudSave::LoadCloudData(const std::string& data) { LoadCloudText(data, true); }

void CloudSave::LoadCloudDataSilent(const std::string& data) { LoadCloudText(data, false); }

void CloudSave::LoadCloudText(const std::string& data, bool forced) {
    // Nothing arrived: the failure was already reported where it happened.
    if (data.empty()) return;
    LoadCloudRecord(SaveObjectFromJson(data).value_or(SaveObject{}), forced);
}

void CloudSave::LoadCloudRecord(const SaveObject& record, bool forced) {
    // Restorability comes first, so a damaged record is reported as a failed load even if its
    // level is higher.
    const RecordLists* lists = RestorableLists(record);
    if (!lists) {
        if (forced) Show(Phrase("DATALOAD_FAILED"));
        return;
    }
    if (!IsBetterThanLocal(record)) {
        if (forced) Show(Phrase("CLOUD_RESTORE_NO_BETTER"));
        return;
    }
    OfferRestore(record, *lists);
}

// The whole record is checked before anything is offered, so a restore can never half-apply.
const CloudSave::RecordLists* CloudSave::RestorableLists(const SaveObject& record) {
    // The level is not part of what lastJudged_ compares, so it is checked on each call. Lists
    // that failed to parse are remembered as well, as an empty optional, and the same texts are
    // refused again without parsing.
    if (record.level < 1 || record.level > ExperienceController::kMaximumLevel) return nullptr;
    if (!lastJudged_ || lastJudged_->backpack != record.backpack || lastJudged_->equipped != record.equipped) {
        lastJudged_ = JudgedLists{record.backpack, record.equipped, ParseLists(record)};
    }
    return lastJudged_->lists ? &*lastJudged_->lists : nullptr;
}

std::optional<CloudSave::RecordLists> CloudSave::ParseLists(const SaveObject& record) {
    auto backpack = Items::Parse(record.backpack);
    if (!backpack) return std::nullopt;
    auto equipped = Items::Parse(record.equipped);
    if (!equipped) return std::nullopt;
    return RecordLists{std::move(*backpack), std::move(*equipped)};
}

bool CloudSave::IsBetterThanLocal(const SaveObject& record) const {
    const std::int32_t level = n_.stats.GetLevel();
    // A different level decides alone; on equal levels more experience or more fights is enough.
    // With level 20, 500 experience and 90 fights here, a copy at level 20 with 400 and 91 is
    // ahead, while one at level 19 is not, whatever its other values.
    if (record.level != level) return record.level > level;
    return record.exp > n_.stats.GetExp() || record.fights > n_.stats.GetFights();
}

void CloudSave::OfferRestore(const SaveObject& record, const RecordLists& lists) {
    // The player compares the two before the local one is replaced.
    const std::string details = FormatPhrase(
        Phrase("CLOUD_COPY_DETAILS"),
        {std::int64_t{record.level}, FormatGrouped(record.gold), record.savedAt.empty() ? kUnknownTime : record.savedAt,
         std::int64_t{n_.stats.GetLevel()}, FormatGrouped(n_.stats.GetGold())});
    // The answer may come much later, so the action holds its own copies of the record and lists:
    // lists refers into lastJudged_, which a timer save can replace while the dialog is open.
    n_.messages.ShowDialogPopup(
        FormatPhrase(Phrase("CLOUD_SAVE_FOUND"), {static_cast<std::int64_t>(record.level), record.gold}) + "\n\n" +
            details,
        Phrase("YES"), [this, record, lists] { Restore(record, lists); });
}

void CloudSave::Restore(const SaveObject& r, const RecordLists& lists) {
    StatsController& s = n_.stats;
    // Runs before anything changes, so a refusal leaves the local state as it was. With no hook
    // set the restore goes ahead.
    if (beforeRestore_ && !beforeRestore_()) {
        n_.messages.HideDialogPopup();
        Show(Phrase("SAVE_BACKUP_FAILED"));
        return;
    }
    SaveJournal& journal = n_.items.Journal();
    // Both lists and every value are one unit: a restore cut short or refused by the disk keeps none of them.
    {
        // The unit closes at the end of this block, so its outcome is settled by the time
        // LastUnitApplied is asked below.
        const SaveUnit unit(journal);
        n_.items.LoadInventoryFromParsed(lists.backpack);
        n_.items.LoadEquippedInventoryFromParsed(lists.equipped);
        s.SetLevel(r.level);
        s.SetHp(r.hp);
        s.SetEnergy(r.energy);
        s.SetGold(r.gold);
        s.SetExp(r.exp);
        s.SetFights(r.fights);
        s.SetRuinsDiscovered(r.ruins);
        s.SetAttack(AttackBonusFor(r.atk, r.level));
        s.SetDefence(r.def);
        if (r.taskInit == kTaskStarted) s.SetTasksInitiated();
        s.SetTasksCompleted(r.tasks);
        s.SetCurrentTaskKills(r.taskKills);
        s.SetCurrentTaskMonster(r.taskMonster);
        s.SetCurrentTaskMonstersCount(r.taskKillsCount);
        s.SetCurrentTaskItem(r.taskItem);
        s.SetCurrentTaskItemLevel(r.taskItemLevel);
    }
    n_.messages.HideDialogPopup();
    // Runs for both outcomes, so the screens show the values in force, whether restored or kept.
    n_.gameManager.RefreshStats();
    n_.infoController.UpdateInformation();
    Show(Phrase(journal.LastUnitApplied() ? "CLOUD_SAVE_RESTORED" : "CLOUD_RESTORE_FAILED"));
}
