/*
 * Collects the file texts of a unit while its store writes gather in one batch, then applies both
 * when the outermost unit ends. End() hands staged files to Apply(), which writes the journal,
 * commits the batch and lets FinishPending() write the files; a unit without files just commits
 * its batch. The participants are told the outcome last. Recover() uses the stored unit number to
 * decide which way a leftover journal is settled, so it must run before the files are read.
 */
#include "core/SaveJournal.h"

#include <algorithm>
#include <climits>

#include "platform/Json.h"

namespace {
// After the largest number the count restarts at 1, not 0, because 0 is what CommittedUnit() reads
// when no unit was ever stored.
std::int32_t NextUnit(std::int32_t unit) { return unit == INT32_MAX ? 1 : unit + 1; }
}

std::int32_t SaveJournal::CommittedUnit() const { return prefs_.ReadPlainInt(kUnitKey, 0); }

void SaveJournal::Begin() {
    // A nested unit joins the outer one's batch and lists. Clearing them belongs to the outermost
    // unit, so a Join() made before any unit is open is forgotten here.
    if (depth_++ > 0) return;
    staged_.clear();
    participants_.clear();
    batch_ = std::make_unique<PreferenceBatch>(store_);
}

void SaveJournal::End() {
    if (--depth_ > 0) return;
    std::vector<StagedFile> staged = std::move(staged_);
    staged_.clear();
    bool applied = false;
    if (staged.empty()) {
        batch_.reset();
        applied = store_.Problem() == SaveProblem::None;
        if (!applied) Fail(store_.Problem());
        // An earlier unit whose files are still waiting keeps its problem visible, even though
        // this commit went through.
        if (applied && !pending_) problem_ = SaveProblem::None;
    } else {
        applied = Apply(std::move(staged));
    }
    batch_.reset();
    Notify(applied);
}

void SaveJournal::StageFile(const std::string& name, std::string content) {
    // Inside an open unit this only nests. Outside one it is the outermost unit, so the file is
    // applied when this method returns.
    const SaveUnit unit(*this);
    auto same = std::find_if(staged_.begin(), staged_.end(), [&](const StagedFile& f) { return f.name == name; });
    // Staging a name twice keeps one entry with the latest text, so the journal holds each file
    // once with a single earlier text.
    if (same != staged_.end()) {
        same->after = std::move(content);
        return;
    }
    staged_.push_back({name, std::nullopt, std::move(content)});
}

void SaveJournal::Join(SaveParticipant& participant) {
    if (std::find(participants_.begin(), participants_.end(), &participant) == participants_.end()) {
        participants_.push_back(&participant);
    }
}

void SaveJournal::Notify(bool applied) {
    lastApplied_ = applied;
    // The list is moved out first because a participant may open a new unit from UnitEnded(), and
    // Begin() clears participants_.
    const std::vector<SaveParticipant*> participants = std::move(participants_);
    participants_.clear();
    for (SaveParticipant* participant : participants) participant->UnitEnded(applied);
}

void SaveJournal::Fail(SaveProblem problem) {
    // A failure must not look like success, so a missing reason is reported as a failed write.
    problem_ = problem == SaveProblem::None ? SaveProblem::WriteFailed : problem;
}

bool SaveJournal::Apply(std::vector<StagedFile> staged) {
    // There is one journal file, so the earlier unit has to be finished before its journal is
    // overwritten. It also comes before the reads below, which then see that unit's final texts as
    // the earlier ones.
    const bool ready = FinishPending();
    for (StagedFile& file : staged) {
        if (files_.Exists(file.name)) file.before = files_.Read(file.name);
    }
    const std::int32_t unit = NextUnit(CommittedUnit());
    if (!ready || !WriteJournal(unit, staged)) {
        batch_->Abandon();
        batch_.reset();
        return false;
    }
    // The number joins the same batch as the unit's values, so finding it in the store proves that
    // those values were committed too.
    prefs_.WritePlainInt(kUnitKey, unit);
    batch_.reset();
    if (store_.Problem() != SaveProblem::None) {
        Fail(store_.Problem());
        // With the old number still stored, a journal left here only gives the files their old text back.
        (void)files_.Delete(kJournalFile);
        return false;
    }
    pending_ = std::move(staged);
    // The result is not needed: the commit has decided that the unit applied, and files that could
    // not be written stay in pending_ for another try.
    FinishPending();
    return true;
}

bool SaveJournal::FinishPending() {
    if (!pending_) return true;
    *pending_ = StillTheUnits(std::move(*pending_));
    if (!WriteAll(*pending_, true)) return false;
    // The journal goes only once the store's commit of the same unit survives a power loss.
    store_.Sync();
    if (store_.Problem() != SaveProblem::None) {
        Fail(store_.Problem());
        return false;
    }
    // If the delete fails, pending_ stays set and the next unit repeats these steps; writing the
    // same texts again changes nothing.
    if (!files_.Delete(kJournalFile)) {
        Fail(files_.LastProblem());
        return false;
    }
    pending_.reset();
    problem_ = SaveProblem::None;
    return true;
}

bool SaveJournal::WriteJournal(std::int32_t unit, const std::vector<StagedFile>& staged) {
    Json list = Json::array();
    for (const StagedFile& file : staged) {
        list.push_back({{"name", file.name},
                        {"before", file.before ? Json(*file.before) : Json(nullptr)},
                        {"after", file.after}});
    }
    if (files_.Write(kJournalFile, Json{{"unit", unit}, {"files", list}}.dump())) return true;
    Fail(files_.LastProblem());
    return false;
}

bool SaveJournal::WriteAll(const std::vector<StagedFile>& staged, bool after) {
    for (const StagedFile& file : staged) {
        // Going back deletes a file that has no earlier text, since the unit created it.
        const bool written = after || file.before ? files_.Write(file.name, after ? file.after : *file.before)
                                                  : files_.Delete(file.name);
        if (!written) {
            Fail(files_.LastProblem());
            return false;
        }
    }
    return true;
}

// The unit's number and files, or nothing for a text that is no unit's journal.
std::optional<std::pair<std::int32_t, std::vector<SaveJournal::StagedFile>>> SaveJournal::ParseJournal(
    const std::string& text) {
    const auto journal = ParseJson(text);
    if (!journal || !journal->is_object()) return std::nullopt;
    const auto unit = journal->find("unit");
    const auto files = journal->find("files");
    if (unit == journal->end() || !unit->is_number_integer() || files == journal->end() || !files->is_array()) {
        return std::nullopt;
    }
    std::vector<StagedFile> staged;
    for (const Json& file : *files) {
        if (!file.is_object() || !file.contains("name") || !file.contains("after") || !file.contains("before")) {
            return std::nullopt;
        }
        const Json& name = file.at("name");
        const Json& after = file.at("after");
        const Json& before = file.at("before");
        // A null "before" stands for a file that did not exist. One malformed entry rejects the
        // whole journal, so a unit is never settled in part from a damaged text.
        if (!name.is_string() || !after.is_string() || !(before.is_string() || before.is_null())) return std::nullopt;
        StagedFile entry{name.get<std::string>(), std::nullopt, after.get<std::string>()};
        if (before.is_string()) entry.before = before.get<std::string>();
        staged.push_back(std::move(entry));
    }
    return std::make_pair(unit->get<std::int32_t>(), std::move(staged));
}

std::vector<SaveJournal::StagedFile> SaveJournal::StillTheUnits(std::vector<StagedFile> staged) {
    std::erase_if(staged, [this](const StagedFile& file) {
        // A missing file reads as nothing, which equals the earlier state of a file the unit was
        // to create, so that entry is kept.
        const std::optional<std::string> now = files_.Exists(file.name) ? files_.Read(file.name) : std::nullopt;
        return now != file.before && now != file.after;
    });
    return staged;
}

bool SaveJournal::Recover() {
    if (!files_.Exists(kJournalFile)) return true;
    const auto text = files_.Read(kJournalFile);
    auto journal = text ? ParseJournal(*text) : std::nullopt;
    const std::int32_t committed = CommittedUnit();
    // A file that holds neither of the unit's texts was replaced since (an import) and is left as it is.
    if (journal) journal->second = StillTheUnits(std::move(journal->second));
    // A journal is written whole or not at all; any other one is no unit's and changes nothing.
    if (journal && committed == journal->first && !WriteAll(journal->second, true)) return false;
    // With 7 stored and 8 in the journal, the commit was lost, for instance in a power loss before
    // the sync, though files may already hold new texts; they go back. With 8 stored, the line
    // above writes the new texts again.
    if (journal && NextUnit(committed) == journal->first && !WriteAll(journal->second, false)) return false;
    store_.Sync();
    if (!files_.Delete(kJournalFile)) {
        Fail(files_.LastProblem());
        return false;
    }
    return true;
}
