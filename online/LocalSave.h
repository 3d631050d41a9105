#pragma once
// The whole local save read into one archive, and an archive made the local
// save as one save unit: every stored value and both item files are replaced
// together, or, when the unit cannot be stored, none of them.
#include <functional>
#include <string>
#include <vector>

#include "core/ProtectedPreferences.h"
#include "core/SaveJournal.h"
#include "online/SaveArchive.h"
#include "platform/DataFiles.h"
#include "platform/PreferenceStore.h"

class LocalSave {
public:
    LocalSave(PreferenceStore& store, DataFiles& files, SaveJournal& journal, std::vector<std::string> languages);

    SaveArchive Capture(const std::string& savedAt, const std::string& reason);
    // False when the change was not stored in full; the journal then finishes
    // or undoes it before the next change, or at the next start.
    bool Apply(const SaveArchive& archive);
    const std::vector<std::string>& Languages() const { return languages_; }
    // A running game takes both lists up in memory as part of the unit, so
    // its lists share the unit's fate; without one the files are staged alone.
    void PlaceListsWith(std::function<void(const SaveArchive&)> place) { placeLists_ = std::move(place); }

private:
    void CaptureValues(SaveArchive& archive);
    std::vector<ItemRef> CaptureList(const char* file);
    void WriteValues(const SaveArchive& archive);

    PreferenceStore& store_;
    DataFiles& files_;
    SaveJournal& journal_;
    ProtectedPreferences prefs_;
    std::vector<std::string> languages_;
    std::function<void(const SaveArchive&)> placeLists_;
};
