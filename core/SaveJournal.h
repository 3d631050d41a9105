#pragma once
// One all-or-nothing unit for a change that touches stored values and data
// files (a buy, a sale, an upgrade, an equip, a cloud restore, an import):
//
//     {
//         const SaveUnit unit(journal);      // opens one store batch
//         stats.AddGold(-price);             // store writes join the batch
//         journal.StageFile(name, text);     // file texts wait for the end
//     }                                      // applied here, or not at all
//     if (!journal.LastUnitApplied()) ...    // nothing of it was kept
//
// When the outermost unit ends, the journal file (each staged file's text
// before and after, and the unit's number) is written first; then the batch
// commits together with the unit's number under a stored key; then the files
// are written; the store is synced and only then the journal is deleted. At
// the next start Recover() looks at a journal left behind: when the stored
// number is the journal's, the unit's values are in the store and its files
// are written again; when it is the one before, the files get their earlier
// text back (either way only files that still hold one of the unit's two
// texts: one an import replaced since stays as it is). A unit whose journal or commit fails is undone in memory too:
// the batch is abandoned and each participant gets UnitEnded(false). A unit
// whose commit succeeded but whose files could not all be written stays
// applied: its journal remains and is finished before the next unit, or at
// the next start. Units nest; only the outermost one applies. A unit must not
// be opened inside a PreferenceBatch of its own store. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ProtectedPreferences.h"
#include "platform/DataFiles.h"
#include "platform/PreferenceStore.h"
#include "platform/SaveProblem.h"

// Memory that follows a unit's fate: kept when it applied, taken back when not.
class SaveParticipant {
public:
    virtual ~SaveParticipant() = default;
    virtual void UnitEnded(bool applied) = 0;
};

class SaveJournal {
public:
    static constexpr const char* kJournalFile = "Save.journal";
    // The number of the last unit whose values were committed.
    static constexpr const char* kUnitKey = "SaveUnit";

    SaveJournal(PreferenceStore& store, DataFiles& files) : store_(store), prefs_(store), files_(files) {}

    // Before the files are read at start: finishes or undoes what a unit cut
    // short left behind. False when a journal is left that could not be finished.
    bool Recover();
    // Inside a unit the text waits for its end; outside it is a unit of its own.
    void StageFile(const std::string& name, std::string content);
    // The participant hears how the current unit ended (once per unit).
    void Join(SaveParticipant& participant);
    bool InUnit() const { return depth_ > 0; }
    bool LastUnitApplied() const { return lastApplied_; }
    // Why the last unit could not be stored in full; None once one is.
    SaveProblem Problem() const { return problem_; }

private:
    friend class SaveUnit;
    struct StagedFile {
        std::string name;
        std::optional<std::string> before;
        std::string after;
    };

    static std::optional<std::pair<std::int32_t, std::vector<StagedFile>>> ParseJournal(const std::string& text);
    void Begin();
    void End();
    bool Apply(std::vector<StagedFile> staged);
    bool FinishPending();
    bool WriteJournal(std::int32_t unit, const std::vector<StagedFile>& staged);
    bool WriteAll(const std::vector<StagedFile>& staged, bool after);
    // The files that still hold the unit's text from before or after it.
    std::vector<StagedFile> StillTheUnits(std::vector<StagedFile> staged);
    std::int32_t CommittedUnit() const;
    void Fail(SaveProblem problem);
    void Notify(bool applied);

    PreferenceStore& store_;
    // Keeps the digest of the unit's key from one unit to the next.
    ProtectedPreferences prefs_;
    DataFiles& files_;
    std::int32_t depth_ = 0;
    std::unique_ptr<PreferenceBatch> batch_;
    std::vector<StagedFile> staged_;
    std::vector<SaveParticipant*> participants_;
    // A committed unit whose files are not all written yet.
    std::optional<std::vector<StagedFile>> pending_;
    bool lastApplied_ = true;
    SaveProblem problem_ = SaveProblem::None;
};

class SaveUnit {
public:
    explicit SaveUnit(SaveJournal& journal) : journal_(journal) { journal_.Begin(); }
    ~SaveUnit() { journal_.End(); }
    SaveUnit(const SaveUnit&) = delete;
    SaveUnit& operator=(const SaveUnit&) = delete;

private:
    SaveJournal& journal_;
};
