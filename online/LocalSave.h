#pragma once
// The whole local save read into one archive, and an archive made the local
// save as one unit: the archive is journalled first, then both item files and
// every stored value are replaced; a start that finds the journal finishes the
// change, so a cut at any point leaves all of the old save or all of the new.
#include <functional>
#include <string>
#include <vector>

#include "core/ProtectedPreferences.h"
#include "online/SaveArchive.h"
#include "platform/DataFiles.h"
#include "platform/PreferenceStore.h"

class LocalSave {
public:
    static constexpr const char* kJournalFile = "SaveApply.journal";
    // The points between the durable steps of Apply, for the tests that cut it short there.
    enum class Step { Starting, Journalled, BackpackWritten, EquippedWritten, ValuesWritten };

    LocalSave(PreferenceStore& store, DataFiles& files, std::vector<std::string> languages);

    SaveArchive Capture(const std::string& savedAt, const std::string& reason);
    // False when the change could not be made durable; a journal then left
    // behind is finished at the next start.
    bool Apply(const SaveArchive& archive);
    // Finishes a change an earlier run left half done; true when there was one.
    bool FinishPendingApply();
    const std::vector<std::string>& Languages() const { return languages_; }
    void OnStep(std::function<void(Step)> hook) { stepHook_ = std::move(hook); }

private:
    void CaptureValues(SaveArchive& archive);
    std::vector<ItemRef> CaptureList(const char* file);
    bool Replace(const SaveArchive& archive);
    void WriteValues(const SaveArchive& archive);
    bool ValuesHeld(const SaveArchive& archive);
    void Reached(Step step) {
        if (stepHook_) stepHook_(step);
    }

    PreferenceStore& store_;
    DataFiles& files_;
    ProtectedPreferences prefs_;
    std::vector<std::string> languages_;
    std::function<void(Step)> stepHook_;
};
