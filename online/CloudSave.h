#pragma once
// Copies the whole game state to one saved-game slot and offers it back when
// the cloud copy is ahead of the local state. Forced operations report every
// outcome to the player; silent ones (the timer's save, the load after
// sign-in) stay quiet except for an offered restore. Local values change only
// when the player confirms the restore. A save never replaces a cloud copy
// that is ahead of the local state: the silent one leaves it, the forced one
// asks first.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "items/Items.h"
#include "online/SaveObject.h"
#include "platform/Clock.h"
#include "platform/Control.h"
#include "platform/GameServicesClient.h"
#include "platform/PreferenceStore.h"
#include "platform/Scheduler.h"

class GameManager;
class InfoController;
class PlayerMessages;
class PhraseTable;
class StatsController;

class CloudSave {
public:
    static constexpr const char* m_saveFileName = "brackwynrpg_savedata";
    // Phrases that name the service's failure status after their prefix.
    static constexpr const char* kOpenErrorKey = "CLOUD_OPEN_ERROR";
    static constexpr const char* kLoadErrorKey = "CLOUD_LOAD_ERROR";
    static constexpr const char* kSaveErrorKey = "CLOUD_SAVE_ERROR";

    struct Neighbours {
        GameServicesClient& services;
        Clock& clock;
        PreferenceStore& store;
        Scheduler& scheduler;
        PhraseTable& phrases;
        StatsController& stats;
        Items& items;
        GameManager& gameManager;
        PlayerMessages& messages;
        InfoController& infoController;
    };
    using AfterLoadAction = std::function<void(const std::string&)>;

    explicit CloudSave(const Neighbours& neighbours);
    ~CloudSave();

    void SaveGameToCloud(bool forced);
    void LoadGameFromCloud(bool forced);
    void LoadFromCloud(AfterLoadAction afterLoadAction);
    void LoadFromCloudSilent(AfterLoadAction afterLoadAction);
    void LoadCloudData(const std::string& data);
    void LoadCloudDataSilent(const std::string& data);
    // The record the slot's text was read into: offered back when it can be restored and is ahead of the local
    // state. A text that is no record arrives as an empty one, which cannot be restored.
    void LoadCloudRecord(const SaveObject& record, bool forced);
    // Runs before a restore replaces the local state; a false answer stops the restore.
    void BeforeRestore(std::function<bool()> hook) { beforeRestore_ = std::move(hook); }

    bool isAuthenticated() const;
    // Loads wait while a save or a load talks to the client.
    bool isProcessing() const { return savesInFlight_ > 0 || loading_; }
    // The text the current load read; saves keep their own bytes.
    std::string loadedData;

    static std::vector<std::uint8_t> StringToBytes(const std::string& text);
    static std::string BytesToString(const std::vector<std::uint8_t>& bytes);

private:
    SaveObject CurrentState() const;
    void StartLoadRoutine(bool forced, AfterLoadAction afterLoadAction);
    // Keeping a better copy: the slot is read first and a copy the restore rule judges better than the
    // local state is kept (a forced save asks the player first).
    void Upload(bool forced, bool keepBetterCopy);
    void OnFileOpenToSave(bool forced, bool keepBetterCopy, SavedGameStatus status, const SavedGameHandle& handle,
                          const std::vector<std::uint8_t>& bytes);
    void OnCloudCopyRead(bool forced, const SavedGameHandle& handle, const std::vector<std::uint8_t>& bytes,
                         SavedGameStatus status, const std::optional<std::vector<std::uint8_t>>& data);
    void AskBeforeReplacing(const SaveObject& copy);
    void Commit(bool forced, const SavedGameHandle& handle, const std::vector<std::uint8_t>& bytes);
    void OnGameSave(bool forced, SavedGameStatus status);
    void OnFileOpenToLoad(bool forced, SavedGameStatus status, const SavedGameHandle& handle);
    void OnGameLoad(bool forced, SavedGameStatus status, const std::optional<std::vector<std::uint8_t>>& data);
    void ProcessCloudData(const std::vector<std::uint8_t>& data);
    void LoadCloudText(const std::string& data, bool forced);
    // A record's lists, parsed once for the check and the restore that follows it.
    struct RecordLists {
        Items::ParsedInventory backpack;
        Items::ParsedInventory equipped;
    };
    // Null when the record cannot be restored; the lists stay until the next record is judged.
    const RecordLists* RestorableLists(const SaveObject& record);
    static std::optional<RecordLists> ParseLists(const SaveObject& record);
    bool IsRestorable(const SaveObject& record) { return RestorableLists(record) != nullptr; }
    // The slot's copy is judged again on every timer save and every load; its lists are parsed only when their
    // texts change. The parsed items are never handed out: a restore places copies.
    struct JudgedLists {
        std::string backpack;
        std::string equipped;
        std::optional<RecordLists> lists;
    };
    bool IsBetterThanLocal(const SaveObject& record) const;
    void OfferRestore(const SaveObject& record, const RecordLists& lists);
    void Restore(const SaveObject& record, const RecordLists& lists);
    void AskForSignIn();
    void Show(const std::string& text);
    std::string Phrase(const char* key) const;
    std::string Failure(const char* key, SavedGameStatus status) const;

    Neighbours n_;
    int savesInFlight_ = 0;
    bool loading_ = false;
    TaskHandle loadRoutine_ = kNoTask;
    std::function<bool()> beforeRestore_;
    std::optional<JudgedLists> lastJudged_;
};
